// The comparison table on the results page: filled after the picture with one
// row per ticked profile, the selection in bold; a click on a row shows that
// profile's caption and note without changing the ticks, and an edit or a
// click beside the rows returns to the selection.
#include <QLineEdit>
#include <QTreeWidget>

#include "app/window/ListyKontrolne.h"
#include "app/window/TPanelRysunku.h"
#include "tests/window/OknoTestowe.h"

namespace travo::testy {
namespace {

using Porownanie = Okno;

int Pozycja(const QListWidget* lista, const char* nazwa) {
  for (int i = 0; i < lista->count(); ++i)
    if (lista->item(i)->text() == QString::fromUtf8(nazwa)) return i;
  ADD_FAILURE() << nazwa;
  return 0;
}

// The pipe rack of the examples: of the three rails C 41x52x2,5 is the first that passes.
TArkuszeWejsciowe Estakada() {
  return Belka("1200", {{"przegub", "0"}, {"przegub", "1200"}},
               {{"stałe", "250", "1450"},
                {"stałe", "600", "980"},
                {"stałe", "950", "520"},
                {"zmienne", "250", "600"},
                {"zmienne", "600", "400"},
                {"zmienne", "950", "200"}});
}

TEST_F(Porownanie, ARowShowsItsProfileAndAnEditReturnsToTheSelection) {
  TFormMain& o = Utworz();
  Strona(1);
  QListWidget* lista = o.CheckListBoxSzynyMontazowe;
  const int c41 = Pozycja(lista, "C 41x41x2,5"), c52 = Pozycja(lista, "C 41x52x2,5"),
            c62 = Pozycja(lista, "C 41x62x2,5");
  Zaznacz(lista, {c41, c52, c62});
  UstawBelke(Estakada());
  QTreeWidget* t = o.TreeViewPorownanie;
  ASSERT_NE(t, nullptr);
  QTRY_COMPARE(t->topLevelItemCount(), 3);
  EXPECT_EQ(t->topLevelItem(0)->text(0), "C 41x41x2,5");
  EXPECT_EQ(t->topLevelItem(2)->text(7), "spełnia");
  EXPECT_TRUE(t->topLevelItem(1)->font(0).bold());
  EXPECT_FALSE(t->topLevelItem(2)->font(0).bold());
  EXPECT_EQ(o.LabeledEditSzyna->text(), "C 41x52x2,5");

  // A click on the third row: its caption and note, the ticks as they were.
  const std::vector<bool> ticks = Zaznaczenia(lista);
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->topLevelItem(2)).center());
  EXPECT_EQ(o.PodgladProfilu(), c62);
  EXPECT_EQ(o.LabeledEditSzyna->text(), "C 41x62x2,5");
  EXPECT_TRUE(o.LabeledEditSzyna->font().bold());
  EXPECT_EQ(Nota().value(0), "Szyna montażowa: C 41x62x2,5");
  EXPECT_EQ(Zaznaczenia(lista), ticks);
  EXPECT_EQ(t->topLevelItemCount(), 3);  // the rows stay those of the selection
  // The selection's own row returns to it.
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->topLevelItem(1)).center());
  EXPECT_EQ(o.PodgladProfilu(), -1);
  EXPECT_EQ(o.LabeledEditSzyna->text(), "C 41x52x2,5");
  QTRY_COMPARE(t->topLevelItemCount(), 3);
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->topLevelItem(2)).center());
  EXPECT_EQ(o.PodgladProfilu(), c62);

  // An edit returns to the selection.
  UstawBelke(Estakada());
  EXPECT_EQ(o.PodgladProfilu(), -1);
  EXPECT_EQ(o.LabeledEditSzyna->text(), "C 41x52x2,5");
  EXPECT_EQ(Nota().value(0), "Szyna montażowa: C 41x52x2,5");
  QTRY_COMPARE(t->topLevelItemCount(), 3);

  // A failing profile shows its name struck through; a click beside the rows returns.
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->topLevelItem(0)).center());
  EXPECT_EQ(o.PodgladProfilu(), c41);
  EXPECT_EQ(o.LabeledEditSzyna->text(), " C 41x41x2,5 ");
  EXPECT_TRUE(o.LabeledEditSzyna->font().strikeOut());
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, QPoint(5, t->viewport()->height() - 3));
  EXPECT_EQ(o.PodgladProfilu(), -1);
  EXPECT_EQ(o.LabeledEditSzyna->text(), "C 41x52x2,5");
  EXPECT_EQ(Zaznaczenia(lista), ticks);
}

// Records whether the comparison was still to be computed when the drawing
// panel was first painted.
class TPierwszeMalowanie : public QObject {
 public:
  explicit TPierwszeMalowanie(const TCyklAktualizacji& c) : cykl(c) {}
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (zdarzenie->type() == QEvent::Paint && malowania++ == 0) porownaniePuste = cykl.Porownanie.empty();
    return QObject::eventFilter(obiekt, zdarzenie);
  }
  const TCyklAktualizacji& cykl;
  int malowania = 0;
  bool porownaniePuste = false;
};

// An edit's picture is on the screen before the profiles that the search did
// not evaluate are evaluated for the comparison, one per event; an edit made
// meanwhile drops the rest of the old comparison.
TEST_F(Porownanie, ThePictureComesFirstThenTheComparison) {
  TFormMain& o = Utworz();
  Pokaz();
  Strona(1);
  QListWidget* lista = o.CheckListBoxSzynyMontazowe;
  // C 41x52x2,5 passes; the search never reaches the three after it.
  Zaznacz(lista, {Pozycja(lista, "C 41x41x2,5"), Pozycja(lista, "C 41x52x2,5"), Pozycja(lista, "C 41x62x2,5"),
                  Pozycja(lista, "C 41x72x2,5"), Pozycja(lista, "C 41x82x2,5")});
  QCoreApplication::processEvents();
  TPierwszeMalowanie malowanie(o.Cykl);
  o.PanelRysunek->installEventFilter(&malowanie);
  UstawBelke(Estakada());
  UstawBelke(Estakada());  // the first edit's comparison is left behind
  QTRY_COMPARE(o.TreeViewPorownanie->topLevelItemCount(), 5);
  o.PanelRysunek->removeEventFilter(&malowanie);
  EXPECT_GE(malowanie.malowania, 1);
  EXPECT_TRUE(malowanie.porownaniePuste);
  EXPECT_EQ(o.TreeViewPorownanie->topLevelItem(4)->text(0), "C 41x82x2,5");
  EXPECT_TRUE(o.TreeViewPorownanie->topLevelItem(1)->font(0).bold());
}

// Only the results page shows the comparison, so only there is it computed.
TEST_F(Porownanie, TheModelPageComputesNoComparison) {
  TFormMain& o = Utworz();
  Strona(0);
  UstawBelke(Estakada());
  QCoreApplication::processEvents();
  EXPECT_EQ(o.TreeViewPorownanie->topLevelItemCount(), 0);
  EXPECT_TRUE(o.Cykl.Porownanie.empty());
}

}  // namespace
}  // namespace travo::testy
