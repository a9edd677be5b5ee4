// Support reactions on the result picture: arrows, moment arcs, their turned labels and the printed variant.
#include <gtest/gtest.h>

#include "tests/graphics/WynikiBelka.h"

namespace travo {
namespace {

constexpr TKolor kBialy = kolory::Bialy;
constexpr TKolor kCzarny = kolory::Czarny;

// The arrow under a support at column x of a picture with axis `os` and usable height 266.
std::vector<TLinia> Strzalka(int x, int os, TKolor k) {
  return {{{x, os + 66 + 20}, {x, os + 21}, k, 1},
          {{x - 2, os + 31}, {x, os + 21}, k, 1},
          {{x + 2, os + 31}, {x, os + 21}, k, 1},
          {{x - 1, os + 31}, {x, os + 21}, k, 1},
          {{x + 1, os + 31}, {x, os + 21}, k, 1}};
}

// The seven head lines of a support-moment arc at column x, from the arc's end at the upper left.
// Drawn by module `m`: on the screen in the pixels given, on paper as large as the other arrowheads.
std::vector<TLinia> GrotLuku(int x, int os, TKolor k, const TModulRysunku& m = TModulRysunku::Ekranowy()) {
  auto d = [&m](int px) { return m.Symbol(px); };
  std::vector<TLinia> w;
  const TPunkt czubek{x - d(13), os - d(13)};
  for (TPunkt t : {TPunkt{x - d(6), os - d(20)}, TPunkt{x - d(5), os - d(17)}, TPunkt{x - d(3), os - d(17)},
                   TPunkt{x - d(5), os - d(19)}, TPunkt{x - d(3), os - d(14)}, TPunkt{x - d(3), os - d(15)},
                   TPunkt{x - d(3), os - d(16)}})
    w.push_back({czubek, t, k, m.GruboscLinii(1)});
  return w;
}

class Reakcje : public WynikiBelka {
 protected:
  void RysujReakcje() { Rysuj(Tylko({TWidokWynikow::ElementReakcje}), Tylko({TWidokWynikow::OpisReakcje})); }
  // The white lines other than the beam line (5 px) and the dimension rows: the reaction symbols.
  std::vector<TLinia> Symbole() const { return Linie(plotno, kBialy, 1); }
};

TEST_F(Reakcje, SimplySupportedBeamHasTwoArrowsAndNoArcs) {
  model.TabPodpor = {{0, false}, {1000, false}};
  model.TabObcSkupionych = {{500, 1000, true}};
  Analizuj();
  RysujReakcje();
  std::vector<TLinia> oczekiwane = Strzalka(20, 135, kBialy);
  const std::vector<TLinia> prawa = Strzalka(994, 135, kBialy);
  oczekiwane.insert(oczekiwane.end(), prawa.begin(), prawa.end());
  EXPECT_EQ(Symbole(), oczekiwane);
  EXPECT_TRUE(plotno.Zapisy(TRodzajZapisu::Luk).empty());
  // " R=500N " is 56 px long: turned, it reads upwards from 37 + 56 px below the axis, 2 px left of the
  // arrow.
  const auto teksty = plotno.Zapisy(TRodzajZapisu::Tekst);
  ASSERT_EQ(teksty.size(), 2u);
  for (const auto& [t, x] : {std::pair{teksty[0], 20}, std::pair{teksty[1], 994}}) {
    EXPECT_EQ(t.Tekst, " R=500N ");
    EXPECT_TRUE(t.Czcionka.Obrocona);
    EXPECT_EQ(t.Punkty[0], (TPunkt{x - 12 - 2, 135 + 56 + 37}));
  }
}

TEST_F(Reakcje, VariableLoadsShowTheEnvelopeOfEachReaction) {
  model.TabPodpor = {{0, false}, {1000, false}};
  model.TabObcSkupionych = {{500, 1000, false}, {250, 400, true}};
  Analizuj();
  RysujReakcje();
  // Permanent 400 N at a quarter: 300 N and 100 N; the variable 1000 N adds 500 N to each.
  EXPECT_EQ(Teksty(plotno), (std::vector<std::string>{" R=800/300N ", " R=600/100N "}));
}

TEST_F(Reakcje, FixedSupportShowsItsMomentForBothSigns) {
  const struct {
    double P;
    const char* reakcja;
    const char* moment;
  } przypadki[] = {{1000, " R=1000N ", " M=1000Nm "}, {-1000, " R=-1000N ", " M=-1000Nm "}};
  for (const auto& p : przypadki) {
    plotno.Wyczysc();
    model.TabPodpor = {{0, true}};
    model.TabObcSkupionych = {{1000, p.P, true}};
    Analizuj();
    RysujReakcje();
    // The same arrow and arc whatever the sign: the labels carry it.
    std::vector<TLinia> oczekiwane = Strzalka(20, 135, kBialy);
    const std::vector<TLinia> grot = GrotLuku(20, 135, kBialy);
    oczekiwane.insert(oczekiwane.end(), grot.begin(), grot.end());
    oczekiwane.push_back({{33, 148}, {33, 148}, kBialy, 1});  // the lead-in to the arc's start
    EXPECT_EQ(Symbole(), oczekiwane) << p.P;
    const auto luki = plotno.Zapisy(TRodzajZapisu::Luk);
    ASSERT_EQ(luki.size(), 1u);
    EXPECT_EQ(luki[0].Punkty[0], (TPunkt{20, 135}));
    EXPECT_EQ(luki[0].Promien, 18);
    EXPECT_EQ(luki[0].KatStartu, -45);
    EXPECT_EQ(luki[0].KatRozpietosci, 180);
    EXPECT_EQ(luki[0].Pioro.Kolor, kBialy);
    // Force left of the arrow, moment right of it, both ending 37 px below the axis.
    const int wR = 7 * LiczbaZnakow(p.reakcja);
    const int wM = 7 * LiczbaZnakow(p.moment);
    EXPECT_EQ(PolozenieTekstu(plotno, p.reakcja), (TPunkt{6, 135 + wR + 37})) << p.P;
    EXPECT_EQ(PolozenieTekstu(plotno, p.moment), (TPunkt{22, 135 + wM + 37})) << p.P;
  }
}

TEST_F(Reakcje, SmallReactionsGetNeitherSymbolNorLabel) {
  const struct {
    double R, M;
    size_t strzalki, luki;
  } przypadki[] = {{0.01, 0.01, 0, 0}, {-0.01, -0.01, 0, 0}, {0.011, 0, 1, 0},
                   {-0.011, 0, 1, 0},  {0, 0.011, 0, 1},     {0, -0.011, 0, 1}};
  for (const auto& p : przypadki) {
    plotno.Wyczysc();
    obl.TabObl.Wyczysc();
    PustaTablica(1000);
    Wezel(0).podpora = true;
    Wezel(0).MaxReakcja = p.R;
    Wezel(1000).podpora = true;
    Wezel(1000).MinMomentPodporowy = p.M;
    RysujReakcje();
    EXPECT_EQ(plotno.Zapisy(TRodzajZapisu::Luk).size(), p.luki) << p.R << " " << p.M;
    EXPECT_EQ(Teksty(plotno).size(), p.strzalki + p.luki) << p.R << " " << p.M;
    EXPECT_EQ(Symbole().size(), 5 * p.strzalki + 8 * p.luki) << p.R << " " << p.M;
  }
}

TEST_F(Reakcje, OptionsSwitchSymbolsAndLabelsApart) {
  model.TabPodpor = {{0, false}, {1000, false}};
  model.TabObcSkupionych = {{500, 1000, true}};
  Analizuj();
  Rysuj(Tylko({TWidokWynikow::ElementReakcje}), Tylko({}));
  EXPECT_EQ(Symbole().size(), 10u);
  EXPECT_TRUE(Teksty(plotno).empty());
  plotno.Wyczysc();
  Rysuj(Tylko({}), Tylko({TWidokWynikow::OpisReakcje}));
  EXPECT_TRUE(Symbole().empty());
  EXPECT_EQ(Teksty(plotno).size(), 2u);
}

// The printed model drawing: a 300 dpi image of 2244 × 1004 dots with the
// 20-point font (text 26, row 30, usable height 880, axis 502), scale 2.104 dots/mm.
class ReakcjeWydruku : public WynikiBelka {
 protected:
  void RysujWydruk() {
    druk.StanRysunku.Obraz = &plotno;
    druk.StanRysunku.ProfilRysunku = profil;
    druk.InicjujRysunek(true);
    TWidokModelu widokModelu(druk, model, 62, ",");
    TWidokWynikow widok(druk, widokModelu, obl.TabObl, ",");
    widokModelu.UstawSkale();
    widok.RysujReakcje(widok.SaObciazeniaZmienne());
  }
  TPlotnoZapisujace plotno{2244, 1004};
  TModulRysunku druk = TModulRysunku::Drukarki();
};

TEST_F(ReakcjeWydruku, LabelsComeFirstAndEndFurtherBelowTheLargerSymbols) {
  model.TabPodpor = {{0, true}, {1000, false}};
  model.TabObcSkupionych = {{500, 1000, true}};
  Analizuj();
  RysujWydruk();
  const auto& z = plotno.Zapisy();
  ASSERT_FALSE(z.empty());
  // Every text precedes every line: the symbols lie over the labels.
  size_t ostatniTekst = 0, pierwszaLinia = z.size();
  for (size_t i = 0; i < z.size(); ++i) {
    if (z[i].Rodzaj == TRodzajZapisu::Tekst) ostatniTekst = i;
    if (z[i].Rodzaj == TRodzajZapisu::Odcinek) pierwszaLinia = std::min(pierwszaLinia, i);
  }
  EXPECT_LT(ostatniTekst, pierwszaLinia);
  // Turned labels end 87 dots below the axis: 26-dot text plus 2 left of the force arrow.
  for (const TZapis& t : plotno.Zapisy(TRodzajZapisu::Tekst)) {
    const int w = 14 * LiczbaZnakow(t.Tekst);
    EXPECT_EQ(t.Punkty[0].y, 502 + w + 87) << t.Tekst;
    const bool moment = t.Tekst.find("M=") != std::string::npos;
    const int x = t.Punkty[0].x < 1000 ? 70 : 2174;
    EXPECT_EQ(t.Punkty[0].x, moment ? x + 2 : x - 28) << t.Tekst;
  }
  // Black arrows 0.2 mm wide (5 dots at 600 dpi) from 880/4 + 70 below the
  // axis up to 71 below it, heads 1.36 mm (32 dots) long and ±0.27 mm wide;
  // the arc and its head grow as much.
  const std::vector<TLinia> linie = Linie(plotno);
  for (int x : {70, 2174}) {
    EXPECT_TRUE(Zawiera(linie, {{x, 502 + 220 + 70}, {x, 502 + 71}, kCzarny, 5})) << x;
    for (int dx : {-6, 6, -3, 3})
      EXPECT_TRUE(Zawiera(linie, {{x + dx, 502 + 71 + 32}, {x, 502 + 71}, kCzarny, 5}));
  }
  for (const TLinia& l : GrotLuku(70, 502, kCzarny, druk)) EXPECT_TRUE(Zawiera(linie, l)) << l;
  ASSERT_EQ(plotno.Zapisy(TRodzajZapisu::Luk).size(), 1u);
  EXPECT_EQ(plotno.Zapisy(TRodzajZapisu::Luk)[0].Promien, 58);
}

}  // namespace
}  // namespace travo
