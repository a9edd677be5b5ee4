// The geometry test of the results page: support arrangement first, then the beam length.
#include <gtest/gtest.h>

#include "CyklTestowy.h"

namespace travo::testy {
namespace {

// One case: the input tables, the outcome expected from Aktualizacja and the length message
// expected after it.
struct TPrzypadekGeometrii {
  const char* opis;
  TArkuszeWejsciowe belka;
  TWynikAktualizacji wynik;
  TKomunikatDlugosci komunikat;
};

class Geometria : public ::testing::TestWithParam<TPrzypadekGeometrii> {};

// A span of length L pinned at both ends, with a small permanent point load at 50 mm, so that only
// the length differs between the length cases.
TArkuszeWejsciowe DwiePodpory(const std::string& L) {
  return Belka(L, {{"przegub", "0"}, {"przegub", L}}, {{"stałe", "50", "10"}});
}

TEST_P(Geometria, DecidesWhetherTheSearchRuns) {
  const TPrzypadekGeometrii& p = GetParam();
  TCyklAktualizacji c = Cykl(Lista({ProfilA()}));
  EXPECT_EQ(c.Aktualizacja(p.belka), p.wynik);
  EXPECT_EQ(c.KomunikatDlugosci, p.komunikat);
  // Any outcome other than RysujWyniki counts as a failed geometry, and then the geometry flag and
  // the caption are both expected off.
  const bool poprawna = p.wynik == TWynikAktualizacji::RysujWyniki;
  EXPECT_EQ(c.GeometriaPoprawna, poprawna);
  EXPECT_EQ(c.Napis.Widoczny, poprawna);
  if (poprawna) {
    // A passing geometry always leads to an analysis with at least one calculation node.
    EXPECT_GT(c.Obliczenia.LiczbaWezlowObl, 0);
  } else {
    // No analysis ran, and the short note holds only the message.
    EXPECT_EQ(c.Nota, TNota{kZlaGeometria});
    EXPECT_EQ(c.Obliczenia.LiczbaWezlowObl, 0);
    EXPECT_TRUE(c.Obliczenia.TabObl.empty());
  }
}

// The cases fix the order of the checks: a single pin or no support fails with the message left at
// Brak, whatever the length, while a single fixed end is enough on its own; 100 and 16000 mm pass,
// 99 and 16001 mm fail with the matching message.
INSTANTIATE_TEST_SUITE_P(
    Cykl, Geometria,
    ::testing::Values(TPrzypadekGeometrii{"single_pinned", Belka("1000", {{"przegub", "0"}}),
                                          TWynikAktualizacji::BladGeometrii, TKomunikatDlugosci::Brak},
                      TPrzypadekGeometrii{"no_support", Belka("1000", {}), TWynikAktualizacji::BladGeometrii,
                                          TKomunikatDlugosci::Brak},
                      TPrzypadekGeometrii{"single_fixed_cantilever",
                                          Belka("1000", {{"utwierdzenie", "0"}}, {{"stałe", "1000", "100"}}),
                                          TWynikAktualizacji::RysujWyniki, TKomunikatDlugosci::Brak},
                      TPrzypadekGeometrii{"length_99", DwiePodpory("99"), TWynikAktualizacji::BladGeometrii,
                                          TKomunikatDlugosci::Mniejsza100mm},
                      TPrzypadekGeometrii{"length_100", DwiePodpory("100"), TWynikAktualizacji::RysujWyniki,
                                          TKomunikatDlugosci::Brak},
                      TPrzypadekGeometrii{"length_16000", DwiePodpory("16000"),
                                          TWynikAktualizacji::RysujWyniki, TKomunikatDlugosci::Brak},
                      TPrzypadekGeometrii{"length_16001", DwiePodpory("16001"),
                                          TWynikAktualizacji::BladGeometrii, TKomunikatDlugosci::Wieksza16m},
                      // An unreadable length reads as 0.
                      TPrzypadekGeometrii{"length_unreadable", Belka("abc", {{"utwierdzenie", "0"}}),
                                          TWynikAktualizacji::BladGeometrii,
                                          TKomunikatDlugosci::Mniejsza100mm},
                      // The length is judged only once the supports are usable.
                      TPrzypadekGeometrii{"short_and_single_pinned", Belka("99", {{"przegub", "0"}}),
                                          TWynikAktualizacji::BladGeometrii, TKomunikatDlugosci::Brak}),
    [](const auto& info) { return std::string(info.param.opis); });

// Both limits count as allowed; anything below 100 mm, negative lengths included, is too short,
// and a NaN length is reported as too long rather than too short.
TEST(Geometria, LengthLimitsIncludeBothEnds) {
  EXPECT_EQ(SprawdzDlugoscBelki(100), TKomunikatDlugosci::Brak);
  EXPECT_EQ(SprawdzDlugoscBelki(16000), TKomunikatDlugosci::Brak);
  EXPECT_EQ(SprawdzDlugoscBelki(99.999), TKomunikatDlugosci::Mniejsza100mm);
  EXPECT_EQ(SprawdzDlugoscBelki(-5), TKomunikatDlugosci::Mniejsza100mm);
  EXPECT_EQ(SprawdzDlugoscBelki(16000.001), TKomunikatDlugosci::Wieksza16m);
  EXPECT_EQ(SprawdzDlugoscBelki(std::numeric_limits<double>::quiet_NaN()), TKomunikatDlugosci::Wieksza16m);
}

// In the full note the length summary comes first and the geometry message last, and the message
// text is looked up in the catalogue set on Zasobnik under LabelNieprawidlowaGeometria.
TEST(Geometria, MessageFollowsTheSummaryInTheFullNoteAndTheCatalogueLanguage) {
  TZasobnikRoboczy z;
  z.UstawTekst("LabelNieprawidlowaGeometria", "Invalid geometry!");
  TCyklAktualizacji c = Cykl(Lista({ProfilA()}), /*pelnaNota=*/true);
  c.Zasobnik = &z;
  // A single pinned support fails the support check, so the cycle stops with BladGeometrii before
  // any analysis.
  ASSERT_EQ(c.Aktualizacja(Belka("1000", {{"przegub", "0"}})), TWynikAktualizacji::BladGeometrii);
  ASSERT_GE(c.Nota.size(), 2u);
  EXPECT_EQ(c.Nota.front(), "Długość całkowita belki: 1000mm");
  EXPECT_EQ(c.Nota.back(), "Invalid geometry!");
}

}  // namespace
}  // namespace travo::testy
