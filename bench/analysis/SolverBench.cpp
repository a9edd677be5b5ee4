// Banded frame solver against LAPACK's banded Cholesky on the stiffness of a
// 16 m beam: one factorisation and two load vectors, as one profile evaluation needs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "analysis/MacierzPasmowa.h"
#include "analysis/ModelMES.h"

extern "C" {
void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info);
void dpbtrs_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab,
             const int* ldab, double* b, const int* ldb, int* info);
}

namespace travo {
namespace {

constexpr double E = 2.05e11;  // N/m²
constexpr double A = 5.0e-4;   // m²
constexpr double J = 2.0e-7;   // m⁴

// A 16 000 mm beam discretised the way the program does it: a node every 10 mm,
// supports every metre with nodes 1 mm either side, and point loads at the
// mid-spans and just off the quarter points, also with neighbour nodes.
struct TBelka {
  std::vector<double> x;               // node positions [m]
  std::vector<std::uint8_t> wiezy;     // [1..3n], 1 = restrained
  std::vector<double> stale, zmienne;  // [1..3n] two load vectors
};

TBelka ZbudujBelke() {
  std::vector<int> mm;
  for (int p = 0; p <= 16000; p += 10) mm.push_back(p);
  std::vector<int> podpory;
  for (int p = 0; p <= 16000; p += 1000) podpory.push_back(p);
  std::vector<int> sily;
  for (int p = 500; p < 16000; p += 1000) sily.push_back(p);
  for (int p = 253; p < 16000; p += 1000) sily.push_back(p);
  for (auto* lista : {&podpory, &sily}) {
    for (int p : *lista) {
      mm.push_back(p);
      if (p > 0) mm.push_back(p - 1);
      if (p < 16000) mm.push_back(p + 1);
    }
  }
  std::sort(mm.begin(), mm.end());
  mm.erase(std::unique(mm.begin(), mm.end()), mm.end());

  TBelka b;
  const int n = static_cast<int>(mm.size());
  b.x.resize(static_cast<std::size_t>(n) + 1);
  b.wiezy.assign(static_cast<std::size_t>(3 * n) + 1, 0);
  b.stale.assign(static_cast<std::size_t>(3 * n) + 1, 0.0);
  b.zmienne.assign(static_cast<std::size_t>(3 * n) + 1, 0.0);
  b.wiezy[1] = 1;
  for (int k = 1; k <= n; ++k) {
    const int p = mm[static_cast<std::size_t>(k - 1)];
    b.x[static_cast<std::size_t>(k)] = p * 0.001;
    if (std::binary_search(podpory.begin(), podpory.end(), p))
      b.wiezy[static_cast<std::size_t>(3 * k - 1)] = 1;
    if (std::find(sily.begin(), sily.end(), p) != sily.end())
      b.zmienne[static_cast<std::size_t>(3 * k - 1)] = -800;
    if (!b.wiezy[static_cast<std::size_t>(3 * k - 1)]) b.stale[static_cast<std::size_t>(3 * k - 1)] = -1.5;
  }
  return b;
}

int LiczbaWezlow(const TBelka& b) {
  return static_cast<int>(b.x.size()) - 1;
}

// Assembled stiffness of the horizontal beam in our banded store (bw = 6).
TMacierzPasmowa Sztywnosc(const TBelka& b) {
  const int n = LiczbaWezlow(b);
  TMacierzPasmowa K;
  K.Wymiaruj(3 * n, 6);
  for (int e = 1; e < n; ++e) {
    const double L = b.x[static_cast<std::size_t>(e + 1)] - b.x[static_cast<std::size_t>(e)];
    const double ea = E * A / L, k22 = 12 * E * J / (L * L * L), k23 = 6 * E * J / (L * L);
    const double k33 = 4 * E * J / L, k36 = 2 * E * J / L;
    const double k[6][6] = {{ea, 0, 0, -ea, 0, 0},         {0, k22, k23, 0, -k22, k23},
                            {0, k23, k33, 0, -k23, k36},   {-ea, 0, 0, ea, 0, 0},
                            {0, -k22, -k23, 0, k22, -k23}, {0, k23, k36, 0, -k23, k33}};
    const int r0 = 3 * e - 2;
    for (int p = 0; p < 6; ++p) {
      for (int q = p; q < 6; ++q) K(r0 + p, r0 + q) += k[p][q];
    }
  }
  K.UstawWarunki(b.wiezy);
  K.Przygotuj();
  return K;
}

// LAPACK upper band (kd = 5, column-major, ldab = 6) of the masked matrix:
// restrained rows and columns become rows and columns of the identity.
std::vector<double> PasmoLapack(const TMacierzPasmowa& K) {
  const int n = K.LiczbaRownan();
  const int kd = 5;
  std::vector<double> ab(static_cast<std::size_t>(kd + 1) * static_cast<std::size_t>(n), 0.0);
  for (int j = 1; j <= n; ++j) {
    for (int i = std::max(1, j - kd); i <= j; ++i) {
      ab[static_cast<std::size_t>(kd + i - j + (j - 1) * (kd + 1))] = K.Maskowany(i, j);
    }
  }
  return ab;
}

// Our elimination: restore the assembled store, factorise, solve two load vectors.
void BM_TMacierzPasmowa(benchmark::State& state) {
  const TBelka b = ZbudujBelke();
  const TMacierzPasmowa K0 = Sztywnosc(b);
  TMacierzPasmowa K = K0;
  std::vector<double> x1 = b.stale, x2 = b.zmienne;
  for (auto _ : state) {
    K = K0;
    if (!K.Rozloz()) state.SkipWithError("zero pivot");
    std::copy(b.stale.begin(), b.stale.end(), x1.begin());
    K.Rozwiaz(x1.data());
    std::copy(b.zmienne.begin(), b.zmienne.end(), x2.begin());
    K.Rozwiaz(x2.data());
    benchmark::DoNotOptimize(x1.data());
    benchmark::DoNotOptimize(x2.data());
  }
  state.counters["nodes"] = LiczbaWezlow(b);
  state.counters["equations"] = K0.LiczbaRownan();
}

// The same with both load vectors solved in one sweep, as the program does.
void BM_TMacierzPasmowaDwaWektory(benchmark::State& state) {
  const TBelka b = ZbudujBelke();
  const TMacierzPasmowa K0 = Sztywnosc(b);
  TMacierzPasmowa K = K0;
  std::vector<double> x1 = b.stale, x2 = b.zmienne;
  for (auto _ : state) {
    K = K0;
    if (!K.Rozloz()) state.SkipWithError("zero pivot");
    std::copy(b.stale.begin(), b.stale.end(), x1.begin());
    std::copy(b.zmienne.begin(), b.zmienne.end(), x2.begin());
    K.Rozwiaz(x1.data(), x2.data());
    benchmark::DoNotOptimize(x1.data());
    benchmark::DoNotOptimize(x2.data());
  }
}

// The same band in LAPACK: dpbtrf, then dpbtrs for each load vector.
void BM_LapackDpbtrf(benchmark::State& state) {
  const TBelka b = ZbudujBelke();
  const TMacierzPasmowa K0 = Sztywnosc(b);
  const std::vector<double> ab0 = PasmoLapack(K0);
  std::vector<double> ab = ab0;
  const int n = K0.LiczbaRownan(), kd = 5, ldab = 6, nrhs = 1;
  std::vector<double> x1(b.stale.begin() + 1, b.stale.end()), x2(b.zmienne.begin() + 1, b.zmienne.end());
  int info = 0;
  for (auto _ : state) {
    std::copy(ab0.begin(), ab0.end(), ab.begin());
    dpbtrf_("U", &n, &kd, ab.data(), &ldab, &info);
    if (info != 0) state.SkipWithError("dpbtrf failed");
    std::copy(b.stale.begin() + 1, b.stale.end(), x1.begin());
    dpbtrs_("U", &n, &kd, &nrhs, ab.data(), &ldab, x1.data(), &n, &info);
    std::copy(b.zmienne.begin() + 1, b.zmienne.end(), x2.begin());
    dpbtrs_("U", &n, &kd, &nrhs, ab.data(), &ldab, x2.data(), &n, &info);
    benchmark::DoNotOptimize(x1.data());
    benchmark::DoNotOptimize(x2.data());
  }

  // Both must solve the same system: compare once, outside the timing.
  TMacierzPasmowa K = K0;
  std::vector<double> nasze = b.zmienne;
  K.Rozloz();
  K.Rozwiaz(nasze.data());
  double roznica = 0, skala = 0;
  for (int i = 1; i <= n; ++i) {
    roznica = std::max(roznica,
                       std::fabs(nasze[static_cast<std::size_t>(i)] - x2[static_cast<std::size_t>(i - 1)]));
    skala = std::max(skala, std::fabs(x2[static_cast<std::size_t>(i - 1)]));
  }
  state.counters["rel_diff"] = roznica / skala;
}

// The beam's n nodes as a frame model sized by UtworzModel: a chain of
// elements, one material set each, the restraints and the permanent loads.
void WypelnijModel(TModelMES& m, const TBelka& b, int n) {
  for (int k = 1; k <= n; ++k) m.WspX[static_cast<std::size_t>(k)] = b.x[static_cast<std::size_t>(k)];
  for (int e = 1; e < n; ++e) {
    m.ElemWezel1[static_cast<std::size_t>(e)] = e;
    m.ElemWezel2[static_cast<std::size_t>(e)] = e + 1;
    m.ElemMaterial[static_cast<std::size_t>(e)] = e;
    m.MaterialE[static_cast<std::size_t>(e)] = E;
    m.MaterialA[static_cast<std::size_t>(e)] = A;
    m.MaterialJ[static_cast<std::size_t>(e)] = J;
  }
  std::copy(b.wiezy.begin(), b.wiezy.end(), m.Warunki.begin());
  std::copy(b.stale.begin(), b.stale.end(), m.Obciazenia.begin());
}

// One whole profile evaluation as the program runs it: assembly, factorisation,
// permanent case, then the variable case on the same factorisation.
void BM_ModelMES_ObliczIObliczPonownie(benchmark::State& state) {
  const TBelka b = ZbudujBelke();
  const int n = LiczbaWezlow(b);
  for (auto _ : state) {
    TModelMES m;
    m.UtworzModel(n, n - 1, n - 1);
    WypelnijModel(m, b, n);
    if (!m.Oblicz()) state.SkipWithError("Oblicz failed");
    std::copy(b.zmienne.begin(), b.zmienne.end(), m.Obciazenia.begin());
    if (!m.ObliczPonownie()) state.SkipWithError("ObliczPonownie failed");
    benchmark::DoNotOptimize(m.M2.data());
  }
  state.counters["nodes"] = n;
}

// As the program runs it: one model reused from one profile to the next, both
// load cases solved on one factorisation in one sweep.
void BM_ModelMES_DwaPrzypadki(benchmark::State& state) {
  const TBelka b = ZbudujBelke();
  const int n = LiczbaWezlow(b);
  TModelMES m;
  TPrzypadekMES zmienne;
  for (auto _ : state) {
    m.UtworzModel(n, n - 1, n - 1);
    WypelnijModel(m, b, n);
    zmienne.Obciazenia = b.zmienne;
    const TModelMES::TWynikDwoch w = m.Oblicz(zmienne);
    if (!w.pierwszy || !w.drugi) state.SkipWithError("Oblicz failed");
    benchmark::DoNotOptimize(m.M2.data());
    benchmark::DoNotOptimize(zmienne.M2.data());
  }
  state.counters["nodes"] = n;
}

BENCHMARK(BM_TMacierzPasmowa)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TMacierzPasmowaDwaWektory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LapackDpbtrf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModelMES_ObliczIObliczPonownie)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModelMES_DwaPrzypadki)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace travo

BENCHMARK_MAIN();
