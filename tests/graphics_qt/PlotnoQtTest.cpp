// The Qt canvas: exact pixels of lines and boxes, opaque and turned text, and the drawing font.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <random>

#include "graphics/qt/CzcionkiQt.h"
#include "graphics/qt/PioroQt.h"
#include "graphics/qt/PlotnoQt.h"
#include "tests/graphics_qt/AplikacjaQt.h"

namespace travo {
namespace {

const QRgb kBialy = qRgb(255, 255, 255);
const QRgb kCzarny = qRgb(0, 0, 0);
const QRgb kZolty = qRgb(255, 255, 0);

class PlotnoQt : public ::testing::Test {
 protected:
  void SetUp() override {
    AplikacjaQt();
    obraz.fill(Qt::white);
  }
  // Pixels of one row (or column) as a string: '#' black, '.' white, 'o' other.
  std::string Wiersz(int y, int od, int do_) const {
    std::string s;
    for (int x = od; x <= do_; ++x) s += Znak(obraz.pixel(x, y));
    return s;
  }
  std::string Kolumna(int x, int od, int do_) const {
    std::string s;
    for (int y = od; y <= do_; ++y) s += Znak(obraz.pixel(x, y));
    return s;
  }
  static char Znak(QRgb c) { return c == kCzarny ? '#' : c == kBialy ? '.' : 'o'; }

