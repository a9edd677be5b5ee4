// Short lines written from stamps are Qt's own lines pixel for pixel: every
// pen and offset on its own, and whole pictures of the update cycle.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "graphics/RysunekStrony.h"
#include "graphics/qt/CzcionkiQt.h"
#include "graphics/qt/PioroQt.h"
#include "graphics/qt/PlotnoQt.h"
#include "graphics/qt/StempleLinii.h"
#include "tests/cycle/CyklTestowy.h"
#include "tests/graphics_qt/AplikacjaQt.h"
#include "tests/report/DlugiRaportTest.h"

namespace travo {
namespace {

constexpr int kM = TStempleLinii::kMaxPrzesuniecie;

QImage Tlo(int w, int h) {
  QImage o(w, h, QImage::Format_RGB32);
  o.fill(qRgb(228, 232, 236));
  return o;
}

// Every offset up to the longest handled, with the canvas's pens of every
// width handled (flat, square and round ends), from a point in the middle
// and from one where the line touches the edges.
TEST(StempleLinii, EveryShortLineHasQtsPixels) {
  AplikacjaQt();
  const int bok = 2 * kM + 2 * TStempleLinii::kMaxSzerokosc + 8;
  for (int szerokosc = 1; szerokosc <= TStempleLinii::kMaxSzerokosc; ++szerokosc) {
    TPioro p;
    p.Szerokosc = szerokosc;
    p.Kolor = {200, 10, 30};
    const QPen pen = PioroQt(p);
    for (int dx = -kM; dx <= kM; ++dx)
      for (int dy = -kM; dy <= kM; ++dy) {
        for (const QPoint od :
             {QPoint(bok / 2, bok / 2), QPoint(std::max(0, -dx) + 2, std::max(0, -dy) + 2)}) {
          QImage qt = Tlo(bok, bok), stemple = Tlo(bok, bok);
          {
            QPainter painter(&qt);
            painter.setPen(pen);
            painter.drawLine(od, od + QPoint(dx, dy));
          }
          const bool narysowana = TStempleLinii::Rysuj(stemple, stemple.bits(), pen, od, od + QPoint(dx, dy));
          // From the middle every line fits; near the edges one that would not is left to Qt.
          if (od.x() == bok / 2) {
            ASSERT_TRUE(narysowana) << szerokosc << " px " << dx << "," << dy;
          }
          if (!narysowana) continue;
          ASSERT_TRUE(qt == stemple) << szerokosc << " px from " << od.x() << "," << od.y() << " by " << dx
                                     << "," << dy;
        }
      }
  }
}

TEST(StempleLinii, LinesItDoesNotHandleAreLeftToQt) {
  AplikacjaQt();
  QImage o = Tlo(100, 100);
  const QImage przed = o;
  TPioro p;
  p.Szerokosc = 2;
  QPen pen = PioroQt(p);
  EXPECT_FALSE(TStempleLinii::Rysuj(o, o.bits(), pen, {10, 10}, {10 + kM + 1, 10}));  // too long
  EXPECT_FALSE(TStempleLinii::Rysuj(o, o.bits(), pen, {0, 50}, {5, 50}));  // the cap leaves the image
  EXPECT_FALSE(TStempleLinii::Rysuj(o, o.bits(), pen, {50, 0}, {52, 3}));  // and here
  pen.setStyle(Qt::DashDotLine);
  EXPECT_FALSE(TStempleLinii::Rysuj(o, o.bits(), pen, {10, 10}, {20, 12}));  // not solid
  pen.setStyle(Qt::SolidLine);
  pen.setWidthF(1.5);
  EXPECT_FALSE(TStempleLinii::Rysuj(o, o.bits(), pen, {10, 10}, {20, 12}));  // not a whole width
  pen.setWidth(2);
  QImage szare(100, 100, QImage::Format_Grayscale8);
  szare.fill(0);
  EXPECT_FALSE(TStempleLinii::Rysuj(szare, szare.bits(), pen, {10, 10}, {20, 12}));  // another format
  EXPECT_TRUE(o == przed);
}

// The pages of the update cycle drawn with and without the stamps: a long
// beam whose diagrams are mostly lines a pixel long, and the reference beam
// whose lines are long, on a window-sized and on a small picture.
TEST(StempleLinii, PagesOfTheCycleAreTheSameWithAndWithoutThem) {
  AplikacjaQt();
  ZarejestrujCzcionkiTahoma();
  struct TBelka {
    const char* Opis;
    TArkuszeWejsciowe Arkusze;
  };
  const TBelka belki[] = {{"16 m, 33 supports, 70 loads", testy::BelkaDluga()},
                          {"reference beam", testy::BelkaWzorcowa()}};
  for (const TBelka& b : belki)
    for (const int strona : {0, 1})
      for (const QSize rozmiar : {QSize(1900, 640), QSize(420, 300)}) {
        SCOPED_TRACE(testing::Message() << b.Opis << ", page " << strona << ", " << rozmiar.width() << " px");
        TCyklAktualizacji c = testy::Cykl(testy::Lista({testy::ProfilA(), testy::ProfilB()}), false, strona);
        const TWynikAktualizacji w = c.Aktualizacja(b.Arkusze);
        ASSERT_TRUE(w == TWynikAktualizacji::RysujWyniki || w == TWynikAktualizacji::RysujModel);
        TDaneRysunku dane;
        dane.Model = &c.AnalizaDanychArkuszy;
        dane.TabObl = &c.Obliczenia.TabObl;
        dane.Profil = c.ParametrySzyny;
        dane.MaxWysokoscProfilu = 41;
        dane.Separator = c.SeparatorDziesietny;
        const TZadanieRysunku zadanie = ZadanieRysunku(strona, w == TWynikAktualizacji::RysujWyniki, false);
        QImage obrazy[2];
        for (int i = 0; i < 2; ++i) {
          obrazy[i] = Tlo(rozmiar.width(), rozmiar.height());
          TModulRysunku ekran = TModulRysunku::Ekranowy();
          ekran.UstawKoloryKarnacji("Windows");
          TPlotnoQt plotno(obrazy[i]);
          plotno.TylkoQt = i == 1;
          ASSERT_TRUE(RysujStrone(ekran, plotno, zadanie, dane));
        }
        EXPECT_TRUE(obrazy[0] == obrazy[1]);
      }
}

}  // namespace
}  // namespace travo
