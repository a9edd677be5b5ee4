// The readable language sources and the language files built from them.
#include <gtest/gtest.h>

#include "i18n/Jezyk.h"
#include "tests/i18n/KatalogTymczasowy.h"
#include "tools/jezyki/ZrodloJezyka.h"

namespace travo {
namespace {

TEST(ZrodloJezyka, CzytaOpisIWpisy) {
  TZrodloJezyka z;
  std::string blad;
  ASSERT_TRUE(
      CzytajZrodloJezyka("# comment\n@opis\tEnglish\n\n Podpory: \t Supports: \tGroupBoxPodpory\r\n"
                         "Tahoma\t\tLabelFontTahoma",
                         z, blad))
      << blad;
  EXPECT_EQ(z.Opis, "English");
  ASSERT_EQ(z.Wpisy.size(), 2u);
  EXPECT_EQ(z.Wpisy[0].Polski, " Podpory: ");
  EXPECT_EQ(z.Wpisy[0].Tlumaczenie, " Supports: ");
  EXPECT_EQ(z.Wpisy[0].Identyfikator, "GroupBoxPodpory");
  EXPECT_EQ(z.Wpisy[0].Linia, 4);
  // An empty translation is accepted while reading.
  EXPECT_EQ(z.Wpisy[1].Tlumaczenie, "");
}

struct TBlednyPlik {
  const char* tekst;
  const char* blad;
};

// Each malformed source is rejected while reading, and the message names its line where it has
// one.
TEST(ZrodloJezyka, BledyZrodla) {
  const TBlednyPlik przypadki[] = {
      {"Plik\tFile\tLabelPlik\n", "the description \"@opis<TAB>text\" is missing"},
      {"@opis\tA\n@opis\tB\n", "line 2: one description \"@opis<TAB>text\" is needed"},
      {"@opis\t\n", "line 1: one description \"@opis<TAB>text\" is needed"},
      {"@opis\tA\nPlik\tFile\n", "line 2: expected \"Polish<TAB>translation<TAB>identifier\""},
      {"@opis\tA\nPlik\tFile\tX\tY\n", "line 2: expected \"Polish<TAB>translation<TAB>identifier\""},
      {"@opis\tA\nPl\xB3ik\tFile\tX\n", "line 2: not valid UTF-8"},
  };
  for (const auto& p : przypadki) {
    TZrodloJezyka z;
    std::string blad;
    EXPECT_FALSE(CzytajZrodloJezyka(p.tekst, z, blad)) << p.tekst;
    EXPECT_EQ(blad, p.blad);
  }
}

// These sources read fine and fail only when records are built: a whitespace-only Polish text, an
// over-long translation, and two texts that give the same key.
TEST(ZrodloJezyka, BledyRekordow) {
  const TBlednyPlik przypadki[] = {
      {"@opis\tA\n   \tX\tId\n", "line 2: blank Polish text"},
      {"@opis\tA\nPlik\t", "line 2: translation longer than 64 UTF-16 code units (65)"},
      {"@opis\tA\nPlik\tFile\tA\n&Plik\tFile\tB\n", "line 3: same key as line 2"},
  };
  for (const auto& p : przypadki) {
    std::string tekst = p.tekst;
    // A source ending in a tab gets 65 ASCII letters, which is 65 UTF-16 units and one over the
    // limit, followed by an identifier.
    if (tekst.back() == '\t') tekst += std::string(65, 'x') + "\tId\n";
    TZrodloJezyka z;
    std::vector<TRekordSlownika> r;
    std::string blad;
    ASSERT_TRUE(CzytajZrodloJezyka(tekst, z, blad)) << blad;
    EXPECT_FALSE(ZbudujRekordy(z, {}, "TRAVO; ", r, blad));
    EXPECT_EQ(blad, p.blad);
  }
}

TEST(ZrodloJezyka, NazwyProfiliZKatalogu) {
  // Comment lines, the column-header row and blank lines are skipped, CRLF is tolerated, and each
  // name is the first field before a semicolon.
  EXPECT_EQ(NazwyProfili("# source\n#\nnazwa;b_mm;h_mm\nC 27x18x1;27;18\r\n\n2C 41x21x2;41;21\n"),
            (std::vector<std::string>{"C 27x18x1", "2C 41x21x2"}));
}

class PlikJezykaZeZrodla : public test::KatalogTymczasowy {};

// The written file holds a KEY/Comments header record, an empty-key record with the description,
// the source's records, and then each listed profile the source lacks, with an empty translation.
TEST_F(PlikJezykaZeZrodla, NaglowekOpisWpisyINazwyStale) {
  TZrodloJezyka z;
  std::string blad;
  ASSERT_TRUE(
      CzytajZrodloJezyka("@opis\tDeutsch\nZamknij\tSchließen\tBitBtnZamknij\nC 41x21x2\t\tX\n", z, blad));
  std::vector<TRekordSlownika> r;
  ASSERT_TRUE(ZbudujRekordy(z, {"C 41x21x2", "C 41x41x2"}, "TRAVO; ", r, blad)) << blad;
  const std::string plik = Sciezka("TORVENL.DEU");
  ASSERT_TRUE(ZapiszPlikJezyka(plik, r, blad)) << blad;
  // Saving goes through a .tmp file that is gone once the save succeeds.
  EXPECT_FALSE(std::filesystem::exists(plik + ".tmp"));

  EXPECT_EQ(OpisSlownika(plik), "Deutsch");
  std::vector<TRekordSlownika> zapisane;
  ASSERT_TRUE(CzytajRekordy(plik, zapisane));
  ASSERT_EQ(zapisane.size(), 5u);
  EXPECT_EQ(zapisane[0].Klucz, "KEY");
  EXPECT_EQ(zapisane[0].Komentarz, "Comments");
  EXPECT_EQ(zapisane[1].Klucz, "");
  EXPECT_EQ(zapisane[2].Klucz, "Zamknij");
  EXPECT_EQ(zapisane[2].Tlumaczenie, u"Schließen");
  // The comment is the prefix given to ZbudujRekordy followed by the record's identifier.
  EXPECT_EQ(zapisane[2].Komentarz, "TRAVO; BitBtnZamknij");
  EXPECT_EQ(zapisane[3].Klucz, "C 41x21x2");  // given by the source: once only
  EXPECT_EQ(zapisane[4].Klucz, "C 41x41x2");
  EXPECT_EQ(zapisane[4].Tlumaczenie, u"");
  EXPECT_EQ(zapisane[4].Komentarz, "TRAVO; CheckListBoxSzynyMontazowe");

  // The description's record can never be found by a lookup.
  TJezyk jezyk;
  jezyk.UstawStartowo("travo", "de_DE");
  ASSERT_TRUE(jezyk.WczytajSlownik(plik));
  EXPECT_EQ(jezyk.Przetlumacz("Zamknij", "BitBtnZamknij").Tekst, "Schließen");
  EXPECT_EQ(jezyk.Przetlumacz("Deutsch", "X").Tekst, "");
}

}  // namespace
}  // namespace travo
