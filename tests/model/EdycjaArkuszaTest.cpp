// Editing the input tables cell by cell: the starting grids, the character
// filter, the kind pictograms and the click that toggles a kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/EdycjaArkusza.h"

namespace travo {
namespace {

using T = TRodzajTabeli;

// Each table kind starts with its heading in row 0 and a single data row 1 whose cells are all
// empty; the column count equals the number of headings.
TEST(NowyArkusz, HeadingsAndOneEmptyDataRow) {
  struct {
    T rodzaj;
    std::vector<std::string> naglowki;
  } const przypadki[] = {
      {T::Podpory, {"Rodzaj", "X [mm]"}},
      {T::ObciazeniaSkupione, {"Rodzaj", "X [mm]", "P [N]"}},
      {T::ObciazeniaRozlozone, {"Rodzaj", "X [mm]", "P [N]", "w [mm]"}},
  };
  for (const auto& p : przypadki) {
    const TArkusz a = NowyArkusz(p.rodzaj);
    const int n = static_cast<int>(p.naglowki.size());
    ASSERT_EQ(a.LiczbaKolumn(), n);
    ASSERT_EQ(a.LiczbaWierszy(), 2);
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(a.Komorka(k, 0), p.naglowki[k]);
      EXPECT_EQ(a.Komorka(k, 1), "") << "a new table starts with an empty kind as well";
    }
  }
}

// The length table is a single row: the caption in column 0 and the value cell in column 1.
TEST(NowyArkusz, LengthTableIsCaptionAndEmptyValue) {
  const TArkusz a = NowyArkusz(T::Dlugosc);
  EXPECT_EQ(a.LiczbaKolumn(), 2);
  EXPECT_EQ(a.LiczbaWierszy(), 1);
  EXPECT_EQ(a.Komorka(0, 0), "L [mm] =");
  EXPECT_EQ(a.Komorka(1, 0), "");
}

// Arkusz returns a reference to the member itself, as the address check shows; the value checks
// tie NoweArkuszeWejsciowe to NowyArkusz for each kind.
TEST(NowyArkusz, AllFourGridsInPlace) {
  TArkuszeWejsciowe a = NoweArkuszeWejsciowe();
  for (T r : {T::Dlugosc, T::Podpory, T::ObciazeniaSkupione, T::ObciazeniaRozlozone})
    EXPECT_EQ(Arkusz(a, r), NowyArkusz(r));
  EXPECT_EQ(&Arkusz(a, T::ObciazeniaRozlozone), &a.StringGridObciazenieRozlozone);
}

// The word for a new row is "przegub" for supports and "stałe" for both load tables; the length
// table has none. Column widths differ, and every row is 20 high.
TEST(OpisTabeli, KindWordsAndSizes) {
  struct {
    T rodzaj;
    std::string_view nowy;
    int szerokosc;
  } const przypadki[] = {
      {T::Dlugosc, "", 92},
      {T::Podpory, "przegub", 92},
      {T::ObciazeniaSkupione, "stałe", 62},
      {T::ObciazeniaRozlozone, "stałe", 70},
  };
  for (const auto& p : przypadki) {
    const TOpisTabeli& o = OpisTabeli(p.rodzaj);
    EXPECT_EQ(o.RodzajNowegoWiersza, p.nowy);
    EXPECT_EQ(o.SzerokoscKolumny, p.szerokosc);
    EXPECT_EQ(o.WysokoscWiersza, 20);
  }
}

// Value columns accept only ASCII digits plus editing keys such as backspace and Enter. A minus is
// allowed only in the force column (column 2 of both load tables), while comma, dot, letters,
// blanks and other scripts' digits are refused.
TEST(ZnakDozwolony, DigitsEverywhereMinusOnlyInForceColumn) {
  struct {
    T rodzaj;
    int kolumna;
    TWpisanyZnak znak;
    bool dozwolony;
  } const przypadki[] = {
      {T::Podpory, 1, {U'0'}, true},
      {T::Podpory, 1, {U'9'}, true},
      {T::Podpory, 1, {U','}, false},
      {T::Podpory, 1, {U'.'}, false},
      {T::Podpory, 1, {U'-'}, false},
      {T::Podpory, 1, {U'e'}, false},
      {T::Podpory, 1, {U' '}, false},
      {T::Podpory, 1, {U'\t'}, false},
      {T::Podpory, 1, {U'\x16'}, false},  // Ctrl+V arrives as a control character
      {T::Podpory, 1, {U'ł'}, false},
      {T::Podpory, 1, {U'\u0661'}, false},  // a digit of another script
      {T::Podpory, 1, {U'\U0001F600'}, false},
      {T::Podpory, 1, {0, true, false}, true},
      {T::Podpory, 1, {0, false, true}, true},
      {T::Podpory, 1, {U'\b'}, true},
      {T::Podpory, 1, {U'\r'}, true},
      {T::ObciazeniaSkupione, 1, {U'-'}, false},
      {T::ObciazeniaSkupione, 1, {U','}, false},
      {T::ObciazeniaSkupione, 2, {U'-'}, true},
      {T::ObciazeniaSkupione, 2, {U'5'}, true},
      {T::ObciazeniaSkupione, 2, {U'.'}, false},
      {T::ObciazeniaSkupione, 2, {U'+'}, false},
      {T::ObciazeniaRozlozone, 1, {U'-'}, false},
      {T::ObciazeniaRozlozone, 2, {U'-'}, true},
      {T::ObciazeniaRozlozone, 3, {U'-'}, false},
      {T::ObciazeniaRozlozone, 3, {U'7'}, true},
      {T::Dlugosc, 1, {U'-'}, false},
      {T::Dlugosc, 1, {U','}, false},
      {T::Dlugosc, 1, {U'1'}, true},
      // The kind column has no editor: the filter leaves the character to the grid.
      {T::Podpory, 0, {U'a'}, true},
  };
  // The failure message prints the table kind as its integer and the character code.
  for (const auto& p : przypadki)
    EXPECT_EQ(ZnakDozwolony(p.rodzaj, p.kolumna, p.znak), p.dozwolony)
        << "table " << static_cast<int>(p.rodzaj) << " column " << p.kolumna << " code "
        << static_cast<unsigned>(p.znak.Kod);
}

// Choosing a picture trims the text but is case-sensitive: only the exact word gives the fixed or
// permanent picture, so "UTWIERDZENIE" shows a hinge and "STAŁE" shows a variable load. The length
// table has no picture.
TEST(WybierzPiktogram, TrimmedExactWordOnly) {
  using P = TPiktogramRodzaju;
  struct {
    T rodzaj;
    const char* tekst;
    P piktogram;
  } const przypadki[] = {
      {T::Podpory, "utwierdzenie", P::PodporaUtwierdzona},
      {T::Podpory, "  utwierdzenie\t", P::PodporaUtwierdzona},
      {T::Podpory, "UTWIERDZENIE", P::PodporaPrzegubowa},
      {T::Podpory, "przegub", P::PodporaPrzegubowa},
      {T::Podpory, "", P::PodporaPrzegubowa},
      {T::ObciazeniaSkupione, "stałe", P::ObciazenieStale},
      {T::ObciazeniaSkupione, " stałe ", P::ObciazenieStale},
      {T::ObciazeniaSkupione, "STAŁE", P::ObciazenieZmienne},
      {T::ObciazeniaSkupione, "stale", P::ObciazenieZmienne},
      {T::ObciazeniaRozlozone, "stałe", P::ObciazenieStale},
      {T::ObciazeniaRozlozone, "zmienne", P::ObciazenieZmienne},
      {T::ObciazeniaRozlozone, "", P::ObciazenieZmienne},
      {T::Dlugosc, "L [mm] =", P::Brak},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(WybierzPiktogram(p.rodzaj, p.tekst), p.piktogram) << '"' << p.tekst << '"';
}

// Toggling trims and ignores case. In the support table a word equal to "utwierdzenie" becomes
// "przegub" and anything else, including "" and "stałe", becomes "utwierdzenie". In the load
// tables "zmienne" becomes "stałe" and anything else becomes "zmienne".
TEST(PrzelaczRodzaj, FlipsCaseBlindAfterTrimming) {
  struct {
    T rodzaj;
    const char* przed;
    const char* po;
  } const przypadki[] = {
      {T::Podpory, "przegub", "utwierdzenie"},
      {T::Podpory, "utwierdzenie", "przegub"},
      {T::Podpory, "UTWIERDZENIE", "przegub"},
      {T::Podpory, "  Utwierdzenie ", "przegub"},
      {T::Podpory, "", "utwierdzenie"},
      {T::Podpory, "stałe", "utwierdzenie"},
      {T::ObciazeniaSkupione, "stałe", "zmienne"},
      {T::ObciazeniaSkupione, "zmienne", "stałe"},
      {T::ObciazeniaSkupione, "ZMIENNE", "stałe"},
      {T::ObciazeniaSkupione, " STAŁE ", "zmienne"},
      {T::ObciazeniaRozlozone, "", "zmienne"},
      {T::ObciazeniaRozlozone, "Zmienne", "stałe"},
  };
  for (const auto& p : przypadki) {
    TArkusz a = NowyArkusz(p.rodzaj);
    a.UstawKomorke(0, 1, p.przed);
    a.UstawKomorke(1, 1, "250");
    EXPECT_TRUE(PrzelaczRodzaj(a, p.rodzaj, 0, 1)) << p.przed;
    EXPECT_EQ(a.Komorka(0, 1), p.po) << p.przed;
    // The value in column 1 shows that the toggle writes only the kind cell.
    EXPECT_EQ(a.Komorka(1, 1), "250") << "only the kind changes";
  }
}

// Starting from "przegub", two toggles give back the starting word.
TEST(PrzelaczRodzaj, TwoClicksGiveTheWordBack) {
  TArkusz a = NowyArkusz(T::Podpory);
  a.UstawKomorke(0, 1, "przegub");
  PrzelaczRodzaj(a, T::Podpory, 0, 1);
  EXPECT_EQ(a.Komorka(0, 1), "utwierdzenie");
  PrzelaczRodzaj(a, T::Podpory, 0, 1);
  EXPECT_EQ(a.Komorka(0, 1), "przegub");
}

// The toggle returns false and leaves the table unchanged for the heading row, a value column, a
// row past the last data row (a new table has rows 0 and 1), a negative row and the length
// caption.
TEST(PrzelaczRodzaj, OnlyKindCellsOfDataRows) {
  struct {
    const char* opis;
    T rodzaj;
    int kolumna, wiersz;
  } const przypadki[] = {
      {"heading row", T::Podpory, 0, 0},     {"value cell", T::Podpory, 1, 1},
      {"below the table", T::Podpory, 0, 2}, {"negative row", T::ObciazeniaSkupione, 0, -1},
      {"length caption", T::Dlugosc, 0, 0},
  };
  for (const auto& p : przypadki) {
    TArkusz a = NowyArkusz(p.rodzaj);
    const TArkusz przed = a;
    EXPECT_FALSE(PrzelaczRodzaj(a, p.rodzaj, p.kolumna, p.wiersz)) << p.opis;
    EXPECT_EQ(a, przed) << p.opis;
  }
}

}  // namespace
}  // namespace travo
