// A report longer than a page: every support, load row, reaction, extreme
// and check on the tables pages, each page under the header and over its
// footer, nothing under the web address picture; and the header's values
// wrapped before the logotype strip.
#include <map>
#include <regex>
#include <set>

#include "DlugiRaportTest.h"
#include "RaportTestowy.h"

namespace travo::testy {
namespace {

// At 254 dpi: columns 40 and 70 mm of the tables, the web address picture's
// top and the logotype strip's left edge on a 200 × 287 mm printable area.
constexpr int kKolumnaX = 690, kKolumnaSily = 990, kKolumnaNaglowka = 320;
constexpr int kGoraAdresu = 2870 - 138;
constexpr int kLewaLogotypow = 2000 - 220;

class StronyRaportu : public RaportTestowy {
 protected:
  // The texts of a page by row: (y, x) → text.
  std::map<std::pair<int, int>, std::string> Komorki(std::size_t strona) const {
    std::map<std::pair<int, int>, std::string> w;
    for (const TZapisStrony& z : u->Teksty(strona)) w[{z.Pole.y1, z.Pole.x1}] = z.Tekst;
    return w;
  }
  bool JestWiersz(std::size_t strona, const std::string& x, const std::regex& wartosc) const {
    const auto k = Komorki(strona);
    for (const auto& [miejsce, tekst] : k) {
      if (miejsce.second != kKolumnaX || tekst != x) continue;
      const auto obok = k.find({miejsce.first, kKolumnaSily});
      if (obok != k.end() && std::regex_match(obok->second, wartosc)) return true;
    }
    return false;
  }
};

TEST_F(StronyRaportu, ALongReportLosesNoRowAndNumbersItsPages) {
  ASSERT_EQ(Analizuj(BelkaDluga()), TWynikAktualizacji::RysujWyniki);
  dane.PlikProjektu = "estakada.TRV";
  dane.WersjaProgramu = "TRAVO 9.8.7";
  ASSERT_TRUE(Drukuj(kDpiMm));
  const std::size_t n = u->Strony.size();
  ASSERT_GT(n, 2u) << "drawings page and more than one tables page";

  std::string podpory;
  std::set<int> obciazenia, reakcje;
  std::set<std::string> ekstrema;
  for (std::size_t s = 0; s < n; ++s) {
    SCOPED_TRACE("page " + std::to_string(s + 1));
    EXPECT_TRUE(u->Strony[s].Zakonczona);
    ASSERT_NE(u->TekstOd(s, "TRAVO - PODPORA Z PROFILA MONTAŻOWEGO"), nullptr);
    // The footer names the page, the count, the version and the file.
    const TZapisStrony* stopka = u->TekstOd(s, "strona ");
    ASSERT_NE(stopka, nullptr);
    EXPECT_EQ(stopka->Tekst,
              "strona " + std::to_string(s + 1) + "/" + std::to_string(n) + "   TRAVO 9.8.7   estakada.TRV");
    EXPECT_LE(stopka->Pole.y2, 2870);
    if (s == 0) continue;
    for (const TZapisStrony& z : u->Teksty(s)) {
      if (&z == stopka || z.Pole.y1 < 750) continue;
      // Tables never run under the web address picture at the foot of the page.
      if (z.Tekst.rfind("strona ", 0) != 0) {
        EXPECT_LE(z.Pole.y2, kGoraAdresu) << z.Tekst;
      }
      if (z.Pole.x1 == kKolumnaNaglowka && std::regex_match(z.Tekst, std::regex(R"((\*?\d+, )+)")))
        podpory += z.Tekst;
      if (z.Tekst.rfind("Ekstremaln", 0) == 0) ekstrema.insert(z.Tekst.substr(0, z.Tekst.find('=')));
    }
    for (int i = 0; i < kObciazeniaDlugie; ++i)
      if (JestWiersz(s, std::to_string(PozycjaObciazenia(i)),
                     std::regex((i % 2 == 0 ? "\\*" : "") + std::to_string(SilaObciazenia(i))))) {
        obciazenia.insert(i);
        // A table that goes on to this page brings its heading along.
        EXPECT_NE(u->TekstOd(s, "Obciążenia skupione:"), nullptr);
      }
    for (int i = 0; i < kPodporyDlugie; ++i)
      if (JestWiersz(s, std::to_string(PozycjaPodpory(i)), std::regex(R"(-?\d+/-?\d+)"))) {
        reakcje.insert(i);
        EXPECT_NE(u->TekstOd(s, "Reakcje:"), nullptr);
      }
  }
  std::string wszystkie = "*0, ";
  for (int i = 1; i < kPodporyDlugie; ++i) wszystkie += std::to_string(PozycjaPodpory(i)) + ", ";
  EXPECT_EQ(podpory, wszystkie) << "every support, in order, wrapped within the rule";
  EXPECT_EQ(obciazenia.size(), static_cast<std::size_t>(kObciazeniaDlugie));
  EXPECT_EQ(reakcje.size(), static_cast<std::size_t>(kPodporyDlugie));
  EXPECT_EQ(ekstrema, (std::set<std::string>{"Ekstremalna siła poprzeczna", "Ekstremalny moment zginający",
                                             "Ekstremalne naprężenie", "Ekstremalne ugięcie"}));
  EXPECT_NE(u->TekstOd(n - 1, "Sprawdzenie ugięcia:"), nullptr);
}

TEST_F(StronyRaportu, ATwoPageReportNumbersItsPagesAndLeavesOutWhatItDoesNotKnow) {
  ASSERT_EQ(Analizuj(BelkaWzorcowa()), TWynikAktualizacji::RysujWyniki);
  ASSERT_TRUE(Drukuj(kDpiMm));
  ASSERT_EQ(u->Strony.size(), 2u);
  // Under the deflection diagram, which ends 280 mm from the top; the
  // program's own version, no file for a project never saved.
  const std::string wersja = "   TORVEN KALDEXION TRAVO " + std::string(TRAVO_WERSJA_PROJEKTU);
  EXPECT_EQ(WierszNa(0, 2820), (std::vector<std::string>{"strona 1/2" + wersja}));
  EXPECT_EQ(WierszNa(1, 2820), (std::vector<std::string>{"strona 2/2" + wersja}));
  dane.WersjaProgramu.clear();
  dane.DrukujWykresy = false;
  ASSERT_TRUE(zasobnik.UstawTekst("LabelStopkaStrona", "page"));
  ASSERT_TRUE(Drukuj(kDpiMm));
  EXPECT_EQ(WierszNa(0, 2820), (std::vector<std::string>{"page 1/1"}));
}

TEST_F(StronyRaportu, AFileNameTooLongForTheFooterKeepsItsEnd) {
  ASSERT_EQ(Analizuj(BelkaWzorcowa()), TWynikAktualizacji::RysujWyniki);
  dane.WersjaProgramu.clear();
  dane.PlikProjektu = std::string(80, 'x') + "-estakada.TRV";
  ASSERT_TRUE(Drukuj(kDpiMm));
  const TZapisStrony* stopka = u->TekstOd(0, "strona 1/2");
  ASSERT_NE(stopka, nullptr);
  EXPECT_LE(stopka->Pole.x2, 2000);
  EXPECT_NE(stopka->Tekst.find("   …"), std::string::npos) << stopka->Tekst;
  EXPECT_EQ(stopka->Tekst.substr(stopka->Tekst.size() - 13), "-estakada.TRV");
}

TEST_F(StronyRaportu, HeaderValuesWrapBeforeTheLogotypeStrip) {
  ASSERT_EQ(Analizuj(BelkaWzorcowa()), TWynikAktualizacji::RysujWyniki);
  const std::string dlugi = "Estakada rurowa nad drogą pożarową między halą C i kotłownią, DN80 woda lodowa";
  dane.Opis.Obiekt = {dlugi, "linia 2"};
  dane.Opis.NazwaPodpory = "Podpora P-7 przy słupie B/12, wysięgnik nad korytem kablowym";
  dane.Opis.Autor = std::string(200, 'a');
  dane.DrukujWykresy = false;
  ASSERT_TRUE(Drukuj(kDpiMm));
  std::vector<TZapisStrony> wartosci;
  for (const TZapisStrony& z : u->Teksty(0))
    if (z.Pole.x1 == 540 && z.Pole.y1 < 750) wartosci.push_back(z);
  for (const TZapisStrony& z : wartosci) EXPECT_LE(z.Pole.x2, kLewaLogotypow) << z.Tekst;
  // The description in lines 3.7 mm apart, every word kept.
  std::string obiekt;
  std::vector<int> wiersze;
  for (const TZapisStrony& z : wartosci)
    if (z.Pole.y1 >= 380 && z.Pole.y1 < 530) {
      obiekt += (obiekt.empty() ? "" : " ") + z.Tekst;
      wiersze.push_back(z.Pole.y1);
    }
  EXPECT_EQ(obiekt, dlugi + " linia 2");
  ASSERT_GE(wiersze.size(), 3u);
  EXPECT_EQ(wiersze[1] - wiersze[0], 37);
  // The name has one line, the author two; what has no room ends in "…".
  const auto nazwa = WierszNa(0, 580);
  ASSERT_EQ(nazwa.size(), 2u);
  EXPECT_EQ(nazwa[1].substr(nazwa[1].size() - 3), "…");
  EXPECT_EQ(nazwa[1].rfind("Podpora P-7", 0), 0u);
  ASSERT_EQ(WierszNa(0, 620).size(), 2u);
  const auto autor2 = WierszNa(0, 657);
  ASSERT_EQ(autor2.size(), 1u);
  EXPECT_EQ(autor2[0].substr(autor2[0].size() - 3), "…");
}

}  // namespace
}  // namespace travo::testy