  QImage obraz{200, 100, QImage::Format_RGB32};
};

TEST_F(PlotnoQt, ThinLinesLeaveOutTheirEndPixel) {
  {
    TPlotnoQt p(obraz);
    p.PrzesunDo(2, 5);
    p.LiniaDo(10, 5);
    p.PrzesunDo(20, 2);
    p.LiniaDo(20, 9);
    EXPECT_EQ(p.PunktBiezacy(), (TPunkt{20, 9}));
  }
  EXPECT_EQ(Wiersz(5, 0, 12), "..########...");
  EXPECT_EQ(Wiersz(4, 0, 12), ".............");
  EXPECT_EQ(Wiersz(6, 0, 12), ".............");
  EXPECT_EQ(Kolumna(20, 0, 11), "..#######...");
}

TEST_F(PlotnoQt, PenColourAndWidth) {
  {
    TPlotnoQt p(obraz);
    p.Pioro = {{255, 0, 0}, 3, TStylPiora::Ciagly};
    p.PrzesunDo(30, 50);
    p.LiniaDo(80, 50);
  }
  EXPECT_EQ(obraz.pixel(50, 50), qRgb(255, 0, 0));
  EXPECT_EQ(obraz.pixel(50, 49), qRgb(255, 0, 0));
  EXPECT_EQ(obraz.pixel(50, 51), qRgb(255, 0, 0));
  EXPECT_EQ(obraz.pixel(50, 53), kBialy);
}

// The canvas draws a run of lines along one row or column as one line; a
// diagram's paths (steps within a column, flat stretches, reversals, slopes,
// lines of no length) must come out exactly as one painter line per segment.
TEST_F(PlotnoQt, RunsAlongARowOrColumnGiveThePixelsOfTheirLines) {
  std::mt19937 los(7);
  const auto liczba = [&](int od, int doo) { return std::uniform_int_distribution<int>(od, doo)(los); };
  for (int proba = 0; proba < 60; ++proba) {
    const TPioro pioro{{static_cast<std::uint8_t>(liczba(0, 200)), 0, 0}, liczba(1, 3),
                       proba % 10 == 9 ? TStylPiora::KreskaKropka : TStylPiora::Ciagly};
    std::vector<TPunkt> droga{{liczba(0, 199), liczba(0, 99)}};
    for (int i = 0; i < 300; ++i) {
      TPunkt p = droga.back();
      switch (liczba(0, 4)) {
        case 0: p.y = liczba(0, 99); break;                        // a step within the column
        case 1: p.x = std::min(199, p.x + liczba(0, 3)); break;     // a flat stretch
        case 2: p.x = std::max(0, p.x - liczba(0, 3)); break;       // back along the row
        case 3: p = {liczba(0, 199), liczba(0, 99)}; break;         // a slope
        default: break;                                             // no length
      }
      droga.push_back(p);
    }
    QImage wzor(200, 100, QImage::Format_RGB32);
    wzor.fill(Qt::white);
    {
      QPainter q(&wzor);
      q.setRenderHint(QPainter::Antialiasing, false);
      q.setPen(PioroQt(pioro));
      q.setBackground(Qt::white);
      q.setBackgroundMode(pioro.Styl == TStylPiora::KreskaKropka ? Qt::OpaqueMode : Qt::TransparentMode);
      for (std::size_t i = 1; i < droga.size(); ++i)
        if (!(droga[i - 1] == droga[i])) q.drawLine(droga[i - 1].x, droga[i - 1].y, droga[i].x, droga[i].y);
    }
    obraz.fill(Qt::white);
    {
      TPlotnoQt p(obraz);
      p.Pioro = pioro;
      p.Pedzel.Kolor = {255, 255, 255};
      p.PrzesunDo(droga[0].x, droga[0].y);
      for (std::size_t i = 1; i < droga.size(); ++i) p.LiniaDo(droga[i].x, droga[i].y);
    }
    ASSERT_EQ(obraz, wzor) << "path " << proba << ", pen " << pioro.Szerokosc << " px";
  }
}

TEST_F(PlotnoQt, BoxesCoverUpToButNotIncludingTheSecondCorner) {
  {
    TPlotnoQt p(obraz);
    p.Pedzel.Kolor = {255, 255, 0};
    p.Prostokat(2, 2, 8, 6);
    p.Pedzel.Kolor = {0, 0, 255};
    p.WypelnijProstokat(20, 2, 24, 4);
    p.Elipsa(40, 2, 47, 9);
  }
  EXPECT_EQ(Wiersz(2, 0, 9), "..######..");
  EXPECT_EQ(Wiersz(3, 0, 9), "..#oooo#..");
  EXPECT_EQ(obraz.pixel(4, 3), kZolty);
  EXPECT_EQ(Wiersz(5, 0, 9), "..######..");
  EXPECT_EQ(Wiersz(6, 0, 9), "..........");
  EXPECT_EQ(Wiersz(2, 19, 25), ".oooo..");
  EXPECT_EQ(Wiersz(3, 19, 25), ".oooo..");
  EXPECT_EQ(Wiersz(4, 19, 25), ".......");
  // The ellipse's box (40, 2)–(47, 9): outline in columns 40 … 46, blue inside.
  EXPECT_EQ(obraz.pixel(40, 5), kCzarny);
  EXPECT_EQ(obraz.pixel(46, 5), kCzarny);
  EXPECT_EQ(obraz.pixel(47, 5), kBialy);
  EXPECT_EQ(obraz.pixel(43, 5), qRgb(0, 0, 255));
}

TEST_F(PlotnoQt, PolygonFilledAndOutlined) {
  {
    TPlotnoQt p(obraz);
    p.Pedzel.Kolor = {0, 0, 255};
    p.Wielokat({{50, 10}, {40, 30}, {60, 30}});
  }
  EXPECT_EQ(obraz.pixel(50, 25), qRgb(0, 0, 255));
  EXPECT_EQ(obraz.pixel(50, 30), kCzarny);
  EXPECT_EQ(obraz.pixel(41, 12), kBialy);
}

TEST_F(PlotnoQt, DashDotGapsTakeTheBrushColour) {
  {
    TPlotnoQt p(obraz);
    p.Pioro.Styl = TStylPiora::KreskaKropka;
    p.Pedzel.Kolor = {0, 255, 255};
    p.PrzesunDo(0, 50);
    p.LiniaDo(200, 50);
  }
  const std::string wiersz = Wiersz(50, 0, 199);
  EXPECT_NE(wiersz.find('#'), std::string::npos);
  EXPECT_NE(wiersz.find('o'), std::string::npos);
  EXPECT_EQ(wiersz.find('.'), std::string::npos);
  for (int x = 0; x < 200; ++x) {
    const QRgb c = obraz.pixel(x, 50);
    EXPECT_TRUE(c == kCzarny || c == qRgb(0, 255, 255)) << x;
  }
}

TEST_F(PlotnoQt, ArcStartsWithALineFromTheCurrentPoint) {
  {
    TPlotnoQt p(obraz);
    p.PrzesunDo(113, 63);
    p.LukKatowy(100, 50, 18, -45, 180);
    // The arc ends at 135°, upper left of the centre.
    EXPECT_EQ(p.PunktBiezacy(), (TPunkt{100 - 13, 50 - 13}));
  }
  EXPECT_EQ(obraz.pixel(100, 32), kCzarny);  // top of the circle
  EXPECT_EQ(obraz.pixel(118, 50), kCzarny);  // right of the circle
  EXPECT_EQ(obraz.pixel(82, 50), kBialy);    // the left side is not swept
  EXPECT_EQ(obraz.pixel(100, 68), kBialy);   // nor the bottom
}

TEST_F(PlotnoQt, OpaqueTextOnTheBrushColour) {
  int w = 0, h = 0;
  {
    TPlotnoQt p(obraz);
    p.Pedzel.Kolor = {255, 255, 0};
    w = p.SzerokoscTekstu(" Oj ");
    h = p.WysokoscTekstu(" Oj ");
    p.Tekst(10, 20, " Oj ");
  }
  // The whole cell is painted: yellow in the leading blank, ink in the letters.
  EXPECT_EQ(obraz.pixel(10, 20), kZolty);
  EXPECT_EQ(obraz.pixel(10 + w - 1, 20 + h - 1), kZolty);
  EXPECT_EQ(obraz.pixel(10 + w, 20), kBialy);
  EXPECT_EQ(obraz.pixel(10, 20 + h), kBialy);
  EXPECT_EQ(obraz.pixel(9, 20), kBialy);
  int ciemne = 0;
  for (int y = 20; y < 20 + h; ++y)
    for (int x = 10; x < 10 + w; ++x) ciemne += qGray(obraz.pixel(x, y)) < 100;
  EXPECT_GT(ciemne, 10);
}

TEST_F(PlotnoQt, TurnedTextReadsUpwardsFromItsCorner) {
  int w = 0, h = 0;
  {
    TPlotnoQt p(obraz);
    p.Pedzel.Kolor = {255, 255, 0};
    p.Czcionka.Obrocona = true;
    w = p.SzerokoscTekstu(" AB ");
    h = p.WysokoscTekstu(" AB ");
    p.Tekst(50, 80, " AB ");
  }
  // The cell covers columns 50 … 50 + h − 1 and rows 80 − w … 79.
  EXPECT_EQ(obraz.pixel(50, 79), kZolty);
  EXPECT_EQ(obraz.pixel(50 + h - 1, 80 - w), kZolty);
  EXPECT_EQ(obraz.pixel(50, 80), kBialy);
  EXPECT_EQ(obraz.pixel(50 + h, 79), kBialy);
  EXPECT_EQ(obraz.pixel(50, 80 - w - 1), kBialy);
}

TEST_F(PlotnoQt, TextIsMeasuredFromTheFontUsed) {
  TPlotnoQt p(obraz);
  EXPECT_GT(p.SzerokoscTekstu("WWWW"), p.SzerokoscTekstu("iiii"));
  EXPECT_EQ(p.SzerokoscTekstu(""), 0);
  const int maly = p.WysokoscTekstu("Oj");
  const int waski = p.SzerokoscTekstu("Długość belki 2000mm");
  p.Czcionka.Pogrubiona = true;
  EXPECT_GT(p.SzerokoscTekstu("Długość belki 2000mm"), waski);
  p.Czcionka.Pogrubiona = false;
  p.Czcionka.Rozmiar = 20;
  EXPECT_NEAR(p.WysokoscTekstu("Oj"), 2 * maly, 2);
  // Hinting rounds each glyph, so widths scale only roughly.
  EXPECT_NEAR(p.SzerokoscTekstu("Długość belki 2000mm"), 2 * waski, 0.1 * waski);
  // The font's own measure at 10 points = 13 px (96 per inch).
  p.Czcionka.Rozmiar = 10;
  QFont f(RodzinaCzcionki("Tahoma"));
  f.setPixelSize(13);
  EXPECT_EQ(p.WysokoscTekstu("Oj"), QFontMetrics(f, &obraz).height());
}

TEST_F(PlotnoQt, FontSizeFollowsTheFontResolutionNotTheImage) {
  // A printer-dot image keeps the screen's 96 per inch for fonts unless told otherwise.
  QImage druk(100, 100, QImage::Format_RGB32);
  druk.setDotsPerMeterX(23622);  // 600 dpi
  druk.setDotsPerMeterY(23622);
  TPlotnoQt ekran(obraz);
  const int wysokosc = ekran.WysokoscTekstu("Oj");
  {
    TPlotnoQt p(druk);
    EXPECT_EQ(p.WysokoscTekstu("Oj"), wysokosc);
  }
  TPlotnoQt podwojny(druk, 192);
  EXPECT_NEAR(podwojny.WysokoscTekstu("Oj"), 2 * wysokosc, 2);
}

TEST(CzcionkiQt, TahomaFromTheWineFonts) {
  AplikacjaQt();
  if (!QFile::exists(QString(kKatalogCzcionekTahoma) + "/tahoma.ttf"))
    GTEST_SKIP() << "fonts-wine not installed";
  EXPECT_TRUE(ZarejestrujCzcionkiTahoma());
  EXPECT_TRUE(ZarejestrujCzcionkiTahoma());
  EXPECT_EQ(RodzinaCzcionki("Tahoma"), "Tahoma");
  QImage obraz(10, 10, QImage::Format_RGB32);
  TPlotnoQt p(obraz);
  // Registered, "Oj" in 10-point Tahoma is 13 px high.
  EXPECT_EQ(p.WysokoscTekstu("Oj"), 13);
  p.Czcionka.Pogrubiona = true;
  EXPECT_GT(p.SzerokoscTekstu("Oj"), 0);
}

// Bold text must carry visibly more ink than regular text: the caption's
// and the report title's bold style is how the user sees a found profile.
TEST(CzcionkiQt, BoldTahomaIsHeavierThanRegular) {
  AplikacjaQt();
  if (!QFile::exists(QString(kKatalogCzcionekTahoma) + "/tahoma.ttf"))
    GTEST_SKIP() << "fonts-wine not installed";
  ZarejestrujCzcionkiTahoma();
  const auto tusz = [](bool pogrubiona) {
    QImage obraz(300, 40, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
      TPlotnoQt p(obraz);
      p.Czcionka.Rozmiar = 14;
      p.Czcionka.Pogrubiona = pogrubiona;
      p.Tekst(5, 5, "Szyna 41x41 żółć");
    }
    int ciemne = 0;
    for (int y = 0; y < obraz.height(); ++y)
      for (int x = 0; x < obraz.width(); ++x) ciemne += qGray(obraz.pixel(x, y)) < 128;
    return ciemne;
  };
  const int zwykly = tusz(false);
  ASSERT_GT(zwykly, 0);
  EXPECT_GT(tusz(true), zwykly * 5 / 4);
}

TEST(CzcionkiQt, UnknownFacesFallBackToDejaVuSans) {
  AplikacjaQt();
  EXPECT_EQ(RodzinaCzcionki("No Such Face 0x7f"), "DejaVu Sans");
}

TEST(PlotnoQtBezObrazu, NullImageDrawsNothing) {
  AplikacjaQt();
  QImage pusty;
  TPlotnoQt p(pusty);
  p.PrzesunDo(0, 0);
  p.LiniaDo(10, 10);
  p.Prostokat(0, 0, 5, 5);
  p.Tekst(0, 0, "x");
  EXPECT_EQ(p.Szerokosc(), 0);
}

}  // namespace
}  // namespace travo
