// A realistic beam drawn on the Qt canvas by the screen and the print module;
// the pictures are also written as PNG files next to the test for a look.
#include <gtest/gtest.h>

#include <QImage>

#include "graphics/WidokModelu.h"
#include "graphics/qt/CzcionkiQt.h"
#include "graphics/qt/PlotnoQt.h"
#include "tests/graphics_qt/AplikacjaQt.h"

namespace travo {
namespace {

// A 2400 mm rail on three supports with point and distributed loads both ways.
TAnalizaDanychArkuszy Belka() {
  TAnalizaDanychArkuszy b;
  b.DlugoscBelki = 2400;
  b.WysokoscSzyny = 41;
  b.TabPodpor = {{0, true}, {1200, false}, {2400, false}};
  b.TabObcSkupionych = {{600, 300, true}, {1000, 800, false}, {1800, -150, false}};
  b.TabObcRozlozonych = {{300, -200, 300, false}, {1400, 500, 400, true}};
  b.MaxSilaSkupiona = 800;
  b.MaxSilaRozlozona = 500;
  return b;
}

class RysunekModelu : public ::testing::Test {
 protected:
  void SetUp() override {
    AplikacjaQt();
    ZarejestrujCzcionkiTahoma();
  }
};

TEST_F(RysunekModelu, ScreenPicture) {
  const TAnalizaDanychArkuszy belka = Belka();
  QImage obraz(1014, 270, QImage::Format_RGB32);
  TModulRysunku m = TModulRysunku::Ekranowy();
  m.UstawKoloryKarnacji("Diamond");
  {
    TPlotnoQt plotno(obraz);
    TWidokModelu widok(m, belka, 62, ",");
    widok.RysujModel(plotno, std::vector<bool>(7, true));
  }
  obraz.save("WidokModelu.png");
  EXPECT_EQ(obraz.pixel(1, 1), qRgb(128, 0, 128));
  // Inside the rail, left of the first load: 62 mm at 974/2400 px/mm.
  const int os = m.StanRysunku.Os;
  EXPECT_EQ(obraz.pixel(m.Kolumna(150), os - 3), qRgb(0, 255, 255));
  // The beam's right end.
  EXPECT_EQ(m.Kolumna(2400), 20 + 974);
}

TEST_F(RysunekModelu, PrintPicture) {
  const TAnalizaDanychArkuszy belka = Belka();
  // A 300 dpi model image: 190 × 85 mm.
  QImage obraz(2244, 1004, QImage::Format_RGB32);
  TModulRysunku m = TModulRysunku::Drukarki();
  m.UstawRozmiarCzcionkiDrukarki(300 / 20);
  {
    TPlotnoQt plotno(obraz);
    m.StanRysunku.Obraz = &plotno;
    TWidokModelu widok(m, belka, 62, ",");
    m.InicjujRysunek(true);
    m.WypelnijTlo();
    widok.UstawSkale();
    widok.RysujSzyne();
    widok.RysujWymiary();
    widok.RysujPodpory();
    widok.RysujSkupione();
    widok.RysujRozlozone();
    m.StanRysunku.Obraz = nullptr;
  }
  obraz.save("WidokModeluWydruk.png");
  EXPECT_EQ(obraz.pixel(1, 1), qRgb(255, 255, 255));
  EXPECT_EQ(obraz.pixel(m.Kolumna(150), m.StanRysunku.Os - 3), qRgb(192, 192, 192));
}

}  // namespace
}  // namespace travo
