// Result diagrams of analysed beams: curves, amplitudes, extreme labels and the drawing order.
#include <gtest/gtest.h>

#include "tests/graphics/WynikiBelka.h"

namespace travo {
namespace {

constexpr TKolor kCzerwony = kolory::Czerwony;
constexpr TKolor kFuksja = kolory::Fuksja;
constexpr TKolor kOliwkowy = kolory::Oliwkowy;
constexpr TKolor kZielony = kolory::Zielony;

// Pinned at 0 and 1000 mm, 1000 N at the middle: w = 10.1626 mm, M = 250 N·m, V = ±500 N.
class WykresyBelkiSwobodnej : public WynikiBelka {
 protected:
  void Belka(bool stale, double P = 1000) {
    model.TabPodpor = {{0, false}, {1000, false}};
    model.TabObcSkupionych = {{500, P, stale}};
    Analizuj();
  }
};

TEST_F(WykresyBelkiSwobodnej, DeflectionCurveHangsBelowTheAxisAtFullAmplitude) {
  Belka(true);
  Rysuj(Tylko({TWidokWynikow::ElementUgiecie}), Tylko({TWidokWynikow::OpisUgiecie}));
  const std::vector<TPunkt> p = Punkty(Linie(plotno, kCzerwony, 2));
  // One curve through every node: the amplitude is half the usable height less one label step.
  ASSERT_EQ(p.size(), static_cast<size_t>(obl.LiczbaWezlowObl));
  EXPECT_EQ(p.front(), (TPunkt{20, 135}));
  EXPECT_EQ(p.back(), (TPunkt{994, 135}));
  EXPECT_TRUE(std::find(p.begin(), p.end(), TPunkt{507, 135 + 133 - 18}) != p.end());
  for (const TPunkt& q : p) {
    EXPECT_GE(q.y, 135);
    EXPECT_LE(q.y, 135 + 115);
  }
  // The largest value is labelled below its point, the smallest (0 at the left support) above its point.
  EXPECT_EQ(PolozenieTekstu(plotno, " 10mm "), (TPunkt{507, 250 + 2}));
  EXPECT_EQ(PolozenieTekstu(plotno, " 0,0mm "), (TPunkt{20, 137 - 17}));
}

TEST_F(WykresyBelkiSwobodnej, MomentIsSaggingAndStressDrawnUpwardsWithAMinusSign) {
  Belka(true);
  Rysuj(Tylko({TWidokWynikow::ElementMomenty, TWidokWynikow::ElementNaprezenia}),
        Tylko({TWidokWynikow::OpisMomenty, TWidokWynikow::OpisNaprezenia}));
  // Moment: 250 N·m at 133 − 2 × 18 = 97 px below the axis, labelled below.
  const std::vector<TPunkt> M = Punkty(Linie(plotno, kFuksja, 2));
  EXPECT_TRUE(std::find(M.begin(), M.end(), TPunkt{507, 135 + 97}) != M.end());
  for (const TPunkt& q : M) EXPECT_GE(q.y, 135);
  EXPECT_EQ(PolozenieTekstu(plotno, " 250Nm "), (TPunkt{507, 232 + 2}));
  // Stress: −250 MPa at 133 − 3 × 18 = 79 px above the axis, labelled above (a 13 px text box and 4 px).
  const std::vector<TPunkt> S = Punkty(Linie(plotno, kOliwkowy, 2));
  EXPECT_TRUE(std::find(S.begin(), S.end(), TPunkt{507, 135 - 79}) != S.end());
  for (const TPunkt& q : S) EXPECT_LE(q.y, 135);
  EXPECT_EQ(PolozenieTekstu(plotno, " -250MPa "), (TPunkt{507, 56 + 2 - 17}));
}

TEST_F(WykresyBelkiSwobodnej, ShearStepsAtTheLoadAndIsLabelledOverTheCurve) {
  Belka(true);
  Rysuj(Tylko({TWidokWynikow::ElementPoprzeczne}), Tylko({TWidokWynikow::OpisPoprzeczne}));
  // ±500 N at 133 − 4 × 18 = 61 px: negative left of the load, positive right of it.
  const std::vector<TLinia> V = Linie(plotno, kZielony, 2);
  EXPECT_TRUE(Zawiera(V, {{507, 135 - 61}, {507, 135 + 61}, kZielony, 2}));
  EXPECT_EQ(PolozenieTekstu(plotno, " 500N "), (TPunkt{507, 196 + 2}));
  EXPECT_EQ(PolozenieTekstu(plotno, " -500N ").y, 74 + 2 - 17);
  // The labels come after every shear line.
  const auto& z = plotno.Zapisy();
  size_t ostatniaLinia = 0, pierwszyTekst = z.size();
  for (size_t i = 0; i < z.size(); ++i) {
    if (z[i].Rodzaj == TRodzajZapisu::Odcinek && z[i].Pioro.Kolor == kZielony) ostatniaLinia = i;
    if (z[i].Rodzaj == TRodzajZapisu::Tekst && z[i].Tekst == " 500N ")
      pierwszyTekst = std::min(pierwszyTekst, i);
  }
  EXPECT_LT(ostatniaLinia, pierwszyTekst);
}

TEST_F(WykresyBelkiSwobodnej, VariableLoadDrawsAnEnvelopeReachingTheAxis) {
  Belka(false);
  Rysuj(Tylko({TWidokWynikow::ElementUgiecie}), Tylko({}));
  const std::vector<TPunkt> p = Punkty(Linie(plotno, kCzerwony, 2));
  const size_t n = static_cast<size_t>(obl.LiczbaWezlowObl);
  ASSERT_EQ(p.size(), 2 * n);
  // The upper curve reaches the full deflection, the lower lies on the axis.
  EXPECT_TRUE(std::find(p.begin(), p.begin() + n, TPunkt{507, 135 + 115}) != p.begin() + n);
  for (size_t i = n; i < 2 * n; ++i) EXPECT_EQ(p[i].y, 135) << i;
}

TEST_F(WykresyBelkiSwobodnej, WithoutASectionOnlyTheCurvesAreDrawn) {
  Belka(true);
  profil.WskaznikWx_m3 = 1e-12;
  std::vector<bool> opisy(8, true);
  opisy[TWidokWynikow::OpisWymiary] = false;
  Rysuj(
      Tylko({TWidokWynikow::ElementUgiecie, TWidokWynikow::ElementNaprezenia, TWidokWynikow::ElementMomenty}),
      opisy);
  EXPECT_FALSE(Linie(plotno, kCzerwony, 2).empty());
  EXPECT_FALSE(Linie(plotno, kOliwkowy, 2).empty());
  // The moment labels need no section; no deflection, stress or l/… label appears.
  std::vector<std::string> t = Teksty(plotno);
  std::erase_if(t, [](const std::string& s) { return s.find("Nm ") != std::string::npos; });
  for (const std::string& s : t) {
    EXPECT_EQ(s.find("mm "), std::string::npos) << s;
    EXPECT_EQ(s.find("MPa"), std::string::npos) << s;
    EXPECT_EQ(s.find("l/"), std::string::npos) << s;
  }
  EXPECT_EQ(PolozenieTekstu(plotno, " 250Nm "), (TPunkt{507, 234}));
}

TEST_F(WykresyBelkiSwobodnej, RelativeDeflectionLabelLiesBeyondTheCurveOnEitherSide) {
  const struct {
    double P;
    TPunkt polozenie;  // l/98: 1000 mm over 10.16 mm, below a sagging span, above a hogging one
  } przypadki[] = {{1000, {507, 135 + 115 + 2}}, {-1000, {507, 135 - 115 + 2 - 17}}};
  for (const auto& p : przypadki) {
    plotno.Wyczysc();
    Belka(true, p.P);
    Rysuj(Tylko({TWidokWynikow::ElementUgiecie}), Tylko({TWidokWynikow::OpisUgiecieWzgledne}));
    EXPECT_EQ(Teksty(plotno), std::vector<std::string>{" l/98 "}) << p.P;
    EXPECT_EQ(PolozenieTekstu(plotno, " l/98 "), p.polozenie) << p.P;
  }
}

TEST_F(WykresyBelkiSwobodnej, DiagramsAreDrawnInTheirOrderWithTheReactionsOnTop) {
  Belka(true);
  Rysuj();
  // The first and last record of each diagram colour; reaction arrows are the thin white
  // lines below the axis, above the dimension rows (247 and 261).
  const auto& z = plotno.Zapisy();
  auto zakres = [&](auto pasuje) {
    std::pair<size_t, size_t> w{z.size(), 0};
    for (size_t i = 0; i < z.size(); ++i)
      if (z[i].Rodzaj == TRodzajZapisu::Odcinek && pasuje(z[i])) w = {std::min(w.first, i), i};
    return w;
  };
  auto kolor = [&](TKolor k) { return zakres([k](const TZapis& r) { return r.Pioro.Kolor == k; }); };
  const auto reakcje = zakres([](const TZapis& r) {
    return r.Pioro.Kolor == kolory::Bialy && r.Pioro.Szerokosc == 1 && r.Punkty[0].y > 150 &&
           r.Punkty[0].y < 240;
  });
  const std::pair<size_t, size_t> kolejnosc[] = {kolor(kOliwkowy), kolor(kZielony), kolor(kCzerwony),
                                                 kolor(kFuksja), reakcje};
  for (size_t i = 0; i + 1 < std::size(kolejnosc); ++i) {
    ASSERT_LT(kolejnosc[i].first, z.size()) << i;
    EXPECT_LT(kolejnosc[i].second, kolejnosc[i + 1].first) << i;
  }
}

// Hand-filled tables: scales, extreme search and the stretches the moment curve passes over.
class WykresyTablicy : public WynikiBelka {};

TEST_F(WykresyTablicy, NodesAreDrawnAtTheirMillimetreColumns) {
  PustaTablica(2000);
  Wezel(0);
  Wezel(1234).maxUgiecie = Wezel(1234).minUgiecie = 5;
  Wezel(2000);
  Rysuj(Tylko({TWidokWynikow::ElementUgiecie}), Tylko({}));
  // Scale 974 / 2000 = 0.487 px/mm: 1234 mm is 600.958 px from the margin.
  const std::vector<TPunkt> p = Punkty(Linie(plotno, kCzerwony, 2));
  EXPECT_EQ(p, (std::vector<TPunkt>{{20, 135}, {621, 250}, {994, 135}}));
}

TEST_F(WykresyTablicy, AllZeroValuesLieOnTheAxisLabelledAtTheFirstNode) {
  PustaTablica(1000);
  for (int x : {0, 300, 1000}) Wezel(x);
  Rysuj(Tylko({TWidokWynikow::ElementPoprzeczne}), Tylko({TWidokWynikow::OpisPoprzeczne}));
  for (const TPunkt& q : Punkty(Linie(plotno, kZielony, 2))) EXPECT_EQ(q.y, 135);
  // Both labels at the first node, the largest below the axis and the smallest above it.
  EXPECT_EQ(Teksty(plotno), (std::vector<std::string>{" 0N ", " 0N "}));
  const auto teksty = plotno.Zapisy(TRodzajZapisu::Tekst);
  EXPECT_EQ(teksty[0].Punkty[0], (TPunkt{20, 137}));
  EXPECT_EQ(teksty[1].Punkty[0], (TPunkt{20, 120}));
}

TEST_F(WykresyTablicy, ExtremesKeepTheFirstNodeReachingThem) {
  PustaTablica(1000);
  Wezel(0);
  // Moment just left of 200 and just right of 100 both reach 40: the node at 100 comes first.
  Wezel(100).maxMomentP = 40;
  Wezel(200).maxMomentL = 40;
  // The smallest, −30, is reached left of 600 and again right of 700.
  Wezel(600).minMomentL = -30;
  Wezel(700).minMomentP = -30;
  Wezel(1000);
  Rysuj(Tylko({TWidokWynikow::ElementMomenty}), Tylko({TWidokWynikow::OpisMomenty}));
  // Amplitude 40: scale (133 − 36) / 40; 40 lies 97 px below the axis, −30 RoundEven(72.75) above.
  EXPECT_EQ(PolozenieTekstu(plotno, " 40Nm "), (TPunkt{Kol(100), 135 + 97 + 2}));
  EXPECT_EQ(PolozenieTekstu(plotno, " -30Nm "), (TPunkt{Kol(600), 135 - 73 + 2 - 17}));
}

TEST_F(WykresyTablicy, MomentCurvePassesOverStretchesOfZeroMoment) {
  PustaTablica(1000);
  for (int x : {0, 100, 200, 300, 400, 500, 1000}) Wezel(x);
  // A moment only around 300: before 200 and after 400 the curve lies on the axis.
  Wezel(300).maxMomentL = Wezel(300).maxMomentP = 10;
  Wezel(300).minMomentL = Wezel(300).minMomentP = 10;
  Rysuj(Tylko({TWidokWynikow::ElementMomenty}), Tylko({}));
  const int y = 135 + 97;
  const std::vector<TLinia> oczekiwane = {{{Kol(200), 135}, {Kol(300), y}, kFuksja, 2},
                                          {{Kol(300), y}, {Kol(300), y}, kFuksja, 2},
                                          {{Kol(300), y}, {Kol(400), 135}, kFuksja, 2},
                                          {{Kol(400), 135}, {Kol(400), 135}, kFuksja, 2}};
  EXPECT_EQ(Linie(plotno, kFuksja, 2), oczekiwane);
}

}  // namespace
}  // namespace travo
