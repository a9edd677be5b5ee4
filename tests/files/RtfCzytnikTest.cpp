// RTF reader: visible text of documents in many shapes, the character state
// of text runs, and damaged input that must be read without harm.
#include <gtest/gtest.h>

#include <random>

#include "files/RtfCzytnik.h"
#include "files/TekstDokumentu.h"

namespace travo {
namespace {

// Seeds the output with a marker so that a case where TekstRtf leaves the string untouched shows
// as a mismatch. The boolean result is dropped here, so only the produced text is compared.
std::string Tekst(const std::string& rtf) {
  std::string t = "<not RTF>";
  TekstRtf(rtf, t);
  return t;
}

// Each case pairs an RTF input with the exact UTF-8 text expected. The description is streamed
// into the failure message, so a broken case is named.
TEST(RtfCzytnik, VisibleText) {
  struct Przypadek {
    const char* opis;
    std::string rtf;
    std::string tekst;
  };
  const Przypadek przypadki[] = {
      {"plain", R"({\rtf1 abc})", "abc"},
      {"breaks", R"({\rtf1 a\par b\line c\tab d\cell e\row f\sect g})", "a\nb\nc\td\te\nf\ng"},
      {"escapes", R"({\rtf1 \{x\} \\y})", "{x} \\y"},
      {"source line ends", "{\\rtf1 a\r\nb\rc\nd}", "abcd"},
      {"backslash before a line end", "{\\rtf1 a\\\r\nb}", "a\nb"},
      {"literal tab", "{\\rtf1 a\tb}", "a\tb"},
      {"delimiting space", R"({\rtf1\b  x\b0 y})", " xy"},
      {"hex in 1250", R"({\rtf1\ansi\ansicpg1250 \'b3\'9c\'af})", "łśŻ"},
      {"hex in 1252", R"({\rtf1\ansi\ansicpg1252 \'e9\'80\'b3})", "é€³"},
      {"hex without a code page", R"({\rtf1\ansi \'e9})", "é"},
      {"unknown code page falls back to 1252", R"({\rtf1\ansi\ansicpg1251 \'e9})", "é"},
      {"literal 8-bit text", "{\\rtf1\\ansicpg1250 \xb3}", "ł"},
      {"Central European font in a western document",
       R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fcharset0 A;}{\f1\fcharset238 B;}}\f1 \'b3\f0 \'b3})", "ł³"},
      {"unicode with default fallback", R"({\rtf1 \u322?x})", "łx"},
      {"unicode with a hex fallback", R"({\rtf1\ansicpg1250 \u322\'b3x})", "łx"},
      {"two fallback characters", R"({\rtf1\uc2\u322\'3f?x})", "łx"},
      {"no fallback", R"({\rtf1\uc0\u322 x})", "łx"},
      {"fallback count ends with its group", R"({\rtf1{\uc2\u322??}\u322?x})", "łłx"},
      {"fallback cut short by a group end", R"({\rtf1{\u322}x})", "łx"},
      {"negative parameter", R"({\rtf1 \u-223?})", "\xEF\xBC\xA1"},  // U+FF21
      {"surrogate pair", R"({\rtf1 \u-10179?\u-8704?})", "\xF0\x9F\x98\x80"},
      {"unpaired surrogate", R"({\rtf1 \u-10179?x})", "\xEF\xBF\xBDx"},
      {"unpaired surrogate at the end", R"({\rtf1 \u-10179?})", "\xEF\xBF\xBD"},
      {"special characters", R"({\rtf1 a\~b\-c\_d\emdash e\endash\bullet})",
       "a\xC2\xA0"
       "bc-d—e–•"},
      {"nested groups", R"({\rtf1 a{b{c}d}e})", "abcde"},
      {"paragraph and character resets", R"({\rtf1\pard\plain a\pard\plain\b b})", "ab"},
      {"ignorable destination", R"({\rtf1{\*\foo bar}{\*\generator W;}x})", "x"},
      {"document tables and metadata",
       R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}{\stylesheet{\s1 Heading;}})"
       R"({\info{\title T}{\author A}}x})",
       "x"},
      {"picture in hex", R"({\rtf1{\pict\pngblip 89504e470d0a}x})", "x"},
      {"binary data with braces", "{\\rtf1{\\pict\\bin4 {}\\}}x}", "x"},
      {"binary data longer than the file", "{\\rtf1 a{\\pict\\bin99999 {}}}b", "a"},
      {"field shows its result", R"({\rtf1{\field{\*\fldinst HYPERLINK "u"}{\fldrslt link}}})", "link"},
      {"unicode alternative", R"({\rtf1{\upr{A}{\*\ud{\u322?}}}})", "ł"},
      {"hidden text", R"({\rtf1 a{\v b}c})", "ac"},
      {"headers and footnotes", R"({\rtf1{\header H}{\footnote F}x})", "x"},
      {"text after the document", R"({\rtf1 a}b)", "a"},
      {"too many closing braces", R"({\rtf1 a}}}b)", "a"},
      {"truncated", R"({\rtf1 a\par b)", "a\nb"},
      {"truncated in a control word", R"({\rtf1 a\pa)", "a"},
      {"malformed hex", R"({\rtf1 a\'zz\'4z})", "azzz"},
      {"huge parameters", R"({\rtf1\fs99999999999999999999 a\u99999999999?b})", "ab"},
      {"empty document", R"({\rtf1})", ""},
  };
  // EXPECT rather than ASSERT, so every case runs and all failing descriptions are reported
  // together.
  for (const auto& p : przypadki) EXPECT_EQ(Tekst(p.rtf), p.tekst) << p.opis;
}

