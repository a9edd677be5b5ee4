// The model summary written into the calculation note.
#include <gtest/gtest.h>

#include "i18n/ZasobnikRoboczy.h"
#include "model/NotaModelu.h"
#include "tests/model/ArkuszeTestowe.h"

namespace travo {
namespace {

using testy::Tabela;

// Puts the four input tables together, with the length table made by testy::Dlugosc from its text.
TArkuszeWejsciowe Arkusze(const std::string& dlugosc, TArkusz podpory, TArkusz skupione, TArkusz rozlozone) {
  TArkuszeWejsciowe a;
  a.StringGridDlugoscBelki = testy::Dlugosc(dlugosc);
  a.StringGridPodpory = std::move(podpory);
  a.StringGridObciazenieSkupione = std::move(skupione);
  a.StringGridObciazenieRozlozone = std::move(rozlozone);
  return a;
}

// Runs the analysis with the full note switched on and keeps only the note lines. Without a
// catalogue the lines come out in Polish, and so do they with a default TZasobnikRoboczy.
TNota Nota(const TArkuszeWejsciowe& a, const TZasobnikRoboczy* z = nullptr) {
  TAnalizaDanychArkuszy m;
  TNota nota;
  m.AnalizujArkusze(a, true, nota, {}, z);
  return nota;
}

TArkuszeWejsciowe Przyklad() {
  return Arkusze("1200", Tabela(2, {{"przegub", "100"}, {"utwierdzenie", "1100"}}),
                 Tabela(3, {{"stałe", "600", "500"}}), Tabela(4, {{"zmienne", "0", "200", "1200"}}));
}

// The note gives the length line, then for each group a heading with its count and one line per
// entry; support lines have three spaces between position and kind.
TEST(NotaModelu, CompleteSummary) {
  const TNota oczekiwana = {
      "Długość całkowita belki: 1200mm",
      "PODPORY: 2",
      "X=100mm   podpora przegubowa",
      "X=1100mm   utwierdzenie",
      "SIŁY SKUPIONE: 1",
      "X=600mm P=500N stałe",
      "SIŁY ROZŁOŻONE: 1",
      "X=0mm P=200N w=1200mm zmienne",
  };
  EXPECT_EQ(Nota(Przyklad()), oczekiwana);
  const TZasobnikRoboczy polski;
  EXPECT_EQ(Nota(Przyklad(), &polski), oczekiwana);
}

TEST(NotaModelu, NothingWithTheFullNoteOff) {
  TAnalizaDanychArkuszy m;
  TNota nota = {"earlier line"};
  // With the full note off, the earlier line stays alone, yet the supports are still read into
  // TabPodpor.
  m.AnalizujArkusze(Przyklad(), false, nota, {});
  EXPECT_EQ(nota, TNota{"earlier line"});
  EXPECT_EQ(m.TabPodpor.size(), 2u) << "the tables are read all the same";
}

TEST(NotaModelu, AppendsAfterExistingLines) {
  TAnalizaDanychArkuszy m;
  TNota nota = {"earlier line"};
  m.AnalizujArkusze(Przyklad(), true, nota, {});
  // The earlier line plus the eight summary lines gives 9.
  ASSERT_EQ(nota.size(), 9u);
  EXPECT_EQ(nota[0], "earlier line");
  EXPECT_EQ(nota[1], "Długość całkowita belki: 1200mm");
}

TEST(NotaModelu, EmptyGroupsKeepTheirHeadings) {
  const TNota oczekiwana = {
      "Długość całkowita belki: 1000mm",
      "PODPORY: 0",
      "SIŁY SKUPIONE: 0",
      "SIŁY ROZŁOŻONE: 0",
  };
  // A supports row with an empty X is not counted, and each group prints its heading with 0 even
  // when it is empty.
  EXPECT_EQ(Nota(Arkusze("1000", Tabela(2, {{"przegub", ""}}), Tabela(3, {}), Tabela(4, {}))), oczekiwana);
}

// Rows of one kind at one position merge into one force: 100 + 50 gives 150. An empty kind reads
// as "zmienne", and comma decimals are accepted. Positions and forces are rounded half to even:
// 12,5 gives 12, 2,5 gives 2, 3,5 gives 4, -2,5 gives -2, and -0,4 prints as 0 without a minus.
TEST(NotaModelu, LoadLines) {
  struct {
    const char* opis;
    TArkusz skupione;
    TNota linie;
  } const przypadki[] = {
      {"negative force", Tabela(3, {{"stałe", "300", "-250"}}), {"X=300mm P=-250N stałe"}},
      {"merged forces",
       Tabela(3, {{"stałe", "300", "100"}, {"stałe", "300", "50"}}),
       {"X=300mm P=150N stałe"}},
      {"variable load, rounded force", Tabela(3, {{"", "12,5", "99,6"}}), {"X=12mm P=100N zmienne"}},
      {"half newtons go to the even neighbour",
       Tabela(3,
              {{"stałe", "1", "2,5"}, {"stałe", "2", "3,5"}, {"stałe", "3", "-2,5"}, {"stałe", "4", "-0,4"}}),
       {"X=1mm P=2N stałe", "X=2mm P=4N stałe", "X=3mm P=-2N stałe", "X=4mm P=0N stałe"}},
  };
  for (const auto& p : przypadki) {
    const TNota nota = Nota(Arkusze("1000", Tabela(2, {}), p.skupione, Tabela(4, {})));
    // With no supports and no distributed loads the note has the length line, three headings and
    // one line per force, hence 4 + n, with the point-load heading at index 2.
    ASSERT_EQ(nota.size(), 4 + p.linie.size()) << p.opis;
    EXPECT_EQ(nota[2], "SIŁY SKUPIONE: " + std::to_string(p.linie.size())) << p.opis;
    for (std::size_t i = 0; i < p.linie.size(); ++i) EXPECT_EQ(nota[3 + i], p.linie[i]) << p.opis;
  }
}

TEST(NotaModelu, LengthLine) {
  struct {
    const char* tekst;
    const char* linia;
  } const przypadki[] = {
      {"1e99", "Długość całkowita belki: 99999mm"}, {"", "Długość całkowita belki: 0mm"},
      {"-0,5", "Długość całkowita belki: 0mm"},     {"1234567", "Długość całkowita belki: 999999mm"},
      {"-500", "Długość całkowita belki: -500mm"},
  };
  // Each text in the length cell is checked on the first line only: an empty text and "-0,5" both
  // give 0mm, and "-500" stays negative.
  for (const auto& p : przypadki)
    EXPECT_EQ(Nota(Arkusze(p.tekst, Tabela(2, {}), Tabela(3, {}), Tabela(4, {})))[0], p.linia) << p.tekst;
}

TEST(NotaModelu, TextsFollowTheCatalogue) {
  TZasobnikRoboczy z;
  z.UstawTekst("LabelDlugoscCalkowitaBelki", "Total beam length:");
  z.UstawTekst("LabelPODPORY", "SUPPORTS:");
  z.UstawTekst("LabelSilySkupione", "POINT LOADS:");
  z.UstawTekst("LabelSilyRozlozone", "DISTRIBUTED LOADS:");
  z.UstawTekst("Labelutwierdzenie", "fixed");
  z.UstawTekst("LabelPodporaPrzegubowa", "pinned");
  z.UstawTekst("Labelstale", "permanent");
  z.UstawTekst("Labelzmienne", "variable");
  z.UstawTekst("LabelXrownasie", "x=");
  z.UstawTekst("LabelPrownasie", "F=");
  z.UstawTekst("LabelWrownasie", "b=");
  const TNota oczekiwana = {
      "Total beam length: 1200mm",
      "SUPPORTS: 2",
      "x=100mm   pinned",
      "x=1100mm   fixed",
      "POINT LOADS: 1",
      "x=600mm F=500N permanent",
      "DISTRIBUTED LOADS: 1",
      "x=0mm F=200N b=1200mm variable",
  };
  // Each catalogue entry replaces one fixed text, including the "X=", "P=" and "w=" prefixes,
  // while the "mm" and "N" units stay as they are.
  EXPECT_EQ(Nota(Przyklad(), &z), oczekiwana);
}

TEST(NotaModelu, NumberTexts) {
  // LiczbaBezDziesietnych writes every digit without an exponent and rounds half to even, so 0.5
  // gives "0" and 1.5 gives "2"; LiczbaOgolna prints -0.0 as "0".
  EXPECT_EQ(LiczbaBezDziesietnych(1e20), "100000000000000000000");
  EXPECT_EQ(LiczbaBezDziesietnych(-0.4), "0");
  EXPECT_EQ(LiczbaBezDziesietnych(0.5), "0");
  EXPECT_EQ(LiczbaBezDziesietnych(1.5), "2");
  EXPECT_EQ(LiczbaOgolna(1200), "1200");
  EXPECT_EQ(LiczbaOgolna(-0.0), "0");
}

}  // namespace
}  // namespace travo
