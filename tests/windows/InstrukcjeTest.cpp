// The shipped manuals: valid RTF with real formatting, every character
// decoded, and the topics a user looks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "files/RtfDokument.h"

namespace travo {
namespace {

// Each entry describes one shipped manual: its file name, a phrase its title must contain, and the
// phrases its text must contain.
struct TInstrukcja {
  const char* plik;
  const char* tytul;
  std::vector<const char*> tematy;  // phrases each manual must explain
};

// gtest calls PrintTo to show a parameter in failure messages. Printing only the file name keeps
// those messages short.
void PrintTo(const TInstrukcja& i, std::ostream* os) {
  *os << i.plik;
}

const TInstrukcja kInstrukcje[] = {
    {"TORVENH.PLK",
     "Instrukcja obsługi",
     {"L [mm] =",
      "utwierdzenie",
      "przegub",
      "stałe",
      "zmienne",
      "F2",
      "Enter",
      "Ctrl+Del",
      "Ctrl+Ins",
      "Strzałka w dół",
      "w dół",
      "co 10\u00a0mm",
      "l/200",
      "Pełna nota",
      "Drukuj wykresy",
      "Drukuj tabele",
      ".TRV",
      ".BAK",
      "Zmiana wersji językowej",
      "Koszulka",
      "Szukana fraza nie występuje w tekście.",
      "NIE ZNALEZIONO SZYNY MONTAŻOWEJ WYSTARCZAJĄCO WYTRZYMAŁEJ I SZTYWNEJ!",
      "σdop = fy / (γF · γM0)",
      "przekroju brutto, bez perforacji",
      "zwichrzenia"}},
    {"TORVENH.ENU",
     "User manual",
     {"L [mm] =", "utwierdzenie", "przegub", "stałe", "zmienne", "F2", "Enter", "Ctrl+Del", "Ctrl+Ins",
      "Down", "downwards", "every 10\u00a0mm", "l/200", "envelope", ".TRV", ".BAK", "working file", "Skin",
      "whole-word", "σdop = fy / (γF · γM0)", "gross, unperforated", "lateral-torsional buckling"}},
    {"TORVENH.DEU",
     "Benutzerhandbuch",
     {"L [mm] =",
      "utwierdzenie",
      "przegub",
      "stałe",
      "zmienne",
      "F2",
      "Enter",
      "Ctrl+Del",
      "Ctrl+Ins",
      "Pfeil nach unten",
      "nach unten",
      "alle 10\u00a0mm",
      "l/200",
      "Umhüllende",
      "Voller Bericht",
      "Diagramme drucken",
      "Tabellen drucken",
      ".TRV",
      ".BAK",
      "Arbeitsdatei",
      "Sprache ändern",
      "Design",
      "Nur ganze Wörter",
      "Der Ausdruck kommt im Text nicht vor.",
      "KEINE MONTAGESCHIENE GEFUNDEN, DIE FEST UND STEIF GENUG IST!",
      "σzul = fy / (γF · γM0)",
      "Bruttoquerschnitt ohne Lochung",
      "Biegedrillknicken"}},
};

class Instrukcje : public ::testing::TestWithParam<TInstrukcja> {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test here inspects an
    // unread document. TRAVO_BIN_DIR comes from the build.
    ASSERT_TRUE(WczytajDokument(std::string(TRAVO_BIN_DIR) + "/" + GetParam().plik, dokument_));
    // A read RTF document has a non-empty colour table, which is how a manual read as RTF is told
    // apart.
    ASSERT_FALSE(dokument_.Naglowek.Kolory.empty()) << "the manual is RTF";
  }
  TDokumentRtf dokument_;
};

TEST_P(Instrukcje, TitleAndHeadingsStandOutFromTheBody) {
  const auto& akapity = dokument_.Akapity;
  // More than 50 paragraphs keeps the heading and body counts below meaningful.
  ASSERT_GT(akapity.size(), 50u);
  const auto& tytul = akapity.front();
  ASSERT_FALSE(tytul.Fragmenty.empty());
  EXPECT_EQ(tytul.Akapit.Wyrownanie, TWyrownanie::Srodek);
  EXPECT_TRUE(tytul.Fragmenty[0].Znaki.Pogrubienie);
  // The size is in half-points, so 36 means at least 18 pt.
  EXPECT_GE(tytul.Fragmenty[0].Znaki.RozmiarPolpunkty, 36);
  // Kolor gives null for the automatic colour and for indices outside the table, so the title must
  // name a real colour entry.
  EXPECT_NE(dokument_.Kolor(tytul.Fragmenty[0].Znaki.Kolor), nullptr);
  EXPECT_NE(dokument_.Tekst().find(GetParam().tytul), std::string::npos);

  // Body text is 10 pt; a heading is a bold paragraph larger than that.
  const auto naglowki = std::count_if(akapity.begin(), akapity.end(), [](const TAkapitDokumentu& a) {
    // A heading is a paragraph with a single bold run above 20 half-points, that is, larger than
    // the 10 pt body.
    return a.Fragmenty.size() == 1 && a.Fragmenty[0].Znaki.Pogrubienie &&
           a.Fragmenty[0].Znaki.RozmiarPolpunkty > 20;
  });
  EXPECT_GE(naglowki, 15);
  const auto tresc = std::count_if(akapity.begin(), akapity.end(), [](const TAkapitDokumentu& a) {
    // A body paragraph starts with a run of exactly 20 half-points and has space after it.
    return !a.Fragmenty.empty() && a.Fragmenty[0].Znaki.RozmiarPolpunkty == 20 && a.Akapit.OdstepPo > 0;
  });
  EXPECT_GE(tresc, 40);
}

TEST_P(Instrukcje, EveryCharacterIsDecoded) {
  const std::string t = dokument_.Tekst();
  EXPECT_EQ(t.find("\xEF\xBF\xBD"), std::string::npos) << "U+FFFD";
  // None of these strings may appear anywhere in the decoded text, so the manuals must not use
  // them even on purpose.
  for (const char* obcy : {"Ã", "Å", "Ä", "Ĺ", "\\u", "{", "}", "**", "//", "`"}) {
    EXPECT_EQ(t.find(obcy), std::string::npos) << obcy;
  }
}

TEST_P(Instrukcje, ExplainsTheTopicsUsersLookFor) {
  const std::string t = dokument_.Tekst();
  for (const char* temat : GetParam().tematy) EXPECT_NE(t.find(temat), std::string::npos) << temat;
}

// Dropping the first 8 characters ("TORVENH.") leaves PLK, ENU or DEU. A gtest parameter name may
// not contain the dot.
INSTANTIATE_TEST_SUITE_P(Pliki, Instrukcje, ::testing::ValuesIn(kInstrukcje),
                         [](const auto& p) { return std::string(p.param.plik).substr(8); });

}  // namespace
}  // namespace travo
