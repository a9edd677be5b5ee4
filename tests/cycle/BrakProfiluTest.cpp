// Searches that find nothing, and the choice among several passing profiles.
#include <gtest/gtest.h>

#include "CyklTestowy.h"

namespace travo::testy {
namespace {

struct TPrzypadekBraku {
  const char* opis;
  TListaProfili lista;
  std::string napis;
  TKolorNapisu kolor;
};

class BrakSzyny : public ::testing::TestWithParam<TPrzypadekBraku> {};

TEST_P(BrakSzyny, StrikeOutCaptionWithTheLastProfileTried) {
  const TPrzypadekBraku& p = GetParam();
  TCyklAktualizacji c = Cykl(p.lista);
  ASSERT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::RysujWyniki);
  EXPECT_FALSE(c.Wybor.Znaleziony);
  EXPECT_TRUE(c.Napis.Widoczny);
  EXPECT_EQ(c.Napis.Styl, TStylNapisu::Przekreslony);
  EXPECT_EQ(c.Napis.Tekst, p.napis);
  EXPECT_EQ(c.Napis.Kolor, p.kolor);
  EXPECT_EQ(c.Nota, TNota{kBrakSzyny});
}

INSTANTIATE_TEST_SUITE_P(
    Cykl, BrakSzyny,
    ::testing::Values(
        // B passes the stress check and sags l/81: the partial colour.
        TPrzypadekBraku{"deflection only", Lista({ProfilB()}), " B ", TKolorNapisu::Czesciowy},
        TPrzypadekBraku{"overstressed", Lista({ProfilC()}), " C ", TKolorNapisu::Niezgodny},
        // The colour follows the last profile tried, not the best one.
        TPrzypadekBraku{"last overstressed", Lista({ProfilB(), ProfilC()}), " C ", TKolorNapisu::Niezgodny},
        TPrzypadekBraku{"last sags", Lista({ProfilC(), ProfilB()}), " B ", TKolorNapisu::Czesciowy},
        // Nothing ticked: no name, and the dry run (no section modulus) fails the stress check.
        TPrzypadekBraku{"nothing ticked", Lista({ProfilA(), ProfilB()}, false), "", TKolorNapisu::Niezgodny},
        TPrzypadekBraku{"nameless profile", Lista({Profil("", 20, 1e-8, 2.5e-6)}), "",
                        TKolorNapisu::Czesciowy}),
    [](const auto& info) {
      std::string n = info.param.opis;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST(BrakZaznaczonych, ResultsComeFromTheDryRunWithTheFirstProfile) {
  TCyklAktualizacji c = Cykl(Lista({ProfilA(), ProfilB()}, false));
  c.Aktualizacja(BelkaWzorcowa());
  EXPECT_TRUE(c.Wybor.BrakZaznaczonych);
  EXPECT_EQ(c.ParametrySzyny.NazwaProfila, "A");
  EXPECT_EQ(c.ParametrySzyny.WskaznikWx_m3, 0);
  EXPECT_EQ(c.Obliczenia.LiczbaWezlowObl, 105);
  EXPECT_FALSE(c.Obliczenia.TabObl.empty());
}

TEST(KilkaZgodnych, TheFirstInListOrderIsTakenEvenWhenALaterOneIsLighter) {
  int przerwy = 0;
  TCyklAktualizacji c = Cykl(Lista({ProfilC(), ProfilA(), ProfilD()}));
  c.PrzetworzZdarzenia = [&] { ++przerwy; };
  ASSERT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::RysujWyniki);
  EXPECT_TRUE(c.Wybor.Znaleziony);
  EXPECT_EQ(c.Wybor.Indeks, 1);
  EXPECT_EQ(c.Napis.Tekst, "A");
  EXPECT_EQ(c.ParametrySzyny.NazwaProfila, "A");
  // Events are processed after C failed; the search stops at A, so D is never tried.
  EXPECT_EQ(przerwy, 1);
}

TEST(KilkaZgodnych, UntickedProfilesAreSkipped) {
  TListaProfili l = Lista({ProfilA(), ProfilD()});
  l[0].Zaznaczony = false;
  TCyklAktualizacji c = Cykl(l);
  c.Aktualizacja(BelkaWzorcowa());
  EXPECT_EQ(c.Napis.Tekst, "D");
}

}  // namespace
}  // namespace travo::testy