// Only the opening decides. A byte-order mark and blanks may come before "{\rtf". Any other
// leading character, a cut-off opening or empty input is rejected.
TEST(RtfCzytnik, RecognisesRtfOnlyByItsOpening) {
  EXPECT_TRUE(JestRtf("{\\rtf1}"));
  EXPECT_TRUE(JestRtf("\xEF\xBB\xBF \r\n{\\rtf1}"));
  EXPECT_FALSE(JestRtf("{\\rt"));
  EXPECT_FALSE(JestRtf("x{\\rtf1}"));
  EXPECT_FALSE(JestRtf(""));
  // On input that is not RTF, TekstRtf returns false and leaves the output string as it was.
  std::string t = "kept";
  EXPECT_FALSE(TekstRtf("PLIK", t));
  EXPECT_EQ(t, "kept");
}

// Records every call, so the character state of each run can be checked.
class TZapisOdbiorcy : public TOdbiorcaRtf {
 public:
  // One text run as delivered, with copies of the character and paragraph state current at that
  // call.
  struct Przebieg {
    std::string tekst;
    TStanZnakow znaki;
    TStanAkapitu akapit;
  };
  // przebiegi holds only text runs. zdarzenia holds text plus markers for paragraph, line, tab and
  // page ends in call order, so the interleaving can be checked.
  std::vector<Przebieg> przebiegi;
  std::vector<std::string> zdarzenia;
  // The header last handed to Tabele; it stays default if the reader never calls it.
  TNaglowekRtf tabele;

  // The view is copied into an owned string before it is stored, so the record does not depend on
  // the buffer behind the view.
  void Tekst(std::string_view t, const TStanZnakow& z, const TStanAkapitu& a) override {
    przebiegi.push_back({std::string(t), z, a});
    zdarzenia.push_back(std::string(t));
  }
  void KoniecAkapitu(const TStanAkapitu&) override { zdarzenia.push_back("<par>"); }
  void KoniecWiersza() override { zdarzenia.push_back("<line>"); }
  void Tabulator(const TStanZnakow&) override { zdarzenia.push_back("<tab>"); }
  void KoniecStrony() override { zdarzenia.push_back("<page>"); }
  void Tabele(const TNaglowekRtf& n) override { tabele = n; }
};

