// Keys in the input tables: rows appended below data, Enter walking through the
// cells, Ctrl+Del and Ctrl+Ins, and the focus keys of the length table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/EdycjaArkusza.h"
#include "model/EdycjaWierszy.h"
#include "tests/model/ArkuszeTestowe.h"

namespace travo {
namespace {

using T = TRodzajTabeli;
using K = TKlawisz;
using Wiersz = std::vector<std::string>;
using Wiersze = std::vector<Wiersz>;

using testy::Tabela;

// The data rows of a table; checks on the way that the headings are intact.
Wiersze Dane(const TArkusz& a, T rodzaj) {
  // Builds a fresh table of the same kind to compare against, so a key that changed the column
  // count or any heading cell in row 0 fails the test before the data rows are compared.
  const TArkusz wzor = NowyArkusz(rodzaj);
  EXPECT_EQ(a.LiczbaKolumn(), wzor.LiczbaKolumn());
  for (int k = 0; k < wzor.LiczbaKolumn(); ++k) EXPECT_EQ(a.Komorka(k, 0), wzor.Komorka(k, 0));
  Wiersze d;
  // Row 0 holds the headings, so data starts at row 1; a table with only its heading row yields an
  // empty vector.
  for (int w = 1; w < a.LiczbaWierszy(); ++w) {
    d.emplace_back();
    for (int k = 0; k < a.LiczbaKolumn(); ++k) d.back().push_back(a.Komorka(k, w));
  }
  return d;
}

constexpr TNacisniecie kDol{K::StrzalkaWDol};
constexpr TNacisniecie kEnter{K::Enter};
// The second member set to true marks Ctrl held; the cases with a plain {K::Delete} or {K::Insert}
// check that the key alone deletes or inserts nothing.
constexpr TNacisniecie kCtrlDel{K::Delete, true};
constexpr TNacisniecie kCtrlIns{K::Insert, true};

// One key case: the table kind, its data rows before, the cursor as {column, row}, the key, then
// the expected data rows, cursor and change flag.
struct TPrzypadek {
  const char* opis;
  T rodzaj;
  Wiersze przed;
  TKursor kursor;
  TNacisniecie klawisz;
  Wiersze po;
  TKursor kursorPo;
  bool zmiana;
};

// Each case gets a table built from its own rows, so cases never see each other's edits; the focus
// must stay Brak because only the length table hands the focus on.
void Sprawdz(const TPrzypadek& p) {
  TArkusz a = Tabela(p.rodzaj, p.przed);
  const TSkutekKlawisza s = ObsluzKlawisz(a, p.rodzaj, p.kursor, p.klawisz);
  EXPECT_EQ(Dane(a, p.rodzaj), p.po) << p.opis;
  EXPECT_EQ(s.Kursor, p.kursorPo) << p.opis;
  EXPECT_EQ(s.ZmianaArkusza, p.zmiana) << p.opis;
  EXPECT_EQ(s.Fokus, TCelFokusu::Brak) << p.opis;
}

TEST(KlawiszPodpor, DownAndEnter) {
  // In the supports table a last row counts as filled only when its X cell (column 1) has
  // non-blank text, and "0" counts. Down or Enter on such a row appends a row with kind "przegub"
  // and an empty X, and moves the cursor there. Above the last row, Enter moves one down, while
  // Down leaves the cursor as it was.
  const TPrzypadek przypadki[] = {
      {"Down on an empty last row adds nothing",
       T::Podpory,
       {{"przegub", ""}},
       {1, 1},
       kDol,
       {{"przegub", ""}},
       {1, 1},
       false},
      {"blanks do not count as an X",
       T::Podpory,
       {{"przegub", "  "}},
       {1, 1},
       kDol,
       {{"przegub", "  "}},
       {1, 1},
       false},
      {"a kind alone does not count either",
       T::Podpory,
       {{"utwierdzenie", ""}},
       {1, 1},
       kEnter,
       {{"utwierdzenie", ""}},
       {1, 1},
       false},
      {"Down after an X adds a pinned row",
       T::Podpory,
       {{"utwierdzenie", "500"}},
       {1, 1},
       kDol,
       {{"utwierdzenie", "500"}, {"przegub", ""}},
       {1, 2},
       true},
      {"Enter after an X adds the row and stays on it",
       T::Podpory,
       {{"", "0"}},
       {1, 1},
       kEnter,
       {{"", "0"}, {"przegub", ""}},
       {1, 2},
       true},
      {"Enter above the last row moves one down",
       T::Podpory,
       {{"przegub", "1"}, {"przegub", ""}},
       {1, 1},
       kEnter,
       {{"przegub", "1"}, {"przegub", ""}},
       {1, 2},
       false},
      {"Down above the last row is the grid's own",
       T::Podpory,
       {{"przegub", "1"}, {"przegub", ""}},
       {1, 1},
       kDol,
       {{"przegub", "1"}, {"przegub", ""}},
       {1, 1},
       false},
      {"Delete without Ctrl deletes no row",
       T::Podpory,
       {{"przegub", "1"}},
       {1, 1},
       {K::Delete},
       {{"przegub", "1"}},
       {1, 1},
       false},
  };
  // Sprawdz reports each failure with the case's opis, so one loop covers all cases.
  for (const auto& p : przypadki) Sprawdz(p);
}

TEST(KlawiszObciazen, DownAndEnter) {
  // In the load tables a force or a width alone makes the last row count as data; an X alone is
  // not tested. New rows take kind "stałe". Down keeps the column, and Enter steps right within a
  // row. Only Enter in the last column of a point-load row wraps to X (column 1) of the next or
  // newly appended row.
  const TPrzypadek przypadki[] = {
      {"Down on an empty last row adds nothing",
       T::ObciazeniaSkupione,
       {{"stałe", "", " "}},
       {2, 1},
       kDol,
       {{"stałe", "", " "}},
       {2, 1},
       false},
      {"Down after a force alone adds a row in the same column",
       T::ObciazeniaSkupione,
       {{"zmienne", "", "-5"}},
       {2, 1},
       kDol,
       {{"zmienne", "", "-5"}, {"stałe", "", ""}},
       {2, 2},
       true},
      {"Down after a width alone counts too",
       T::ObciazeniaRozlozone,
       {{"", "", "", "100"}},
       {3, 1},
       kDol,
       {{"", "", "", "100"}, {"stałe", "", "", ""}},
       {3, 2},
       true},
      {"Enter in X moves to P",
       T::ObciazeniaSkupione,
       {{"stałe", "", ""}},
       {1, 1},
       kEnter,
       {{"stałe", "", ""}},
       {2, 1},
       false},
      {"Enter in P of distributed loads moves to w",
       T::ObciazeniaRozlozone,
       {{"stałe", "1", "2", ""}},
       {2, 1},
       kEnter,
       {{"stałe", "1", "2", ""}},
       {3, 1},
       false},
      {"Enter in P of the last point-load row with data adds a row, cursor on X",
       T::ObciazeniaSkupione,
       {{"stałe", "300", "100"}},
       {2, 1},
       kEnter,
       {{"stałe", "300", "100"}, {"stałe", "", ""}},
       {1, 2},
       true},
      {"Enter in the last cell of an empty last row does nothing",
       T::ObciazeniaRozlozone,
       {{"zmienne", "", "", ""}},
       {3, 1},
       kEnter,
       {{"zmienne", "", "", ""}},
       {3, 1},
       false},
      {"Enter in the last column above the last row goes to X of the next row",
       T::ObciazeniaSkupione,
       {{"stałe", "1", "2"}, {"stałe", "", ""}},
       {2, 1},
       kEnter,
       {{"stałe", "1", "2"}, {"stałe", "", ""}},
       {1, 2},
       false},
      {"Down above the last row is the grid's own",
       T::ObciazeniaSkupione,
       {{"stałe", "1", "2"}, {"stałe", "", ""}},
       {1, 1},
       kDol,
       {{"stałe", "1", "2"}, {"stałe", "", ""}},
       {1, 1},
       false},
  };
  for (const auto& p : przypadki) Sprawdz(p);
}

// A walk trace: X=100 then Enter gives {2,1}, and P=50 then Enter appends row 2 at {1,2}. The same
// happens for row 3. Moving right needs no data, so Enter in the empty row 3 still reaches {2,3},
// but the next Enter neither appends nor moves.
TEST(KlawiszObciazen, EnterWalksThroughColumnsAndRows) {
  TArkusz a = Tabela(T::ObciazeniaSkupione, {{"", "", ""}});
  TKursor k{1, 1};
  auto enter = [&] {
    k = ObsluzKlawisz(a, T::ObciazeniaSkupione, k, kEnter).Kursor;
    return k;
  };
  // The cells are set directly between keys, standing in for what typing would leave in the grid.
  a.UstawKomorke(1, 1, "100");
  EXPECT_EQ(enter(), (TKursor{2, 1}));
  a.UstawKomorke(2, 1, "50");
  EXPECT_EQ(enter(), (TKursor{1, 2}));
  a.UstawKomorke(1, 2, "700");
  EXPECT_EQ(enter(), (TKursor{2, 2}));
  a.UstawKomorke(2, 2, "80");
  EXPECT_EQ(enter(), (TKursor{1, 3}));
  EXPECT_EQ(enter(), (TKursor{2, 3}));
  EXPECT_EQ(enter(), (TKursor{2, 3})) << "an empty last row ends the walk";
  // Row 1 keeps the empty kind it was built with; only the appended rows got the default "stałe".
  EXPECT_EQ(Dane(a, T::ObciazeniaSkupione),
            (Wiersze{{"", "100", "50"}, {"stałe", "700", "80"}, {"stałe", "", ""}}));
}

// Ctrl+Del removes the cursor's row but never the last remaining data row, which is emptied
// instead, kind included. The cursor keeps its column and row number unless that row no longer
// exists; then it goes to the new last row.
TEST(UsunWiersz, CtrlDel) {
  const TPrzypadek przypadki[] = {
      {"the only data row is emptied, kind included",
       T::Podpory,
       {{"utwierdzenie", "500"}},
       {1, 1},
       kCtrlDel,
       {{"", ""}},
       {1, 1},
       true},
      {"a middle row goes, the cursor keeps its row number",
       T::ObciazeniaSkupione,
       {{"stałe", "1", "10"}, {"zmienne", "2", "20"}, {"stałe", "3", "30"}},
       {2, 2},
       kCtrlDel,
       {{"stałe", "1", "10"}, {"stałe", "3", "30"}},
       {2, 2},
       true},
      {"deleting the last row moves the cursor to the new last row",
       T::Podpory,
       {{"przegub", "1"}, {"przegub", "2"}, {"utwierdzenie", "3"}},
       {1, 3},
       kCtrlDel,
       {{"przegub", "1"}, {"przegub", "2"}},
       {1, 2},
       true},
      {"the first of two rows",
       T::ObciazeniaRozlozone,
       {{"stałe", "1", "2", "3"}, {"zmienne", "4", "5", ""}},
       {3, 1},
       kCtrlDel,
       {{"zmienne", "4", "5", ""}},
       {3, 1},
       true},
  };
  for (const auto& p : przypadki) Sprawdz(p);
}

// UsunWiersze takes an inclusive row range with its corners in either order. With the cursor on
// row 4, removing rows 2–3 leaves 2 rows, so the cursor drops to row 2. Removing all 4 rows leaves
// one empty row with the cursor on row 1.
TEST(UsunWiersze, ASelectionOfRowsGoesAtOnceAndOneRowStays) {
  struct TZakres {
    const char* opis;
    int od, do_;
    Wiersze po;
    int wierszKursora;
  };
  const TZakres zakresy[] = {
      {"middle rows", 2, 3, {{"przegub", "1"}, {"przegub", "4"}}, 2},
      {"corners in any order", 4, 3, {{"przegub", "1"}, {"utwierdzenie", "2"}}, 2},
      {"every row", 1, 4, {{"", ""}}, 1},
  };
  for (const TZakres& z : zakresy) {
    SCOPED_TRACE(z.opis);
    TArkusz a = Tabela(T::Podpory, {{"przegub", "1"}, {"utwierdzenie", "2"}, {"", "3"}, {"przegub", "4"}});
    TKursor k{1, 4};
    // ASSERT stops this range at once if nothing was deleted, since the following checks would
    // then be meaningless.
    ASSERT_TRUE(UsunWiersze(a, T::Podpory, z.od, z.do_, k));
    EXPECT_EQ(Dane(a, T::Podpory), z.po);
    EXPECT_EQ(k, (TKursor{1, z.wierszKursora}));
  }
  TArkusz a = Tabela(T::Podpory, {{"przegub", "1"}});
  TKursor k{1, 1};
  EXPECT_FALSE(UsunWiersze(a, T::Podpory, 0, 1, k));  // the heading row is no data row
  EXPECT_EQ(Dane(a, T::Podpory), (Wiersze{{"przegub", "1"}}));
}

// Ctrl+Ins puts a blank row before the cursor's row, with the default kind ("przegub" for
// supports, "stałe" for loads) and empty numbers. The cursor keeps its coordinates and so lands on
// the new row.
TEST(WstawWiersz, CtrlIns) {
  const TPrzypadek przypadki[] = {
      {"row 2 of three: the old row 2 becomes row 3",
       T::Podpory,
       {{"przegub", "1"}, {"utwierdzenie", "2"}, {"przegub", "3"}},
       {1, 2},
       kCtrlIns,
       {{"przegub", "1"}, {"przegub", ""}, {"utwierdzenie", "2"}, {"przegub", "3"}},
       {1, 2},
       true},
      {"before the only row",
       T::ObciazeniaSkupione,
       {{"zmienne", "5", "-7"}},
       {2, 1},
       kCtrlIns,
       {{"stałe", "", ""}, {"zmienne", "5", "-7"}},
       {2, 1},
       true},
      {"before the last row",
       T::ObciazeniaRozlozone,
       {{"zmienne", "1", "2", "3"}, {"zmienne", "4", "5", "6"}},
       {1, 2},
       kCtrlIns,
       {{"zmienne", "1", "2", "3"}, {"stałe", "", "", ""}, {"zmienne", "4", "5", "6"}},
       {1, 2},
       true},
      {"Insert without Ctrl inserts nothing",
       T::Podpory,
       {{"przegub", "1"}},
       {1, 1},
       {K::Insert},
       {{"przegub", "1"}},
       {1, 1},
       false},
  };
  for (const auto& p : przypadki) Sprawdz(p);
}

// A cursor on the heading row, below the last row or beyond the last column is not on a data cell;
// the key is ignored, the table is untouched and the cursor comes back as it was given.
TEST(ObsluzKlawisz, CursorOffTheDataRowsChangesNothing) {
  const TPrzypadek przypadki[] = {
      {"heading row, Ctrl+Del",
       T::Podpory,
       {{"przegub", "1"}},
       {1, 0},
       kCtrlDel,
       {{"przegub", "1"}},
       {1, 0},
       false},
      {"heading row, Ctrl+Ins",
       T::ObciazeniaSkupione,
       {{"stałe", "1", "2"}},
       {1, 0},
       kCtrlIns,
       {{"stałe", "1", "2"}},
       {1, 0},
       false},
      {"below the table, Down",
       T::Podpory,
       {{"przegub", "1"}},
       {1, 5},
       kDol,
       {{"przegub", "1"}},
       {1, 5},
       false},
      {"column beyond the table, Enter",
       T::ObciazeniaSkupione,
       {{"stałe", "1", "2"}},
       {7, 1},
       kEnter,
       {{"stałe", "1", "2"}},
       {7, 1},
       false},
  };
  for (const auto& p : przypadki) Sprawdz(p);
}

// In the length table Enter and Down hand the focus to the supports grid, and Up hands it to the
// check list box. Every other key, Ctrl+Del and Ctrl+Ins included, is left unhandled. Obsluzony is
// true exactly when a focus target is returned.
TEST(KlawiszDlugosci, PassesTheFocusOn) {
  struct {
    TNacisniecie klawisz;
    TCelFokusu fokus;
  } const przypadki[] = {
      {kEnter, TCelFokusu::StringGridPodpory},
      {kDol, TCelFokusu::StringGridPodpory},
      {{K::StrzalkaWGore}, TCelFokusu::CheckListBoxModelWyswietlaneElementy},
      {kCtrlDel, TCelFokusu::Brak},
      {kCtrlIns, TCelFokusu::Brak},
      {{K::Inny}, TCelFokusu::Brak},
  };
  for (const auto& p : przypadki) {
    TArkusz a = NowyArkusz(T::Dlugosc);
    // The length table has only row 0, and the value sits in column 1 beside the heading cell.
    a.UstawKomorke(1, 0, "1200");
    const TArkusz przed = a;
    const TSkutekKlawisza s = ObsluzKlawisz(a, T::Dlugosc, {1, 0}, p.klawisz);
    EXPECT_EQ(s.Fokus, p.fokus);
    EXPECT_EQ(s.Obsluzony, p.fokus != TCelFokusu::Brak);
    EXPECT_FALSE(s.ZmianaArkusza);
    // The whole table is compared with a copy taken before the key, so any stray write fails even
    // when ZmianaArkusza says false.
    EXPECT_EQ(a, przed);
  }
}

}  // namespace
}  // namespace travo
