// The model view: length check, rail, dimension chains, axes symbol, supports and the print variant.
#include <gtest/gtest.h>

#include "graphics/WidokModelu.h"
#include "tests/graphics/Zapisy.h"

namespace travo {
namespace {

// Short names for the two colours that most of the line checks filter by.
constexpr TKolor kBialy = kolory::Bialy;
constexpr TKolor kCzarny = kolory::Czarny;

// A 1014 × 270 screen picture of a 2000 mm beam with a 41 mm rail; the
// catalogue's tallest profile is 62 mm, so the scale is 974/2000 = 0.487 px/mm.
// The dark skin makes loads, dimensions and supports white, telling them apart
// from the black text frames and rail outline.
class WidokModelu : public ::testing::Test {
 protected:
  // The skin is set before any drawing because it decides KolorLinii and KolorPodpor, which the
  // white-line checks below depend on.
  void SetUp() override {
    m.UstawKoloryKarnacji("Obsidian");
    model.DlugoscBelki = 2000;
    model.WysokoscSzyny = 41;
  }
  // Seven check boxes, all on by default. From the tests, index 0 hides the rail, index 1 the
  // supports and index 6 the dimension lines. Each call builds a new view over the same module and
  // model and draws onto the fixture's canvas.
  void Rysuj(std::vector<bool> zaznaczone = std::vector<bool>(7, true), TTekstyRysunku teksty = {}) {
    TWidokModelu widok(m, model, 62, ",", std::move(teksty));
    widok.RysujModel(plotno, zaznaczone);
  }
  // Texts whose box is centred on a dimension row (the row minus half the text height).
  std::vector<std::string> TekstyWiersza(int wiersz) const {
    std::vector<std::string> w;
    // Texts are 12 px high here, so a text centred on row r has its top at r − 6.
    for (const TZapis& z : plotno.Zapisy(TRodzajZapisu::Tekst))
      if (z.Punkty[0].y == wiersz - 6) w.push_back(z.Tekst);
    return w;
  }

