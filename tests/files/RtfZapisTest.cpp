// RTF writer: its documents read back as the same lines, in our reader and in
// one that ignores Unicode, and characters are encoded as RTF prescribes.
#include <gtest/gtest.h>

#include <regex>

#include "files/Kodowanie.h"
#include "files/RtfCzytnik.h"
#include "files/RtfZapis.h"
#include "files/TekstDokumentu.h"

namespace travo {
namespace {

using Wiersze = std::vector<std::string>;

Wiersze Odczytane(const std::string& rtf) {
  std::string tekst;
  EXPECT_TRUE(TekstRtf(rtf, tekst));
  return PodzielNaWiersze(tekst);
}

TEST(RtfZapis, LinesReadBack) {
  const Wiersze przypadki[] = {
      {},
      {""},
      {"", "", ""},
      {"PLIK DANYCH DLA PROGRAMU TORVEN TRAVO", "2400", "0", "-12,5"},
      {"{A} \\ {}", "\\par", "\\'b3", "}{"},
      {"  leading and trailing  ", " "},
      {"a\tb", "\t"},
      {"Zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ", "„cytat” – € × °"},
      {"Ω ≠ π", "\xF0\x9F\x98\x80 \xEF\xBC\xA1"},  // outside Windows-1250, outside the BMP
      {"9", "\\", "x"},
  };
  for (const auto& w : przypadki) EXPECT_EQ(Odczytane(RtfZWierszy(w)), w) << ::testing::PrintToString(w);
}

TEST(RtfZapis, LineBreaksInsideALineBecomeSpaces) {
  EXPECT_EQ(Odczytane(RtfZWierszy({"a\nb", "c\r\nd",
                                   "e\x01"
                                   "f"})),
            (Wiersze{"a b", "c  d", "e f"}));
}

TEST(RtfZapis, DocumentDeclaresCodePage1250AndOneFont) {
  const std::string rtf = RtfZWierszy({"ł"});
  EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1250"));
  TNaglowekRtf n;
  struct : TOdbiorcaRtf {
    void Tekst(std::string_view, const TStanZnakow&, const TStanAkapitu&) override {}
    void KoniecAkapitu(const TStanAkapitu&) override {}
    void KoniecWiersza() override {}
    void Tabulator(const TStanZnakow&) override {}
  } nic;
  ASSERT_TRUE(CzytajRtf(rtf, nic, &n));
  EXPECT_EQ(n.StronaKodowa, TStronaKodowa::Windows1250);
  ASSERT_EQ(n.Fonty.size(), 1u);
  EXPECT_EQ(n.Fonty[0].ZestawZnakow, 238);
}

TEST(RtfZapis, CharactersAreWrittenAsUnicodeWithCodePageFallback) {
  struct Przypadek {
    std::string znak;
    std::string rtf;
  };
  const Przypadek przypadki[] = {
      {"ł", "\\u322\\'b3"},
      {"Ż", "\\u379\\'af"},
      {"€", "\\u8364\\'80"},
      {"Ω", "\\u937?"},                             // not in Windows-1250
      {"\xEF\xBC\xA1", "\\u-223?"},                 // U+FF21: the parameter is a signed 16-bit number
      {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},  // U+1F600 as a surrogate pair
      {"{", "\\{"},
      {"\\", "\\\\"},
  };
  for (const auto& p : przypadki)
    EXPECT_NE(RtfZWierszy({"<" + p.znak + ">"}).find("<" + p.rtf + ">"), std::string::npos) << p.znak;
}

// A reader without Unicode skips every \uN and sees the fallback bytes: the
// text then reads as the Windows-1250 form of the lines.
TEST(RtfZapis, ReadersWithoutUnicodeSeeWindows1250Text) {
  const Wiersze w = {"Zażółć gęślą jaźń „Łódź” €", "Ω and ł"};
  const std::string bezUnicode = std::regex_replace(RtfZWierszy(w), std::regex(R"(\\u-?[0-9]+)"), "");
  Wiersze oczekiwane;
  for (const auto& l : w) oczekiwane.push_back(Cp1250DoUtf8(Utf8DoCp1250(l)));
  EXPECT_EQ(Odczytane(bezUnicode), oczekiwane);
  EXPECT_EQ(oczekiwane[1], "? and ł");
}

}  // namespace
}  // namespace travo
