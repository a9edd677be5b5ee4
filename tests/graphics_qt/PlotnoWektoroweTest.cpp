// The vector canvas against the raster one: the print module's model picture
// drawn both ways lands on the same dots with the same labels, and nothing of
// it leaves its box.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "graphics/WidokModelu.h"
#include "graphics/qt/CzcionkiQt.h"
#include "graphics/qt/PlotnoQt.h"
#include "graphics/qt/PlotnoWektorowe.h"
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

// The model drawing of the report at 300 dpi on `plotno`, its labels placed.
TOpisyObrazu RysujModelWydruku(TPlotno& plotno) {
  const TAnalizaDanychArkuszy belka = Belka();
  TModulRysunku m = TModulRysunku::Drukarki();
  m.UstawRozmiarCzcionkiDrukarki(300 / 20);
  m.UstawRozdzielczoscDrukarki(300);
  m.StanRysunku.Obraz = &plotno;
  TWidokModelu widok(m, belka, 62, ",");
  m.InicjujRysunek(true);
  m.WypelnijTlo();
  m.RozpocznijOpisy();
  widok.UstawSkale();
  widok.RysujSzyne();
  widok.RysujWymiary();
  widok.RysujPodpory();
  widok.RysujSkupione();
  widok.RysujRozlozone();
  m.ZakonczOpisy("model");
  m.StanRysunku.Obraz = nullptr;
  return m.OpisyObrazu();
}

bool TeSameOpisy(const TOpisyObrazu& a, const TOpisyObrazu& b) {
  if (a.Szerokosc != b.Szerokosc || a.Wysokosc != b.Wysokosc || a.Opisy.size() != b.Opisy.size())
    return false;
  for (std::size_t i = 0; i < a.Opisy.size(); ++i) {
    const TOpisUmieszczony &x = a.Opisy[i], &y = b.Opisy[i];
    if (x.Tekst != y.Tekst || x.Pole.x1 != y.Pole.x1 || x.Pole.y1 != y.Pole.y1 || x.Pole.x2 != y.Pole.x2 ||
        x.Pole.y2 != y.Pole.y2 || !(x.Odniesienie == y.Odniesienie) || x.Linia != y.Linia)
      return false;
  }
  return true;
}

TEST(PlotnoWektorowe, DrawsTheRasterPictureAtItsPlaceInsideItsBox) {
  AplikacjaQt();
  ZarejestrujCzcionkiTahoma();
  constexpr int kW = 2244, kH = 1004, kX = 150, kY = 90;
  const QRgb tlo = qRgb(0, 128, 0);

  QImage rastrowy(kW, kH, QImage::Format_RGB32);
  rastrowy.fill(Qt::white);
  TOpisyObrazu opisyRastra;
  {
    TPlotnoQt plotno(rastrowy);
    opisyRastra = RysujModelWydruku(plotno);
  }

  // The same picture through a page painter, in a box away from the page's corner.
  QImage strona(kW + 2 * kX, kH + 2 * kY, QImage::Format_RGB32);
  strona.fill(tlo);
  TOpisyObrazu opisyWektora;
  {
    QPainter painter(&strona);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    {
      TPlotnoWektorowe plotno(painter, QRect(kX, kY, kW, kH));
      EXPECT_EQ(plotno.Szerokosc(), kW);
      EXPECT_EQ(plotno.Wysokosc(), kH);
      opisyWektora = RysujModelWydruku(plotno);
      // Beyond every edge of the box: clipped away.
      plotno.Pioro = {kolory::Czerwony, 9, TStylPiora::Ciagly};
      plotno.PrzesunDo(-100, kH / 2);
      plotno.LiniaDo(kW + 100, kH / 2);
      plotno.PrzesunDo(kW / 2, -100);
      plotno.LiniaDo(kW / 2, kH + 100);
      plotno.Pedzel.Kolor = kolory::Czerwony;
      plotno.WypelnijProstokat(-50, -50, 20, 20);
    }
    // The painter is the page's again: untranslated and unclipped.
    EXPECT_FALSE(painter.hasClipping());
    EXPECT_EQ(painter.transform(), QTransform());
  }

  // Label layout measured the same way.
  EXPECT_TRUE(TeSameOpisy(opisyRastra, opisyWektora));
  EXPECT_FALSE(opisyWektora.Opisy.empty());

  // Outside the box the page is untouched.
  int poza = 0;
  for (int y = 0; y < strona.height(); ++y)
    for (int x = 0; x < strona.width(); ++x) {
      const bool wPolu = x >= kX && x < kX + kW && y >= kY && y < kY + kH;
      if (!wPolu) poza += strona.pixel(x, y) != tlo;
    }
  EXPECT_EQ(poza, 0);

  // Inside it the dots of the raster picture, but for the red cross and a few
  // dots where curves and stroke ends are rounded differently (about 0.3 %).
  int rozne = 0, ciemneRastra = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const QRgb w = strona.pixel(kX + x, kY + y);
      const QRgb r = rastrowy.pixel(x, y);
      ciemneRastra += qGray(r) < 128;
      if (w == qRgb(255, 0, 0)) continue;
      rozne += w != r;
    }
  ASSERT_GT(ciemneRastra, 10000);
  EXPECT_LT(rozne, ciemneRastra / 100) << rozne << " of " << ciemneRastra << " dark dots differ";
  // The red cross reaches the box's edges.
  EXPECT_EQ(strona.pixel(kX, kY + kH / 2), qRgb(255, 0, 0));
  EXPECT_EQ(strona.pixel(kX + kW - 1, kY + kH / 2), qRgb(255, 0, 0));
  EXPECT_EQ(strona.pixel(kX + kW / 2, kY), qRgb(255, 0, 0));
  EXPECT_EQ(strona.pixel(kX + 5, kY + 5), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace travo
