// Text encodings: UTF-8 and UTF-16 round trips, rejection of malformed UTF-8,
// and the Windows-1250 and Windows-1252 code pages.
#include <gtest/gtest.h>

#include <set>

#include "files/Kodowanie.h"
#include "tests/files/KatalogTestowy.h"

namespace travo {
namespace {

TEST(Kodowanie, PolishLettersSurviveUtf16RoundTrip) {
  const std::string tekst = "Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ";
  const std::u16string u16 = Utf8DoUtf16(tekst);
  // 27 characters, each Polish letter a single unit since all lie in the Basic Multilingual Plane;
  // index 2 is the first ż.
  EXPECT_EQ(u16.size(), 27u);
  EXPECT_EQ(u16[2], u'ż');
  EXPECT_EQ(Utf16DoUtf8(u16), tekst);
}

TEST(Kodowanie, SupplementaryPlaneUsesSurrogatePair) {
  const std::string tekst = "\xF0\x9F\x98\x80";  // U+1F600
  const std::u16string u16 = Utf8DoUtf16(tekst);
  ASSERT_EQ(u16.size(), 2u);
  // 0x1F600 − 0x10000 = 0xF600; its upper ten bits 0x3D give 0xD800 + 0x3D = 0xD83D and its lower
  // ten bits 0x200 give 0xDC00 + 0x200 = 0xDE00.
  EXPECT_EQ(u16[0], 0xD83D);
  EXPECT_EQ(u16[1], 0xDE00);
  EXPECT_EQ(Utf16DoUtf8(u16), tekst);
}

TEST(Kodowanie, UnpairedSurrogateBecomesReplacementCharacter) {
  const std::u16string u16 = {u'a', static_cast<char16_t>(0xD800), u'b'};
  // The lone high surrogate becomes U+FFFD, EF BF BD in UTF-8, while the letters on both sides are
  // kept; the literal is split so b is not read as another hex digit.
  EXPECT_EQ(Utf16DoUtf8(u16),
            "a\xEF\xBF\xBD"
            "b");
}

TEST(Kodowanie, Utf8Validation) {
  struct Przypadek {
    std::string bajty;
    bool poprawny;
  };
  const Przypadek przypadki[] = {
      {"", true},
      {"abc", true},
      {"ł", true},
      {"\xEF\xBF\xBD", true},       // a literal replacement character
      {"\xB3", false},              // Windows-1250 ł
      {"\xC3", false},              // truncated sequence
      {"\xC0\xAF", false},          // overlong "/"
      {"\xED\xA0\x80", false},      // encoded surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
  };
  for (const auto& p : przypadki) EXPECT_EQ(PoprawnyUtf8(p.bajty), p.poprawny) << p.bajty;
}

constexpr TStronaKodowa k1250 = TStronaKodowa::Windows1250;
constexpr TStronaKodowa k1252 = TStronaKodowa::Windows1252;

TEST(StronaKodowa, PolishLettersHaveTheirWindows1250Bytes) {
  struct Litera {
    const char* utf8;
    unsigned char bajt;
  };
  const Litera litery[] = {{"ą", 0xB9}, {"ć", 0xE6}, {"ę", 0xEA}, {"ł", 0xB3}, {"ń", 0xF1}, {"ó", 0xF3},
                           {"ś", 0x9C}, {"ź", 0x9F}, {"ż", 0xBF}, {"Ą", 0xA5}, {"Ć", 0xC6}, {"Ę", 0xCA},
                           {"Ł", 0xA3}, {"Ń", 0xD1}, {"Ó", 0xD3}, {"Ś", 0x8C}, {"Ź", 0x8F}, {"Ż", 0xAF}};
  // Each letter is checked in both directions, so the table must be one-to-one.
  for (const auto& l : litery) {
    EXPECT_EQ(Utf8DoCp1250(l.utf8), std::string(1, static_cast<char>(l.bajt))) << l.utf8;
    EXPECT_EQ(Cp1250DoUtf8(std::string(1, static_cast<char>(l.bajt))), l.utf8) << l.utf8;
  }
}

// The fixtures hold every defined byte of each code page and its UTF-8 form
// as produced by the system's own converter.
TEST(StronaKodowa, DefinedBytesMatchAnIndependentConverter) {
  for (const char* strona : {"cp1250", "cp1252"}) {
    const std::string katalog = std::string(TRAVO_TEST_DATA) + "/projekty/kodowanie/" + strona;
    const std::string bajty = test::Bajty(katalog + ".bin");
    const std::string utf8 = test::Bajty(katalog + ".utf8");
    // 250 bytes: all 256 values less the five each page leaves undefined, as listed in the next
    // test.
    ASSERT_EQ(bajty.size(), 250u) << strona;
    const TStronaKodowa s = std::string(strona) == "cp1250" ? k1250 : k1252;
    EXPECT_EQ(StronaKodowaDoUtf8(bajty, s), utf8) << strona;
    EXPECT_EQ(Utf8DoStronyKodowej(utf8, s), bajty) << strona;
  }
}

TEST(StronaKodowa, UndefinedBytesDecodeToReplacementCharacter) {
  // Bytes with no character in each page; exactly these, and no defined byte, must decode to the
  // replacement character.
  const std::set<int> niezdefiniowane1250 = {0x81, 0x83, 0x88, 0x90, 0x98};
  const std::set<int> niezdefiniowane1252 = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
  for (int b = 0; b < 256; ++b) {
    const auto bajt = static_cast<unsigned char>(b);
    EXPECT_EQ(ZnakStronyKodowej(bajt, k1250) == kZnakZastepczy, niezdefiniowane1250.count(b) == 1) << b;
    EXPECT_EQ(ZnakStronyKodowej(bajt, k1252) == kZnakZastepczy, niezdefiniowane1252.count(b) == 1) << b;
  }
  // The replacement character itself has no byte, signalled as -1, and an undefined byte decodes
  // to its UTF-8 form EF BF BD.
  EXPECT_EQ(BajtStronyKodowej(kZnakZastepczy, k1250), -1);
  EXPECT_EQ(Cp1250DoUtf8("\x81"), "\xEF\xBF\xBD");
}

TEST(StronaKodowa, EveryDefinedByteRoundTripsAndAsciiIsItself) {
  for (const TStronaKodowa s : {k1250, k1252}) {
    std::set<char32_t> znaki;
    for (int b = 0; b < 256; ++b) {
      // Bytes below 0x80 must map to themselves; among the rest each character may come from only
      // one byte, and encoding it again must give that byte back.
      const char32_t z = ZnakStronyKodowej(static_cast<unsigned char>(b), s);
      if (b < 0x80) {
        EXPECT_EQ(z, static_cast<char32_t>(b));
      }
      if (z == kZnakZastepczy) continue;
      EXPECT_TRUE(znaki.insert(z).second) << "two bytes give U+" << std::hex << static_cast<uint32_t>(z);
      EXPECT_EQ(BajtStronyKodowej(z, s), b);
    }
  }
}

TEST(StronaKodowa, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  struct Przypadek {
    std::string utf8;
    TStronaKodowa strona;
    std::string bajty;
  };
  // Each character with no byte becomes a single '?'; in 1252 ó keeps its byte 0xF3 but Ł and ź
  // have none, and literals are split where a hex escape is followed by a letter a to f.
  const Przypadek przypadki[] = {
      {"Łódź", k1250,
       "\xA3\xF3"
       "d\x9F"},
      {"Łódź", k1252,
       "?\xF3"
       "d?"},  // ó is western, Ł and ź are not
      {"café €", k1252, "caf\xE9 \x80"},
      {"Ω≠π", k1250, "???"},
      {"\xF0\x9F\x98\x80", k1250, "?"},  // one character outside the BMP, one '?'
      {"a\xB3z", k1250, "a?z"},          // invalid UTF-8
      {"", k1250, ""},
  };
  for (const auto& p : przypadki) EXPECT_EQ(Utf8DoStronyKodowej(p.utf8, p.strona), p.bajty) << p.utf8;
}

TEST(StronaKodowa, CodePageNumbers) {
  TStronaKodowa s = k1252;
  EXPECT_TRUE(StronaKodowaONumerze(1250, s));
  EXPECT_EQ(s, k1250);
  EXPECT_TRUE(StronaKodowaONumerze(1252, s));
  EXPECT_EQ(s, k1252);
  // An unknown number returns false and leaves s as it was.
  EXPECT_FALSE(StronaKodowaONumerze(1251, s));
  EXPECT_EQ(s, k1252);
}

}  // namespace
}  // namespace travo
