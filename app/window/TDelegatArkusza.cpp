// Kind pictograms, the fixed length caption and the cell editor of the input grids.
#include "app/window/TDelegatArkusza.h"

#include <QKeyEvent>
#include <QPainter>

#include "app/window/Kontrolki.h"
#include "app/window/TSiatkaArkusza.h"

namespace travo {

namespace {

// Keys that leave the editor and move the grid's cursor instead.
bool KlawiszNawigacji(const QKeyEvent* k) {
  switch (k->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

}  // namespace

TDelegatArkusza::TDelegatArkusza(TSiatkaArkusza* siatka) : QStyledItemDelegate(siatka), siatka_(siatka) {}

// Column 0 is drawn in one of two ways, chosen by the grid's kind: a pictogram when that kind has
// a kind column, otherwise a fixed caption. Every other column uses the default painting.
void TDelegatArkusza::paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const {
  if (indeks.column() == 0 && MaKolumneRodzaju(siatka_->Rodzaj())) {
    RysujRodzaj(p, opcje, indeks);
    return;
  }
  if (indeks.column() == 0) {
    RysujStalaKomorke(p, opcje, indeks);
    return;
  }
  QStyledItemDelegate::paint(p, opcje, indeks);
}

void TDelegatArkusza::RysujRodzaj(QPainter* p, const QStyleOptionViewItem& opcje,
                                  const QModelIndex& indeks) const {
  const QRect r = opcje.rect;
  // The cell takes the profile caption's background, one pixel inside its border.
  p->fillRect(r.adjusted(1, 1, -1, -1), siatka_->TloRodzaju());
  // The pictogram depends on both the grid's kind and the cell's text, so editing the cell changes
  // its picture.
  const TPiktogramRodzaju piktogram = WybierzPiktogram(siatka_->Rodzaj(), S(indeks.data().toString()));
  const QPixmap& obrazek = siatka_->Obrazki().Piktogram(piktogram);
  // A null pixmap leaves only the background. Otherwise the picture sits 2 px in from the cell's
  // top-left corner.
  if (!obrazek.isNull()) p->drawPixmap(r.topLeft() + QPoint(2, 2), obrazek);
  if (opcje.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect ramka;
    ramka.initFrom(siatka_);
    ramka.rect = r;
    // The focus frame is drawn by the grid's own style over the kind background, so the frame can
    // be set against that colour.
    ramka.backgroundColor = siatka_->TloRodzaju();
    siatka_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &ramka, p, siatka_);
  }
}

void TDelegatArkusza::RysujStalaKomorke(QPainter* p, const QStyleOptionViewItem& opcje,
                                        const QModelIndex& indeks) const {
  // The length table's caption looks like the headings of the other tables.
  const QPalette& paleta = siatka_->palette();
  // Unlike the kind cell, the whole rectangle is filled and there is no 1 px inset.
  p->fillRect(opcje.rect, paleta.color(QPalette::Button));
  p->setPen(paleta.color(QPalette::ButtonText));
  p->setFont(opcje.font);
  p->drawText(opcje.rect.adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, indeks.data().toString());
}

QWidget* TDelegatArkusza::createEditor(QWidget* rodzic, const QStyleOptionViewItem& opcje,
                                       const QModelIndex& indeks) const {
  QWidget* w = QStyledItemDelegate::createEditor(rodzic, opcje, indeks);
  auto* edytor = qobject_cast<QLineEdit*>(w);
  // Only line editors are tuned and remembered. Any other editor is returned as is, and edytor_
  // keeps its previous value.
  if (!edytor) return w;
  edytor_ = edytor;
  edytor->setFrame(false);
  // A persistent index keeps pointing at the same cell if rows move while the editor is open.
  const QPersistentModelIndex komorka(indeks);
  // textEdited fires only on the user's typing, not on setText, so text put back by setEditorData
  // is not reported again.
  connect(edytor, &QLineEdit::textEdited, siatka_,
          [s = siatka_, komorka](const QString& tekst) { s->EdytowanoTekst(komorka, tekst); });
  return w;
}

void TDelegatArkusza::setEditorData(QWidget* edytor, const QModelIndex& indeks) const {
  const auto* linia = qobject_cast<QLineEdit*>(edytor);
  if (linia && linia->text() == indeks.data(Qt::EditRole).toString()) return;
  QStyledItemDelegate::setEditorData(edytor, indeks);
}

// A key press goes first to the grid's own rules, then vertical navigation keys go to the grid.
// Every key release is consumed after ObsluzZwolnienie. Everything else goes to the base filter.
bool TDelegatArkusza::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (zdarzenie->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(zdarzenie);
    if (siatka_->ObsluzNacisniecie(k)) return true;
    if (KlawiszNawigacji(k)) {
      siatka_->KlawiszNawigacji(k);
      return true;
    }
  } else if (zdarzenie->type() == QEvent::KeyRelease) {
    siatka_->ObsluzZwolnienie();
    return true;
  }
  return QStyledItemDelegate::eventFilter(obiekt, zdarzenie);
}

}  // namespace travo
