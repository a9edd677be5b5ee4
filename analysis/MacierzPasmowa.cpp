// Symmetric banded stiffness matrix: restraint masking, elimination and substitution.
#include "analysis/MacierzPasmowa.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace travo {

bool TMacierzPasmowa::Wymiaruj(int liczbaRownan, int bw) {
  n_ = 0;
  bw_ = 0;
  a_.clear();
  wiezy_.clear();
  if (liczbaRownan <= 0 || bw <= 0) return false;
  const std::int64_t rozmiar = std::int64_t{liczbaRownan} * bw + 1;
  if (rozmiar > MaxWspolczynnikow + 1) return false;
  try {
    a_.assign(static_cast<std::size_t>(rozmiar), 0.0);
    wiezy_.assign(static_cast<std::size_t>(liczbaRownan) + 1, 0);
  } catch (const std::bad_alloc&) {
    a_.clear();
    wiezy_.clear();
    return false;
  }
  n_ = liczbaRownan;
  bw_ = bw;
  return true;
}

void TMacierzPasmowa::Zeruj() {
  n_ = 0;
  bw_ = 0;
  a_.clear();
  wiezy_.clear();
}

double TMacierzPasmowa::Symetryczny(int i, int j) const {
  const int r = std::min(i, j);
  const int c = std::max(i, j);
  return c - r < bw_ ? (*this)(r, c) : 0.0;
}

void TMacierzPasmowa::UstawWarunki(const std::vector<std::uint8_t>& warunki) {
  for (int r = 1; r <= n_; ++r) {
    const auto i = static_cast<std::size_t>(r);
    wiezy_[i] = i < warunki.size() && warunki[i] != 0 ? 1 : 0;
  }
}

double TMacierzPasmowa::Maskowany(int r, int c) const {
  if (Utwierdzone(r) || Utwierdzone(c)) return r == c ? 1.0 : 0.0;
  return (*this)(r, c);
}

double TMacierzPasmowa::Przygotuj() {
  double maks = 0.0;
  for (int r = 1; r <= n_; ++r) {
    double& d = (*this)(r, r);
    if (!Utwierdzone(r) && d == 0.0) d = 1.0;
    const double dm = Maskowany(r, r);
    if (dm > maks) maks = dm;
  }
  return maks;
}

// Row i of the store starts at address (i - 1)·bw + 1, so w[k] below is
// coefficient (i, i + k). A masked coefficient reads 0 off the diagonal, so a
// restrained row or column contributes nothing and is simply skipped; the
// skipped coefficients are exactly those the mask forbids writing.
bool TMacierzPasmowa::Rozloz() {
  const int n = n_;
  const int bw = bw_;
  double* a = a_.data();
  const std::uint8_t* wiezy = wiezy_.data();
  for (int i = 1; i <= n; ++i) {
    if (wiezy[i]) continue;
    double* wi = a + Adres(i, i, bw);
    const double p = wi[0];
    if (p == 0.0 || !std::isfinite(p)) return false;
    const int m = std::min(bw, n - i + 1);
    for (int j = 2; j <= m; ++j) {
      const int q = i + j - 1;
      if (wiezy[q]) continue;
      const double f = wi[j - 1] / p;
      double* wq = a + Adres(q, q, bw) - (j - 1);  // wq[l - 1] is coefficient (q, i + l - 1)
      for (int l = j; l <= m; ++l) {
        if (!wiezy[i + l - 1]) wq[l - 1] -= f * wi[l - 1];
      }
      wi[j - 1] = f;
    }
  }
  return true;
}

void TMacierzPasmowa::Rozwiaz(double* x) const {
  const int n = n_;
  const int bw = bw_;
  const double* a = a_.data();
  const std::uint8_t* wiezy = wiezy_.data();
  // Forward: Uᵀ·y = b with the unit upper factor U, then the pivots.
  for (int i = 1; i <= n; ++i) {
    if (wiezy[i]) continue;  // unit diagonal, no coupling
    const double* wi = a + Adres(i, i, bw);
    const double ai = x[i];
    x[i] = ai / wi[0];
    const int m = std::min(bw, n - i + 1);
    for (int j = 2; j <= m; ++j) {
      if (!wiezy[i + j - 1]) x[i + j - 1] -= ai * wi[j - 1];
    }
  }
  // Back: U·x = z.
  for (int r = n - 1; r >= 1; --r) {
    if (wiezy[r]) continue;
    const double* wr = a + Adres(r, r, bw);
    double s = x[r];
    const int m = std::min(bw, n - r + 1);
    for (int j = 2; j <= m; ++j) {
      if (!wiezy[r + j - 1]) s -= wr[j - 1] * x[r + j - 1];
    }
    x[r] = s;
  }
}

}  // namespace travo
