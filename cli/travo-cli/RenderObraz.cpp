// Drawing the page of a cycle onto a Qt image with the window's screen module.
#include "cli/travo-cli/RenderObraz.h"

#include "graphics/ModulRysunku.h"
#include "graphics/RysunekStrony.h"
#include "graphics/qt/CzcionkiQt.h"
#include "graphics/qt/PlotnoQt.h"

namespace travo::cli {

namespace {

constexpr QRgb kKolorKlucza = 0xFF800080;  // purple, opaque

}  // namespace

QImage RysujObrazStrony(TPrzebieg& przebieg, const TOpcjeRender& render, TOpisyObrazu* opisy) {
  QImage obraz(render.Szerokosc, render.Wysokosc, QImage::Format_ARGB32);
  if (obraz.isNull()) return obraz;
  // As the window makes its drawing image: filled with the key colour first.
  obraz.fill(kKolorKlucza);
  ZarejestrujCzcionkiTahoma();

  TCyklAktualizacji& c = przebieg.Cykl;
  TDaneRysunku dane;
  dane.Model = &c.AnalizaDanychArkuszy;
  dane.TabObl = &c.Obliczenia.TabObl;
  dane.Profil = c.ParametrySzyny;
  dane.MaxWysokoscProfilu = przebieg.Baza.MaxWysokoscProfilu;
  dane.Separator = c.SeparatorDziesietny;
  dane.Listy = render.Listy;
  for (std::string* t : {&dane.Teksty.LabelDlugoscBelkiMniejsza100mm, &dane.Teksty.LabelDlugoscBelkiWieksza16m})
    *t = przebieg.Jezyk.Tlumacz(*t);
  const TZadanieRysunku zadanie = ZadanieRysunku(c.Strona, przebieg.Wynik == TWynikAktualizacji::RysujWyniki,
                                                 c.KomunikatDlugosci != TKomunikatDlugosci::Brak);

  TModulRysunku ekran = TModulRysunku::Ekranowy();
  ekran.UstawKoloryKarnacji(render.Karnacja.toStdString());
  {
    TPlotnoQt plotno(obraz);
    RysujStrone(ekran, plotno, zadanie, dane);
  }
  // A cycle that leaves nothing to draw leaves no labels either.
  if (opisy != nullptr)
    *opisy = zadanie == TZadanieRysunku::Brak ? TOpisyObrazu{{}, obraz.width(), obraz.height(), {}}
                                              : ekran.OpisyObrazu();
  UsunKolorKlucza(obraz);
  return obraz;
}

void UsunKolorKlucza(QImage& obraz) {
  if (obraz.format() != QImage::Format_ARGB32) obraz = obraz.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < obraz.height(); ++y) {
    auto* wiersz = reinterpret_cast<QRgb*>(obraz.scanLine(y));
    for (int x = 0; x < obraz.width(); ++x)
      if (wiersz[x] == kKolorKlucza) wiersz[x] = qRgba(0, 0, 0, 0);
  }
}

}  // namespace travo::cli
