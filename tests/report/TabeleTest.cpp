// The tables page: rows and rules of the supports, loads and reactions, and
// the extreme results against closed-form beam formulas. At 254 dpi one
// millimetre is 10 dots; texts are indented 29 mm, so column x mm lies at
// (x + 29) × 10 dots and the tables start 75 mm (750 dots) from the top.
#include <regex>
#include <string>

#include "RaportTestowy.h"

namespace travo::testy {
namespace {

constexpr int kKolumna3 = 320, kKolumna40 = 690, kKolumna70 = 990, kKolumna100 = 1290, kKolumna115 = 1440,
              kKolumna130 = 1590;

class Tabele : public RaportTestowy {
 protected:
  // Prints the tables page only.
  void DrukujTabele() {
    dane.DrukujWykresy = false;
    ASSERT_TRUE(Drukuj(kDpiMm));
    ASSERT_EQ(u->Strony.size(), 1u);
  }
  const TZapisStrony& Tekst(const std::string& poczatek) const {
    const TZapisStrony* z = u->TekstOd(0, poczatek);
    if (z == nullptr) throw std::runtime_error("no text " + poczatek);
    return *z;
  }
  std::vector<TProstokatStrony> Kreski() const {
    std::vector<TProstokatStrony> w;
    for (const TZapisStrony& z : u->Strony[0].Zapisy)
      if (z.Rodzaj == TRodzajZapisuStrony::Kreska) w.push_back(z.Pole);
    return w;
  }
  // The texts of the row at `y` dots with their columns.
  std::vector<std::pair<int, std::string>> Wiersz(int y) const {
    std::vector<std::pair<int, std::string>> w;
    for (const TZapisStrony& z : u->Teksty(0))
      if (z.Pole.y1 == y) w.emplace_back(z.Pole.x1, z.Tekst);
    return w;
  }
  // The number after the "=" of an extreme line.
  double Wartosc(const std::string& poczatek) const {
    const std::string& t = Tekst(poczatek).Tekst;
    return std::stod(t.substr(t.find('=') + 1));
  }
};

using W = std::vector<std::pair<int, std::string>>;

TEST_F(Tabele, SupportsLineStarsFixedSupportsAndEndsWithASeparator) {
  ASSERT_EQ(Analizuj(Belka("2000", {{"utwierdzenie", "0"}, {"przegub", "1500"}})),
            TWynikAktualizacji::RysujWyniki);
  DrukujTabele();
  EXPECT_EQ(Wiersz(750), (W{{kKolumna3, "Podpory  [mm]:"}, {kKolumna130, "( * utwierdzenie)"}}));
  EXPECT_EQ(Wiersz(790), (W{{kKolumna3, "*0, 1500, "}}));
  // Each rule lies under its header, 5 dots thick and 150 mm long: supports,
  // point loads, distributed loads, reactions and the comparison of the profiles.
  const auto k = Kreski();
  ASSERT_EQ(k.size(), 5u);
  EXPECT_EQ(k[0], (TProstokatStrony{320, 790, 1820, 795}));
}

TEST_F(Tabele, SupportsHeaderGivesItsColonToTheUnit) {
  for (const auto& [napis, naglowek] :
       {std::pair{" Podpory: ", "Podpory  [mm]:"}, std::pair{"Supports", "Supports [mm]:"},
        std::pair{"", " [mm]:"}, std::pair{" \t:", "  [mm]:"}}) {
    ASSERT_EQ(Analizuj(Belka("2000", {{"utwierdzenie", "0"}})), TWynikAktualizacji::RysujWyniki);
    dane.Napisy.GroupBoxPodpory = napis;
    DrukujTabele();
    ASSERT_FALSE(Wiersz(750).empty());
    EXPECT_EQ(Wiersz(750).front().second, naglowek) << "'" << napis << "'";
  }
}

TEST_F(Tabele, LoadTablesGrowByThreeMillimetresARow) {
  const std::vector<std::vector<std::string>> obciazenia = {
      {"stałe", "300", "150"}, {"zmienne", "800", "-40"}, {"stałe", "1200", "75"}};
  for (std::size_t n = 0; n <= obciazenia.size(); ++n) {
    TArkuszeWejsciowe a = Belka("2000", {{"przegub", "0"}, {"przegub", "2000"}});
    a.StringGridObciazenieSkupione = Tabela(3, {});
    for (std::size_t i = 0; i < n; ++i) {
      a.StringGridObciazenieSkupione.UstawLiczbeWierszy(static_cast<int>(i) + 2);
      for (int kol = 0; kol < 3; ++kol)
        a.StringGridObciazenieSkupione.UstawKomorke(kol, static_cast<int>(i) + 1, obciazenia[i][kol]);
    }
    ASSERT_EQ(Analizuj(a), TWynikAktualizacji::RysujWyniki);
    DrukujTabele();
    // Point loads 13 mm below the supports header; the distributed loads follow
    // 10 mm below an empty table, 4 + 3 (n − 1) + 9 mm below a table of n rows.
    EXPECT_EQ(Wiersz(880), (W{{kKolumna3, "Obciążenia skupione:"},
                              {kKolumna130, "( * stałe)"},
                              {kKolumna40, "X [mm]"},
                              {kKolumna70, "P [N]"}}));
    const int rozlozone = n == 0 ? 980 : 880 + 40 + 30 * (static_cast<int>(n) - 1) + 90;
    EXPECT_EQ(Tekst("Obciążenia rozłożone:").Pole.y1, rozlozone) << n << " loads";
    EXPECT_EQ(Kreski().at(1).y1, 920);
  }
  // The rows of the three loads, permanent forces starred.
  EXPECT_EQ(Wiersz(920), (W{{kKolumna40, "300"}, {kKolumna70, "*150"}}));
  EXPECT_EQ(Wiersz(950), (W{{kKolumna40, "800"}, {kKolumna70, "-40"}}));
  EXPECT_EQ(Wiersz(980), (W{{kKolumna40, "1200"}, {kKolumna70, "*75"}}));
}

TEST_F(Tabele, DistributedLoadsShowStartForceAndWidth) {
  ASSERT_EQ(Analizuj(Belka("2000", {{"przegub", "0"}, {"przegub", "2000"}}, {},
                           {{"stałe", "200", "300", "400"}, {"zmienne", "1000", "120", "500"}})),
            TWynikAktualizacji::RysujWyniki);
  DrukujTabele();
  EXPECT_EQ(Wiersz(980), (W{{kKolumna3, "Obciążenia rozłożone:"},
                            {kKolumna130, "( * stałe)"},
                            {kKolumna40, "X [mm]"},
                            {kKolumna70, "P [N]"},
                            {kKolumna100, "w [mm]"}}));
  EXPECT_EQ(Wiersz(1020), (W{{kKolumna40, "200"}, {kKolumna70, "*300"}, {kKolumna100, "400"}}));
  EXPECT_EQ(Wiersz(1050), (W{{kKolumna40, "1000"}, {kKolumna70, "120"}, {kKolumna100, "500"}}));
  // Reactions 9 mm after the last row.
  EXPECT_EQ(Tekst("Reakcje:").Pole.y1, 1140);
}

TEST_F(Tabele, ReactionRowsShowTheEnvelopeOnlyWithVariableLoads) {
  // Pinned at 0 and 1000 mm, 1000 N permanent at mid-span, 20 N/m self weight:
  // R = P/2 + qL/2 = 510 N; a variable 200 N at mid-span adds 100 N to the largest.
  ASSERT_EQ(Analizuj(Belka("1000", {{"przegub", "0"}, {"przegub", "1000"}}, {{"stałe", "500", "1000"}})),
            TWynikAktualizacji::RysujWyniki);
  DrukujTabele();
  // Supports 750, point loads 880 with one row, distributed loads 1010, reactions 1110.
  EXPECT_EQ(
      Wiersz(1110),
      (W{{kKolumna3, "Reakcje:"}, {kKolumna40, "X [mm]"}, {kKolumna70, "R [N]"}, {kKolumna115, "M [Nm]"}}));
  EXPECT_EQ(Wiersz(1150), (W{{kKolumna40, "0"}, {kKolumna70, "510"}}));
  EXPECT_EQ(Wiersz(1180), (W{{kKolumna40, "1000"}, {kKolumna70, "510"}}));

  ASSERT_EQ(Analizuj(Belka("1000", {{"przegub", "0"}, {"przegub", "1000"}},
                           {{"stałe", "500", "1000"}, {"zmienne", "500", "200"}})),
            TWynikAktualizacji::RysujWyniki);
  DrukujTabele();
  // Two point-load rows push the reactions 3 mm down.
  EXPECT_EQ(Wiersz(1180), (W{{kKolumna40, "0"}, {kKolumna70, "610/510"}}));
  EXPECT_EQ(Wiersz(1210), (W{{kKolumna40, "1000"}, {kKolumna70, "610/510"}}));
}

TEST_F(Tabele, FixedSupportRowCarriesItsMoment) {
  // A 1 m cantilever with 1000 N permanent at its tip and 20 N/m self weight:
  // R = P + qL = 1020 N, |M| = PL + qL²/2 = 1010 N·m.
  ASSERT_EQ(Analizuj(Belka("1000", {{"utwierdzenie", "0"}}, {{"stałe", "1000", "1000"}})),
            TWynikAktualizacji::RysujWyniki);
  DrukujTabele();
  const auto w = Wiersz(1150);
  ASSERT_EQ(w.size(), 3u);
  EXPECT_EQ(w[0], (std::pair<int, std::string>{kKolumna40, "0"}));
  EXPECT_EQ(w[1], (std::pair<int, std::string>{kKolumna70, "1020"}));
  EXPECT_EQ(w[2].first, kKolumna115);
  EXPECT_NEAR(std::fabs(std::stod(w[2].second)), 1010, 0.5);
}

TEST_F(Tabele, ExtremesMatchTheSimplySupportedBeam) {
  // L = 1 m, P = 1000 N at mid-span, q = 20 N/m self weight, EJ = 20 500 N·m², Wx = 1e-5 m³.
  const double L = 1, P = 1000, q = 20, EJ = 2.05e11 * 1e-7, Wx = 1e-5;
  ASSERT_EQ(Analizuj(Belka("1000", {{"przegub", "0"}, {"przegub", "1000"}}, {{"stałe", "500", "1000"}}),
                     Lista({Profil("Y", q, 1e-7, Wx)})),
            TWynikAktualizacji::RysujWyniki);
  DrukujTabele();
  const double M = P * L / 4 + q * L * L / 8;
  const double f = (P * L * L * L / (48 * EJ) + 5 * q * L * L * L * L / (384 * EJ)) * 1000;
  // One extreme line every 5 mm, 9 mm after the last reaction row.
  EXPECT_EQ(Tekst("Ekstremalna siła poprzeczna=").Pole.y1, 1270);
  EXPECT_EQ(Tekst("Ekstremalny moment zginający=").Pole.y1, 1320);
  EXPECT_EQ(Tekst("Ekstremalne naprężenie=").Pole.y1, 1370);
  EXPECT_EQ(Tekst("Ekstremalne ugięcie=").Pole.y1, 1420);
  EXPECT_NEAR(std::fabs(Wartosc("Ekstremalna siła poprzeczna=")), P / 2 + q * L / 2, 0.5);
  EXPECT_NEAR(Wartosc("Ekstremalny moment zginający="), M, 0.05);
  EXPECT_NEAR(Wartosc("Ekstremalne naprężenie="), -M / Wx / 1e6, 0.01);
  EXPECT_NEAR(Wartosc("Ekstremalne ugięcie="), f, 0.005);
  // The captions are trimmed; the stress and deflection follow a blank.
  EXPECT_EQ(Tekst("Ekstremalny moment").Tekst.rfind("Ekstremalny moment zginający= ", 0), 0u);
  EXPECT_EQ(Tekst("Ekstremalne naprężenie=").Tekst.rfind("Ekstremalne naprężenie= -", 0), 0u);
  EXPECT_EQ(Tekst("Ekstremalne ugięcie=").Tekst.rfind("Ekstremalne ugięcie=  ", 0), 0u);
}

TEST_F(Tabele, ChecksFollowTheExtremesWithTheProfileStressDeflectionAndLoadCases) {
  // The beam of the extremes above: |M| = PL/4 + qL²/8 against Wx = 1e-5 m³
  // (10 cm³), Jx = 1e-7 m⁴ (10 cm⁴), σdop = 227 MPa; f = PL³/48EJ + 5qL⁴/384EJ.
  const double L = 1, P = 1000, q = 20, EJ = 2.05e11 * 1e-7, Wx = 1e-5;
  ASSERT_EQ(Analizuj(Belka("1000", {{"przegub", "0"}, {"przegub", "1000"}}, {{"stałe", "500", "1000"}}),
                     Lista({Profil("Y", q, 1e-7, Wx)})),
            TWynikAktualizacji::RysujWyniki);
  DrukujTabele();
  const double sigma = (P * L / 4 + q * L * L / 8) / Wx / 1e6;
  const double f = P * L * L * L / (48 * EJ) + 5 * q * L * L * L * L / (384 * EJ);
  // 9 mm after the last extreme, one line every 5 mm, each wrapped within the
  // rule's 150 mm: read back as one text, every word in order.
  std::string blok;
  int y = 1510;
  for (; !Wiersz(y).empty() && Wiersz(y)[0].second != "Porównanie zaznaczonych profili:"; y += 50) {
    const auto w = Wiersz(y);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].first, kKolumna3);
    EXPECT_LE(u->TekstOd(0, w[0].second)->Pole.x2, kKolumna3 + 1500) << w[0].second;
    blok += (blok.empty() ? "" : " ") + w[0].second;
  }
  EXPECT_GT(y, 1510 + 6 * 50);
  std::size_t od = 0;
  for (const char* fragment :
       {"Profil: Y   Wx= 10.00cm³   Jx= 10.00cm⁴   E= 205GPa", "Ciężar właściwy belki: 20.0N/m",
        "Dopuszczalne naprężenie: σdop= 227.0MPa", "Sprawdzenie naprężeń: σ / σdop = ",
        "Sprawdzenie naprężeń dla obciążeń charakterystycznych: σdop = fy / 1,5",
        "Sprawdzenie ugięcia: f = l/",
        "Przypadek stały: ciężar własny belki i obciążenia stałe. Przypadek zmienny: wszystkie obciążenia "
        "zmienne działają razem. Obciążenia charakterystyczne, bez współczynników częściowych."}) {
    const std::size_t p = blok.find(fragment, od);
    ASSERT_NE(p, std::string::npos) << fragment << "\n in " << blok;
    od = p;
  }
  std::smatch m;
  ASSERT_TRUE(std::regex_search(blok, m, std::regex(R"(σ / σdop = ([\d.]+)MPa / 227\.0MPa = ([\d.]+) ≤ 1)")))
      << blok;
  EXPECT_NEAR(std::stod(m[1]), sigma, 0.05);
  EXPECT_NEAR(std::stod(m[2]), sigma / 227, 0.005);
  ASSERT_TRUE(std::regex_search(blok, m, std::regex(R"(f = l/(\d+) ≤ l/200)"))) << blok;
  EXPECT_NEAR(std::stod(m[1]), L / f, 1);

