// The formatted document read from RTF and from plain text: paragraphs, runs
// and the state each carries.
#include <gtest/gtest.h>

#include "files/RtfDokument.h"

namespace travo {
namespace {

TDokumentRtf Czytaj(std::string_view rtf) {
  TDokumentRtf d;
  EXPECT_TRUE(CzytajDokumentRtf(rtf, d));
  return d;
}

TEST(RtfDokument, RunsKeepTheirCharacterStateAndParagraphsTheirs) {
  // The values are kept in twips and half-points as written, so \sb120 stays 120 and \li720 stays
  // 720. The space between the two groups forms its own run at index 2, which makes four runs and
  // puts "kursywa" at index 3.
  const auto d = Czytaj(
      R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl;\red200\green0\blue0;})"
      R"(\pard\qc\sb120\sa240 Zwyk\'b3y {\b pogrubiony} {\i\cf1 kursywa}\par)"
      R"(\pard\li720\fi-360 {\f1\fs32 du\'bfy}\par})");
  ASSERT_EQ(d.Akapity.size(), 2u);
  const auto& a = d.Akapity[0];
  EXPECT_EQ(a.Akapit.Wyrownanie, TWyrownanie::Srodek);
  EXPECT_EQ(a.Akapit.OdstepPrzed, 120);
  EXPECT_EQ(a.Akapit.OdstepPo, 240);
  ASSERT_EQ(a.Fragmenty.size(), 4u);
  EXPECT_EQ(a.Fragmenty[0].Tekst, "Zwykły ");
  EXPECT_FALSE(a.Fragmenty[0].Znaki.Pogrubienie);
  EXPECT_EQ(a.Fragmenty[1].Tekst, "pogrubiony");
  EXPECT_TRUE(a.Fragmenty[1].Znaki.Pogrubienie);
  EXPECT_EQ(a.Fragmenty[3].Tekst, "kursywa");
  EXPECT_TRUE(a.Fragmenty[3].Znaki.Kursywa);
  // Kolor maps a \cf index to its colour-table entry.
  const TKolorRtf* k = d.Kolor(a.Fragmenty[3].Znaki.Kolor);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->Czerwony, 200);

  const auto& b = d.Akapity[1];
  EXPECT_EQ(b.Akapit.WciecieLewe, 720);
  EXPECT_EQ(b.Akapit.WciecieAkapitu, -360);
  ASSERT_EQ(b.Fragmenty.size(), 1u);
  EXPECT_EQ(b.Fragmenty[0].Tekst, "duży");
  // The size is stored raw in half-points: \fs32 gives 32.
  EXPECT_EQ(b.Fragmenty[0].Znaki.RozmiarPolpunkty, 32);
  EXPECT_EQ(d.NazwaFontu(b.Fragmenty[0].Znaki.Font), "Courier New");
}

TEST(RtfDokument, BreaksTabsHiddenTextAndTheLastParagraph) {
  // \line becomes '\n' and \tab becomes '\t' within the same run. The \v hidden text is dropped.
  // The second \par makes an empty paragraph, and trailing text without a \par still forms the
  // last paragraph. Tekst joins paragraphs with '\n'.
  const auto d = Czytaj(R"({\rtf1 a\line b\tab c{\v ukryty}\par\par koniec bez znaku akapitu})");
  ASSERT_EQ(d.Akapity.size(), 3u);
  EXPECT_EQ(d.Akapity[0].Fragmenty.size(), 1u);
  EXPECT_EQ(d.Akapity[0].Fragmenty[0].Tekst, "a\nb\tc");
  EXPECT_TRUE(d.Akapity[1].Fragmenty.empty());  // an empty paragraph stays a paragraph
  EXPECT_EQ(d.Tekst(), "a\nb\tc\n\nkoniec bez znaku akapitu");
}

TEST(RtfDokument, ColoursOutsideTheTableAndAutomaticColoursHaveNoValue) {
  // Index 0 is the automatic colour, 7 lies past the table, and -1 is negative; all three give
  // null, so callers must check the result before using it.
  const auto d = Czytaj(R"({\rtf1{\colortbl;\red1\green2\blue3;}{\cf0 a}{\cf1 b}{\cf7 c}\par})");
  EXPECT_EQ(d.Kolor(0), nullptr);
  EXPECT_NE(d.Kolor(1), nullptr);
  EXPECT_EQ(d.Kolor(7), nullptr);
  EXPECT_EQ(d.Kolor(-1), nullptr);
}

TEST(RtfDokument, PlainTextIsOneParagraphPerLine) {
  TDokumentRtf d;
  // Text without an RTF header is rejected by CzytajDokumentRtf, and DokumentZwykly is the
  // plain-text path instead. Each line end closes a paragraph, an empty line becomes a paragraph
  // with no runs, and the runs carry the default character state.
  EXPECT_FALSE(CzytajDokumentRtf("Podpora\r\n\r\nbelka", d));
  d = DokumentZwykly("Podpora\r\n\r\nbelka \xb3\xb9\x63znik");  // the last line is Windows-1250
  ASSERT_EQ(d.Akapity.size(), 3u);
  EXPECT_EQ(d.Akapity[0].Fragmenty[0].Tekst, "Podpora");
  EXPECT_TRUE(d.Akapity[1].Fragmenty.empty());
  EXPECT_EQ(d.Akapity[2].Fragmenty[0].Tekst, "belka łącznik");
  EXPECT_EQ(d.Akapity[2].Fragmenty[0].Znaki, TStanZnakow{});
}

TEST(RtfDokument, AMissingFileIsNotADocument) {
  TDokumentRtf d;
  EXPECT_FALSE(WczytajDokument("/nonexistent/TORVENH.PLK", d));
  // TRAVO_TEST_DATA names a directory, and a directory is refused like a missing file.
  EXPECT_FALSE(WczytajDokument(TRAVO_TEST_DATA, d));  // a directory
}

}  // namespace
}  // namespace travo
