// The undo history on every key: the time one snapshot takes and the heap the
// kept steps hold, for a project of tens of rows and for one of 10 000 rows in
// each of the three tables (the most a project file brings).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "bench/common/LicznikSterty.h"
#include "model/HistoriaArkuszy.h"

namespace {

using namespace travo;
using bench::zajete;

// Supports, point loads and distributed loads of `wiersze` rows each.
TStanEdycji Projekt(int wiersze) {
  TStanEdycji s;
  s.Arkusze = NoweArkuszeWejsciowe();
  s.Arkusze.StringGridDlugoscBelki.UstawKomorke(1, 0, "16000");
  for (TRodzajTabeli r :
       {TRodzajTabeli::Podpory, TRodzajTabeli::ObciazeniaSkupione, TRodzajTabeli::ObciazeniaRozlozone}) {
    TArkusz& a = Arkusz(s.Arkusze, r);
    for (int w = 1; w <= wiersze; ++w) {
      a.UstawKomorke(0, w, std::string(OpisTabeli(r).RodzajNowegoWiersza));
      for (int k = 1; k < a.LiczbaKolumn(); ++k) a.UstawKomorke(k, w, std::to_string(w % 16000));
    }
  }
  s.Miejsce = {TRodzajTabeli::ObciazeniaSkupione, {2, 1}};
  return s;
}

// One key typed into a force cell, recorded as the window records it.
void BM_ZapiszKlawisz(benchmark::State& stan) {
  TStanEdycji s = Projekt(static_cast<int>(stan.range(0)));
  THistoriaArkuszy h;
  h.Wyczysc(s);
  int i = 0;
  for (auto _ : stan) {
    s.Arkusze.StringGridObciazenieSkupione.UstawKomorke(2, 1, std::to_string(++i % 100000));
    benchmark::DoNotOptimize(h.Zapisz(s));
  }
}
BENCHMARK(BM_ZapiszKlawisz)->Arg(30)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Heap the history holds after 200 steps, each a position typed in the point loads.
void BM_Sterta200Krokow(benchmark::State& stan) {
  const int wiersze = static_cast<int>(stan.range(0));
  long long sterta = 0;
  std::size_t kroki = 0;
  for (auto _ : stan) {
    TStanEdycji s = Projekt(wiersze);
    const long long przed = zajete.load();
    {
      THistoriaArkuszy h;
      h.Wyczysc(s);
      for (int i = 0; i < 200; ++i) {
        s.Arkusze.StringGridObciazenieSkupione.UstawKomorke(1, 1 + i % wiersze, std::to_string(20000 + i));
        h.Zapisz(s);
      }
      sterta = zajete.load() - przed;
      kroki = h.LiczbaCofniec();
    }
  }
  stan.counters["sterta_MB"] = static_cast<double>(sterta) / 1e6;
  stan.counters["kroki"] = static_cast<double>(kroki);
}
BENCHMARK(BM_Sterta200Krokow)->Arg(30)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
