// A profile that passes: caption, note lines against hand-computed beam formulas, values left for the
// drawings.
#include <gtest/gtest.h>

#include "CyklTestowy.h"

namespace travo::testy {
namespace {

// The reference beam by hand: simply supported span L = 1 m, point load
// P = 1000 + 200 N at mid-span (both cases together make the envelope's
// extreme), self weight w = 20 N/m, E J = 2.05e11 · 1e-7 = 20 500 N·m².
constexpr double L_m = 1.0, P = 1200, w = 20, EJ = 205e9 * 1e-7;
constexpr double M = P * L_m / 4 + w * L_m * L_m / 8;  // 302.5 N·m
constexpr double sigma_kPa = M / 2.5e-6 / 1000;        // 121 000 kPa
constexpr double ugiecie_mm =
    1000 * (P * L_m * L_m * L_m / (48 * EJ) + 5 * w * L_m * L_m * L_m * L_m / (384 * EJ));  // 1.2322 mm
constexpr double stosunek = 1000 / ugiecie_mm;                                              // l/811.5
// Nodes: every 10 mm from 0 to 1000 (101), and 1 mm beside each support and the load (4).
constexpr int kWezly = 105;

TEST(ZnalezionyProfil, CaptionIsBoldInThePassColour) {
  TCyklAktualizacji c = Cykl(Lista({ProfilA()}));
  c.Napis.Styl = TStylNapisu::Przekreslony;  // left by an earlier failed search
  ASSERT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::RysujWyniki);
  EXPECT_TRUE(c.GeometriaPoprawna);
  EXPECT_TRUE(c.Wybor.Znaleziony);
  EXPECT_EQ(c.Napis.Tekst, "A");
  EXPECT_TRUE(c.Napis.Widoczny);
  EXPECT_EQ(c.Napis.Styl, TStylNapisu::Pogrubiony);
  EXPECT_EQ(c.Napis.Kolor, TKolorNapisu::Zgodny);
  EXPECT_FALSE(c.TrwaAktualizacja);
}

TEST(ZnalezionyProfil, ResultValuesMatchTheBeamFormulas) {
  TCyklAktualizacji c = Cykl(Lista({ProfilA()}));
  ASSERT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::RysujWyniki);
  const TWynikiOceny& r = c.Obliczenia.Wyniki;
  // Nodal moments of lumped loads are exact; the deflection differs from the
  // continuous self weight only by the lumping, far below these tolerances.
  EXPECT_NEAR(r.MaxNaprezenieObl, sigma_kPa, 1e-6 * sigma_kPa);
  EXPECT_NEAR(r.EkstremalneUgiecie, ugiecie_mm, 1e-5 * ugiecie_mm);
  EXPECT_NEAR(r.MinUgiecieWzgledne, stosunek, 1e-5 * stosunek);
  EXPECT_EQ(c.Obliczenia.LiczbaWezlowObl, kWezly);
  EXPECT_NEAR(r.SumaObciazenStalych, 1000, 1e-9);
  EXPECT_NEAR(r.SumaObciazenZmiennych, 200, 1e-9);
}

TEST(ZnalezionyProfil, ShortNoteHoldsTheFourResultLines) {
  TCyklAktualizacji c = Cykl(Lista({ProfilA()}));
  c.Aktualizacja(BelkaWzorcowa());
  const TNota oczekiwana = {
      "Szyna montażowa: A",
      "Dopuszczalne naprężenie: 121.0MPa < 227.0MPa",
      "Dopuszczalne ugięcie: l/812 < l/200",
      "Ekstremalne ugięcie: 1.2mm",
  };
  EXPECT_EQ(c.Nota, oczekiwana);
}

