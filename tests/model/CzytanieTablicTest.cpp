// Reading the input tables into the beam model: length, supports, point and
// distributed loads, with their range, merge and cancellation rules.
#include <gtest/gtest.h>

#include <vector>

#include "model/AnalizaDanychArkuszy.h"
#include "tests/model/ArkuszeTestowe.h"

namespace travo {
namespace {

using testy::ModelODlugosci;
using testy::Tabela;
using testy::Wiersz;

// Copies x_mm of every entry in table order, so a whole table's positions compare in one check.
std::vector<double> Pozycje(const auto& tab) {
  std::vector<double> x;
  for (const auto& e : tab) x.push_back(e.x_mm);
  return x;
}

TEST(DlugoscBelki, ReadAndRounded) {
  struct {
    const char* tekst;
    double L;
  } const przypadki[] = {
      {"", 0},
      {"1200", 1200},
      {" 1200,5 ", 1200},
      {"1201,5", 1202},
      {"-0,5", 0},
      {"1234567", 999999},
      {"9e18", 9e18},
      // Too large for a 64-bit integer: replaced by a length the length check rejects.
      {"1e99", 99999},
      {"-1e99", 99999},
      {"1e999", 0},
  };
  // Each case reads its length through a fresh model and AnalizujArkusze; the quotes in the
  // failure message make blanks visible. Comma is the decimal mark and halves round to even:
  // "1200,5" gives 1200, "1201,5" gives 1202, "-0,5" gives 0.
  for (const auto& p : przypadki)
    EXPECT_EQ(ModelODlugosci(p.tekst).DlugoscBelki, p.L) << '"' << p.tekst << '"';
}

// A position is rounded before the range check and the duplicate check, so "500,4" becomes 500 and
// repeats the first row; that row's kind is then lost.
TEST(CzytajPodpory, RangeEmptinessAndDuplicates) {
  struct {
    const char* opis;
    TArkusz tabela;
    std::vector<TOpisPodpory> oczekiwane;
  } const przypadki[] = {
      {"both beam ends are accepted, L + 1 is not",
       Tabela(2, {{"przegub", "0"}, {"przegub", "1000"}, {"przegub", "1001"}, {"przegub", "-1"}}),
       {{0, false}, {1000, false}}},
      {"first row at a position wins with its kind",
       Tabela(2, {{"utwierdzenie", "500"}, {"przegub", "500,4"}}),
       {{500, true}}},
      {"halves round to even",
       Tabela(2, {{"przegub", "12,5"}, {"przegub", "13,5"}}),
       {{12, false}, {14, false}}},
      {"unreadable text is a support at 0", Tabela(2, {{"utwierdzenie", "abc"}}), {{0, true}}},
      {"an empty position is skipped", Tabela(2, {{"utwierdzenie", ""}, {"utwierdzenie", "   "}}), {}},
      {"a position beyond a 64-bit integer is out of range", Tabela(2, {{"przegub", "-1e99"}}), {}},
      {"-0,5 rounds into the beam", Tabela(2, {{"przegub", "-0,5"}}), {{0, false}}},
      {"rows shorter than the table are read as empty",
       Tabela(2, {{"przegub"}, {}, {"", "300"}}),
       {{300, false}}},
      {"sorted by position",
       Tabela(2, {{"", "800"}, {"utwierdzenie", "200"}, {"", "500"}}),
       {{200, true}, {500, false}, {800, false}}},
  };
  // Every case starts from a new model with L = 1000, so no support carries over from the case
  // before; positions and kinds are compared entry by entry.
  for (const auto& p : przypadki) {
    TAnalizaDanychArkuszy m = ModelODlugosci("1000");
    m.CzytajPodpory(p.tabela);
    ASSERT_EQ(m.TabPodpor.size(), p.oczekiwane.size()) << p.opis;
    for (std::size_t i = 0; i < p.oczekiwane.size(); ++i) {
      EXPECT_EQ(m.TabPodpor[i].x_mm, p.oczekiwane[i].x_mm) << p.opis << " #" << i;
      EXPECT_EQ(m.TabPodpor[i].utwierdzenie, p.oczekiwane[i].utwierdzenie) << p.opis << " #" << i;
    }
  }
}

// Reading a support kind trims the text and ignores case, but needs the whole word: " UTWIERDZENIE
// " and "Utwierdzenie" are fixed, "utwierdzenia" and "" are hinged.
TEST(CzytajPodpory, KindWords) {
  TAnalizaDanychArkuszy m = ModelODlugosci("1000");
  m.CzytajPodpory(Tabela(2, {{" UTWIERDZENIE ", "100"},
                             {"Utwierdzenie", "200"},
                             {"przegub", "300"},
                             {"utwierdzenia", "400"},
                             {"", "500"}}));
  std::vector<bool> utwierdzone;
  for (const auto& p : m.TabPodpor) utwierdzone.push_back(p.utwierdzenie);
  EXPECT_EQ(utwierdzone, (std::vector<bool>{true, true, false, false, false}));
}

// Rows merge when position and kind match after rounding: 100 + 50 (the "STAŁE " row at 300,4)
// gives 150 permanent, and 50 - 20 gives 30 variable. Only the exact word with its Polish letter
// reads as permanent, so "stale" joins the variable entry.
TEST(CzytajObciazeniaSkupione, MergingByPositionAndKind) {
  TAnalizaDanychArkuszy m = ModelODlugosci("1000");
  m.CzytajObciazeniaSkupione(Tabela(3, {{"stałe", "300", "100"},
                                        {"zmienne", "300", "50"},
                                        {"STAŁE ", "300,4", "50"},
                                        {"stale", "300", "-20"}}));  // no Polish letter: variable
  ASSERT_EQ(m.TabObcSkupionych.size(), 2u);
  // Equal positions keep the order the sort leaves: variable before permanent here.
  EXPECT_EQ(m.TabObcSkupionych[0].x_mm, 300);
  EXPECT_FALSE(m.TabObcSkupionych[0].stale);
  EXPECT_DOUBLE_EQ(m.TabObcSkupionych[0].sila_N, 30);
  EXPECT_TRUE(m.TabObcSkupionych[1].stale);
  EXPECT_DOUBLE_EQ(m.TabObcSkupionych[1].sila_N, 150);
  // The maximum matches the largest absolute running total of an entry: 100, then 150.
  EXPECT_EQ(m.MaxSilaSkupiona, 150);
}

// 100 - 100 leaves 0 and the entry goes, yet the maximum keeps the 100 reached on the way.
TEST(CzytajObciazeniaSkupione, CancelledLoadsLeaveButStillCountForTheMaximum) {
  TAnalizaDanychArkuszy m = ModelODlugosci("1000");
  m.CzytajObciazeniaSkupione(
      Tabela(3, {{"stałe", "300", "100"}, {"stałe", "300", "-100"}, {"zmienne", "700", "40"}}));
  ASSERT_EQ(m.TabObcSkupionych.size(), 1u);
  EXPECT_EQ(m.TabObcSkupionych[0].x_mm, 700);
  EXPECT_EQ(m.MaxSilaSkupiona, 100);
}

// The cancelled entry stays in the table until the last row, so a later row still merges into it.
TEST(CzytajObciazeniaSkupione, CancelledEntryIsRemovedOnlyAfterTheLastRow) {
  TAnalizaDanychArkuszy m = ModelODlugosci("1000");
  m.CzytajObciazeniaSkupione(
      Tabela(3, {{"stałe", "300", "100"}, {"stałe", "300", "-100"}, {"stałe", "300", "30"}}));
  ASSERT_EQ(m.TabObcSkupionych.size(), 1u);
  EXPECT_DOUBLE_EQ(m.TabObcSkupionych[0].sila_N, 30);
  // The maximum is the 100 reached before the cancellation, not the final 30.
  EXPECT_EQ(m.MaxSilaSkupiona, 100);
}

// A force of absolute value 0.01 or less drops the row and 0.011 keeps it. Position L = 1000 is on
// the beam and 1001 is not. An unreadable position reads as 0, but an unreadable or empty force
// drops the row.
TEST(CzytajObciazeniaSkupione, RowsLeftOut) {
  struct {
    const char* opis;
    Wiersz wiersz;
    bool zostaje;
  } const przypadki[] = {
      {"force exactly 0.01", {"stałe", "300", "0,01"}, false},
      {"force -0.01", {"stałe", "300", "-0.01"}, false},
      {"force 0.011", {"stałe", "300", "0,011"}, true},
      {"empty force", {"stałe", "300", ""}, false},
      {"empty position", {"stałe", "", "100"}, false},
      {"unreadable position reads as 0", {"stałe", "abc", "100"}, true},
      {"beyond the end", {"stałe", "1001", "100"}, false},
      {"at the end", {"stałe", "1000", "100"}, true},
      {"before the start", {"stałe", "-1", "100"}, false},
      {"position beyond a 64-bit integer", {"stałe", "1e99", "100"}, false},
      {"unreadable force", {"stałe", "300", "abc"}, false},
  };
  for (const auto& p : przypadki) {
    TAnalizaDanychArkuszy m = ModelODlugosci("1000");
    m.CzytajObciazeniaSkupione(Tabela(3, {p.wiersz}));
    EXPECT_EQ(m.TabObcSkupionych.size(), p.zostaje ? 1u : 0u) << p.opis;
  }
}

// The maximum uses absolute values, so -250 counts as 250. A row with an empty kind is kept, and
// entries come out sorted by position.
TEST(CzytajObciazeniaSkupione, MaximumOverAllRows) {
  TAnalizaDanychArkuszy m = ModelODlugosci("1000");
  m.CzytajObciazeniaSkupione(
      Tabela(3, {{"stałe", "100", "100"}, {"zmienne", "200", "-250"}, {"", "900", "5"}}));
  EXPECT_EQ(m.MaxSilaSkupiona, 250);
  EXPECT_EQ(Pozycje(m.TabObcSkupionych), (std::vector<double>{100, 200, 900}));
}

// A width that runs past the end is cut to L - start: 900 + 200 gives 100, and 100 + 999999 gives
// 900. A start at the end leaves width 0, and an empty width reads as 0; a negative width drops
// the row.
TEST(CzytajObciazeniaRozlozone, CutAtTheBeamEnd) {
  struct {
    const char* opis;
    Wiersz wiersz;
    bool zostaje;
    double szerokosc;
  } const przypadki[] = {
      {"cut to the end", {"zmienne", "900", "200", "200"}, true, 100},
      {"empty width", {"zmienne", "900", "200", ""}, true, 0},
      {"inside the beam", {"zmienne", "0", "200", "1000"}, true, 1000},
      {"at the end with a width", {"zmienne", "1000", "200", "50"}, true, 0},
      {"huge width is cut", {"zmienne", "100", "200", "999999"}, true, 900},
      {"width beyond a 64-bit integer", {"zmienne", "100", "200", "1e99"}, false, 0},
      {"negative width", {"zmienne", "100", "200", "-10"}, false, 0},
      {"start before the beam", {"zmienne", "-10", "200", "50"}, false, 0},
      {"start beyond the end", {"zmienne", "1001", "200", "0"}, false, 0},
      {"force 0.01", {"zmienne", "100", "0,01", "50"}, false, 0},
      {"empty start", {"zmienne", "", "200", "50"}, false, 0},
      {"empty force", {"zmienne", "100", "", "50"}, false, 0},
  };
  for (const auto& p : przypadki) {
    TAnalizaDanychArkuszy m = ModelODlugosci("1000");
    m.CzytajObciazeniaRozlozone(Tabela(4, {p.wiersz}));
    ASSERT_EQ(m.TabObcRozlozonych.size(), p.zostaje ? 1u : 0u) << p.opis;
    if (p.zostaje) {
      EXPECT_EQ(m.TabObcRozlozonych[0].szerokosc_mm, p.szerokosc) << p.opis;
    }
  }
}

// The merge key is start, kind and width, taken after rounding and cutting, which leaves four
// entries. 100,4 rounds to 100, so 10 + 5 = 15; at 900 both widths are cut to 100, so 7 + 8 = 15.
TEST(CzytajObciazeniaRozlozone, MergingNeedsStartKindAndWidth) {
  TAnalizaDanychArkuszy m = ModelODlugosci("1000");
  m.CzytajObciazeniaRozlozone(Tabela(4, {{"stałe", "100", "10", "100"},
                                         {"stałe", "100", "20", "200"},    // other width: separate
                                         {"zmienne", "100", "40", "100"},  // other kind: separate
                                         {"stałe", "100", "5", "100,4"},   // merges into the first
                                         // Both are cut to 100 before they are compared, so they merge.
                                         {"stałe", "900", "7", "200"},
                                         {"stałe", "900", "8", "100"}}));
  ASSERT_EQ(m.TabObcRozlozonych.size(), 4u);
  double suma100 = 0;
  for (const auto& o : m.TabObcRozlozonych) {
    // Only one entry is permanent, starts at 100 and is 100 wide; its force is picked out here.
    if (o.x_mm == 100 && o.stale && o.szerokosc_mm == 100) suma100 = o.sila_N;
    if (o.x_mm == 900) {
      EXPECT_EQ(o.szerokosc_mm, 100);
      EXPECT_DOUBLE_EQ(o.sila_N, 15);
    }
  }
  EXPECT_DOUBLE_EQ(suma100, 15);
  // The largest single entry is the separate variable 40, above either merged 15.
  EXPECT_EQ(m.MaxSilaRozlozona, 40);
}

TEST(CzytajObciazeniaRozlozone, CancelledLoadsStillCountForTheMaximum) {
  TAnalizaDanychArkuszy m = ModelODlugosci("1000");
  m.CzytajObciazeniaRozlozone(Tabela(4, {{"stałe", "0", "300", "500"}, {"stałe", "0", "-300", "500"}}));
  EXPECT_TRUE(m.TabObcRozlozonych.empty());
  EXPECT_EQ(m.MaxSilaRozlozona, 300);
}

// TabPodpor is set directly, so no reading is involved. One fixed support is enough, one hinge is
// not, and two or more hinges are.
TEST(PodporyPoprawne, ArrangementsThatCanBeAnalysed) {
  struct {
    std::vector<TOpisPodpory> podpory;
    bool poprawne;
  } const przypadki[] = {
      {{}, false},
      {{{0, false}}, false},
      {{{0, true}}, true},
      {{{0, false}, {1000, false}}, true},
      {{{0, true}, {1000, false}}, true},
      {{{0, false}, {500, false}, {1000, false}}, true},
  };
  for (const auto& p : przypadki) {
    TAnalizaDanychArkuszy m;
    m.TabPodpor = p.podpory;
    EXPECT_EQ(m.PodporyPoprawne(), p.poprawne) << p.podpory.size() << " supports";
  }
}

// With nothing marked, and also for an empty list, the result is a default record with an empty
// name and zero height. When several are marked, the first in list order wins, here "B" before
// "C".
TEST(PierwszyZaznaczonyProfil, FirstMarkedInListOrder) {
  TListaProfili lista(3);
  lista[0].Profil.NazwaProfila = "A";
  lista[1].Profil = {"B", 20, 2e-4, 3e-8, 2e-6, 0.041, 235000};
  lista[2].Profil.NazwaProfila = "C";
  EXPECT_EQ(PierwszyZaznaczonyProfil(lista).NazwaProfila, "");
  EXPECT_EQ(PierwszyZaznaczonyProfil(lista).H_m, 0);

  lista[1].Zaznaczony = lista[2].Zaznaczony = true;
  const TRekordBazyDanych r = PierwszyZaznaczonyProfil(lista);
  EXPECT_EQ(r.NazwaProfila, "B");
  EXPECT_EQ(r.Masa_N_m, 20);
  EXPECT_EQ(r.MaxNapr_kPa, 235000);
  EXPECT_EQ(PierwszyZaznaczonyProfil({}).NazwaProfila, "");
}

// L = 1200 with supports at 100 and 1100, a 500 N load at 600 and a distributed load across the
// whole beam, so every row lies in range.
TArkuszeWejsciowe ArkuszePrzykladowe() {
  TArkuszeWejsciowe a;
  a.StringGridDlugoscBelki = testy::Dlugosc("1200");
  a.StringGridPodpory = Tabela(2, {{"przegub", "100"}, {"utwierdzenie", "1100"}});
  a.StringGridObciazenieSkupione = Tabela(3, {{"stałe", "600", "500"}});
  a.StringGridObciazenieRozlozone = Tabela(4, {{"zmienne", "0", "200", "1200"}});
  return a;
}

// Only index 1 is marked, so its H_m of 0.041 m gives a rail height of 41 mm; PelnaNota follows
// the true passed in.
TEST(AnalizujArkusze, ReadsEveryTableAndTheRailHeight) {
  TListaProfili lista(2);
  lista[1].Profil.H_m = 0.041;
  lista[1].Zaznaczony = true;
  TAnalizaDanychArkuszy m;
  TNota nota;
  m.AnalizujArkusze(ArkuszePrzykladowe(), true, nota, lista);
  EXPECT_TRUE(m.PelnaNota);
  EXPECT_EQ(m.DlugoscBelki, 1200);
  EXPECT_EQ(Pozycje(m.TabPodpor), (std::vector<double>{100, 1100}));
  EXPECT_EQ(Pozycje(m.TabObcSkupionych), (std::vector<double>{600}));
  EXPECT_EQ(Pozycje(m.TabObcRozlozonych), (std::vector<double>{0}));
  EXPECT_EQ(m.MaxSilaSkupiona, 500);
  EXPECT_EQ(m.MaxSilaRozlozona, 200);
  EXPECT_DOUBLE_EQ(m.WysokoscSzyny, 41);
}

// Nothing carries over from an earlier reading.
TEST(AnalizujArkusze, EveryReadingStartsAfresh) {
  TAnalizaDanychArkuszy m;
  TNota nota;
  TListaProfili lista(1);
  lista[0].Profil.H_m = 0.05;
  lista[0].Zaznaczony = true;
  m.AnalizujArkusze(ArkuszePrzykladowe(), true, nota, lista);

  TArkuszeWejsciowe puste;
  puste.StringGridDlugoscBelki = testy::Dlugosc("1200");
  // The second reading has only a length and no marked profile, so every table, maximum and the
  // rail height of 50 from the first reading must be reset to empty or zero.
  m.AnalizujArkusze(puste, false, nota, {});
  EXPECT_FALSE(m.PelnaNota);
  EXPECT_TRUE(m.TabPodpor.empty());
  EXPECT_TRUE(m.TabObcSkupionych.empty());
  EXPECT_TRUE(m.TabObcRozlozonych.empty());
  EXPECT_EQ(m.MaxSilaSkupiona, 0);
  EXPECT_EQ(m.MaxSilaRozlozona, 0);
  EXPECT_EQ(m.WysokoscSzyny, 0);
}

// Rows are checked against the length read in the same cycle.
TEST(AnalizujArkusze, TablesUseTheLengthOfThisReading) {
  TArkuszeWejsciowe a = ArkuszePrzykladowe();
  // With L = 1000 the support at 1100 drops out and the 1200 wide distributed load is cut to 1000,
  // so the tables use this length, not an earlier one.
  a.StringGridDlugoscBelki = testy::Dlugosc("1000");
  TAnalizaDanychArkuszy m;
  TNota nota;
  m.AnalizujArkusze(a, false, nota, {});
  EXPECT_EQ(Pozycje(m.TabPodpor), (std::vector<double>{100}));
  ASSERT_EQ(m.TabObcRozlozonych.size(), 1u);
  EXPECT_EQ(m.TabObcRozlozonych[0].szerokosc_mm, 1000);
}

TEST(WyczyscTablice, EmptiesAllThreeTables) {
  TAnalizaDanychArkuszy m;
  TNota nota;
  m.AnalizujArkusze(ArkuszePrzykladowe(), false, nota, {});
  // Clears the three tables after a full reading.
  m.WyczyscTablice();
  EXPECT_TRUE(m.TabPodpor.empty());
  EXPECT_TRUE(m.TabObcSkupionych.empty());
  EXPECT_TRUE(m.TabObcRozlozonych.empty());
}

}  // namespace
}  // namespace travo
