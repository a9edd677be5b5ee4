// Point-load arrows and distributed-load brackets of the model view: geometry, labels and minimum sizes.
#include <gtest/gtest.h>

#include "graphics/WidokModelu.h"
#include "tests/graphics/Zapisy.h"

namespace travo {
namespace {

// Loads are drawn in this colour, so filtering lines by it separates them from the beam and
// dimension lines.
constexpr TKolor kBialy = kolory::Bialy;

// The 1014 × 270 screen picture with dimension rows: axis 135, bands 37–76
// above and 194–233 below, scale 0.487 px/mm. Loads are drawn white.
class ObciazeniaModelu : public ::testing::Test {
 protected:
  // Every drawing option is on, so dimension rows narrow the load bands. The image is attached and
  // the drawing initialised before UstawSkale derives the scales from the 2000 mm beam.
  void SetUp() override {
    m.UstawKoloryKarnacji("Glossy");
    m.OpcjeRysunku = TOpcjeRysunku::Wszystkie();
    m.StanRysunku.Obraz = &plotno;
    model.DlugoscBelki = 2000;
    m.InicjujRysunek(true);
    widok.UstawSkale();
  }
  // The first point of the i-th text record, where that label was placed. at() throws when the
  // record is missing, so an absent label fails the test.
  TPunkt PolozenieTekstu(size_t i = 0) const {
    return plotno.Zapisy(TRodzajZapisu::Tekst).at(i).Punkty.at(0);
  }