TEST(ZnalezionyProfil, FullNoteIsTheSummaryThenAllTenLines) {
  TCyklAktualizacji c = Cykl(Lista({ProfilA()}), /*pelnaNota=*/true);
  c.Aktualizacja(BelkaWzorcowa());
  const TNota oczekiwana = {
      "Długość całkowita belki: 1000mm",
      "PODPORY: 2",
      "X=0mm   podpora przegubowa",
      "X=1000mm   podpora przegubowa",
      "SIŁY SKUPIONE: 2",
      // Equal positions keep the order the model's sort leaves them in.
      "X=500mm P=200N zmienne",
      "X=500mm P=1000N stałe",
      "SIŁY ROZŁOŻONE: 0",
      "Liczba węzłów: 105",
      "Ciężar właściwy belki: 20N/m",
      "Ciężar całkowity belki: 20N",
      "Suma obciążeń stałych: 1000.00N",
      "Suma obciążeń zmiennych: 200.00N",
      "Szyna montażowa: A",
      "Dopuszczalne naprężenie: 121.0MPa < 227.0MPa",
      "Sprawdzenie naprężeń dla obciążeń charakterystycznych: σdop = fy / 1,5",
      "Dopuszczalne ugięcie: l/812 < l/200",
      "Ekstremalne ugięcie: 1.2mm",
  };
  EXPECT_EQ(c.Nota, oczekiwana);
}

TEST(ZnalezionyProfil, DecimalSeparatorOfTheLocaleIsUsed) {
  TCyklAktualizacji c = Cykl(Lista({ProfilA()}), /*pelnaNota=*/true);
  c.SeparatorDziesietny = ",";
  c.Aktualizacja(BelkaWzorcowa());
  ASSERT_EQ(c.Nota.size(), 18u);
  EXPECT_EQ(c.Nota[11], "Suma obciążeń stałych: 1000,00N");
  EXPECT_EQ(c.Nota[12], "Suma obciążeń zmiennych: 200,00N");
  EXPECT_EQ(c.Nota[14], "Dopuszczalne naprężenie: 121,0MPa < 227,0MPa");
  EXPECT_EQ(c.Nota[16], "Dopuszczalne ugięcie: l/812 < l/200");
  EXPECT_EQ(c.Nota[17], "Ekstremalne ugięcie: 1,2mm");
}

TEST(ZnalezionyProfil, WeightAndRailHeightAreSetWithTheShortNoteToo) {
  // A 1250 mm beam: the whole-length weight 20 · 1.25 = 25 N.
  TCyklAktualizacji c = Cykl(Lista({Profil("E", 20, 1e-7, 2.5e-6, 227000, 0.062)}));
  ASSERT_EQ(c.Aktualizacja(Belka("1250", {{"przegub", "0"}, {"przegub", "1250"}}, {{"stałe", "600", "500"}})),
            TWynikAktualizacji::RysujWyniki);
  ASSERT_TRUE(c.Wybor.Znaleziony);
  EXPECT_DOUBLE_EQ(c.Obliczenia.Wyniki.CiezarWlasciwyBelki, 20);
  EXPECT_DOUBLE_EQ(c.Obliczenia.Wyniki.CiezarCalkowityBelki, 25);
  EXPECT_DOUBLE_EQ(c.AnalizaDanychArkuszy.WysokoscSzyny, 62);
}

TEST(ZnalezionyProfil, NoteTextsComeFromTheMessageCatalogue) {
  TZasobnikRoboczy z;
  z.UstawTekst("LabelSzynaMontazowa", "Mounting rail:");
  z.UstawTekst("LabelEkstremalneUgiecie", "Extreme deflection:");
  TCyklAktualizacji c = Cykl(Lista({ProfilA()}));
  c.Zasobnik = &z;
  c.Aktualizacja(BelkaWzorcowa());
  ASSERT_EQ(c.Nota.size(), 4u);
  EXPECT_EQ(c.Nota[0], "Mounting rail: A");
  EXPECT_EQ(c.Nota[3], "Extreme deflection: 1.2mm");
}

}  // namespace
}  // namespace travo::testy