// \deff1 makes font 1 the default, so the first run has Font 1 without any \f. Bold and italic end
// with their groups. \plain resets to the default font only. \pard\qc\li720 sets centring and a
// 720 left indent for the next paragraph. \super applies only inside its group, so "g" has Indeks
// 0. Spaces after control words are delimiters, so runs hold just the letters.
TEST(RtfCzytnik, RunsCarryTheirCharacterAndParagraphState) {
  const std::string rtf =
      R"({\rtf1\ansi\ansicpg1250\deff1{\fonttbl{\f0\fswiss\fcharset238 Arial CE;}{\f1 Courier New;}})"
      R"({\colortbl;\red255\green0\blue0;}\fs20 a{\b b{\i c}}\cf1\ul d\ulnone\plain e)"
      R"(\par\pard\qc\li720 {\super f}\strike g\page})";
  TZapisOdbiorcy o;
  TNaglowekRtf naglowek;
  // Besides calling the consumer, CzytajRtf fills the header passed by pointer.
  ASSERT_TRUE(CzytajRtf(rtf, o, &naglowek));

  ASSERT_EQ(naglowek.Fonty.size(), 2u);
  EXPECT_EQ(naglowek.Fonty[0].Nazwa, "Arial CE");
  EXPECT_EQ(naglowek.Fonty[0].ZestawZnakow, 238);
  EXPECT_EQ(naglowek.Fonty[1].Nazwa, "Courier New");
  ASSERT_EQ(naglowek.Kolory.size(), 2u);
  // The empty entry before the first ';' in the colour table becomes the automatic colour 0, so
  // red 255 is index 1, which \cf1 refers to.
  EXPECT_TRUE(naglowek.Kolory[0].Automatyczny);
  EXPECT_FALSE(naglowek.Kolory[1].Automatyczny);
  EXPECT_EQ(naglowek.Kolory[1].Czerwony, 255);
  EXPECT_EQ(naglowek.FontDomyslny, 1);
  EXPECT_EQ(naglowek.StronaKodowa, TStronaKodowa::Windows1250);
  EXPECT_EQ(o.tabele.Kolory.size(), 2u);  // the consumer was told once the tables were read

  const std::vector<std::string> zdarzenia = {"a", "b", "c", "d", "e", "<par>", "f", "g", "<page>"};
  EXPECT_EQ(o.zdarzenia, zdarzenia);
  ASSERT_EQ(o.przebiegi.size(), 7u);
  const auto& p = o.przebiegi;
  EXPECT_EQ(p[0].znaki.Font, 1);
  EXPECT_EQ(p[0].znaki.RozmiarPolpunkty, 20);
  EXPECT_FALSE(p[0].znaki.Pogrubienie);
  EXPECT_TRUE(p[1].znaki.Pogrubienie);
  EXPECT_TRUE(p[2].znaki.Pogrubienie && p[2].znaki.Kursywa);
  EXPECT_FALSE(p[3].znaki.Pogrubienie);
  EXPECT_EQ(p[3].znaki.Kolor, 1);
  EXPECT_TRUE(p[3].znaki.Podkreslenie);
  EXPECT_EQ(p[4].znaki, TStanZnakow{.Font = 1});  // \plain: the default font, nothing else
  EXPECT_EQ(p[5].znaki.Indeks, 1);
  EXPECT_EQ(p[5].akapit.Wyrownanie, TWyrownanie::Srodek);
  EXPECT_EQ(p[5].akapit.WciecieLewe, 720);
  EXPECT_EQ(p[6].znaki.Indeks, 0);
  EXPECT_TRUE(p[6].znaki.Przekreslenie);
}

