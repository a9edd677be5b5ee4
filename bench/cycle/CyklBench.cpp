// Cost of one update cycle as the window runs it: reading the input tables,
// the profile search over the ticked catalogue, the note, and the drawing of
// the results page on a 1920 × 540 image.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <string>

#include "app/cycle/CyklAktualizacji.h"
#include "bench/cycle/BelkiOkna.h"
#include "files/IObaza.h"
#include "graphics/ModulRysunku.h"
#include "graphics/RysunekStrony.h"
#include "graphics/qt/CzcionkiQt.h"
#include "graphics/qt/PlotnoQt.h"

namespace travo {
namespace {

QGuiApplication& Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "bench_cykl";
  static char* argv[] = {nazwa, nullptr};
  static QGuiApplication* app = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    auto* a = new QGuiApplication(argc, argv);
    ZarejestrujCzcionkiTahoma();
    return a;
  }();
  return *app;
}

// The window's state: the shipped catalogue, every profile ticked, the results page.
struct TStanOkna {
  TIObaza Baza{TRAVO_BIN_DIR};
  TCyklAktualizacji Cykl;
  TModulRysunku Ekran = TModulRysunku::Ekranowy();
  QImage Obraz{1920, 540, QImage::Format_RGB32};

  TStanOkna() {
    Aplikacja();
    if (Baza.CzytajBazeProfili()) Baza.PrzeliczBazeProfili();
    Cykl.ListaProfili = UtworzListeProfili(Baza.TabProfili);
    for (TProfilNaLiscie& p : Cykl.ListaProfili) p.Zaznaczony = true;
    Cykl.Strona = kStronaWynikow;
    Cykl.PelnaNota = true;
    Cykl.BlokadaStartowa = false;
    Ekran.UstawKoloryKarnacji("Windows");
  }

  void Rysuj() {
    TDaneRysunku d;
    d.Model = &Cykl.AnalizaDanychArkuszy;
    d.TabObl = &Cykl.Obliczenia.TabObl;
    d.Profil = Cykl.ParametrySzyny;
    d.MaxWysokoscProfilu = Baza.MaxWysokoscProfilu;
    Obraz.fill(QColor(0x80, 0x00, 0x80));
    TPlotnoQt plotno(Obraz);
    RysujStrone(Ekran, plotno, TZadanieRysunku::Wyniki, d);
  }
};

void Liczniki(benchmark::State& state, const TStanOkna& s) {
  state.counters["profile"] = static_cast<double>(s.Cykl.ListaProfili.size());
  state.counters["wezly"] = s.Cykl.Obliczenia.LiczbaWezlowObl;
  state.counters["znaleziony"] = s.Cykl.Wybor.Znaleziony;
}

// Whole cycle: tables → search → note → results picture.
void Cykl(benchmark::State& state, const TArkuszeWejsciowe& belka, bool niezalezne = false) {
  TStanOkna s;
  s.Cykl.OpcjeObliczen.ObciazeniaZmienneNiezalezne = niezalezne;
  for (auto _ : state) {
    benchmark::DoNotOptimize(s.Cykl.Aktualizacja(belka));
    s.Rysuj();
  }
  Liczniki(state, s);
}

// The cycle without the picture, and the picture alone, for the split.
void SamCykl(benchmark::State& state, const TArkuszeWejsciowe& belka) {
  TStanOkna s;
  for (auto _ : state) benchmark::DoNotOptimize(s.Cykl.Aktualizacja(belka));
  Liczniki(state, s);
}

void SamRysunek(benchmark::State& state, const TArkuszeWejsciowe& belka) {
  TStanOkna s;
  s.Cykl.Aktualizacja(belka);
  for (auto _ : state) s.Rysuj();
  Liczniki(state, s);
}

void BM_Cykl16mNicNiePrzechodzi(benchmark::State& state) {
  Cykl(state, Belka16m(1000));
}
// The same with the comparison of the profiles shown: the key press's cycle
// and picture, then the comparison the window fills after the picture.
void BM_Cykl16mZPorownaniemNicNiePrzechodzi(benchmark::State& state) {
  TStanOkna s;
  const TArkuszeWejsciowe belka = Belka16m(1000);
  for (auto _ : state) {
    benchmark::DoNotOptimize(s.Cykl.Aktualizacja(belka));
    s.Rysuj();
    s.Cykl.UzupelnijPorownanie();
  }
  Liczniki(state, s);
  state.counters["wiersze"] = static_cast<double>(s.Cykl.Porownanie.size());
}
// The comparison alone, after the key press's cycle.
void BM_SamoPorownanie16mNicNiePrzechodzi(benchmark::State& state) {
  TStanOkna s;
  const TArkuszeWejsciowe belka = Belka16m(1000);
  for (auto _ : state) {
    state.PauseTiming();
    s.Cykl.Aktualizacja(belka);
    state.ResumeTiming();
    s.Cykl.UzupelnijPorownanie();
  }
  Liczniki(state, s);
}
// The same with each of its 20 variable loads acting on its own.
void BM_Cykl16mNiezalezneNicNiePrzechodzi(benchmark::State& state) {
  Cykl(state, Belka16m(1000), true);
}
void BM_SamCykl16mNicNiePrzechodzi(benchmark::State& state) {
  SamCykl(state, Belka16m(1000));
}
void BM_SamRysunek16m(benchmark::State& state) {
  SamRysunek(state, Belka16m(1000));
}
void BM_Cykl1200Typowy(benchmark::State& state) {
  Cykl(state, Belka1200());
}
void BM_SamCykl1200Typowy(benchmark::State& state) {
  SamCykl(state, Belka1200());
}
void BM_SamRysunek1200(benchmark::State& state) {
  SamRysunek(state, Belka1200());
}

BENCHMARK(BM_Cykl16mNicNiePrzechodzi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cykl16mZPorownaniemNicNiePrzechodzi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamoPorownanie16mNicNiePrzechodzi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cykl16mNiezalezneNicNiePrzechodzi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamCykl16mNicNiePrzechodzi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamRysunek16m)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cykl1200Typowy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamCykl1200Typowy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamRysunek1200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace travo
BENCHMARK_MAIN();
