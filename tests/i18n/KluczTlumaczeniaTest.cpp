// Keys and comments of language file records.
#include <gtest/gtest.h>

#include <string>

#include "i18n/KluczTlumaczenia.h"

namespace travo {
namespace {

struct TPolskaLitera {
  const char* litera;
  unsigned char kod;  // Windows-1250
};

// Each Polish letter must become its single byte in the key and come back unchanged through
// JednobajtowyDoUtf8.
TEST(KluczTlumaczenia, PolskieLiteryMajaKodyWindows1250) {
  const TPolskaLitera litery[] = {
      {"ą", 0xB9}, {"ć", 0xE6}, {"ę", 0xEA}, {"ł", 0xB3}, {"ń", 0xF1}, {"ó", 0xF3},
      {"ś", 0x9C}, {"ź", 0x9F}, {"ż", 0xBF}, {"Ą", 0xA5}, {"Ć", 0xC6}, {"Ę", 0xCA},
      {"Ł", 0xA3}, {"Ń", 0xD1}, {"Ó", 0xD3}, {"Ś", 0x8C}, {"Ź", 0x8F}, {"Ż", 0xAF},
  };
  for (const auto& l : litery) {
    SCOPED_TRACE(l.litera);
    EXPECT_EQ(KluczTekstu(l.litera), std::string(1, static_cast<char>(l.kod)));
    EXPECT_EQ(JednobajtowyDoUtf8(KluczTekstu(l.litera)), l.litera);
  }
  EXPECT_EQ(KluczTekstu("Długość całkowita belki:"), "D\xB3ugo\x9C\xE6 ca\xB3kowita belki:");
}

// A character outside the code page and an invalid UTF-8 byte each become a single "?".
TEST(KluczTlumaczenia, ZnakSpozaStronyKodowejToPytajnik) {
  EXPECT_EQ(KluczTekstu("a中b"), "a?b");
  EXPECT_EQ(KluczTekstu("x\xFFy"), "x?y");  // invalid UTF-8 byte
}

struct TPrzypadekAmpersandu {
  const char* tekst;
  const char* klucz;
  const char* komentarz;
};

// KluczTekstu removes every "&", so "&&" leaves nothing and "A & B" keeps both spaces.
// KomentarzTekstu keeps the text as it is.
TEST(KluczTlumaczenia, AmpersandUsuwanyTylkoZKlucza) {
  const TPrzypadekAmpersandu przypadki[] = {
      {"&Plik", "Plik", "&Plik"},
      {"Pl&ik", "Plik", "Pl&ik"},
      {"Zapisz &jako...", "Zapisz jako...", "Zapisz &jako..."},
      {"&&", "", "&&"},
      {"A & B", "A  B", "A & B"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    EXPECT_EQ(KluczTekstu(p.tekst), p.klucz);
    EXPECT_EQ(KomentarzTekstu(p.tekst), p.komentarz);
  }
}

// The cut to 64 characters happens before the "&" is removed. "&" plus 70 'a' therefore keeps 63
// letters: 64 characters, one of them the mark.
TEST(KluczTlumaczenia, Pierwsze64ZnakiPrzedUsunieciemAmpersandu) {
  const std::string dlugi = "&" + std::string(70, 'a');
  EXPECT_EQ(KluczTekstu(dlugi), std::string(63, 'a'));
  EXPECT_EQ(KomentarzTekstu(dlugi), "&" + std::string(63, 'a'));

  // Characters, not UTF-8 bytes, are counted.
  std::string litery;
  for (int i = 0; i < 70; ++i) litery += "ł";
  // Seventy two-byte letters count as seventy characters and give 64 single bytes.
  EXPECT_EQ(KluczTekstu(litery), std::string(64, '\xB3'));

  // Texts that agree in their first 64 characters share a key.
  const std::string wspolne(64, 'x');
  EXPECT_EQ(KluczTekstu(wspolne + "pierwszy"), KluczTekstu(wspolne + "drugi"));
  // Texts that differ at the 64th character give different keys.
  EXPECT_NE(KluczTekstu(std::string(63, 'x') + "pierwszy"), KluczTekstu(std::string(63, 'x') + "drugi"));
}

// Only spaces count as blank; a tab makes the key non-blank.
TEST(KluczTlumaczenia, PustyKluczToSameSpacje) {
  EXPECT_TRUE(PustyKlucz(""));
  EXPECT_TRUE(PustyKlucz("   "));
  EXPECT_FALSE(PustyKlucz(" - "));
  EXPECT_FALSE(PustyKlucz("\t"));
}

}  // namespace
}  // namespace travo
