// Drawing the results page of the worst beam the program accepts: 16 m with a
// support every metre, 30 point and 10 distributed loads, permanent and variable.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <string>

#include "analysis/DoborProfilu.h"
#include "analysis/Obliczenia.h"
#include "graphics/PlotnoZapisujace.h"
#include "graphics/RysunekStrony.h"
#include "graphics/qt/CzcionkiQt.h"
#include "graphics/qt/PlotnoQt.h"

namespace travo {
namespace {

// A C-rail of 41 × 41 × 2.5 mm: 25 N/m, EJ about 18 kN·m², Wx 4.5 cm³.
TRekordBazyDanych Profil() {
  TRekordBazyDanych p;
  p.NazwaProfila = "C 41x41x2,5";
  p.Masa_N_m = 25;
  p.Przekroj_m2 = 3.2e-4;
  p.MomentJx_m4 = 9.0e-8;
  p.WskaznikWx_m3 = 4.5e-6;
  p.H_m = 0.041;
  p.MaxNapr_kPa = 235000;
  return p;
}

// The beam model and its analysed node table, built once.
struct TBelka {
  TAnalizaDanychArkuszy model;
  TObliczenia obl;
  TRekordBazyDanych profil = Profil();

  TBelka() {
    model.DlugoscBelki = 16000;
    for (int x = 0; x <= 16000; x += 1000) model.TabPodpor.push_back({double(x), x == 0});
    for (int i = 0; i < 30; ++i) {
      const double x = 250 + 530 * i;  // off the supports, 30 distinct positions
      model.TabObcSkupionych.push_back({x, i % 3 == 0 ? -400.0 : 300.0 + 20 * i, i % 2 == 0});
    }
    for (int i = 0; i < 10; ++i)
      model.TabObcRozlozonych.push_back({100.0 + 1600 * i, 800.0 + 50 * i, 700, i % 2 == 1});
    model.MaxSilaSkupiona = 880;
    model.MaxSilaRozlozona = 1250;
    model.WysokoscSzyny = 41;
    bool naprezenia = false, ugiecia = false;
    OcenProfil(obl, model, profil, kGranicaUgiecia, naprezenia, ugiecia);
  }

  TDaneRysunku Dane() {
    TDaneRysunku d;
    d.Model = &model;
    d.TabObl = &obl.TabObl;
    d.Profil = profil;
    d.MaxWysokoscProfilu = 62;
    d.Separator = ",";
    return d;
  }
};

TBelka& Belka() {
  static TBelka b;
  return b;
}

// As the window does it: a new image filled with the key colour, then the whole page.
void BM_RysujWynikiQt(benchmark::State& state) {
  TBelka& b = Belka();
  const TDaneRysunku dane = b.Dane();
  TModulRysunku ekran = TModulRysunku::Ekranowy();
  ekran.UstawKoloryKarnacji("Diamond");
  QImage obraz(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), QImage::Format_ARGB32);
  for (auto _ : state) {
    obraz.fill(0xFF800080);
    TPlotnoQt plotno(obraz);
    RysujStrone(ekran, plotno, TZadanieRysunku::Wyniki, dane);
  }
  state.counters["wezly"] = b.obl.LiczbaWezlowObl;
}
// 400 × 200 is the most crowded picture: most of its labels have to find another place.
BENCHMARK(BM_RysujWynikiQt)
    ->Args({1920, 540})
    ->Args({1014, 270})
    ->Args({400, 200})
    ->Unit(benchmark::kMillisecond);

// The drawing algorithms alone, label layout included: every primitive
// recorded, nothing rasterised.
void BM_RysujWynikiZapis(benchmark::State& state) {
  TBelka& b = Belka();
  const TDaneRysunku dane = b.Dane();
  TModulRysunku ekran = TModulRysunku::Ekranowy();
  TPlotnoZapisujace plotno(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    plotno.Wyczysc();
    RysujStrone(ekran, plotno, TZadanieRysunku::Wyniki, dane);
    benchmark::DoNotOptimize(plotno.Zapisy().data());
  }
  // The same counter as the Qt runs: every run of a report must carry the same ones.
  state.counters["wezly"] = b.obl.LiczbaWezlowObl;
  state.SetLabel(std::to_string(plotno.Zapisy().size()) + " primitives, " +
                 std::to_string(ekran.OpisyObrazu().Opisy.size()) + " labels");
}
BENCHMARK(BM_RysujWynikiZapis)->Args({1920, 540})->Args({400, 200})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace travo

int main(int argc, char** argv) {
  // Fonts need a GUI application; no screen is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplikacja(argc, argv);
  travo::ZarejestrujCzcionkiTahoma();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
