// Copy and paste in the window's tables through the clipboard, and selections
// of several rows for copying and deleting.
#include <QClipboard>

#include "app/window/TPasekTekstowy.h"
#include "tests/window/OknoTestowe.h"

namespace travo::testy {
namespace {

using R = TRodzajTabeli;

class Schowek : public Okno {
 protected:
  // The window is shown but stays on its starting page.
  void SetUp() override {
    Okno::SetUp();
    Utworz();
    Pokaz();
  }
  TSiatkaArkusza* S(R r) const { return okno->Siatka(r); }
  static QString Tekst() { return QGuiApplication::clipboard()->text(); }
  // Modifiers pass through, so a Shift-click widens the selection already made.
  static void Klik(TSiatkaArkusza* s, int wiersz, int kolumna, Qt::KeyboardModifiers m = {}) {
    QTest::mouseClick(s->viewport(), Qt::LeftButton, m,
                      s->visualRect(s->model()->index(wiersz, kolumna)).center());
  }
  // Returns the sheet's data rows as strings. Row 0 is skipped as the heading, and Komorka takes
  // the column first, then the row.
  std::vector<std::vector<std::string>> Wiersze(R r) const {
    std::vector<std::vector<std::string>> w;
    const TArkusz& a = S(r)->Arkusz();
    for (int i = 1; i < a.LiczbaWierszy(); ++i) {
      w.emplace_back();
      for (int k = 0; k < a.LiczbaKolumn(); ++k) w.back().push_back(a.Komorka(k, i));
    }
    return w;
  }
};

TEST_F(Schowek, CopyOfTheSupportsTableGivesRowsWithTheirKindWords) {
  // The kinds " UTWIERDZENIE" and "" come back from the copy below as "utwierdzenie" and
  // "przegub".
  UstawBelke(Belka("1200", {{"przegub", "100"}, {" UTWIERDZENIE", "1100"}, {"", "600,5"}}));
  TSiatkaArkusza* s = S(R::Podpory);
  Idz(s, 1, 1);
  Klawisz(Qt::Key_Down, Qt::ShiftModifier);
  Klawisz(Qt::Key_Down, Qt::ShiftModifier);
  Klawisz(Qt::Key_Down, Qt::ShiftModifier);  // at the last row: no row is added, the selection stays
  // A heading plus three rows: the third Shift+Down added nothing.
  EXPECT_EQ(s->Arkusz().LiczbaWierszy(), 4);
  Klawisz(Qt::Key_C, Qt::ControlModifier);
  // Cells are tab-separated, and every row, the last one too, ends with a newline.
  EXPECT_EQ(Tekst(), QStringLiteral("przegub\t100\nutwierdzenie\t1100\nprzegub\t600,5\n"));
  // Shift+click widens a selection of the point loads; one column copies alone.
  UstawBelke(Belka("1200", {{"przegub", "0"}}, {{"stałe", "300", "1500"}, {"zmienne", "700", "-250"}}));
  TSiatkaArkusza* p = S(R::ObciazeniaSkupione);
  p->setFocus();
  Klik(p, 0, 2);
  Klik(p, 1, 2, Qt::ShiftModifier);
  Klawisz(Qt::Key_C, Qt::ControlModifier);
  // Only the force column of the two loads is copied.
  EXPECT_EQ(Tekst(), QStringLiteral("1500\n-250\n"));
  Klik(p, 0, 1);
  Klik(p, 1, 2, Qt::ShiftModifier);
  Klawisz(Qt::Key_C, Qt::ControlModifier);
  // Starting the selection at column 1 brings the kind word in as well, so each row carries all
  // three cells.
  EXPECT_EQ(Tekst(), QStringLiteral("stałe\t300\t1500\nzmienne\t700\t-250\n"));
}

TEST_F(Schowek, ACalcBlockPastesItsRowsWithoutTheHeadingAndOneUndoRemovesThem) {
  UstawBelke(Belka("1000", {{"przegub", "0"}, {"przegub", "1000"}}));
  TSiatkaArkusza* p = S(R::ObciazeniaSkupione);
  Idz(p, 1, 1);
  const TArkuszeWejsciowe przed = okno->Arkusze;
  QGuiApplication::clipboard()->setText(
      QStringLiteral("Rodzaj\tX [mm]\tP [N]\n"
                     "stałe\t250,5\t1,5\n"
                     "ZMIENNE\t750\t1.5\n"
                     "Permanent\t500.5\t1000\n"));
  Klawisz(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Wiersze(R::ObciazeniaSkupione),
            (std::vector<std::vector<std::string>>{
                {"stałe", "250", "1,5"}, {"zmienne", "750", "1.5"}, {"stałe", "500", "1000"}}));
  // The reading sees whole millimetres and the forces as typed, sorted by position.
  const auto& t = okno->Cykl.AnalizaDanychArkuszy.TabObcSkupionych;
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].x_mm, 250);
  EXPECT_DOUBLE_EQ(t[0].sila_N, 1.5);
  EXPECT_TRUE(t[0].stale);
  EXPECT_EQ(t[1].x_mm, 500);
  EXPECT_DOUBLE_EQ(t[1].sila_N, 1000);
  EXPECT_EQ(t[2].x_mm, 750);
  EXPECT_FALSE(t[2].stale);
  EXPECT_EQ(okno->StatusBar->Tekst(), QStringLiteral(" Wklejono wierszy: 3; pominięto komórek: 0"));
  // A single undo removes all three pasted rows, and the beam again has no point loads.
  Klawisz(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(okno->Arkusze, przed);
  EXPECT_TRUE(okno->Cykl.AnalizaDanychArkuszy.TabObcSkupionych.empty());
  Klawisz(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Wiersze(R::ObciazeniaSkupione).size(), 3u);
}

TEST_F(Schowek, WordsInNumberColumnsLeaveEmptyCellsAndTheHintLineCountsThem) {
  UstawBelke(Belka("1000", {{"przegub", "0"}, {"przegub", "1000"}}, {{"zmienne", "100", "50"}}));
  TSiatkaArkusza* p = S(R::ObciazeniaSkupione);
  Idz(p, 1, 1);
  // The paste starts at column 1. "200" goes to the position and "dużo" leaves the force empty.
  // "ok" leaves the new row's position empty, and that row takes the kind "stałe". That makes two
  // skipped cells.
  QGuiApplication::clipboard()->setText(QStringLiteral("200;dużo\nok;300\n"));
  Klawisz(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Wiersze(R::ObciazeniaSkupione),
            (std::vector<std::vector<std::string>>{{"zmienne", "200", ""}, {"stałe", "", "300"}}));
  EXPECT_EQ(okno->StatusBar->Tekst(), QStringLiteral(" Wklejono wierszy: 2; pominięto komórek: 2"));
}

TEST_F(Schowek, CtrlDelDeletesEverySelectedRowAsOneStep) {
  UstawBelke(
      Belka("1000", {{"przegub", "0"}, {"utwierdzenie", "300"}, {"przegub", "600"}, {"przegub", "1000"}}));
  const TArkuszeWejsciowe przed = okno->Arkusze;
  TSiatkaArkusza* s = S(R::Podpory);
  s->setFocus();
  Klik(s, 1, 1);
  // Rows 1 and 2 are selected: the fixed support at 300 and the hinge at 600.
  Klik(s, 2, 1, Qt::ShiftModifier);
  Klawisz(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Wiersze(R::Podpory),
            (std::vector<std::vector<std::string>>{{"przegub", "0"}, {"przegub", "1000"}}));
  EXPECT_EQ(s->Kursor(), (TKursor{1, 2}));
  EXPECT_EQ(okno->Cykl.AnalizaDanychArkuszy.TabPodpor.size(), 2u);
  // A single undo brings both deleted rows back.
  Klawisz(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(okno->Arkusze, przed);
}

}  // namespace
}  // namespace travo::testy
