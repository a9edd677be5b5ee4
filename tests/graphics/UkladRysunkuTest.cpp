// Layout and scales of a drawing: text rows, dimension rows, label bands and the px/mm scales.
#include <gtest/gtest.h>

#include "graphics/ModulRysunku.h"
#include "graphics/PlotnoZapisujace.h"

namespace travo {
namespace {

// Each case runs one font height through InicjujRysunek; from the data, the text height drops to
// an even number, the row is 1.2 text heights rounded and then dropped to even, and the step is
// the row plus 4. For 15 px: text 14, row 16.8 → 17 → 16, step 20.
struct PrzypadekWysokosci {
  double wysokoscOj;  // px of "Oj" in the drawing font
  int tekstu, wiersza, krok;
};

TEST(UkladRysunku, TextRowsFollowTheFontHeight) {
  // Heights are made even; a row is 1.2 text heights rounded half to even, made even.
  const PrzypadekWysokosci przypadki[] = {
      {13, 12, 14, 18}, {16, 16, 18, 22}, {15, 14, 16, 20}, {20, 20, 24, 28}};
  for (const auto& p : przypadki) {
    // A fresh canvas for each case, so only the height of the metric changes between cases.
    TPlotnoZapisujace plotno(1014, 270, {7, p.wysokoscOj});
    TModulRysunku m = TModulRysunku::Ekranowy();
    m.StanRysunku.Obraz = &plotno;
    // The text height, row and step are read from the canvas bound just above, so the binding has
    // to come before InicjujRysunek.
    m.InicjujRysunek(true);
    EXPECT_EQ(m.StanRysunku.WysokoscTekstu, p.tekstu) << p.wysokoscOj;
    EXPECT_EQ(m.StanRysunku.WysokoscWiersza, p.wiersza) << p.wysokoscOj;
    EXPECT_EQ(m.StanRysunku.KrokOpisu, p.krok) << p.wysokoscOj;
  }
}

TEST(UkladRysunku, ScreenImageWithDimensionRows) {
  TPlotnoZapisujace plotno(1014, 270);
  TModulRysunku m = TModulRysunku::Ekranowy();
  m.StanRysunku.Obraz = &plotno;
  m.InicjujRysunek(true);
  const TStanRysunku& s = m.StanRysunku;
  // Every expected number below follows from the 14 px row, so a wrong row stops the test here.
  ASSERT_EQ(s.WysokoscWiersza, 14);
  EXPECT_EQ(s.Szerokosc, 1014);
  EXPECT_EQ(s.Wysokosc, 270);
  // The axis sits at half the height, 270 / 2.
  EXPECT_EQ(s.Os, 135);
  // The usable height loses 4 px and four rows: 270 − 4 − 4 × 14 = 210. The usable width loses a
  // 20 px margin on each side: 1014 − 40 = 974.
  EXPECT_EQ(s.WysokoscRobocza, 210);
  EXPECT_EQ(s.SzerokoscRobocza, 974);
  // The point loads' row is half a row down, 7. The distributed loads' row is one row lower, 14 +
  // 7 = 21.
  EXPECT_EQ(s.WierszSkupionych, 7);
  EXPECT_EQ(s.WierszRozlozonych, 21);
  // Counted from the bottom: the lengths' row is at 270 − 2 − 7 = 261, and the supports' row is
  // one row above it, at 247.
  EXPECT_EQ(s.WierszPodpor, 247);
  EXPECT_EQ(s.WierszDlugosci, 261);
  // The same band rule as without rows, now with H′ = 210: 135 − 105 + 7 = 37, 135 − 52 − 7 = 76,
  // 135 + 52 + 7 = 194, 135 + 105 − 7 = 233. H′/4 = 52.5 is taken down to 52.
  EXPECT_EQ(s.PasmoGorneOd, 37);
  EXPECT_EQ(s.PasmoGorneDo, 76);
  EXPECT_EQ(s.PasmoDolneOd, 194);
  EXPECT_EQ(s.PasmoDolneDo, 233);
}

TEST(UkladRysunku, ScreenImageWithoutDimensionRows) {
  TPlotnoZapisujace plotno(1014, 270);
  TModulRysunku m = TModulRysunku::Ekranowy();
  m.StanRysunku.Obraz = &plotno;
  // Rows of an earlier drawing must not survive.
  m.InicjujRysunek(true);
  // A second initialisation without rows on the same module has to clear all four row positions
  // and give the 56 px back to the usable height.
  m.InicjujRysunek(false);
  const TStanRysunku& s = m.StanRysunku;
  EXPECT_EQ(s.WysokoscRobocza, 266);
  EXPECT_EQ(s.WierszSkupionych, 0);
  EXPECT_EQ(s.WierszRozlozonych, 0);
  EXPECT_EQ(s.WierszPodpor, 0);
  EXPECT_EQ(s.WierszDlugosci, 0);
  // h = 7, H′ = 266: 135 − 133 + 7, 135 − 66 − 7, 135 + 66 + 7, 135 + 133 − 7.
  EXPECT_EQ(s.PasmoGorneOd, 9);
  EXPECT_EQ(s.PasmoGorneDo, 62);
  EXPECT_EQ(s.PasmoDolneOd, 208);
  EXPECT_EQ(s.PasmoDolneDo, 261);
}

TEST(UkladRysunku, InitialisationSetsFontPenAndBrush) {
  TPlotnoZapisujace plotno(400, 200);
  // The font, pen and brush are changed first, so the checks show that InicjujRysunek resets them
  // rather than finding them already at their defaults.
  plotno.Czcionka.Pogrubiona = true;
  plotno.Czcionka.Obrocona = true;
  plotno.Pioro.Styl = TStylPiora::KreskaKropka;
  TModulRysunku m = TModulRysunku::Ekranowy();
  m.StanRysunku.Obraz = &plotno;
  m.InicjujRysunek(false);
  EXPECT_EQ(plotno.Czcionka, TCzcionka{});
  EXPECT_EQ(plotno.Czcionka.Nazwa, "Tahoma");
  EXPECT_EQ(plotno.Czcionka.Rozmiar, 10);
  EXPECT_EQ(plotno.Pioro.Styl, TStylPiora::Ciagly);
  EXPECT_EQ(plotno.Pedzel.Kolor, kolory::Zolty);
}

TEST(UkladRysunku, PrintModuleAlwaysReservesRowsAndUsesThePrinterFont) {
  // A 600 dpi page: the font is 600 div 20 = 30 points.
  TPlotnoZapisujace plotno(4488, 2008);
  TModulRysunku m = TModulRysunku::Drukarki();
  // The print module reports 20 until the printer font is set. The call with 30 replaces it, and
  // the later 0 is ignored, so the canvas ends at 30 pt.
  EXPECT_EQ(m.RozmiarCzcionki(), 20);
  m.UstawRozmiarCzcionkiDrukarki(30);
  m.UstawRozmiarCzcionkiDrukarki(0);  // a printer reporting no resolution changes nothing
  m.StanRysunku.Obraz = &plotno;
  m.InicjujRysunek(false);
  const TStanRysunku& s = m.StanRysunku;
  EXPECT_EQ(plotno.Czcionka.Rozmiar, 30);
  // Recording metric: 13 px at 10 pt, so 39 px at 30 pt → 38; row RoundEven(45.6) = 46.
  EXPECT_EQ(s.WysokoscTekstu, 38);
  EXPECT_EQ(s.WysokoscWiersza, 46);
  // The print margin is 70 px on each side. The height keeps its 4 px and four 46 px rows even
  // though InicjujRysunek was given false.
  EXPECT_EQ(s.SzerokoscRobocza, 4488 - 140);
  EXPECT_EQ(s.WysokoscRobocza, 2008 - 4 - 4 * 46);
  // The lengths' row sits 2 px up from the bottom plus half a row, 46 / 2 = 23.
  EXPECT_EQ(s.WierszDlugosci, 2008 - 2 - 23);
}

TEST(UkladRysunku, ModuleConstantsAndColours) {
  const TModulRysunku ekran = TModulRysunku::Ekranowy();
  EXPECT_EQ(ekran.Margines(), 20);
  EXPECT_EQ(ekran.RozmiarCzcionki(), 10);
  EXPECT_EQ(ekran.KolorTla(), (TKolor{128, 0, 128}));
  EXPECT_EQ(ekran.KolorLinii, kolory::Bialy);
  EXPECT_EQ(ekran.KolorPodpor, kolory::Bialy);
  EXPECT_EQ(ekran.KolorSzyny, (TKolor{0, 255, 255}));
  EXPECT_EQ(ekran.OpcjeRysunku, TOpcjeRysunku{});
  // Scale 1 and step 16 are the screen module's values before any initialisation.
  EXPECT_EQ(ekran.StanRysunku.Skala, 1);
  EXPECT_EQ(ekran.StanRysunku.KrokOpisu, 16);

  const TModulRysunku druk = TModulRysunku::Drukarki();
  EXPECT_EQ(druk.Margines(), 70);
  EXPECT_EQ(druk.KolorTla(), kolory::Bialy);
  EXPECT_EQ(druk.KolorLinii, kolory::Czarny);
  EXPECT_EQ(druk.KolorPodpor, kolory::Czarny);
  EXPECT_EQ(druk.KolorSzyny, (TKolor{192, 192, 192}));
  EXPECT_EQ(druk.OpcjeRysunku, TOpcjeRysunku::Wszystkie());
}

// Glossy and Obsidian give white lines and supports. Every other name, the empty one included,
// gives black. Every skin sets the rail to Akwamaryna.
TEST(UkladRysunku, SkinsSetLineAndSupportColours) {
  const struct {
    const char* karnacja;
    TKolor kolor;
  } przypadki[] = {
      {"Diamond", kolory::Czarny}, {"Glossy", kolory::Bialy},   {"Metropolis UI Blue", kolory::Czarny},
      {"Obsidian", kolory::Bialy}, {"Windows", kolory::Czarny}, {"", kolory::Czarny}};
  for (const auto& p : przypadki) {
    TModulRysunku m = TModulRysunku::Ekranowy();
    m.UstawKoloryKarnacji(p.karnacja);
    EXPECT_EQ(m.KolorLinii, p.kolor) << p.karnacja;
    EXPECT_EQ(m.KolorPodpor, p.kolor) << p.karnacja;
    EXPECT_EQ(m.KolorSzyny, kolory::Akwamaryna);
  }
}

// Binds the screen canvas and reserves the dimension rows. The asserts pin H′ = 210 and W′ = 974,
// and every expected scale below rests on them.
class SkaleRysunku : public ::testing::Test {
 protected:
  void SetUp() override {
    m.StanRysunku.Obraz = &plotno;
    m.InicjujRysunek(true);
    ASSERT_EQ(m.StanRysunku.WysokoscRobocza, 210);
    ASSERT_EQ(m.StanRysunku.SzerokoscRobocza, 974);
  }
  TPlotnoZapisujace plotno{1014, 270};
  TModulRysunku m = TModulRysunku::Ekranowy();
};

TEST_F(SkaleRysunku, WidthOrHeightLimitsTheScale) {
  // The arguments are length, point load, distributed load and profile height. 974/2000 = 0.487 is
  // below 210/62 ≈ 3.39, so the width limits the scale. At 100 mm the width would give 9.74, so
  // the height wins.
  m.UstawSkale(2000, 0, 0, 62);
  EXPECT_DOUBLE_EQ(m.StanRysunku.Skala, 0.487);
  m.UstawSkale(100, 0, 0, 62);
  EXPECT_DOUBLE_EQ(m.StanRysunku.Skala, 210.0 / 62.0);
  EXPECT_NEAR(m.StanRysunku.Skala, 3.387, 0.001);
  // The catalogue's tallest profile is never under 20 mm.
  m.UstawSkale(50, 0, 0, 0);
  // A height of 0 is raised to 20, giving 10.5 px/mm, which is still under the width's 974/50.
  EXPECT_DOUBLE_EQ(m.StanRysunku.Skala, 210.0 / 20.0);
}

TEST_F(SkaleRysunku, PositionsMapToColumnsRoundedHalfToEven) {
  m.UstawSkale(2000, 0, 0, 62);
  // Column = 20 + position × 0.487, rounded half to even. The two .5 cases check that a tie goes
  // to the even neighbour in both directions.
  EXPECT_EQ(m.Kolumna(0), 20);
  EXPECT_EQ(m.Kolumna(500), 20 + 244);   // 243.5 → 244
  EXPECT_EQ(m.Kolumna(1500), 20 + 730);  // 730.5 → 730
  EXPECT_EQ(m.Kolumna(2000), 20 + 974);
}

TEST_F(SkaleRysunku, LoadScales) {
  // The point load is −1000; its size, 1000, is what divides: (105 − 2)/1000/2 ≈ 0.0515.
  m.UstawSkale(2000, -1000, 500, 62);
  // Arrows: (H′/2 − 2)/P halved, from H′ div 4 up.
  EXPECT_DOUBLE_EQ(m.StanRysunku.SkalaSkupionych, (105.0 - 2.0) / 1000.0 / 2.0);
  // The shortest arrow is H′ div 4: 210 / 4 = 52.5, taken down to 52.
  EXPECT_EQ(m.StanRysunku.DlugoscMinSkupionych, 52);
  // Brackets: (H′/4 − 2)/Q.
  EXPECT_DOUBLE_EQ(m.StanRysunku.SkalaRozlozonych, (52.5 - 2.0) / 500.0);

  // With no point load and only 0.0001 of distributed load, both scales come out 0, while the
  // shortest arrow keeps its 52.
  m.UstawSkale(2000, 0, 0.0001, 62);
  EXPECT_EQ(m.StanRysunku.SkalaSkupionych, 0);
  EXPECT_EQ(m.StanRysunku.SkalaRozlozonych, 0);
  EXPECT_EQ(m.StanRysunku.DlugoscMinSkupionych, 52);
}

// Every call runs with no canvas bound. The width staying 0 shows that InicjujRysunek takes its
// sizes only from a canvas.
TEST(UkladRysunku, WithoutACanvasNothingBreaks) {
  TModulRysunku m = TModulRysunku::Ekranowy();
  m.InicjujRysunek(true);
  m.WypelnijTlo();
  m.UstawSkale(0, 0, 0, 0);
  m.OpisPod(10, 10, "x");
  m.LiniaWymiarowa("12", 5, 0, 100);
  EXPECT_EQ(m.StanRysunku.Szerokosc, 0);
}

}  // namespace
}  // namespace travo
