// Text encodings: UTF-8 and UTF-16 round trips and rejection of malformed UTF-8.
#include "files/Kodowanie.h"

#include <gtest/gtest.h>

namespace travo {
namespace {

TEST(Kodowanie, PolishLettersSurviveUtf16RoundTrip) {
  const std::string tekst = "Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ";
  const std::u16string u16 = Utf8DoUtf16(tekst);
  EXPECT_EQ(u16.size(), 27u);
  EXPECT_EQ(u16[2], u'ż');
  EXPECT_EQ(Utf16DoUtf8(u16), tekst);
}

TEST(Kodowanie, SupplementaryPlaneUsesSurrogatePair) {
  const std::string tekst = "\xF0\x9F\x98\x80";  // U+1F600
  const std::u16string u16 = Utf8DoUtf16(tekst);
  ASSERT_EQ(u16.size(), 2u);
  EXPECT_EQ(u16[0], 0xD83D);
  EXPECT_EQ(u16[1], 0xDE00);
  EXPECT_EQ(Utf16DoUtf8(u16), tekst);
}

TEST(Kodowanie, UnpairedSurrogateBecomesReplacementCharacter) {
  const std::u16string u16 = {u'a', static_cast<char16_t>(0xD800), u'b'};
  EXPECT_EQ(Utf16DoUtf8(u16), "a\xEF\xBF\xBD" "b");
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
      {"\xEF\xBF\xBD", true},        // a literal replacement character
      {"\xB3", false},               // Windows-1250 ł
      {"\xC3", false},               // truncated sequence
      {"\xC0\xAF", false},           // overlong "/"
      {"\xED\xA0\x80", false},       // encoded surrogate
      {"\xF4\x90\x80\x80", false},   // above U+10FFFF
  };
  for (const auto& p : przypadki) EXPECT_EQ(PoprawnyUtf8(p.bajty), p.poprawny) << p.bajty;
}

}  // namespace
}  // namespace travo