// Without inner groups, each entry runs from its \fN to the next ';'. Font(n) looks up by font
// number and gives null for a number not in the table.
TEST(RtfCzytnik, FontTableWithoutInnerGroups) {
  TZapisOdbiorcy o;
  TNaglowekRtf n;
  ASSERT_TRUE(CzytajRtf(R"({\rtf1{\fonttbl\f0\fswiss Helvetica;\f1\fcharset238 Tahoma CE;}x})", o, &n));
  ASSERT_EQ(n.Fonty.size(), 2u);
  EXPECT_EQ(n.Fonty[0].Nazwa, "Helvetica");
  EXPECT_EQ(n.Fonty[1].Numer, 1);
  EXPECT_EQ(n.Fonty[1].Nazwa, "Tahoma CE");
  ASSERT_NE(n.Font(1), nullptr);
  EXPECT_EQ(n.Font(7), nullptr);
}

// Damaged or hostile documents: each must be read to its end quickly,
// without a crash, and keep the text that stands before the damage.
TEST(RtfCzytnik, DamagedInputIsReadWithoutHarm) {
  // A hundred thousand nested groups, first balanced, then left open: the text inside still reads
  // in both cases.
  const std::string glebokie = "{\\rtf1 a" + std::string(100000, '{') + "b" + std::string(100000, '}') + "c}";
  EXPECT_EQ(Tekst(glebokie), "abc");
  const std::string otwarte = "{\\rtf1 a" + std::string(100000, '{') + "b";
  EXPECT_EQ(Tekst(otwarte), "ab");
  // Closing braces past the outer group end the document, so the "b" after them is dropped.
  EXPECT_EQ(Tekst("{\\rtf1 a" + std::string(100000, '}') + "b"), "a");

  // Each unpaired high surrogate is followed only by its single fallback '?', which is skipped, so
  // the output length counts nothing but the replacements.
  std::string surogaty = "{\\rtf1 ";
  for (int i = 0; i < 100000; ++i) surogaty += "\\u-10179?";
  EXPECT_EQ(Tekst(surogaty).size(), 3u * 100000);  // each a U+FFFD

  // A hundred thousand entries all numbered 1: the table is capped at 4096 entries, so its size
  // does not follow the input.
  std::string fonty = "{\\rtf1{\\fonttbl";
  for (int i = 0; i < 100000; ++i) fonty += "\\f1 a;";
  TZapisOdbiorcy o;
  TNaglowekRtf n;
  ASSERT_TRUE(CzytajRtf(fonty + "}x}", o, &n));
  EXPECT_LE(n.Fonty.size(), 4096u);

  // Each ending cuts the input inside an escape, a control word, a \bin count or an ignorable
  // destination. Only the "a" before the cut is kept. \bin2147483647 claims far more bytes than
  // exist.
  for (const char* koniec : {"\\", "\\'", "\\'a", "\\u", "\\bin", "\\bin2147483647 ", "{\\*", "\\*"})
    EXPECT_EQ(Tekst(std::string("{\\rtf1 a") + koniec), "a") << koniec;

  // The fixed seed makes a failing input repeat on every run.
  std::mt19937 los(20240305);
  for (int proba = 0; proba < 50; ++proba) {
    std::string smieci = "{\\rtf1 ";
    // Lengths from 1 to 20000 bytes after the opening.
    const size_t dlugosc = 1 + los() % 20000;
    // Mostly the bytes that steer the reader, so that every path is taken.
    const std::string sterujace = "{}\\'*0123456789-abinuc ;";
    // Each byte has even odds of coming from the steering set or being any of the 256 byte values.
    for (size_t i = 0; i < dlugosc; ++i)
      smieci += los() % 2 ? sterujace[los() % sterujace.size()] : static_cast<char>(los() % 256);
    std::string t;
    // Only that reading succeeds is checked, not what text comes out.
    EXPECT_TRUE(TekstRtf(smieci, t));
  }
}

}  // namespace
}  // namespace travo
