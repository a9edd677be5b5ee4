// Label texts of the result diagrams: number format, units, relative deflections and the printed diagrams.
#include <gtest/gtest.h>

#include "tests/graphics/WynikiBelka.h"

namespace travo {
namespace {

using R = TRekordWezlowy;

// A 1 m beam whose two nodes carry the same value in every field of a diagram.
class OpisyWynikow : public WynikiBelka {
 protected:
  void Wartosc(double v) {
    obl.TabObl.Wyczysc();
    PustaTablica(1000);
    for (int x : {0, 1000}) {
      R& r = Wezel(x);
      for (auto pole :
           {&R::maxUgiecie, &R::minUgiecie, &R::maxMomentL, &R::minMomentL, &R::maxMomentP, &R::minMomentP,
            &R::maxPoprzecznaL, &R::minPoprzecznaL, &R::maxPoprzecznaP, &R::minPoprzecznaP})
        r.*pole = v;
    }
  }
};

TEST_F(OpisyWynikow, ExtremesAreWholeNumbersWithTheirUnitsAndSmallDeflectionsHaveADecimal) {
  const struct {
    int element, opis;
    double v;
    const char* tekst;
  } przypadki[] = {
      {TWidokWynikow::ElementUgiecie, TWidokWynikow::OpisUgiecie, 12.4, " 12mm "},
      {TWidokWynikow::ElementUgiecie, TWidokWynikow::OpisUgiecie, 10, " 10mm "},
      // Below 10 mm one decimal, rounded half to even; 9.96 rounds to 10 and is whole.
      {TWidokWynikow::ElementUgiecie, TWidokWynikow::OpisUgiecie, 9.96, " 10mm "},
      {TWidokWynikow::ElementUgiecie, TWidokWynikow::OpisUgiecie, 9.94, " 9,9mm "},
      {TWidokWynikow::ElementUgiecie, TWidokWynikow::OpisUgiecie, 4.25, " 4,2mm "},
      {TWidokWynikow::ElementUgiecie, TWidokWynikow::OpisUgiecie, 3.5, " 3,5mm "},
      {TWidokWynikow::ElementUgiecie, TWidokWynikow::OpisUgiecie, -0.04, " 0,0mm "},  // no sign on nothing
      {TWidokWynikow::ElementMomenty, TWidokWynikow::OpisMomenty, -0.6, " -1Nm "},
      {TWidokWynikow::ElementMomenty, TWidokWynikow::OpisMomenty, 1234.56, " 1235Nm "},
      {TWidokWynikow::ElementPoprzeczne, TWidokWynikow::OpisPoprzeczne, 1e7, " 10000000N "},
      // Stress −M/Wx in MPa: with Wx = 1e-6 m³ one newton-metre is one megapascal, of the other sign.
      {TWidokWynikow::ElementNaprezenia, TWidokWynikow::OpisNaprezenia, 120.2, " -120MPa "},
      {TWidokWynikow::ElementNaprezenia, TWidokWynikow::OpisNaprezenia, -7, " 7MPa "},
  };
  for (const auto& p : przypadki) {
    plotno.Wyczysc();
    Wartosc(p.v);
    Rysuj(Tylko({p.element}), Tylko({p.opis}));
    EXPECT_EQ(Teksty(plotno), (std::vector<std::string>{p.tekst, p.tekst})) << p.v;
  }
}

TEST_F(OpisyWynikow, RelativeDeflectionsOutsideTheirRangeGetNoLabel) {
  const struct {
    double r;
    const char* tekst;  // empty: no label
    bool nad;           // above the curve
  } przypadki[] = {{1e-5, "", false},           {-1e-5, "", false},     {2e-5, " l/0 ", false},
                   {9999.4, " l/9999 ", false}, {10000, "", false},     {-10000, "", false},
                   {412.5, " l/412 ", false},   {-250, " l/250 ", true}};
  for (const auto& p : przypadki) {
    plotno.Wyczysc();
    Wartosc(0);
    Wezel(400).maxUgiecie = 6;
    Wezel(400).minUgiecie = -4;
    Wezel(400).MaxUgieciePrzeslaWzgledne = p.r;
    Rysuj(Tylko({TWidokWynikow::ElementUgiecie}), Tylko({TWidokWynikow::OpisUgiecieWzgledne}));
    if (*p.tekst == '\0') {
      EXPECT_TRUE(Teksty(plotno).empty()) << p.r;
      continue;
    }
    // Amplitude 6 over 115 px: 6 mm lies 115 px below the axis; no variable loads, so
    // the lower curve is not drawn, but a hogging span's label still sits above min.
    const int y = p.nad ? 135 + static_cast<int>(std::nearbyint(-4 * 115.0 / 6)) + 2 - 17 : 135 + 115 + 2;
    EXPECT_EQ(Teksty(plotno), std::vector<std::string>{p.tekst}) << p.r;
    EXPECT_EQ(PolozenieTekstu(plotno, p.tekst), (TPunkt{Kol(400), y})) << p.r;
  }
}

// The printed deflection and stress diagrams use the same painters with the
// print module: margin 70, every part drawn, labels still only with a section.
TEST_F(OpisyWynikow, PrintedDiagramsDrawEverythingButNeedASectionForLabels) {
  model.TabPodpor = {{0, false}, {1000, false}};
  model.TabObcSkupionych = {{500, 1000, true}};
  Analizuj();
  for (double Wx : {kWx, 0.0}) {
    TPlotnoZapisujace druk(2244, 714);
    TModulRysunku m = TModulRysunku::Drukarki();
    m.StanRysunku.Obraz = &druk;
    m.StanRysunku.ProfilRysunku.WskaznikWx_m3 = Wx;
    m.InicjujRysunek(true);
    TWidokModelu widokModelu(m, model, 62, ",");
    TWidokWynikow widok(m, widokModelu, obl.TabObl, ",");
    widokModelu.UstawSkale();
    widok.RysujUgiecie(false);
    widok.RysujNaprezenia(false);
    const TStanRysunku& s = m.StanRysunku;
    // Curves 0.3 mm wide: 7 dots at 600 dpi.
    const std::vector<TLinia> ugiecie = Linie(druk, kolory::Czerwony, 7);
    ASSERT_FALSE(ugiecie.empty());
    EXPECT_EQ(ugiecie.front().od, (TPunkt{70, s.Os}));
    EXPECT_EQ(ugiecie.back().do_, (TPunkt{70 + 2104, s.Os}));
    EXPECT_FALSE(Linie(druk, kolory::Oliwkowy, 7).empty());
    const std::vector<std::string> oczekiwane =
        Wx > 0 ? std::vector<std::string>{" 10mm ", " 0,0mm ", " l/98 ", " -250MPa ", " 0MPa "}
               : std::vector<std::string>{};
    EXPECT_EQ(Teksty(druk), oczekiwane) << Wx;
  }
}

}  // namespace
}  // namespace travo
