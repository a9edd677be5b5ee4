// Text boxes, turned texts, the dimension line and the shape primitives of a drawing module.
#include <gtest/gtest.h>

#include "graphics/ModulRysunku.h"
#include "tests/graphics/Zapisy.h"

namespace travo {
namespace {

constexpr TKolor kCzarny = kolory::Czarny;

// A 1014 × 270 screen picture whose font measures 10 px per character, so a
// four-letter text padded with two blanks is 60 px wide, and 13 px per cell.
class OpisyRysunku : public ::testing::Test {
 protected:
  void SetUp() override {
    m.StanRysunku.Obraz = &plotno;
    m.UstawKoloryKarnacji("Diamond");
    m.InicjujRysunek(true);
    ASSERT_EQ(m.StanRysunku.WysokoscTekstu, 12);
  }

  // The frame of a box whose text starts at (lewa, gora) and is w px wide.
  static std::vector<TLinia> Ramka(int lewa, int gora, int w) {
    const int x1 = lewa - 1, x2 = lewa + w, y2 = gora + 12;
    return {{{x1, gora}, {x2, gora}, kCzarny, 1},
            {{x1, y2}, {x2, y2}, kCzarny, 1},
            {{x1, gora}, {x1, y2}, kCzarny, 1},
            {{x2, gora}, {x2, y2 + 1}, kCzarny, 1}};
  }

  TPunkt PolozenieTekstu() const { return plotno.Zapisy(TRodzajZapisu::Tekst).at(0).Punkty.at(0); }

