// Instruction count of one warm profile evaluation of the 16 m beam, for callgrind:
//   valgrind --tool=callgrind --instr-atstart=no bench_InstrukcjeOceny [evaluations] [plain]
// With "plain" the solves are not refined: what the exact end forces cost.
// Only the evaluations after the warm-up are instrumented, so "I refs" divided
// by the number of evaluations is the cost of one, repeatable on a busy machine
// where wall times are not.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/analysis/Belka16m.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

int main(int argc, char** argv) {
  using namespace travo;
  const int liczba = argc > 1 ? std::atoi(argv[1]) : 20;
  const TAnalizaDanychArkuszy m = bench::Belka16m(1);
  TObliczenia o;
  o.ModelMES.Doprecyzowanie = !(argc > 2 && std::strcmp(argv[2], "plain") == 0);
  bool nap = false, ugi = false;
  // The program evaluates profile after profile on one TObliczenia: warm it up
  // so that capacities kept between evaluations are in place.
  for (int i = 0; i < 3; ++i) OcenProfil(o, m, bench::kProfil16m, kGranicaUgiecia, nap, ugi);
  CALLGRIND_START_INSTRUMENTATION;
  for (int i = 0; i < liczba; ++i) OcenProfil(o, m, bench::kProfil16m, kGranicaUgiecia, nap, ugi);
  CALLGRIND_STOP_INSTRUMENTATION;
  std::printf("%d %s evaluations of %d nodes; instructions per evaluation = callgrind's I refs / %d\n", liczba,
              o.ModelMES.Doprecyzowanie ? "refined" : "plain", o.LiczbaWezlowObl, liczba);
  return 0;
}