  // Then the comparison of the ticked profiles: the one profile, selected,
  // with the same figures, under its column headings.
  ASSERT_FALSE(Wiersz(y).empty());
  const TZapisStrony* wiersz = u->TekstOd(0, "* Y");
  ASSERT_NE(wiersz, nullptr);
  std::vector<std::string> komorki;
  for (const auto& [x, t] : Wiersz(wiersz->Pole.y1)) komorki.push_back(t);
  const std::string sigmaTekst = std::to_string(static_cast<int>(std::lround(sigma * 10)));
  EXPECT_EQ(
      komorki,
      (std::vector<std::string>{
          "* Y", sigmaTekst.substr(0, sigmaTekst.size() - 1) + "." + sigmaTekst.substr(sigmaTekst.size() - 1),
          komorki.size() > 2 ? komorki[2] : "", "l/" + m[1].str(), komorki.size() > 4 ? komorki[4] : "",
          komorki.size() > 5 ? komorki[5] : "", "2.00", "spełnia"}));  // 20 N/m · 1 m at 10 N/kg
  EXPECT_NEAR(std::stod(komorki.at(2)), sigma / 227, 0.005);
  const TZapisStrony* naglowek = u->TekstOd(0, "σ/σdop");
  ASSERT_NE(naglowek, nullptr);
  EXPECT_LT(naglowek->Pole.y1, wiersz->Pole.y1);
}

TEST_F(Tabele, StressLineIsBlankWithoutASectionModulus) {
  ASSERT_EQ(Analizuj(Belka("1000", {{"przegub", "0"}, {"przegub", "1000"}}, {{"stałe", "500", "1000"}})),
            TWynikAktualizacji::RysujWyniki);
  dane.ParametrySzyny.WskaznikWx_m3 = 0;
  DrukujTabele();
  EXPECT_EQ(Tekst("Ekstremalne naprężenie").Tekst, "Ekstremalne naprężenie= ");
}

TEST_F(Tabele, NumbersTakeTheLocaleSeparator) {
  ASSERT_EQ(Analizuj(Belka("1000", {{"przegub", "0"}, {"przegub", "1000"}}, {{"stałe", "500", "1000"}})),
            TWynikAktualizacji::RysujWyniki);
  dane.Separator = ",";
  DrukujTabele();
  const std::string& t = Tekst("Ekstremalny moment").Tekst;
  EXPECT_NE(t.find(','), std::string::npos) << t;
  EXPECT_EQ(t.find('.'), std::string::npos) << t;
}

}  // namespace
}  // namespace travo::testy
