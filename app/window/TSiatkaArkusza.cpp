// The input grid widget: binding to the cell texts, keys, clicks and the cursor.
#include "app/window/TSiatkaArkusza.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "app/window/Kontrolki.h"
#include "app/window/TDelegatArkusza.h"

namespace travo {

namespace {

TKlawisz Klawisz(const QKeyEvent* k) {
  switch (k->key()) {
    case Qt::Key_Down:
      return TKlawisz::StrzalkaWDol;
    case Qt::Key_Up:
      return TKlawisz::StrzalkaWGore;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return TKlawisz::Enter;
    case Qt::Key_Delete:
      return TKlawisz::Delete;
    case Qt::Key_Insert:
      return TKlawisz::Insert;
    default:
      return TKlawisz::Inny;
  }
}

// A key that types a character. Tab and Escape stay the toolkit's (focus,
// cancelling the editor) and Delete, which some platforms give a text, is a key.
bool JestZnakiem(const QKeyEvent* k) {
  if (k->text().isEmpty()) return false;
  switch (k->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
      return false;
    default:
      return true;
  }
}

TWpisanyZnak Znak(const QKeyEvent* k) {
  TWpisanyZnak z;
  const QList<uint> kody = k->text().toUcs4();
  z.Kod = kody.isEmpty() ? 0 : static_cast<char32_t>(kody.front());
  z.Backspace = k->key() == Qt::Key_Backspace || z.Kod == U'\b';
  z.Enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || z.Kod == U'\r';
  return z;
}

}  // namespace

TSiatkaArkusza::TSiatkaArkusza(TArkusz& arkusz, TRodzajTabeli rodzaj, const TObrazkiOkna& obrazki,
                               QWidget* rodzic)
    : QTableWidget(rodzic),
      arkusz_(arkusz),
      rodzaj_(rodzaj),
      obrazki_(obrazki),
      delegat_(new TDelegatArkusza(this)),
      tloRodzaju_(palette().color(QPalette::Button)) {
  const TOpisTabeli& o = Opis();
  setItemDelegate(delegat_);
  setColumnCount(o.LiczbaKolumn);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                  QAbstractItemView::DoubleClicked);
  setTabKeyNavigation(false);  // Tab leaves the grid, as in every other control
  setWordWrap(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(o.WysokoscWiersza);
  horizontalHeader()->setDefaultSectionSize(o.SzerokoscKolumny);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setFixedHeight(o.WysokoscWiersza + 1);
  if (o.PierwszyWierszDanych == 0) horizontalHeader()->hide();
  if (!o.Podpowiedz.empty()) UstawPodpowiedz(this, Q(o.Podpowiedz));
  connect(this, &QTableWidget::itemChanged, this, &TSiatkaArkusza::KomorkaZmieniona);
  Odswiez();
}

void TSiatkaArkusza::Odswiez() {
  const TOpisTabeli& o = Opis();
  odswiezanie_ = true;
  const int wiersze = std::max(0, arkusz_.LiczbaWierszy() - o.PierwszyWierszDanych);
  setColumnCount(o.LiczbaKolumn);
  setRowCount(wiersze);
  if (o.PierwszyWierszDanych > 0) {
    for (int k = 0; k < o.LiczbaKolumn; ++k) {
      const std::string& tekst = arkusz_.Komorka(k, 0);
      const QString naglowek =
          Q(tekst.empty() ? o.Naglowki[static_cast<size_t>(k)] : std::string_view(tekst));
      // The heading comes from the texts once; from then on it is the
      // window translation's, so a refresh never puts the Polish one back.
      if (!horizontalHeaderItem(k)) setHorizontalHeaderItem(k, new QTableWidgetItem(naglowek));
    }
  }
  for (int w = 0; w < wiersze; ++w) {
    for (int k = 0; k < o.LiczbaKolumn; ++k) {
      QTableWidgetItem* komorka = item(w, k);
      if (!komorka) setItem(w, k, komorka = new QTableWidgetItem);
      const Qt::ItemFlags flagi =
          k == 0 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
      if (komorka->flags() != flagi) komorka->setFlags(flagi);
      const QString tekst = Q(arkusz_.Komorka(k, WierszArkusza(w)));
      if (komorka->text() != tekst) komorka->setText(tekst);
    }
  }
  odswiezanie_ = false;
  if (!currentIndex().isValid() && wiersze > 0) setCurrentCell(0, 1);
  viewport()->update();
}

TKursor TSiatkaArkusza::Kursor() const {
  const QModelIndex i = currentIndex();
  if (!i.isValid()) return {-1, -1};
  return {i.column(), WierszArkusza(i.row())};
}

void TSiatkaArkusza::UstawKursor(TKursor kursor) {
  const int w = kursor.Wiersz - Opis().PierwszyWierszDanych;
  if (w < 0 || w >= rowCount() || kursor.Kolumna < 1 || kursor.Kolumna >= columnCount()) return;
  // The selection shrinks to the cell whatever modifier keys are held.
  setCurrentCell(w, kursor.Kolumna, QItemSelectionModel::ClearAndSelect);
}

void TSiatkaArkusza::UstawTloRodzaju(const QColor& tlo) {
  tloRodzaju_ = tlo;
  viewport()->update();
}

bool TSiatkaArkusza::ObsluzNacisniecie(QKeyEvent* zdarzenie) {
  const TNacisniecie nacisniecie{Klawisz(zdarzenie), (zdarzenie->modifiers() & Qt::ControlModifier) != 0};
  const TKursor kursor = Kursor();
  // Only these two keys: the platform's other copy and paste keys (Ctrl+Ins,
  // Shift+Ins) belong to the row rules and the character filter. With a cell
  // editor open the paste key stays refused by the filter.
  const QKeyCombination klawisz = zdarzenie->keyCombination();
  if (klawisz == QKeyCombination(Qt::CTRL, Qt::Key_C)) {
    KopiujDoSchowka();
    return true;
  }
  if (klawisz == QKeyCombination(Qt::CTRL, Qt::Key_V) && !Edycja()) {
    WklejZeSchowka();
    return true;
  }
  if (nacisniecie.Ctrl && nacisniecie.Klawisz == TKlawisz::Delete && UsunZaznaczoneWiersze()) return true;
  // Shift with Up or Down widens the selection; the rows are the toolkit's then,
  // so a selection reaching the last row adds no row and hands no focus on.
  const bool shift = (zdarzenie->modifiers() & Qt::ShiftModifier) != 0;
  if (shift &&
      (nacisniecie.Klawisz == TKlawisz::StrzalkaWDol || nacisniecie.Klawisz == TKlawisz::StrzalkaWGore))
    return false;
  if (nacisniecie.Klawisz != TKlawisz::Inny && kursor.Wiersz >= 0) {
    // The rules run on a copy: an open editor must be closed before its row
    // can move, and it stays open when no rule acts.
    TArkusz kopia = arkusz_;
    const TSkutekKlawisza skutek = ObsluzKlawisz(kopia, rodzaj_, kursor, nacisniecie);
    if (skutek.Obsluzony) {
      ZamknijEdytor();
      if (skutek.ZmianaArkusza) {
        arkusz_ = std::move(kopia);
        Odswiez();
      }
      UstawKursor(skutek.Kursor);
      if (skutek.Fokus != TCelFokusu::Brak) emit PrzeniesFokus(skutek.Fokus);
      return true;
    }
  }
  if (JestZnakiem(zdarzenie) && !ZnakDozwolony(rodzaj_, currentColumn(), Znak(zdarzenie))) {
    QApplication::beep();
    return true;
  }
  return false;
}

void TSiatkaArkusza::ObsluzZwolnienie() {
  emit Zmieniono();
}

void TSiatkaArkusza::KlawiszNawigacji(QKeyEvent* zdarzenie) {
  ZamknijEdytor();
  QTableWidget::keyPressEvent(zdarzenie);
}

void TSiatkaArkusza::EdytowanoTekst(const QModelIndex& indeks, const QString& tekst) {
  if (!indeks.isValid()) return;
  arkusz_.UstawKomorke(indeks.column(), WierszArkusza(indeks.row()), S(tekst));
  odswiezanie_ = true;
  if (QTableWidgetItem* komorka = item(indeks.row(), indeks.column())) komorka->setText(tekst);
  odswiezanie_ = false;
}

void TSiatkaArkusza::keyPressEvent(QKeyEvent* zdarzenie) {
  if (ObsluzNacisniecie(zdarzenie)) {
    zdarzenie->accept();
    return;
  }
  QTableWidget::keyPressEvent(zdarzenie);
}

void TSiatkaArkusza::keyReleaseEvent(QKeyEvent* zdarzenie) {
  zdarzenie->accept();
  ObsluzZwolnienie();
}

void TSiatkaArkusza::mousePressEvent(QMouseEvent* zdarzenie) {
  const QModelIndex i = indexAt(zdarzenie->position().toPoint());
  if (!i.isValid() || i.column() != 0) {
    QTableWidget::mousePressEvent(zdarzenie);
    return;
  }
  // Column 0 is fixed: a click there never moves the cursor; on a kind cell it flips the kind.
  zdarzenie->accept();
  setFocus(Qt::MouseFocusReason);
  ZamknijEdytor();
  if (PrzelaczRodzaj(arkusz_, rodzaj_, 0, WierszArkusza(i.row()))) {
    Odswiez();
    emit Zmieniono();
  }
}

void TSiatkaArkusza::mouseDoubleClickEvent(QMouseEvent* zdarzenie) {
  const QModelIndex i = indexAt(zdarzenie->position().toPoint());
  if (i.isValid() && i.column() == 0) {
    zdarzenie->accept();  // the press of the same click already flipped the kind
    return;
  }
  QTableWidget::mouseDoubleClickEvent(zdarzenie);
}

QModelIndex TSiatkaArkusza::moveCursor(CursorAction akcja, Qt::KeyboardModifiers modyfikatory) {
  const QModelIndex i = QTableWidget::moveCursor(akcja, modyfikatory);
  if (!i.isValid() || i.column() >= 1 || columnCount() < 2) return i;
  return model()->index(i.row(), 1);
}

void TSiatkaArkusza::ZamknijEdytor() {
  QLineEdit* edytor = delegat_->Edytor();
  if (!edytor || state() != QAbstractItemView::EditingState) return;
  commitData(edytor);
  closeEditor(edytor, QAbstractItemDelegate::NoHint);
}

void TSiatkaArkusza::KomorkaZmieniona(QTableWidgetItem* komorka) {
  if (odswiezanie_ || komorka->column() == 0) return;
  arkusz_.UstawKomorke(komorka->column(), WierszArkusza(komorka->row()), S(komorka->text()));
}

TZakresKomorek TSiatkaArkusza::Zaznaczenie() const {
  const TKursor k = Kursor();
  TZakresKomorek z{k.Kolumna, k.Wiersz, k.Kolumna, k.Wiersz};
  const QList<QTableWidgetSelectionRange> zakresy = selectedRanges();
  bool pierwszy = true;
  for (const QTableWidgetSelectionRange& r : zakresy) {
    const TZakresKomorek t{r.leftColumn(), WierszArkusza(r.topRow()), r.rightColumn(),
                           WierszArkusza(r.bottomRow())};
    if (pierwszy) {
      z = t;
      pierwszy = false;
      continue;
    }
    z = {std::min(z.Kolumna1, t.Kolumna1), std::min(z.Wiersz1, t.Wiersz1), std::max(z.Kolumna2, t.Kolumna2),
         std::max(z.Wiersz2, t.Wiersz2)};
  }
  return z;
}

void TSiatkaArkusza::KopiujDoSchowka() const {
  if (Kursor().Wiersz < 0) return;
  QGuiApplication::clipboard()->setText(Q(TekstZaznaczenia(arkusz_, rodzaj_, Zaznaczenie())));
}

void TSiatkaArkusza::WklejZeSchowka() {
  const TKursor kursor = Kursor();
  const QString tekst = QGuiApplication::clipboard()->text();
  if (kursor.Wiersz < 0 || tekst.isEmpty()) return;
  ZamknijEdytor();
  const TWynikWklejenia wynik = travo::Wklej(arkusz_, rodzaj_, kursor, S(tekst));
  Odswiez();
  UstawKursor(kursor);
  emit Wklejono(wynik);
  if (wynik.Zmiana) emit Zmieniono();
}

bool TSiatkaArkusza::UsunZaznaczoneWiersze() {
  const TZakresKomorek z = Zaznaczenie();
  if (z.Wiersz1 == z.Wiersz2) return false;  // one row: the row rule of Ctrl+Del
  TKursor kursor = Kursor();
  ZamknijEdytor();
  if (!UsunWiersze(arkusz_, rodzaj_, z.Wiersz1, z.Wiersz2, kursor)) return false;
  clearSelection();
  Odswiez();
  UstawKursor(kursor);
  return true;
}

// Only the table being worked in shows its current cell and selection: with
// four tables side by side, a highlight in each would hide where the keys go.
// The others paint their highlight in the colour of the cells, in whatever
// palette the skin gives the application.
void TSiatkaArkusza::UkryjPodswietlenie(bool ukryj) {
  setPalette(QPalette());  // the application's, as the skin sets it
  if (!ukryj) return;
  QPalette p = palette();
  for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(g, QPalette::Highlight, p.color(g, QPalette::Base));
    p.setColor(g, QPalette::HighlightedText, p.color(g, QPalette::Text));
  }
  setPalette(p);
}

bool TSiatkaArkusza::MaFokus() const {
  const QWidget* fokus = QApplication::focusWidget();
  return fokus == this || isAncestorOf(fokus);
}

void TSiatkaArkusza::focusInEvent(QFocusEvent* zdarzenie) {
  UkryjPodswietlenie(false);
  QTableWidget::focusInEvent(zdarzenie);
}

void TSiatkaArkusza::focusOutEvent(QFocusEvent* zdarzenie) {
  QTableWidget::focusOutEvent(zdarzenie);
  // The cell editor is part of the table: it keeps the highlight.
  UkryjPodswietlenie(!MaFokus());
}

void TSiatkaArkusza::changeEvent(QEvent* zdarzenie) {
  QTableWidget::changeEvent(zdarzenie);
  if (zdarzenie->type() == QEvent::ApplicationPaletteChange && !MaFokus()) UkryjPodswietlenie(true);
}

}  // namespace travo
