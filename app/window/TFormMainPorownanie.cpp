// The comparison of the ticked profiles on the results page: filled after the
// picture, from the cycle's comparison; a click on a row shows that profile
// (diagrams, note, caption) without touching the ticks, and any edit, a click
// beside the rows or on the selection's own row returns to the selection.
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTreeWidget>

#include "app/cycle/TabelaPorownania.h"
#include "app/window/Kontrolki.h"
#include "app/window/TFormMain.h"
#include "model/NotaModelu.h"

namespace travo {

namespace {

// The request to take the comparison of one cycle a step further. It is
// posted with the low priority of the window's own repaint request and after
// it, so the picture of the cycle is on the screen before the profiles that
// the search passed over are evaluated for the comparison; one profile per
// request, so a key pressed meanwhile waits for one evaluation at most.
class TZdarzeniePorownania : public QEvent {
 public:
  explicit TZdarzeniePorownania(int cykl) : QEvent(Typ()), Cykl(cykl) {}
  static QEvent::Type Typ() {
    static const auto typ = static_cast<QEvent::Type>(QEvent::registerEventType());
    return typ;
  }
  const int Cykl;
};

}  // namespace

bool TFormMain::ZdarzeniePorownania(QEvent* zdarzenie) {
  if (zdarzenie->type() != TZdarzeniePorownania::Typ()) return false;
  const int cykl = static_cast<TZdarzeniePorownania*>(zdarzenie)->Cykl;
  if (cykl != liczbaCykli_ || podglad_ >= 0) return true;
  if (Cykl.KrokPorownania())
    QCoreApplication::postEvent(this, new TZdarzeniePorownania(cykl), Qt::LowEventPriority);
  else
    WypelnijPorownanie();
  return true;
}

QTreeWidget* TFormMain::UtworzPorownanie() {
  // A tree without branches: its headings are set from the message catalogue
  // at every filling, so they follow the language of the note.
  TreeViewPorownanie = new QTreeWidget;
  TreeViewPorownanie->setObjectName(QStringLiteral("TreeViewPorownanie"));
  TreeViewPorownanie->setRootIsDecorated(false);
  TreeViewPorownanie->setUniformRowHeights(true);
  TreeViewPorownanie->setSelectionMode(QAbstractItemView::SingleSelection);
  TreeViewPorownanie->setFocusPolicy(Qt::NoFocus);
  TreeViewPorownanie->setMaximumHeight(130);
  TreeViewPorownanie->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  TreeViewPorownanie->viewport()->installEventFilter(this);
  connect(TreeViewPorownanie, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* p) { PokazPodglad(TreeViewPorownanie->indexOfTopLevelItem(p)); });
  return TreeViewPorownanie;
}

void TFormMain::ZaplanujPorownanie() {
  // The preview keeps the rows of the selection it started from.
  if (podglad_ >= 0) return;
  TreeViewPorownanie->clear();
  indeksyPorownania_.clear();
  // Only while the results page shows it, and after the picture and the note.
  if (Cykl.Strona != kStronaWynikow || !Cykl.GeometriaPoprawna) return;
  QCoreApplication::postEvent(this, new TZdarzeniePorownania(liczbaCykli_), Qt::LowEventPriority);
}

void TFormMain::WypelnijPorownanie() {
  Cykl.UzupelnijPorownanie();
  const TZasobnikRoboczy& z = Cykl.Zasobnik ? *Cykl.Zasobnik : ZasobnikDomyslny();
  const TTabelaPorownania t = TabelaPorownania(
      Cykl.Porownanie, Cykl.Wybor.Znaleziony ? Cykl.Wybor.Indeks : -1, z, Cykl.SeparatorDziesietny);
  QStringList naglowki;
  for (const std::string& n : t.Naglowki) naglowki << Q(n);
  TreeViewPorownanie->clear();
  TreeViewPorownanie->setColumnCount(static_cast<int>(naglowki.size()));
  TreeViewPorownanie->setHeaderLabels(naglowki);
  indeksyPorownania_.clear();
  wybranyPorownania_ = Cykl.Wybor.Znaleziony ? Cykl.Wybor.Indeks : -1;
  QTreeWidgetItem* wybrany = nullptr;
  for (std::size_t i = 0; i < t.Wiersze.size(); ++i) {
    auto* p = new QTreeWidgetItem(TreeViewPorownanie);
    for (std::size_t k = 0; k < t.Wiersze[i].size(); ++k) {
      p->setText(static_cast<int>(k), Q(t.Wiersze[i][k]));
      if (k > 0 && k + 1 < t.Wiersze[i].size()) p->setTextAlignment(static_cast<int>(k), Qt::AlignRight);
    }
    if (static_cast<int>(i) == t.WierszWybranego) {
      QFont f = p->font(0);
      f.setBold(true);
      for (int k = 0; k < p->columnCount(); ++k) p->setFont(k, f);
      wybrany = p;
    }
    indeksyPorownania_.push_back(Cykl.Porownanie[i].Indeks);
  }
  // The few rows that fit show the selection and its neighbours.
  if (wybrany) TreeViewPorownanie->scrollToItem(wybrany, QAbstractItemView::PositionAtCenter);
}

void TFormMain::PokazPodglad(int wiersz) {
  if (wiersz < 0 || wiersz >= static_cast<int>(indeksyPorownania_.size())) return ZakonczPodglad();
  const int indeks = indeksyPorownania_[static_cast<std::size_t>(wiersz)];
  // The selection's own row is the selection; a second click on a row shown ends its preview.
  if (indeks == wybranyPorownania_ || indeks == podglad_) return ZakonczPodglad();
  podglad_ = indeks;
  podgladTrwa_ = true;
  Aktualizacja();
  podgladTrwa_ = false;
  TreeViewPorownanie->setCurrentItem(TreeViewPorownanie->topLevelItem(wiersz));
}

void TFormMain::ZakonczPodglad() {
  if (podglad_ < 0) return;
  podglad_ = -1;
  Aktualizacja();
}

void TFormMain::ZaznaczeniaPodgladu() {
  if (podglad_ < 0 || static_cast<std::size_t>(podglad_) >= Cykl.ListaProfili.size()) return;
  for (std::size_t i = 0; i < Cykl.ListaProfili.size(); ++i)
    Cykl.ListaProfili[i].Zaznaczony = static_cast<int>(i) == podglad_;
}

bool TFormMain::KlikniecieObokWierszy(QObject* obiekt, QEvent* zdarzenie) {
  if (!TreeViewPorownanie || obiekt != TreeViewPorownanie->viewport() ||
      zdarzenie->type() != QEvent::MouseButtonPress)
    return false;
  const QPoint p = static_cast<QMouseEvent*>(zdarzenie)->position().toPoint();
  if (TreeViewPorownanie->itemAt(p) != nullptr) return false;
  ZakonczPodglad();
  return true;
}

}  // namespace travo