  TPlotnoZapisujace plotno{1014, 270};
  TModulRysunku m = TModulRysunku::Ekranowy();
  TAnalizaDanychArkuszy model;
};

TEST_F(WidokModelu, LengthOutsideTheLimitsShowsOnlyTheMessage) {
  const struct {
    double L;
    const char* komunikat;
  } przypadki[] = {{99, "Długość belki jest mniejsza od 100mm!"},
                   {0, "Długość belki jest mniejsza od 100mm!"},
                   {16001, "Długość belki jest większa od 16m!"},
                   {999999, "Długość belki jest większa od 16m!"}};
  model.TabPodpor = {{0, true}};
  for (const auto& p : przypadki) {
    // The canvas keeps its records between draws, so each case clears it first.
    plotno.Wyczysc();
    model.DlugoscBelki = p.L;
    Rysuj();
    // Messages are drawn with a space at each end.
    const std::string tekst = std::string(" ") + p.komunikat + " ";
    ASSERT_EQ(Teksty(plotno), std::vector<std::string>{tekst}) << p.L;
    // Background, the text and its frame: nothing else.
    EXPECT_EQ(plotno.Zapisy().size(), 1u + 1u + 4u);
    // Centred on column 507, half of 1014, and on the axis 135: the left edge is 507 − (w − 1)/2
    // and the top is 6 px above the axis.
    const int w = 7 * LiczbaZnakow(tekst);
    EXPECT_EQ(plotno.Zapisy(TRodzajZapisu::Tekst)[0].Punkty[0], (TPunkt{507 - (w - 1) / 2, 135 - 6}));
  }
}

TEST_F(WidokModelu, LengthLimitsAreInclusive) {
  // At exactly 100 mm and 16000 mm the beam is drawn: only the rail's rectangle appears, and no
  // length message.
  for (double L : {100.0, 16000.0}) {
    plotno.Wyczysc();
    model.DlugoscBelki = L;
    Rysuj();
    EXPECT_EQ(plotno.Zapisy(TRodzajZapisu::Prostokat).size(), 1u) << L;
    for (const std::string& t : Teksty(plotno)) EXPECT_EQ(t.find("Długość"), std::string::npos) << L;
  }
}

TEST_F(WidokModelu, LengthMessageTakesTheTranslatedText) {
  model.DlugoscBelki = 99;
  // The first translated text is used for too short, the second for too long.
  Rysuj(std::vector<bool>(7, true), {"Beam shorter than 100mm!", "Beam longer than 16m!"});
  EXPECT_EQ(Teksty(plotno), std::vector<std::string>{" Beam shorter than 100mm! "});
}

TEST_F(WidokModelu, SupportChainLeavesOutZeroSegments) {
  // Supports at both ends give segments of 0, 2000 and 0 mm. Only the 2000 appears on the
  // supports' row 247, and the total stands on row 261.
  model.TabPodpor = {{0, true}, {2000, false}};
  Rysuj();
  EXPECT_EQ(TekstyWiersza(247), std::vector<std::string>{" 2000 "});
  EXPECT_EQ(TekstyWiersza(261), std::vector<std::string>{" 2000mm "});
  // Chain lines run from column 20 to column 994 and overhang each end by 3 px.
  EXPECT_TRUE(Zawiera(Linie(plotno, kBialy), {{20 - 3, 247}, {994 + 3, 247}, kBialy, 1}));
  EXPECT_TRUE(Zawiera(Linie(plotno, kBialy), {{20 - 3, 261}, {994 + 3, 261}, kBialy, 1}));
}

TEST_F(WidokModelu, PointLoadChain) {
  // Loads at 500 and 1500 split the beam into 500, 1000 and 500.
  model.TabObcSkupionych = {{500, 1000, false}, {1500, 1000, true}};
  model.MaxSilaSkupiona = 1000;
  Rysuj();
  EXPECT_EQ(TekstyWiersza(7), (std::vector<std::string>{" 500 ", " 1000 ", " 500 "}));
  // 500 mm → column 20 + 244, 1500 mm → 20 + 730.
  const auto linie = Linie(plotno, kBialy);
  // Each segment line overhangs its two columns by 3: 20 − 3 = 17 to 264 + 3 = 267, then 261 to
  // 753, then 747 to 997.
  EXPECT_TRUE(Zawiera(linie, {{17, 7}, {267, 7}, kBialy, 1}));
  EXPECT_TRUE(Zawiera(linie, {{261, 7}, {753, 7}, kBialy, 1}));
  EXPECT_TRUE(Zawiera(linie, {{747, 7}, {997, 7}, kBialy, 1}));
}

TEST_F(WidokModelu, DistributedLoadChainUsesTheStarts) {
  // A distributed load adds only its start, 400, as a chain point, so the chain reads 400 and then
  // 2000 − 400 = 1600.
  model.TabObcRozlozonych = {{400, 100, 200, false}};
  model.MaxSilaRozlozona = 100;
  Rysuj();
  EXPECT_EQ(TekstyWiersza(21), (std::vector<std::string>{" 400 ", " 1600 "}));
}

TEST_F(WidokModelu, ChainsFollowTheShownElements) {
  model.TabPodpor = {{0, true}, {1000, false}};
  model.TabObcSkupionych = {{500, 100, false}};
  model.TabObcRozlozonych = {{600, 100, 200, false}};
  model.MaxSilaSkupiona = model.MaxSilaRozlozona = 100;
  // Supports and point loads are switched off, so their rows 247 and 7 stay empty, while the
  // distributed loads and the total keep their rows.
  Rysuj({true, false, false, true, true, true, true});
  EXPECT_TRUE(TekstyWiersza(7).empty());
  EXPECT_TRUE(TekstyWiersza(247).empty());
  EXPECT_EQ(TekstyWiersza(21), (std::vector<std::string>{" 600 ", " 1400 "}));
  EXPECT_EQ(TekstyWiersza(261), std::vector<std::string>{" 2000mm "});

  // Without "Linie wymiarowe" no chain at all and the usable height grows by four rows.
  plotno.Wyczysc();
  // Only the last box, the dimension lines, is off, so the module is initialised without rows: H′
  // = 270 − 4.
  Rysuj({true, true, true, true, true, true, false});
  EXPECT_EQ(m.StanRysunku.WysokoscRobocza, 266);
  EXPECT_EQ(m.StanRysunku.WierszDlugosci, 0);
  for (const std::string& t : Teksty(plotno)) EXPECT_NE(t, " 2000mm ");
}

TEST_F(WidokModelu, TotalLengthInGeneralForm) {
  // The total is written from the beam length as given, followed by mm.
  model.DlugoscBelki = 1234;
  Rysuj();
  EXPECT_EQ(TekstyWiersza(261), std::vector<std::string>{" 1234mm "});
}

TEST_F(WidokModelu, RailAtTrueScaleWithDashDotCentreLine) {
  Rysuj();
  // Half height RoundEven(0.487 × 41 / 2) = 10.
  const TZapis szyna = plotno.Zapisy(TRodzajZapisu::Prostokat).at(0);
  // The rectangle runs from the margin at 20 to 994, 10 px above and below the axis at 135.
  EXPECT_EQ(szyna.Punkty, (std::vector<TPunkt>{{20, 125}, {994, 145}}));
  EXPECT_EQ(szyna.Pedzel.Kolor, kolory::Akwamaryna);
  EXPECT_EQ(szyna.Pioro.Kolor, kCzarny);
  const TZapis os = plotno.Zapisy(TRodzajZapisu::Odcinek).at(0);
  EXPECT_EQ(os.Punkty, (std::vector<TPunkt>{{20, 135}, {994, 135}}));
  // The centre line is drawn dash-dot in black over the rail, with the brush still Akwamaryna.
  EXPECT_EQ(os.Pioro, (TPioro{kCzarny, 1, TStylPiora::KreskaKropka}));
  EXPECT_EQ(os.Pedzel.Kolor, kolory::Akwamaryna);
  // Everything after the rail is solid again and texts are on yellow.
  const auto zapisy = plotno.Zapisy(TRodzajZapisu::Odcinek);
  // Record 0 is the centre line, so the pen style has to be set back to solid for everything drawn
  // after it.
  for (size_t i = 1; i < zapisy.size(); ++i) EXPECT_EQ(zapisy[i].Pioro.Styl, TStylPiora::Ciagly);
  for (const TZapis& t : plotno.Zapisy(TRodzajZapisu::Tekst)) EXPECT_EQ(t.Pedzel.Kolor, kolory::Zolty);
}

TEST_F(WidokModelu, HiddenRailIsAThickBeamLine) {
  Rysuj({false, true, true, true, true, true, true});
  // With the rail off, no rectangle is drawn; a 5 px white line along the axis stands for the
  // beam.
  EXPECT_TRUE(plotno.Zapisy(TRodzajZapisu::Prostokat).empty());
  EXPECT_EQ(Linie(plotno).at(0), (TLinia{{20, 135}, {994, 135}, kBialy, 5}));
}

TEST_F(WidokModelu, RailOfNoHeightLeavesTheCentreLine) {
  model.WysokoscSzyny = 0;
  Rysuj();
  // A height of 0 leaves a flat rectangle on the axis, still followed by the dash-dot centre line.
  EXPECT_EQ(plotno.Zapisy(TRodzajZapisu::Prostokat).at(0).Punkty,
            (std::vector<TPunkt>{{20, 135}, {994, 135}}));
  EXPECT_EQ(plotno.Zapisy(TRodzajZapisu::Odcinek).at(0).Pioro.Styl, TStylPiora::KreskaKropka);
}

TEST_F(WidokModelu, AxesSymbol) {
  Rysuj();
  const TKolor n = kolory::Niebieski;
  // The X arrow runs from 10 to 60 along the axis, with a 10 px head whose lines end at ±2 and
  // then ±1. The Y arrow runs down column 20 from 125 to 175, with its head from 165.
  const std::vector<TLinia> oczekiwane = {{{10, 135}, {60, 135}, n, 1}, {{50, 133}, {60, 135}, n, 1},
                                          {{50, 137}, {60, 135}, n, 1}, {{50, 134}, {60, 135}, n, 1},
                                          {{50, 136}, {60, 135}, n, 1}, {{20, 125}, {20, 175}, n, 1},
                                          {{18, 165}, {20, 175}, n, 1}, {{22, 165}, {20, 175}, n, 1},
                                          {{19, 165}, {20, 175}, n, 1}, {{21, 165}, {20, 175}, n, 1}};
  EXPECT_EQ(Linie(plotno, n), oczekiwane);
}

TEST_F(WidokModelu, SupportSymbols) {
  // Position 0 is a hinge (false) and 1000 mm is fixed (true), at column 20 + 487 = 507.
  model.TabPodpor = {{0, false}, {1000, true}};
  Rysuj();
  const TZapis przegub = plotno.Zapisy(TRodzajZapisu::Wielokat).at(0);
  // Hinge triangle: apex 2 px below the axis, base 20 px lower and 20 px wide, filled blue with a
  // white outline.
  EXPECT_EQ(przegub.Punkty, (std::vector<TPunkt>{{20, 137}, {10, 157}, {30, 157}}));
  EXPECT_EQ(przegub.Pedzel.Kolor, kolory::Niebieski);
  EXPECT_EQ(przegub.Pioro.Kolor, kBialy);

  // Fixed support at column 507: a post of three lines on a plate of four.
  const auto linie = Linie(plotno, kBialy);
  for (int x : {506, 507, 508}) EXPECT_TRUE(Zawiera(linie, {{x, 133}, {x, 155}, kBialy, 1})) << x;
  // The plate has four rows, 154 to 157, reaching 10 px to either side; its top row meets the
  // post's foot at 155.
  for (int y : {154, 155, 156, 157}) EXPECT_TRUE(Zawiera(linie, {{497, y}, {517, y}, kBialy, 1})) << y;
}

TEST_F(WidokModelu, HiddenSupportsStillShowLimeTicks) {
  model.TabPodpor = {{0, false}, {1000, true}};
  // With index 1 off there are no triangles and no supports' chain, but a lime tick runs 5 px
  // above and below the axis at each support's column.
  Rysuj({true, false, true, true, true, true, true});
  EXPECT_EQ(Linie(plotno, kolory::Limonkowy),
            (std::vector<TLinia>{{{20, 130}, {20, 140}, kolory::Limonkowy, 1},
                                 {{507, 130}, {507, 140}, kolory::Limonkowy, 1}}));
  EXPECT_TRUE(plotno.Zapisy(TRodzajZapisu::Wielokat).empty());
  EXPECT_TRUE(TekstyWiersza(247).empty());
}

TEST_F(WidokModelu, DriverLeavesNoCanvasBound) {
  Rysuj();
  // RysujModel leaves the module without a canvas once drawing ends.
  EXPECT_EQ(m.StanRysunku.Obraz, nullptr);
  // The layout of the drawing stays for a later length message.
  EXPECT_EQ(m.StanRysunku.Os, 135);
}

TEST_F(WidokModelu, ShortCheckListLeavesTheRestUnchecked) {
  model.TabObcSkupionych = {{500, 100, false}};
  model.MaxSilaSkupiona = 100;
  // A list of one: every option past the first is off, so the point load is neither drawn nor
  // labelled, and no text appears at all.
  Rysuj({true});
  EXPECT_EQ(m.OpcjeRysunku.PokazSzyne, true);
  EXPECT_EQ(m.OpcjeRysunku.PokazSkupione, false);
  EXPECT_TRUE(Teksty(plotno).empty());
}

// The print module on a 300 dpi model image (15-point font), drawn by the
// painters one by one as the printed report does.
TEST(WidokModeluWydruku, LargerSymbolsBlackLinesAndEverythingShown) {
  // Unlike the fixture's Rysuj, the canvas is bound by hand here, and initialisation, background
  // and scale are run before the painters.
  TPlotnoZapisujace plotno(2244, 1004);
  TModulRysunku m = TModulRysunku::Drukarki();
  m.UstawRozmiarCzcionkiDrukarki(15);
  m.StanRysunku.Obraz = &plotno;
  TAnalizaDanychArkuszy model;
  model.DlugoscBelki = 2000;
  model.WysokoscSzyny = 41;
  model.TabPodpor = {{0, false}, {1000, true}};
  model.TabObcSkupionych = {{500, 100, true}};
  model.MaxSilaSkupiona = 100;
  TWidokModelu widok(m, model, 62, ",");
  // Given false, yet the print module reserves the dimension rows anyway, so the chains checked at
  // the end appear.
  m.InicjujRysunek(false);
  m.WypelnijTlo();
  widok.UstawSkale();
  widok.RysujSzyne();
  widok.RysujWymiary();
  widok.RysujUklad();
  widok.RysujPodpory();
  widok.RysujSkupione();

  const TStanRysunku& s = m.StanRysunku;
  // The axis sits at half of 1004.
  ASSERT_EQ(s.Os, 502);
  // W′ = 2104 limits: 1.052 px/mm from the margin of 70.
  EXPECT_DOUBLE_EQ(s.Skala, 2104.0 / 2000.0);
  // The first record is the background, which is white on print.
  EXPECT_EQ(plotno.Zapisy().at(0).Pedzel.Kolor, kBialy);
  EXPECT_EQ(plotno.Zapisy(TRodzajZapisu::Prostokat).at(0).Pedzel.Kolor, kolory::Srebrny);
  // The rail ends at the margin plus W′ = 2244 − 140.
  EXPECT_EQ(plotno.Zapisy(TRodzajZapisu::Prostokat).at(0).Punkty.at(1).x, 70 + 2104);

  const int os = s.Os;
  const TZapis przegub = plotno.Zapisy(TRodzajZapisu::Wielokat).at(0);
  // The hinge is 3.5 times the screen's: apex 2 px below the axis, base 70 px lower and 70 px
  // wide.
  EXPECT_EQ(przegub.Punkty, (std::vector<TPunkt>{{70, os + 2}, {35, os + 72}, {105, os + 72}}));
  EXPECT_EQ(przegub.Pioro.Kolor, kCzarny);
  const auto czarne = Linie(plotno, kCzarny);
  // The fixed support is at 1000 mm: 1000 × 1.052 = 1052 past the margin.
  const int x = 70 + 1052;
  // Lines 0.2 mm wide: 5 dots at 600 dpi.
  for (int dx : {-1, 0, 1}) EXPECT_TRUE(Zawiera(czarne, {{x + dx, os - 2}, {x + dx, os + 70}, kCzarny, 5}));
  // Plate rows run from os + 69 to os + 72, 35 px to either side, 5 px wide like the post.
  for (int y = os + 69; y <= os + 72; ++y)
    EXPECT_TRUE(Zawiera(czarne, {{x - 35, y}, {x + 35, y}, kCzarny, 5}));

  const TKolor n = kolory::Niebieski;
  const auto osie = Linie(plotno, n);
  // Ten lines, as on screen: a shaft and four head lines for each axis.
  ASSERT_EQ(osie.size(), 10u);
  // Heads as long as the reaction arrows' (1.36 mm: 32 dots), ±0.27 mm wide.
  EXPECT_EQ(osie[0], (TLinia{{35, os}, {210, os}, n, 5}));
  // The head is 32 px long, running from the tip at 210 back to 178, and 6 px to the side.
  EXPECT_EQ(osie[1], (TLinia{{178, os - 6}, {210, os}, n, 5}));
  // The Y axis stands at column 70, from 35 px above to 140 px below the axis, with its head from
  // os + 108.
  EXPECT_EQ(osie[5], (TLinia{{70, os - 35}, {70, os + 140}, n, 5}));
  EXPECT_EQ(osie[6], (TLinia{{64, os + 108}, {70, os + 140}, n, 5}));

  // Every chain and every label, whatever the options of the screen.
  const auto teksty = Teksty(plotno);
  // The supports', point loads' and total chains and a load label all appear, though no check list
  // was given.
  for (const char* t : {" 500 ", " 1500 ", " 1000 ", " 2000mm ", " '100 "})
    EXPECT_NE(std::find(teksty.begin(), teksty.end(), t), teksty.end()) << t;
}

}  // namespace
}  // namespace travo
