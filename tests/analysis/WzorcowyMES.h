// Reference solution of a straight horizontal frame model in quadruple precision,
// for judging the solver's round-off on long beams.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

#include "analysis/ModelMES.h"

namespace travo::test {

// 113-bit significand: about 34 digits, 18 more than a double.
using TQuad = __float128;

inline TQuad Modul(TQuad v) {
  return v < 0 ? -v : v;
}

// Results numbered as TModelMES numbers them: x and R [1..3n], end forces [1..elements].
struct TWzorzec {
  std::vector<TQuad> x, R, N, T, M1, M2;
};

// The model's equations K·x = F with every element matrix formed in quadruple
// precision from the model's own numbers (node coordinates, E, A, J), solved
// by banded Gaussian elimination with partial pivoting; restrained equations
// become x = 0. End forces are k·d and reactions the sums of the element
// forces at the restrained equations, all in quadruple precision. Elements
// must lie along X (either direction), as the beams of the program do.
inline TWzorzec RozwiazWzorcowo(const TModelMES& m, const std::vector<double>& obciazenia) {
  const int nw = m.LiczbaWezlow, ne = m.LiczbaElementow, n = 3 * nw;
  int odstep = 0;
  for (int e = 1; e <= ne; ++e) odstep = std::max(odstep, std::abs(m.ElemWezel2[e] - m.ElemWezel1[e]));
  const int kl = 3 * odstep + 2, ku = kl, W = 2 * kl + ku + 1;  // pivoting widens the upper band by kl
  std::vector<TQuad> a(static_cast<std::size_t>(n) * W, 0), b(static_cast<std::size_t>(n), 0);
  const auto A = [&](int i, int j) -> TQuad& { return a[static_cast<std::size_t>(i) * W + (j - i + kl)]; };

  // Local stiffness of element e and its direction cosine c = ±1 (G = diag(c, c, 1, c, c, 1)).
  const auto element = [&](int e, TQuad(&k)[6][6], TQuad& c) {
    const int w1 = m.ElemWezel1[e], w2 = m.ElemWezel2[e], s = m.ElemMaterial[e];
    if (m.WspY[w1] != m.WspY[w2]) std::abort();
    const double dx = m.WspX[w1] - m.WspX[w2];  // the element length as the model takes it
    const TQuad L = Modul(dx), EA = TQuad(m.MaterialE[s]) * m.MaterialA[s];
    const TQuad EJ = TQuad(m.MaterialE[s]) * m.MaterialJ[s];
    c = dx < 0 ? 1 : -1;
    const TQuad a0 = EA / L, k22 = 12 * EJ / (L * L * L), k23 = 6 * EJ / (L * L), k33 = 4 * EJ / L,
                k36 = 2 * EJ / L;
    const TQuad lok[6][6] = {{a0, 0, 0, -a0, 0, 0},         {0, k22, k23, 0, -k22, k23},
                             {0, k23, k33, 0, -k23, k36},   {-a0, 0, 0, a0, 0, 0},
                             {0, -k22, -k23, 0, k22, -k23}, {0, k23, k36, 0, -k23, k33}};
    for (int p = 0; p < 6; ++p)
      for (int q = 0; q < 6; ++q) k[p][q] = lok[p][q];
  };
  const auto rownania = [&](int e, int(&r)[6]) {
    const int r1 = 3 * m.ElemWezel1[e] - 3, r2 = 3 * m.ElemWezel2[e] - 3;  // 0-based
    const int t[6] = {r1, r1 + 1, r1 + 2, r2, r2 + 1, r2 + 2};
    std::copy(t, t + 6, r);
  };
  const auto G = [](int p, TQuad c) { return p % 3 == 2 ? TQuad(1) : c; };

  for (int e = 1; e <= ne; ++e) {
    TQuad k[6][6], c;
    element(e, k, c);
    int r[6];
    rownania(e, r);
    for (int p = 0; p < 6; ++p)
      for (int q = 0; q < 6; ++q) A(r[p], r[q]) += G(p, c) * k[p][q] * G(q, c);
  }
  for (int i = 0; i < n; ++i) {
    b[static_cast<std::size_t>(i)] = obciazenia[static_cast<std::size_t>(i) + 1];
    if (!m.Warunki[static_cast<std::size_t>(i) + 1]) continue;
    for (int j = std::max(0, i - kl); j <= std::min(n - 1, i + ku); ++j) A(i, j) = A(j, i) = 0;
    A(i, i) = 1;
    b[static_cast<std::size_t>(i)] = 0;
  }
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int i = k + 1; i <= std::min(n - 1, k + kl); ++i)
      if (Modul(A(i, k)) > Modul(A(p, k))) p = i;
    const int koniec = std::min(n - 1, k + ku + kl);
    if (p != k) {
      for (int j = k; j <= koniec; ++j) std::swap(A(k, j), A(p, j));
      std::swap(b[static_cast<std::size_t>(k)], b[static_cast<std::size_t>(p)]);
    }
    for (int i = k + 1; i <= std::min(n - 1, k + kl); ++i) {
      const TQuad f = A(i, k) / A(k, k);
      if (f == 0) continue;
      for (int j = k + 1; j <= koniec; ++j) A(i, j) -= f * A(k, j);
      b[static_cast<std::size_t>(i)] -= f * b[static_cast<std::size_t>(k)];
    }
  }
  TWzorzec w;
  w.x.assign(static_cast<std::size_t>(n) + 1, 0);
  for (int k = n - 1; k >= 0; --k) {
    TQuad s = b[static_cast<std::size_t>(k)];
    for (int j = k + 1; j <= std::min(n - 1, k + ku + kl); ++j)
      s -= A(k, j) * w.x[static_cast<std::size_t>(j) + 1];
    w.x[static_cast<std::size_t>(k) + 1] = s / A(k, k);
  }

  w.R.assign(static_cast<std::size_t>(n) + 1, 0);
  for (auto* v : {&w.N, &w.T, &w.M1, &w.M2}) v->assign(static_cast<std::size_t>(ne) + 1, 0);
  for (int e = 1; e <= ne; ++e) {
    TQuad k[6][6], c;
    element(e, k, c);
    int r[6];
    rownania(e, r);
    TQuad d[6], F[6];
    for (int p = 0; p < 6; ++p) d[p] = G(p, c) * w.x[static_cast<std::size_t>(r[p]) + 1];
    for (int p = 0; p < 6; ++p) {
      F[p] = 0;
      for (int q = 0; q < 6; ++q) F[p] += k[p][q] * d[q];
    }
    const auto ue = static_cast<std::size_t>(e);
    w.N[ue] = F[3];
    w.T[ue] = -F[4];
    w.M1[ue] = -F[2];
    w.M2[ue] = -F[5];
    for (int p = 0; p < 6; ++p)
      if (m.Warunki[static_cast<std::size_t>(r[p]) + 1])
        w.R[static_cast<std::size_t>(r[p]) + 1] += G(p, c) * F[p];
  }
  return w;
}

// Largest difference between a field of the model and the reference, relative
// to the field's scale (its largest magnitude in the reference); 0 for a field
// that is zero throughout and matched exactly.
inline double BladWzgledny(const std::vector<double>& v, const std::vector<TQuad>& wzorzec, std::size_t od,
                           std::size_t krok) {
  TQuad skala = 0, blad = 0;
  for (std::size_t i = od; i < wzorzec.size(); i += krok) {
    skala = std::max(skala, Modul(wzorzec[i]));
    blad = std::max(blad, Modul(TQuad(v[i]) - wzorzec[i]));
  }
  if (skala == 0) return blad == 0 ? 0.0 : 1.0;
  return static_cast<double>(blad / skala);
}

}  // namespace travo::test
