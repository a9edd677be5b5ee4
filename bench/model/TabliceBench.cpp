// Reading long load tables: every row looks for an earlier row at the same
// position to merge into, so the search must not grow with the table.
#include <benchmark/benchmark.h>

#include <string>

#include "model/AnalizaDanychArkuszy.h"

namespace {

using namespace travo;

// A 16 m beam's table of `wiersze` loads on a 1 mm grid, one in five rows on
// the position of an earlier one, kinds alternating.
TArkusz Tabela(int wiersze, int kolumny) {
  TArkusz a(kolumny, wiersze + 1);
  for (int w = 1; w <= wiersze; ++w) {
    const int x = w % 5 == 0 ? (w * 7) % (w + 1) : (w * 1601) % 16000;
    a.UstawKomorke(0, w, w % 2 ? "stałe" : "zmienne");
    a.UstawKomorke(1, w, std::to_string(x));
    a.UstawKomorke(2, w, std::to_string(10 + w % 90));
    if (kolumny > 3) a.UstawKomorke(3, w, std::to_string(w % 4 * 100));
  }
  return a;
}

TAnalizaDanychArkuszy Model16m() {
  TAnalizaDanychArkuszy m;
  TArkuszeWejsciowe a;
  a.StringGridDlugoscBelki = TArkusz(2, 1);
  a.StringGridDlugoscBelki.UstawKomorke(1, 0, "16000");
  TNota nota;
  m.AnalizujArkusze(a, false, nota, {});
  return m;
}

void BM_CzytajObciazeniaSkupione(benchmark::State& stan) {
  const TArkusz t = Tabela(static_cast<int>(stan.range(0)), 3);
  TAnalizaDanychArkuszy m = Model16m();
  for (auto _ : stan) {
    m.CzytajObciazeniaSkupione(t);
    benchmark::DoNotOptimize(m.TabObcSkupionych.data());
  }
  stan.SetComplexityN(stan.range(0));
}

void BM_CzytajObciazeniaRozlozone(benchmark::State& stan) {
  const TArkusz t = Tabela(static_cast<int>(stan.range(0)), 4);
  TAnalizaDanychArkuszy m = Model16m();
  for (auto _ : stan) {
    m.CzytajObciazeniaRozlozone(t);
    benchmark::DoNotOptimize(m.TabObcRozlozonych.data());
  }
  stan.SetComplexityN(stan.range(0));
}

}  // namespace

BENCHMARK(BM_CzytajObciazeniaSkupione)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CzytajObciazeniaRozlozone)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