  static constexpr int S = 1014;
  TPlotnoZapisujace plotno{S, 270, {10, 13}};
  TModulRysunku m = TModulRysunku::Ekranowy();
};

TEST_F(OpisyRysunku, OpisPodHangsBelowAndStaysInsideTheRightEdge) {
  m.OpisPod(S - 5, 100, "ABCD");
  ASSERT_EQ(Teksty(plotno), std::vector<std::string>{" ABCD "});
  EXPECT_EQ(PolozenieTekstu(), (TPunkt{S - 69, 100}));
  // The frame's right edge is 9 px inside the image.
  EXPECT_EQ(Linie(plotno), Ramka(S - 69, 100, 60));
}

TEST_F(OpisyRysunku, OpisPodClampsOnlyPastTheLimit) {
  const struct {
    int x, lewa;
  } przypadki[] = {{100, 100}, {S - 69, S - 69}, {S - 68, S - 69}, {S + 50, S - 69}};
  for (const auto& p : przypadki) {
    plotno.Wyczysc();
    m.OpisPod(p.x, 50, "ABCD");
    EXPECT_EQ(PolozenieTekstu(), (TPunkt{p.lewa, 50})) << p.x;
  }
}

TEST_F(OpisyRysunku, OpisNadStandsAboveThePoint) {
  m.OpisNad(100, 50, "ABCD");
  // The cell is 13 px high: top = 50 − (13 + 4).
  EXPECT_EQ(PolozenieTekstu(), (TPunkt{100, 33}));
  EXPECT_EQ(Linie(plotno), Ramka(100, 33, 60));
  plotno.Wyczysc();
  m.OpisNad(S, 50, "ABCD");
  EXPECT_EQ(PolozenieTekstu(), (TPunkt{S - 69, 33}));
}

TEST_F(OpisyRysunku, OpisLewyEndsAtTheColumnButNotBeforeColumnThree) {
  m.OpisLewy(100, 50, "ABCD");
  EXPECT_EQ(PolozenieTekstu(), (TPunkt{41, 44}));
  EXPECT_EQ(Linie(plotno), Ramka(41, 44, 60));
  plotno.Wyczysc();
  m.OpisLewy(20, 50, "ABCD");
  EXPECT_EQ(PolozenieTekstu(), (TPunkt{3, 44}));
}

TEST_F(OpisyRysunku, OpisSrodkowyIsCentredAndNeverClamped) {
  m.OpisSrodkowy(500, 135, "ABCD");
  EXPECT_EQ(PolozenieTekstu(), (TPunkt{500 - 29, 129}));
  plotno.Wyczysc();
  m.OpisSrodkowy(0, 3, "ABCD");
  EXPECT_EQ(PolozenieTekstu(), (TPunkt{-29, -3}));
}

TEST_F(OpisyRysunku, TextsAreTrimmedPaddedAndDrawnBlackOnYellow) {
  m.OpisPod(100, 50, " \t ABCD\r\n ");
  const TZapis z = plotno.Zapisy(TRodzajZapisu::Tekst).at(0);
  EXPECT_EQ(z.Tekst, " ABCD ");
  EXPECT_EQ(z.Pedzel.Kolor, kolory::Zolty);
  EXPECT_EQ(z.Czcionka.Kolor, kCzarny);
  EXPECT_FALSE(z.Czcionka.Obrocona);
  EXPECT_EQ(TekstOpisu("zażółć"), " zażółć ");
  EXPECT_EQ(TekstOpisu(""), "  ");
}

TEST_F(OpisyRysunku, TurnedTextsReadUpwardsBesideTheColumn) {
  // " AB " is 40 px wide; the text ends 37 px below the axis at 135.
  m.OpisPionowyLewy(300, "AB");
  m.OpisPionowyPrawy(300, "AB");
  const auto teksty = plotno.Zapisy(TRodzajZapisu::Tekst);
  ASSERT_EQ(teksty.size(), 2u);
  EXPECT_EQ(teksty[0].Punkty[0], (TPunkt{300 - 12 - 2, 135 + 40 + 37}));
  EXPECT_EQ(teksty[1].Punkty[0], (TPunkt{302, 135 + 40 + 37}));
  for (const TZapis& z : teksty) {
    EXPECT_TRUE(z.Czcionka.Obrocona);
    EXPECT_EQ(z.Pioro.Szerokosc, 1);
    EXPECT_EQ(z.Pedzel.Kolor, kolory::Zolty);
  }
  EXPECT_TRUE(Linie(plotno).empty());
  EXPECT_FALSE(plotno.Czcionka.Obrocona);
}

TEST(OpisyRysunkuWydruku, TurnedTextsEndFurtherBelowInPrint) {
  TPlotnoZapisujace plotno(1014, 270, {10, 13});
  TModulRysunku m = TModulRysunku::Drukarki();
  m.StanRysunku.Obraz = &plotno;
  m.InicjujRysunek(true);
  // 20 points: " AB " is 80 px wide and the text 26 px high.
  ASSERT_EQ(m.StanRysunku.WysokoscTekstu, 26);
  m.OpisPionowyLewy(300, "AB");
  EXPECT_EQ(plotno.Zapisy(TRodzajZapisu::Tekst).at(0).Punkty[0], (TPunkt{300 - 26 - 2, 135 + 80 + 87}));
}

TEST_F(OpisyRysunku, DimensionLineNeedsRoomForItsText) {
  // One px per character: 35 and 36 characters pad to 37 and 38 px. A 40 px
  // segment leaves 36 px, just enough for the 37 px text.
  plotno.UstawMetryke({1, 13});
  const struct {
    int znaki;
    int x1, x2;
    bool rysowana;
  } przypadki[] = {{35, 100, 140, true}, {36, 100, 140, false}, {35, 140, 100, true}, {36, 140, 100, false}};
  for (const auto& p : przypadki) {
    plotno.Wyczysc();
    m.LiniaWymiarowa(std::string(p.znaki, '8'), 50, p.x1, p.x2);
    EXPECT_EQ(plotno.Zapisy().empty(), !p.rysowana) << p.znaki << " " << p.x1;
  }
}

TEST_F(OpisyRysunku, DimensionLineGeometry) {
  m.LiniaWymiarowa("1", 200, 100, 180);
  // d = 6, e = 3: the line overshoots by 3, ticks reach 5 px either side, dots of radius 1.
  const std::vector<TLinia> linie = Linie(plotno);
  ASSERT_EQ(linie.size(), 3u + 4u);
  EXPECT_EQ(linie[0], (TLinia{{97, 200}, {183, 200}, kCzarny, 1}));
  EXPECT_EQ(linie[1], (TLinia{{100, 195}, {100, 205}, kCzarny, 1}));
  EXPECT_EQ(linie[2], (TLinia{{180, 195}, {180, 205}, kCzarny, 1}));
  const auto kropki = plotno.Zapisy(TRodzajZapisu::Elipsa);
  ASSERT_EQ(kropki.size(), 2u);
  EXPECT_EQ(kropki[0].Punkty, (std::vector<TPunkt>{{99, 199}, {102, 202}}));
  EXPECT_EQ(kropki[1].Punkty, (std::vector<TPunkt>{{179, 199}, {182, 202}}));
  EXPECT_EQ(kropki[0].Pedzel.Kolor, kolory::Zolty);
  EXPECT_EQ(kropki[0].Pioro.Kolor, kCzarny);
  // The text " 1 " (30 px) centred on column 140.
  EXPECT_EQ(PolozenieTekstu(), (TPunkt{140 - 14, 194}));
}

TEST_F(OpisyRysunku, DimensionLinesUseTheLineColour) {
  m.UstawKoloryKarnacji("Obsidian");
  m.LiniaWymiarowa("1", 200, 100, 180);
  EXPECT_EQ(Linie(plotno, kolory::Bialy).size(), 3u);
  // The text frame stays black.
  EXPECT_EQ(Linie(plotno, kCzarny).size(), 4u);
}

TEST_F(OpisyRysunku, ShapesRestoreTheBrushAndPen) {
  m.Linia(0, 0, 5, 5, kolory::Czerwony, 3);
  m.Prostokat(10, 20, 30, 40, kolory::Akwamaryna);
  m.Trojkat({1, 2}, {3, 4}, {5, 6}, kolory::Niebieski);
  EXPECT_EQ(plotno.Pedzel.Kolor, kolory::Zolty);
  EXPECT_EQ(plotno.Pioro.Kolor, kolory::Czerwony);
  EXPECT_EQ(plotno.Pioro.Szerokosc, 3);

  const TZapis prostokat = plotno.Zapisy(TRodzajZapisu::Prostokat).at(0);
  EXPECT_EQ(prostokat.Punkty, (std::vector<TPunkt>{{10, 20}, {30, 40}}));
  EXPECT_EQ(prostokat.Pedzel.Kolor, kolory::Akwamaryna);
  EXPECT_EQ(prostokat.Pioro.Kolor, kCzarny);
  EXPECT_EQ(prostokat.Pioro.Szerokosc, 1);

  const TZapis trojkat = plotno.Zapisy(TRodzajZapisu::Wielokat).at(0);
  EXPECT_EQ(trojkat.Punkty, (std::vector<TPunkt>{{1, 2}, {3, 4}, {5, 6}}));
  EXPECT_EQ(trojkat.Pedzel.Kolor, kolory::Niebieski);
  EXPECT_EQ(trojkat.Pioro.Kolor, m.KolorPodpor);
  EXPECT_EQ(trojkat.Pioro.Szerokosc, 1);
}

TEST_F(OpisyRysunku, BackgroundFillsTheWholeImageAndKeepsTheBrush) {
  m.WypelnijTlo();
  const TZapis z = plotno.Zapisy().at(0);
  EXPECT_EQ(z.Rodzaj, TRodzajZapisu::WypelnienieProstokata);
  EXPECT_EQ(z.Punkty, (std::vector<TPunkt>{{0, 0}, {S, 270}}));
  EXPECT_EQ(z.Pedzel.Kolor, (TKolor{128, 0, 128}));
  EXPECT_EQ(plotno.Pedzel.Kolor, kolory::Zolty);
}

TEST_F(OpisyRysunku, DotBoundingBox) {
  m.Kropka(50, 60, 3, kolory::Czerwony);
  const TZapis z = plotno.Zapisy().at(0);
  EXPECT_EQ(z.Rodzaj, TRodzajZapisu::Elipsa);
  EXPECT_EQ(z.Punkty, (std::vector<TPunkt>{{47, 57}, {54, 64}}));
  EXPECT_EQ(z.Pioro.Kolor, kolory::Czerwony);
}

}  // namespace
}  // namespace travo
