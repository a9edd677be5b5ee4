// Buttons that change a whole input table: every kind set or swapped, tables and
// the length cleared, each button touching its own table only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/EdycjaArkusza.h"
#include "model/EdycjaPrzyciskow.h"
#include "tests/model/ArkuszeTestowe.h"

namespace travo {
namespace {

using T = TRodzajTabeli;
using P = TPrzyciskTabel;
using Wiersze = std::vector<std::vector<std::string>>;

using testy::Tabela;

// Filled tables with kind cells in every spelling the buttons must tell apart.
TArkuszeWejsciowe Wypelnione() {
  // Length 1200 plus multi-row tables whose kind cells differ in case, blanks and emptiness, so
  // each button's matching rule shows in its result.
  TArkuszeWejsciowe a;
  a.StringGridDlugoscBelki = NowyArkusz(T::Dlugosc);
  a.StringGridDlugoscBelki.UstawKomorke(1, 0, "1200");
  a.StringGridPodpory = Tabela(T::Podpory, {{"utwierdzenie", "0"},
                                            {"UTWIERDZENIE", "400"},
                                            {" utwierdzenie", "800"},
                                            {"przegub", "1000"},
                                            {"", "1200"}});
  a.StringGridObciazenieSkupione =
      Tabela(T::ObciazeniaSkupione,
             {{"stałe", "100", "50"}, {"STAŁE", "200", "-60"}, {"zmienne", "300", "70"}, {"", "400", "80"}});
  a.StringGridObciazenieRozlozone =
      Tabela(T::ObciazeniaRozlozone,
             {{"zmienne", "0", "500", "1200"}, {"stałe", "100", "20", ""}, {"Stałe", "200", "30", "50"}});
  return a;
}

TEST(WykonajPrzycisk, KindButtonsOnMultiRowTables) {
  struct {
    P przycisk;
    std::vector<std::string> rodzaje;
  } const przypadki[] = {
      {P::SpeedButtonWszystkiePodporyUtwierdzone,
       {"utwierdzenie", "utwierdzenie", "utwierdzenie", "utwierdzenie", "utwierdzenie"}},
      {P::SpeedButtonWszystkiePodporyPrzegubowe, {"przegub", "przegub", "przegub", "przegub", "przegub"}},
      // Only the exact lower-case word swaps to "przegub"; upper case and blanks do not.
      {P::SpeedButtonZmianaPrzeguboweUtwierdzonePodpory,
       {"przegub", "utwierdzenie", "utwierdzenie", "utwierdzenie", "utwierdzenie"}},
      {P::SpeedButtonWszystkieStaleSkupione, {"stałe", "stałe", "stałe", "stałe"}},
      {P::SpeedButton1WszystkieZmienneSkupione, {"zmienne", "zmienne", "zmienne", "zmienne"}},
      {P::SpeedButtonZmianaSkupionychStaleZmienne, {"zmienne", "stałe", "stałe", "stałe"}},
      {P::SpeedButtonWszystkieRozlozoneStale, {"stałe", "stałe", "stałe"}},
      {P::SpeedButtonWszystkieRozlozoneZmienne, {"zmienne", "zmienne", "zmienne"}},
      {P::SpeedButtonZmianaRozlozoneStaleZmienne, {"stałe", "zmienne", "stałe"}},
  };
  // The table a button acts on comes from its description. Only the kind column may change; the
  // row count, every value cell and the heading row must equal the copy taken before.
  for (const auto& p : przypadki) {
    const TRodzajTabeli rodzaj = OpisPrzycisku(p.przycisk).Tabela;
    const TArkuszeWejsciowe przed = Wypelnione();
    TArkuszeWejsciowe a = przed;
    WykonajPrzycisk(a, p.przycisk);
    const TArkusz& wynik = Arkusz(a, rodzaj);
    const TArkusz& stary = Arkusz(przed, rodzaj);
    ASSERT_EQ(wynik.LiczbaWierszy(), 1 + static_cast<int>(p.rodzaje.size()))
        << OpisPrzycisku(p.przycisk).Nazwa;
    for (int w = 1; w < wynik.LiczbaWierszy(); ++w) {
      EXPECT_EQ(wynik.Komorka(0, w), p.rodzaje[w - 1]) << OpisPrzycisku(p.przycisk).Nazwa << " row " << w;
      for (int k = 1; k < wynik.LiczbaKolumn(); ++k) EXPECT_EQ(wynik.Komorka(k, w), stary.Komorka(k, w));
    }
    for (int k = 0; k < wynik.LiczbaKolumn(); ++k) EXPECT_EQ(wynik.Komorka(k, 0), stary.Komorka(k, 0));
  }
}

// A clear button leaves one empty data row that holds the new-row kind from the table's
// description ("przegub" or "stałe"); clearing the length restores a new length table.
TEST(WykonajPrzycisk, ClearButtonsLeaveOneRowWithTheNewRowKind) {
  struct {
    P przycisk;
    TArkusz oczekiwany;
  } const przypadki[] = {
      {P::SpeedButtonKasujPodpory, Tabela(T::Podpory, {{"przegub", ""}})},
      {P::SpeedButtonKasujObciazeniaSkupione, Tabela(T::ObciazeniaSkupione, {{"stałe", "", ""}})},
      {P::SpeedButtonKasujObciazeniaZmienne, Tabela(T::ObciazeniaRozlozone, {{"stałe", "", "", ""}})},
      {P::SpeedButtonKasujDlugosc, NowyArkusz(T::Dlugosc)},
  };
  for (const auto& p : przypadki) {
    TArkuszeWejsciowe a = Wypelnione();
    WykonajPrzycisk(a, p.przycisk);
    EXPECT_EQ(Arkusz(a, OpisPrzycisku(p.przycisk).Tabela), p.oczekiwany) << OpisPrzycisku(p.przycisk).Nazwa;
  }
}

TEST(WykonajPrzycisk, EachButtonTouchesOnlyItsOwnTable) {
  // Walks every button in PrzyciskiTabel, checks that OpisPrzycisku returns that same entry, and
  // checks that the three other tables are left equal to their copies.
  for (const TOpisPrzycisku& opis : PrzyciskiTabel()) {
    EXPECT_EQ(&OpisPrzycisku(opis.Przycisk), &opis);
    const TArkuszeWejsciowe przed = Wypelnione();
    TArkuszeWejsciowe a = przed;
    WykonajPrzycisk(a, opis.Przycisk);
    for (T r : {T::Dlugosc, T::Podpory, T::ObciazeniaSkupione, T::ObciazeniaRozlozone}) {
      if (r == opis.Tabela) continue;
      EXPECT_EQ(Arkusz(a, r), Arkusz(przed, r)) << opis.Nazwa;
    }
  }
}

// A table left with its heading alone gets back one data row holding the new-row kind.
TEST(WyczyscTabele, TableWithoutDataRowsGetsOne) {
  TArkusz a = NowyArkusz(T::Podpory);
  a.UstawLiczbeWierszy(1);
  WyczyscTabele(a, T::Podpory);
  EXPECT_EQ(a, Tabela(T::Podpory, {{"przegub", ""}}));
}

}  // namespace
}  // namespace travo
