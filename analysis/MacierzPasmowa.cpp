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
  nastepnyWiez_.clear();
  if (liczbaRownan <= 0 || bw <= 0) return false;
  const std::int64_t rozmiar = std::int64_t{liczbaRownan} * bw + 1;
  if (rozmiar > MaxWspolczynnikow + 1) return false;
  try {
    a_.assign(static_cast<std::size_t>(rozmiar), 0.0);
    wiezy_.assign(static_cast<std::size_t>(liczbaRownan) + 1, 0);
    nastepnyWiez_.assign(static_cast<std::size_t>(liczbaRownan) + 1, liczbaRownan + 1);
  } catch (const std::bad_alloc&) {
    a_.clear();
    wiezy_.clear();
    nastepnyWiez_.clear();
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
  nastepnyWiez_.clear();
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
  int nastepny = n_ + 1;
  for (int r = n_; r >= 1; --r) {
    if (wiezy_[static_cast<std::size_t>(r)]) nastepny = r;
    nastepnyWiez_[static_cast<std::size_t>(r)] = nastepny;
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

namespace {

// Row i of the store starts at address (i - 1)·bw + 1, so w[k] below is
// coefficient (i, i + k). A masked coefficient reads 0 off the diagonal, so a
// restrained row or column contributes nothing and is simply skipped; the
// skipped coefficients are exactly those the mask forbids writing. Where no
// restraint falls inside a row's band window (nearly everywhere) the loops run
// without tests; the arithmetic and its order are the same on both paths.
// BW > 0 fixes the band width at compile time (the beam's 6); 0 reads `bwZm`.
template <int BW>
bool Eliminuj(double* a, const std::uint8_t* wiezy, const int* nastepnyWiez, int n, int bwZm) {
  const int bw = BW > 0 ? BW : bwZm;
  for (int i = 1; i <= n; ++i) {
    if (wiezy[i]) continue;
    double* wi = a + std::int64_t(i - 1) * bw + 1;
    const double p = wi[0];
    if (p == 0.0 || !std::isfinite(p)) return false;
    const int m = std::min(bw, n - i + 1);
    if (m == bw && nastepnyWiez[i] >= i + bw) {
      for (int j = 1; j < bw; ++j) {
        const double f = wi[j] / p;
        double* wq = wi + std::int64_t(j) * bw - j;  // wq[l] is coefficient (i + j, i + l)
        for (int l = j; l < bw; ++l) wq[l] -= f * wi[l];
        wi[j] = f;
      }
      continue;
    }
    for (int j = 1; j < m; ++j) {
      if (wiezy[i + j]) continue;
      const double f = wi[j] / p;
      double* wq = wi + std::int64_t(j) * bw - j;
      for (int l = j; l < m; ++l) {
        if (!wiezy[i + l]) wq[l] -= f * wi[l];
      }
      wi[j] = f;
    }
  }
  return true;
}

// Forward pass Uᵀ·y = b with the unit upper factor, the pivots, then U·x = z.
template <int BW>
void Podstaw(const double* a, const std::uint8_t* wiezy, const int* nastepnyWiez, int n, int bwZm,
             double* x) {
  const int bw = BW > 0 ? BW : bwZm;
  for (int i = 1; i <= n; ++i) {
    if (wiezy[i]) continue;  // unit diagonal, no coupling
    const double* wi = a + std::int64_t(i - 1) * bw + 1;
    const double xi = x[i];
    x[i] = xi / wi[0];
    const int m = std::min(bw, n - i + 1);
    if (m == bw && nastepnyWiez[i] >= i + bw) {
      for (int j = 1; j < bw; ++j) x[i + j] -= xi * wi[j];
    } else {
      for (int j = 1; j < m; ++j) {
        if (!wiezy[i + j]) x[i + j] -= xi * wi[j];
      }
    }
  }
  for (int r = n - 1; r >= 1; --r) {
    if (wiezy[r]) continue;
    const double* wr = a + std::int64_t(r - 1) * bw + 1;
    double s = x[r];
    const int m = std::min(bw, n - r + 1);
    if (m == bw && nastepnyWiez[r] >= r + bw) {
      for (int j = 1; j < bw; ++j) s -= wr[j] * x[r + j];
    } else {
      for (int j = 1; j < m; ++j) {
        if (!wiezy[r + j]) s -= wr[j] * x[r + j];
      }
    }
    x[r] = s;
  }
}

}  // namespace

bool TMacierzPasmowa::Rozloz() {
  if (bw_ == 6) return Eliminuj<6>(a_.data(), wiezy_.data(), nastepnyWiez_.data(), n_, bw_);
  return Eliminuj<0>(a_.data(), wiezy_.data(), nastepnyWiez_.data(), n_, bw_);
}

void TMacierzPasmowa::Rozwiaz(double* x) const {
  if (bw_ == 6) return Podstaw<6>(a_.data(), wiezy_.data(), nastepnyWiez_.data(), n_, bw_, x);
  Podstaw<0>(a_.data(), wiezy_.data(), nastepnyWiez_.data(), n_, bw_, x);
}

}  // namespace travo
