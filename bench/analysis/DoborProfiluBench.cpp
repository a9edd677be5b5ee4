// Cost of one profile evaluation on the longest beam, and of a profile search in which nothing passes.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "analysis/DoborProfilu.h"
#include "analysis/PrzesiewanieProfili.h"
#include "bench/analysis/Belka16m.h"
#include "files/IObaza.h"

namespace travo {
namespace {

using bench::Belka16m;
const TRekordBazyDanych& kProfil = bench::kProfil16m;

void BM_OcenProfil16m(benchmark::State& state) {
  const TAnalizaDanychArkuszy m = Belka16m(1);
  TObliczenia o;
  bool nap = false, ugi = false;
  for (auto _ : state) benchmark::DoNotOptimize(OcenProfil(o, m, kProfil, kGranicaUgiecia, nap, ugi));
  state.counters["wezly"] = o.LiczbaWezlowObl;
}
BENCHMARK(BM_OcenProfil16m)->Unit(benchmark::kMicrosecond);

// The same with the plain double solution: what the refinement to exact end forces costs.
void BM_OcenProfil16mBezDoprecyzowania(benchmark::State& state) {
  const TAnalizaDanychArkuszy m = Belka16m(1);
  TObliczenia o;
  o.ModelMES.Doprecyzowanie = false;
  bool nap = false, ugi = false;
  for (auto _ : state) benchmark::DoNotOptimize(OcenProfil(o, m, kProfil, kGranicaUgiecia, nap, ugi));
}
BENCHMARK(BM_OcenProfil16mBezDoprecyzowania)->Unit(benchmark::kMicrosecond);

// The typical beam: a 1.2 m pipe rack on two pinned supports carrying three
// pipes, each a permanent and a variable load (129 nodes).
void BM_OcenProfil1200(benchmark::State& state) {
  TAnalizaDanychArkuszy m;
  m.DlugoscBelki = 1200;
  m.TabPodpor = {{0, false}, {1200, false}};
  m.TabObcSkupionych = {{250, 1450, true}, {250, 600, false}, {600, 980, true},
                        {600, 400, false}, {950, 520, true},  {950, 200, false}};
  TObliczenia o;
  bool nap = false, ugi = false;
  for (auto _ : state) benchmark::DoNotOptimize(OcenProfil(o, m, kProfil, kGranicaUgiecia, nap, ugi));
  state.counters["wezly"] = o.LiczbaWezlowObl;
}
BENCHMARK(BM_OcenProfil1200)->Unit(benchmark::kMicrosecond);

// The node table alone, and the checks after the analysis: the parts that do not solve.
void BM_GenerujTabObl16m(benchmark::State& state) {
  const TAnalizaDanychArkuszy m = Belka16m(1);
  TObliczenia o;
  double ciezar = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(o.GenerujTabObl(m.DlugoscBelki, m.TabPodpor, m.TabObcSkupionych,
                                             m.TabObcRozlozonych, kProfil.Masa_N_m, ciezar));
}
BENCHMARK(BM_GenerujTabObl16m)->Unit(benchmark::kMicrosecond);

// The node table of the beam with the benchmark profile's weight, ready for the load cases.
void GenerujWezly(TObliczenia& o, const TAnalizaDanychArkuszy& m) {
  double ciezar = 0;
  o.GenerujTabObl(m.DlugoscBelki, m.TabPodpor, m.TabObcSkupionych, m.TabObcRozlozonych, kProfil.Masa_N_m,
                  ciezar);
}

void BM_ObliczPrzypadki16m(benchmark::State& state) {
  const TAnalizaDanychArkuszy m = Belka16m(1);
  TObliczenia o;
  GenerujWezly(o, m);
  for (auto _ : state)
    benchmark::DoNotOptimize(o.ObliczPrzypadki(kModulYounga, kProfil.Przekroj_m2, kProfil.MomentJx_m4));
}
BENCHMARK(BM_ObliczPrzypadki16m)->Unit(benchmark::kMicrosecond);

// The same with each of the beam's 20 variable loads acting on its own: the
// permanent case, the loads together and 20 cases on the one factorisation.
void BM_ObliczPrzypadkiNiezalezne16m(benchmark::State& state) {
  const TAnalizaDanychArkuszy m = Belka16m(1);
  TObliczenia o;
  GenerujWezly(o, m);
  for (auto _ : state)
    benchmark::DoNotOptimize(o.ObliczPrzypadkiNiezalezne(
        kModulYounga, kProfil.Przekroj_m2, kProfil.MomentJx_m4, m.TabObcSkupionych, m.TabObcRozlozonych));
  state.counters["przypadki"] = static_cast<double>(o.LiczbaPrzypadkowZmiennych());
}
BENCHMARK(BM_ObliczPrzypadkiNiezalezne16m)->Unit(benchmark::kMicrosecond);

void BM_Sprawdzenia16m(benchmark::State& state) {
  const TAnalizaDanychArkuszy m = Belka16m(1);
  TObliczenia o;
  bool nap = false, ugi = false;
  OcenProfil(o, m, kProfil, kGranicaUgiecia, nap, ugi);
  for (auto _ : state) {
    ObliczUgieciaWzgledne(o);
    benchmark::DoNotOptimize(SprawdzNaprezenia(o, kProfil));
    benchmark::DoNotOptimize(SprawdzUgiecia(o, kGranicaUgiecia));
  }
}
BENCHMARK(BM_Sprawdzenia16m)->Unit(benchmark::kMicrosecond);

// The shipped catalogue when the build has made it, else 30 made-up profiles.
TListaProfili Katalog() {
  TIObaza baza(TRAVO_BIN_DIR "/");
  TListaProfili lista;
  if (std::filesystem::exists(baza.SciezkaBazyProfili) && baza.CzytajBazeProfili() &&
      baza.PrzeliczBazeProfili()) {
    lista = UtworzListeProfili(baza.TabProfili);
  } else {
    for (int i = 0; i < 30; ++i) {
      TRekordBazyDanych p = kProfil;
      p.NazwaProfila = std::to_string(i);
      p.MomentJx_m4 *= 1 + i;
      p.WskaznikWx_m3 *= 1 + i;
      lista.push_back({p, false});
    }
  }
  for (auto& p : lista) p.Zaznaczony = true;
  return lista;
}

// A search over the list on the beam with forces far beyond any rail, so that nothing passes.
void SzukajNicNiePrzechodzi(benchmark::State& state, const TListaProfili& lista,
                            const TOpcjeObliczen& opcje = {}) {
  const TAnalizaDanychArkuszy m = Belka16m(1000);
  TObliczenia o;
  TRekordBazyDanych szyna;
  bool bezOdswiezania = false;
  for (auto _ : state) {
    const TWynikWyboru w = WybierzProfil(
        o, m, lista, szyna, bezOdswiezania, [] {}, opcje);
    if (w.Znaleziony) state.SkipWithError("a profile passed");
  }
  state.counters["profile"] = static_cast<double>(lista.size());
  state.counters["odrzucone"] = benchmark::Counter(static_cast<double>(o.Przesiewanie().LiczbaOdrzuconych()),
                                                   benchmark::Counter::kAvgIterations);
}

void BM_WybierzProfilNicNiePrzechodzi(benchmark::State& state) {
  SzukajNicNiePrzechodzi(state, Katalog());
}
BENCHMARK(BM_WybierzProfilNicNiePrzechodzi)->Unit(benchmark::kMicrosecond);

// The same search with the variable loads acting one by one: no screening,
// every profile evaluated with its 20 variable cases.
void BM_WybierzProfilNiezalezneNicNiePrzechodzi(benchmark::State& state) {
  SzukajNicNiePrzechodzi(state, Katalog(), TOpcjeObliczen{true});
}
BENCHMARK(BM_WybierzProfilNiezalezneNicNiePrzechodzi)->Unit(benchmark::kMicrosecond);

// A catalogue of 250 profiles, from the light one to one 25 times as stiff
// and strong, every one ticked, on the same beam: none passes.
TListaProfili Katalog250() {
  TListaProfili lista;
  for (int i = 0; i < 250; ++i) {
    TRekordBazyDanych p = kProfil;
    p.NazwaProfila = std::to_string(i);
    p.Masa_N_m *= 1 + i / 25.0;
    p.Przekroj_m2 *= 1 + i / 25.0;
    p.MomentJx_m4 *= 1 + i / 10.0;
    p.WskaznikWx_m3 *= 1 + i / 10.0;
    lista.push_back({p, true});
  }
  return lista;
}

void BM_WybierzProfil250NicNiePrzechodzi(benchmark::State& state) {
  SzukajNicNiePrzechodzi(state, Katalog250());
}
BENCHMARK(BM_WybierzProfil250NicNiePrzechodzi)->Unit(benchmark::kMicrosecond);

// The screening's parts: the beam's analysis with unit stiffness and the
// margin, then the rejection of one profile. The beam carries `skala` times
// its forces and has been evaluated once with the light profile.
struct TSito16m {
  explicit TSito16m(double skala) : m(Belka16m(skala)) {
    bool nap = false, ugi = false;
    OcenProfil(o, m, kProfil, kGranicaUgiecia, nap, ugi);
  }
  bool Przygotuj() { return sito.Przygotuj(m, o, kProfil); }
  TAnalizaDanychArkuszy m;
  TObliczenia o;
  TPrzesiewanieProfili sito;
};

void BM_PrzygotujPrzesiewanie16m(benchmark::State& state) {
  TSito16m s(1);
  for (auto _ : state)
    if (!s.Przygotuj()) state.SkipWithError("the beam cannot be screened");
}
BENCHMARK(BM_PrzygotujPrzesiewanie16m)->Unit(benchmark::kMicrosecond);

void BM_NaPewnoOdpada16m(benchmark::State& state) {
  TSito16m s(1000);
  if (!s.Przygotuj()) state.SkipWithError("the beam cannot be screened");
  for (auto _ : state)
    if (!s.sito.NaPewnoOdpada(kProfil, kGranicaUgiecia)) state.SkipWithError("the profile was not rejected");
}
BENCHMARK(BM_NaPewnoOdpada16m)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace travo

BENCHMARK_MAIN();