  TPlotnoZapisujace plotno{1014, 270};
  TModulRysunku m = TModulRysunku::Ekranowy();
  TAnalizaDanychArkuszy model;
  // The "," separator shows in labels such as " '12,5/100 ".
  TWidokModelu widok{m, model, 62, ","};
};

// For 100 the shaft is at column 120 and runs from the tail at 135 − 60 = 75 down to 134, one
// pixel above the axis. The head is four lines from 10 px back, 1 and 2 px either side of the
// shaft.
TEST_F(ObciazeniaModelu, DownwardArrowAboveTheBeam) {
  widok.StrzalkaSkupiona(100, 60, "'5");
  const std::vector<TLinia> oczekiwane = {{{120, 75}, {120, 134}, kBialy, 2},
                                          {{118, 124}, {120, 134}, kBialy, 2},
                                          {{122, 124}, {120, 134}, kBialy, 2},
                                          {{119, 124}, {120, 134}, kBialy, 2},
                                          {{121, 124}, {120, 134}, kBialy, 2}};
  EXPECT_EQ(Linie(plotno, kBialy), oczekiwane);
  // " '5 " is 28 px wide and ends at column 117, centred on the tail.
  EXPECT_EQ(Teksty(plotno), std::vector<std::string>{" '5 "});
  EXPECT_EQ(PolozenieTekstu(), (TPunkt{117 - 27, 75 - 6}));
}

// A negative length mirrors the arrow: the tail is at 135 + 60 = 195 and the tip at 136, one pixel
// below the axis.
TEST_F(ObciazeniaModelu, UpwardArrowBelowTheBeam) {
  widok.StrzalkaSkupiona(100, -60, "'5");
  const std::vector<TLinia> oczekiwane = {{{120, 195}, {120, 136}, kBialy, 2},
                                          {{118, 146}, {120, 136}, kBialy, 2},
                                          {{122, 146}, {120, 136}, kBialy, 2},
                                          {{119, 146}, {120, 136}, kBialy, 2},
                                          {{121, 146}, {120, 136}, kBialy, 2}};
  EXPECT_EQ(Linie(plotno, kBialy), oczekiwane);
  EXPECT_EQ(PolozenieTekstu(), (TPunkt{90, 195 - 6}));
}

// The label row is the tail row clamped into the band on its side. For 200 the tail at −65 is
// clamped to 37. For 30 the tail at 105 is clamped to 76. For −20 the tail at 155 is raised to
// 194, and for −150 the tail at 285 is lowered to 233. 59, 98 and −98 land exactly on a band edge.
TEST_F(ObciazeniaModelu, ArrowLabelsStayInTheirBands) {
  const struct {
    int n, y;
  } przypadki[] = {{60, 75},   {200, 37},  {30, 76},    {59, 76},  {98, 37},
                   {-60, 195}, {-20, 194}, {-150, 233}, {-98, 233}};
  for (const auto& p : przypadki) {
    plotno.Wyczysc();
    widok.StrzalkaSkupiona(100, p.n, "'5");
    EXPECT_EQ(PolozenieTekstu().y, p.y - 6) << p.n;
  }
}

// The option removes only the label; the shaft and four head lines are still drawn.
TEST_F(ObciazeniaModelu, ArrowLabelsFollowTheirOption) {
  m.OpcjeRysunku.OpisySkupionych = false;
  widok.StrzalkaSkupiona(100, 60, "'5");
  EXPECT_TRUE(Teksty(plotno).empty());
  EXPECT_EQ(Linie(plotno).size(), 5u);
}

// Ten lines, five per arrow, in table order. 1000 mm maps to column 20 + 487 = 507.
TEST_F(ObciazeniaModelu, ArrowLengthsFromTheForces) {
  // A permanent −300 N load and a variable 1000 N one, the largest force.
  model.TabObcSkupionych = {{1000, -300, true}, {1500, 1000, false}};
  model.MaxSilaSkupiona = 1000;
  widok.UstawSkale();
  widok.RysujSkupione();
  const auto linie = Linie(plotno, kBialy);
  ASSERT_EQ(linie.size(), 10u);
  // Upward from below: 52 + RoundEven(300 × 103 / 2000) = 52 + 15.
  EXPECT_EQ(linie[0], (TLinia{{507, 135 + 67}, {507, 136}, kBialy, 2}));
  // The largest force reaches about half the usable height: 52 + RoundEven(51.5).
  EXPECT_EQ(linie[5], (TLinia{{750, 135 - 104}, {750, 134}, kBialy, 2}));
  // The permanent load's label carries a leading apostrophe and the variable one does not.
  EXPECT_EQ(Teksty(plotno), (std::vector<std::string>{" '-300 ", " 1000 "}));
  // The lower tail at 202 lies inside 194–233 and keeps its row. The upper tail at 31 is above its
  // band, so its label is clamped to 37.
  EXPECT_EQ(PolozenieTekstu(0).y, 202 - 6);
  EXPECT_EQ(PolozenieTekstu(1).y, 37 - 6);
}

// Both arrows get the 52 px minimum, and the sign picks the side: +0.5 points down from above,
// −0.5 points up from below.
TEST_F(ObciazeniaModelu, VanishingLoadScaleGivesMinimumArrows) {
  model.TabObcSkupionych = {{1000, 0.5, false}, {1500, -0.5, false}};
  model.MaxSilaSkupiona = 0.00005;
  widok.UstawSkale();
  widok.RysujSkupione();
  const auto linie = Linie(plotno, kBialy);
  ASSERT_EQ(linie.size(), 10u);
  EXPECT_EQ(linie[0].od, (TPunkt{507, 135 - 52}));
  EXPECT_EQ(linie[5].od, (TPunkt{750, 135 + 52}));
}

// With no minimum and a tiny scale, both shafts shrink to a single point at the tip. The heads
// still start on the tail side: at 146 below for −100 and at 124 above for +100.
TEST_F(ObciazeniaModelu, ArrowOfOnePixelKeepsTheSignOfItsForce) {
  // A picture too low for any minimum length and a force that rounds to nothing.
  model.TabObcSkupionych = {{1000, -100, false}, {1500, 100, false}};
  widok.UstawSkale();
  m.StanRysunku.DlugoscMinSkupionych = 0;
  m.StanRysunku.SkalaSkupionych = 0.001;
  widok.RysujSkupione();
  const auto linie = Linie(plotno, kBialy);
  ASSERT_EQ(linie.size(), 10u);
  EXPECT_EQ(linie[0], (TLinia{{507, 136}, {507, 136}, kBialy, 2}));
  EXPECT_EQ(linie[1].od, (TPunkt{505, 146}));
  EXPECT_EQ(linie[5], (TLinia{{750, 134}, {750, 134}, kBialy, 2}));
  EXPECT_EQ(linie[6].od, (TPunkt{748, 124}));
}

// Posts at 120 and 320 run from the bar row 135 − 50 = 85 down to 134. Each post has two head
// lines, then the bar follows as the seventh line. The label starts 3 px right of the left post
// and 2 px under the bar.
TEST_F(ObciazeniaModelu, BracketAboveTheBeam) {
  widok.ZnakRozlozony(100, 50, 200, "40/250");
  const std::vector<TLinia> oczekiwane = {
      {{120, 85}, {120, 134}, kBialy, 2},  {{320, 85}, {320, 134}, kBialy, 2},
      {{118, 124}, {120, 134}, kBialy, 2}, {{119, 124}, {120, 134}, kBialy, 2},
      {{322, 124}, {320, 134}, kBialy, 2}, {{321, 124}, {320, 134}, kBialy, 2},
      {{120, 85}, {320, 85}, kBialy, 2}};
  EXPECT_EQ(Linie(plotno, kBialy), oczekiwane);
  // Just under the bar.
  EXPECT_EQ(PolozenieTekstu(), (TPunkt{123, 87}));
}

// A negative height puts the bar at 135 + 50 = 185 and the post tips at 136.
TEST_F(ObciazeniaModelu, BracketBelowTheBeam) {
  widok.ZnakRozlozony(100, -50, 200, "-40/250");
  const std::vector<TLinia> oczekiwane = {
      {{120, 185}, {120, 136}, kBialy, 2}, {{320, 185}, {320, 136}, kBialy, 2},
      {{118, 146}, {120, 136}, kBialy, 2}, {{119, 146}, {120, 136}, kBialy, 2},
      {{322, 146}, {320, 136}, kBialy, 2}, {{321, 146}, {320, 136}, kBialy, 2},
      {{120, 185}, {320, 185}, kBialy, 2}};
  EXPECT_EQ(Linie(plotno, kBialy), oczekiwane);
  // Just above the bar: 187 − (13 + 4).
  EXPECT_EQ(PolozenieTekstu(), (TPunkt{123, 170}));
}

// Heights under 20 are raised to 20: 5 and 0 give a bar at 135 − 20 = 115, and −1 gives 135 + 20 =
// 155. So zero counts as above, and 21 keeps its own height.
TEST_F(ObciazeniaModelu, BracketsAreAtLeastTwentyPixelsHigh) {
  const struct { int h, pasek; } przypadki[] = {{5, 115}, {0, 115}, {-1, 155}, {20, 115}, {21, 114}};
  for (const auto& p : przypadki) {
    plotno.Wyczysc();
    widok.ZnakRozlozony(100, p.h, 200, "x");
    EXPECT_EQ(Linie(plotno, kBialy).at(6).od.y, p.pasek) << p.h;
  }
}

// Labels come in table order, with apostrophes for permanent loads and a comma in 12,5. That gives
// 21 lines, seven per bracket.
TEST_F(ObciazeniaModelu, DistributedLoadLabelsAndHeights) {
  // A variable 40 N over 250 mm next to a permanent 1000 N load, the largest.
  model.TabObcRozlozonych = {{1000, 40, 250, false}, {0, -1000, 500, true}, {1500, 12.5, 100, true}};
  model.MaxSilaRozlozona = 1000;
  widok.UstawSkale();
  widok.RysujRozlozone();
  EXPECT_EQ(Teksty(plotno), (std::vector<std::string>{" 40/250 ", " '-1000/500 ", " '12,5/100 "}));
  const auto linie = Linie(plotno, kBialy);
  ASSERT_EQ(linie.size(), 21u);
  // 40 N: RoundEven(40 × 50.5 / 1000) = 2, raised to 20; width RoundEven(250 × 0.487) = 122.
  EXPECT_EQ(linie[6], (TLinia{{507, 115}, {629, 115}, kBialy, 2}));
  // −1000 N: below the beam, (H′/4 − 2) = 50.5 → 50 px high.
  EXPECT_EQ(linie[13], (TLinia{{20, 185}, {264, 185}, kBialy, 2}));
}

// A force that scales to nothing is raised to the 20 px minimum on its own side: 135 + 20 = 155
// for −100.
TEST_F(ObciazeniaModelu, BracketOfOnePixelKeepsTheSideOfItsForce) {
  model.TabObcRozlozonych = {{1000, -100, 250, false}};
  widok.UstawSkale();
  m.StanRysunku.SkalaRozlozonych = 0.001;
  widok.RysujRozlozone();
  EXPECT_EQ(Linie(plotno, kBialy).at(6).od.y, 155);
}

// With both options off nothing at all is recorded, not even labels.
TEST_F(ObciazeniaModelu, HiddenLoadsDrawNothing) {
  model.TabObcSkupionych = {{1000, 100, false}};
  model.TabObcRozlozonych = {{1000, 40, 250, false}};
  model.MaxSilaSkupiona = model.MaxSilaRozlozona = 100;
  m.OpcjeRysunku.PokazSkupione = false;
  m.OpcjeRysunku.PokazRozlozone = false;
  widok.RysujSkupione();
  widok.RysujRozlozone();
  EXPECT_TRUE(plotno.Zapisy().empty());
}

// Arrows and then brackets are the last 24 lines drawn in the line colour. Even with a negative
// usable height, arrow heads start 11 px and brackets 20 px from the axis on the side set by each
// force's sign.
TEST(ObciazeniaNiskiegoRysunku, LoadsKeepTheirSideWhenThePictureIsTooLow) {
  // 40 px high with dimension rows: the usable height is 40 − 4 − 56 < 0.
  TPlotnoZapisujace plotno(1014, 40);
  TModulRysunku m = TModulRysunku::Ekranowy();
  TAnalizaDanychArkuszy model;
  model.DlugoscBelki = 2000;
  model.TabObcSkupionych = {{500, 100, false}, {1500, -100, false}};
  model.TabObcRozlozonych = {{500, 100, 200, false}, {1500, -100, 200, false}};
  model.MaxSilaSkupiona = model.MaxSilaRozlozona = 100;
  TWidokModelu widok(m, model, 62, ",");
  widok.RysujModel(plotno, {false, true, true, false, true, false, true});
  ASSERT_LT(m.StanRysunku.WysokoscRobocza, 0);
  const int os = m.StanRysunku.Os;
  const auto linie = Linie(plotno, m.KolorLinii);
  ASSERT_GE(linie.size(), 10u + 14u);
  // Arrow heads start 11 px on the side of the tail: above for +100 N, below for −100 N.
  const std::vector<TLinia> strzalki(linie.end() - 24, linie.end() - 14);
  EXPECT_EQ(strzalki[1].od.y, os - 11);
  EXPECT_EQ(strzalki[6].od.y, os + 11);
  const std::vector<TLinia> klamry(linie.end() - 14, linie.end());
  EXPECT_EQ(klamry[6].od.y, os - 20);
  EXPECT_EQ(klamry[13].od.y, os + 20);
}

}  // namespace
}  // namespace travo
