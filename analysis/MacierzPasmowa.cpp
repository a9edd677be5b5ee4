// Symmetric banded stiffness matrix: restraint masking, elimination and substitution.
#include "analysis/MacierzPasmowa.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <utility>

namespace travo {

bool TMacierzPasmowa::Wymiaruj(int liczbaRownan, int bw, bool zerowanie) {
  n_ = 0;
  bw_ = 0;
  if (liczbaRownan <= 0 || bw <= 0 || std::int64_t{liczbaRownan} * bw > MaxWspolczynnikow) {
    Zeruj();
    return false;
  }
  const std::int64_t rozmiar = std::int64_t{liczbaRownan} * bw + 1;
  // assign() and resize() keep the capacity of an earlier analysis: no
  // allocation for a structure that is not larger, and only the coefficients
  // in use are zeroed.
  try {
    if (zerowanie) {
      a_.assign(static_cast<std::size_t>(rozmiar), 0.0);
    } else {
      a_.resize(static_cast<std::size_t>(rozmiar));
    }
    wiezy_.assign(static_cast<std::size_t>(liczbaRownan) + 1, 0);
    if (bw <= kMaxPasmoBitowe) {
      // Rozloz writes every row's couplings before anything reads them.
      sprzezenia_.resize(static_cast<std::size_t>(liczbaRownan) + 1);
    } else {
      nastepnyWiez_.assign(static_cast<std::size_t>(liczbaRownan) + 1, liczbaRownan + 1);
    }
  } catch (const std::bad_alloc&) {
    Zeruj();
    return false;
  }
  n_ = liczbaRownan;
  bw_ = bw;
  return true;
}

// The storage stays as it is, so that sizing the next matrix allocates and
// clears nothing it need not.
void TMacierzPasmowa::Zeruj() {
  n_ = 0;
  bw_ = 0;
}

double TMacierzPasmowa::Symetryczny(int i, int j) const {
  const int r = std::min(i, j);
  const int c = std::max(i, j);
  return c - r < bw_ ? (*this)(r, c) : 0.0;
}

void TMacierzPasmowa::UstawWarunki(const std::vector<std::uint8_t>& warunki) {
  const std::size_t n = std::min(static_cast<std::size_t>(n_) + 1, warunki.size());
  for (std::size_t r = 1; r < n; ++r) wiezy_[r] = warunki[r] != 0;
  for (std::size_t r = n; r <= static_cast<std::size_t>(n_); ++r) wiezy_[r] = 0;
  if (bw_ <= kMaxPasmoBitowe) return;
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

// The largest diagonal is kept as four running maxima over interleaved rows:
// a single one would chain every comparison to the one before. The largest
// value is the same whichever way the rows are grouped.
double TMacierzPasmowa::Przygotuj() {
  const auto krok = [this](int r, double& maks) {
    const double dm = PrzygotujWiersz(r);
    if (dm > maks) maks = dm;
  };
  double m0 = 0.0, m1 = 0.0, m2 = 0.0, m3 = 0.0;
  int r = 1;
  for (; r + 3 <= n_; r += 4) {
    krok(r, m0);
    krok(r + 1, m1);
    krok(r + 2, m2);
    krok(r + 3, m3);
  }
  for (; r <= n_; ++r) krok(r, m0);
  for (const double m : {m1, m2, m3})
    if (m > m0) m0 = m;
  return m0;
}

namespace {

using TPara = double __attribute__((vector_size(16)));

// Row i of the store starts at address (i - 1)·bw + 1, so w[k] below is
// coefficient (i, i + k), and wq = w + j·bw − j gives wq[l] = (i + j, i + l).

// Row elimination for the coupled columns S (bit j = column i + j) of a band
// of fixed width BW, unrolled at compile time so that only the arithmetic is left.
template <int BW, unsigned S>
void EliminujWiersz(double* w) {
  const double p = w[0];
#pragma GCC unroll 16
  for (int j = 1; j < BW; ++j) {
    if (!(S >> j & 1)) continue;
    const double f = w[j] / p;
    double* wq = w + j * BW - j;
#pragma GCC unroll 16
    for (int l = j; l < BW; ++l)
      if (S >> l & 1) wq[l] -= f * w[l];
    w[j] = f;
  }
}

// One routine per coupling pattern of a row; bit 0 (the diagonal) is never a
// coupling, so entry k serves the pattern 2k.
template <int BW, std::size_t... k>
constexpr auto WierszeEliminacji(std::index_sequence<k...>) {
  return std::array<void (*)(double*), sizeof...(k)>{&EliminujWiersz<BW, 2 * k>...};
}

// A masked coefficient reads 0 off the diagonal, so a restrained row or column
// contributes nothing and is skipped; the skipped coefficients are exactly
// those the mask forbids writing. A coefficient that is exactly zero is
// skipped as well: its multiplier is zero and every update it would make
// subtracts a zero product, which leaves the updated value as it was. A beam
// along X couples its axial and bending equations only through such zeros, so
// about two thirds of the band drop out. Every non-zero update is still made,
// in the same order, so the results are those of the full band loops.
template <int BW>
bool EliminujSprzezone(double* a, const std::uint8_t* wiezy, std::uint64_t* sprzezenia, int n, int bwZm) {
  const int bw = BW > 0 ? BW : bwZm;
  for (int i = 1; i <= n; ++i) {
    sprzezenia[i] = 0;
    if (wiezy[i]) continue;
    double* w = a + std::int64_t(i - 1) * bw + 1;
    const double p = w[0];
    if (p == 0.0 || !std::isfinite(p)) return false;
    const int m = std::min(bw, n - i + 1);
    std::uint64_t S = 0;
    for (int j = 1; j < m; ++j) S |= std::uint64_t{w[j] != 0.0 && !wiezy[i + j]} << j;
    sprzezenia[i] = S;
    if constexpr (BW > 0) {
      // A beam's rows take a handful of patterns, repeating node after node,
      // so the jump to the pattern's routine is well predicted.
      static constexpr auto kWiersze =
          WierszeEliminacji<BW>(std::make_index_sequence<std::size_t{1} << (BW - 1)>{});
      kWiersze[S >> 1](w);
    } else {
      for (std::uint64_t Sj = S; Sj != 0; Sj &= Sj - 1) {
        const int j = __builtin_ctzll(Sj);
        const double f = w[j] / p;
        double* wq = w + std::int64_t(j) * bw - j;
        for (std::uint64_t Sl = Sj; Sl != 0; Sl &= Sl - 1) {
          const int l = __builtin_ctzll(Sl);
          wq[l] -= f * w[l];
        }
        w[j] = f;
      }
    }
  }
  return true;
}

// Forward pass Uᵀ·y = b with the unit upper factor and the pivots, then U·x = y,
// over the coupled coefficients the elimination found; for one right-hand side
// x, or for two, x and y, side by side.
template <int BW, bool Dwa>
void PodstawWPrzodSprzezone(const double* __restrict a, const std::uint8_t* wiezy,
                            const std::uint64_t* sprzezenia, int n, int bwZm, double* __restrict x,
                            double* __restrict y) {
  const int bw = BW > 0 ? BW : bwZm;
  for (int i = 1; i <= n; ++i) {
    if (wiezy[i]) continue;  // unit diagonal, no coupling
    const double* w = a + std::int64_t(i - 1) * bw + 1;
    const double xi = x[i];
    x[i] = xi / w[0];
    [[maybe_unused]] double yi = 0;
    if constexpr (Dwa) {
      yi = y[i];
      y[i] = yi / w[0];
    }
    for (std::uint64_t S = sprzezenia[i]; S != 0; S &= S - 1) {
      const int j = __builtin_ctzll(S);
      x[i + j] -= xi * w[j];
      if constexpr (Dwa) y[i + j] -= yi * w[j];
    }
  }
}

template <int BW, bool Dwa>
void PodstawWsteczSprzezone(const double* __restrict a, const std::uint64_t* sprzezenia, int od, int doDo,
                            int bwZm, double* __restrict x, double* __restrict y) {
  const int bw = BW > 0 ? BW : bwZm;
  for (int r = od; r >= doDo; --r) {
    const double* w = a + std::int64_t(r - 1) * bw + 1;
    double s = x[r];
    [[maybe_unused]] double t = Dwa ? y[r] : 0.0;
    for (std::uint64_t S = sprzezenia[r]; S != 0; S &= S - 1) {
      const int j = __builtin_ctzll(S);
      s -= w[j] * x[r + j];
      if constexpr (Dwa) t -= w[j] * y[r + j];
    }
    x[r] = s;
    if constexpr (Dwa) y[r] = t;
  }
}

template <int BW, bool Dwa>
void PodstawSprzezone(const double* __restrict a, const std::uint8_t* wiezy, const std::uint64_t* sprzezenia,
                      int n, int bwZm, double* __restrict x, double* __restrict y) {
  PodstawWPrzodSprzezone<BW, Dwa>(a, wiezy, sprzezenia, n, bwZm, x, y);
  PodstawWsteczSprzezone<BW, Dwa>(a, sprzezenia, n - 1, 1, bwZm, x, y);
}

// The forward step of one free row of band width 6 with coupling pattern S on
// both right-hand sides, x and y pointing at the row's own entries, as
// PodstawWPrzodSprzezone takes it. Both quotients by the pivot are one paired division.
template <unsigned S>
void PodstawWPrzodWiersz(const double* w, double* __restrict x, double* __restrict y) {
  const double xi = x[0];
  const double yi = y[0];
  const TPara q = TPara{xi, yi} / TPara{w[0], w[0]};
  x[0] = q[0];
  y[0] = q[1];
#pragma GCC unroll 8
  for (int j = 1; j < 6; ++j) {
    if (!(S >> j & 1)) continue;
    x[j] -= xi * w[j];
    y[j] -= yi * w[j];
  }
}

// One row of band width 6 with coupling pattern S: its elimination, then its
// forward substitution step on both right-hand sides.
template <unsigned S>
void EliminujIPodstawWiersz(double* w, double* __restrict x, double* __restrict y) {
  EliminujWiersz<6, S>(w);
  PodstawWPrzodWiersz<S>(w, x, y);
}

template <std::size_t... k>
constexpr auto WierszeEliminacjiIPodstawienia(std::index_sequence<k...>) {
  return std::array<void (*)(double*, double*, double*), sizeof...(k)>{&EliminujIPodstawWiersz<2 * k>...};
}

template <std::size_t... k>
constexpr auto WierszeWPrzod(std::index_sequence<k...>) {
  return std::array<void (*)(const double*, double*, double*), sizeof...(k)>{&PodstawWPrzodWiersz<2 * k>...};
}

// The backward step of one row of band width 6 with coupling pattern S.
template <unsigned S>
void PodstawWsteczWiersz(const double* w, double* __restrict x, double* __restrict y) {
  double s = x[0];
  double t = y[0];
#pragma GCC unroll 8
  for (int j = 1; j < 6; ++j) {
    if (!(S >> j & 1)) continue;
    s -= w[j] * x[j];
    t -= w[j] * y[j];
  }
  x[0] = s;
  y[0] = t;
}

template <std::size_t... k>
constexpr auto WierszeWstecz(std::index_sequence<k...>) {
  return std::array<void (*)(const double*, double*, double*), sizeof...(k)>{&PodstawWsteczWiersz<2 * k>...};
}

// Plain loops for bands too wide for the bit sets. Where no restraint falls
// inside a row's band window the loops run without tests; the arithmetic and
// its order are the same on both paths.
bool EliminujPasmo(double* a, const std::uint8_t* wiezy, const int* nastepnyWiez, int n, int bw) {
  for (int i = 1; i <= n; ++i) {
    if (wiezy[i]) continue;
    double* wi = a + std::int64_t(i - 1) * bw + 1;
    const double p = wi[0];
    if (p == 0.0 || !std::isfinite(p)) return false;
    const int m = std::min(bw, n - i + 1);
    const bool bezWiezow = nastepnyWiez[i] >= i + m;
    for (int j = 1; j < m; ++j) {
      if (!bezWiezow && wiezy[i + j]) continue;
      const double f = wi[j] / p;
      double* wq = wi + std::int64_t(j) * bw - j;
      for (int l = j; l < m; ++l) {
        if (bezWiezow || !wiezy[i + l]) wq[l] -= f * wi[l];
      }
      wi[j] = f;
    }
  }
  return true;
}

void PodstawWPrzodPasmo(const double* a, const std::uint8_t* wiezy, const int* nastepnyWiez, int n, int bw,
                        double* x) {
  for (int i = 1; i <= n; ++i) {
    if (wiezy[i]) continue;
    const double* wi = a + std::int64_t(i - 1) * bw + 1;
    const double xi = x[i];
    x[i] = xi / wi[0];
    const int m = std::min(bw, n - i + 1);
    const bool bezWiezow = nastepnyWiez[i] >= i + m;
    for (int j = 1; j < m; ++j) {
      if (bezWiezow || !wiezy[i + j]) x[i + j] -= xi * wi[j];
    }
  }
}

void PodstawWsteczPasmo(const double* a, const std::uint8_t* wiezy, const int* nastepnyWiez, int n, int bw,
                        int od, int doDo, double* x) {
  for (int r = od; r >= doDo; --r) {
    if (wiezy[r]) continue;
    const double* wr = a + std::int64_t(r - 1) * bw + 1;
    double s = x[r];
    const int m = std::min(bw, n - r + 1);
    const bool bezWiezow = nastepnyWiez[r] >= r + m;
    for (int j = 1; j < m; ++j) {
      if (bezWiezow || !wiezy[r + j]) s -= wr[j] * x[r + j];
    }
    x[r] = s;
  }
}

void PodstawPasmo(const double* a, const std::uint8_t* wiezy, const int* nastepnyWiez, int n, int bw,
                  double* x) {
  PodstawWPrzodPasmo(a, wiezy, nastepnyWiez, n, bw, x);
  PodstawWsteczPasmo(a, wiezy, nastepnyWiez, n, bw, n - 1, 1, x);
}

}  // namespace

bool TMacierzPasmowa::Rozloz() {
  if (bw_ == 6) return EliminujSprzezone<6>(a_.data(), wiezy_.data(), sprzezenia_.data(), n_, bw_);
  if (bw_ <= kMaxPasmoBitowe)
    return EliminujSprzezone<0>(a_.data(), wiezy_.data(), sprzezenia_.data(), n_, bw_);
  return EliminujPasmo(a_.data(), wiezy_.data(), nastepnyWiez_.data(), n_, bw_);
}

void TMacierzPasmowa::Rozwiaz(double* x) const {
  if (bw_ == 6)
    return PodstawSprzezone<6, false>(a_.data(), wiezy_.data(), sprzezenia_.data(), n_, bw_, x, nullptr);
  if (bw_ <= kMaxPasmoBitowe)
    return PodstawSprzezone<0, false>(a_.data(), wiezy_.data(), sprzezenia_.data(), n_, bw_, x, nullptr);
  PodstawPasmo(a_.data(), wiezy_.data(), nastepnyWiez_.data(), n_, bw_, x);
}

void TMacierzPasmowa::Rozwiaz(double* x, double* y) const {
  if (bw_ == 6) {
    // Each row's pattern selects its unrolled step, as in the elimination.
    static constexpr auto kWiersze = WierszeWPrzod(std::make_index_sequence<32>{});
    const double* a = a_.data();
    for (int i = 1; i <= n_; ++i) {
      if (wiezy_[static_cast<std::size_t>(i)]) continue;
      kWiersze[sprzezenia_[static_cast<std::size_t>(i)] >> 1](a + std::int64_t(i - 1) * 6 + 1, x + i, y + i);
    }
    return PodstawWstecz(x, y, n_ - 1, 1);
  }
  if (bw_ <= kMaxPasmoBitowe)
    return PodstawSprzezone<0, true>(a_.data(), wiezy_.data(), sprzezenia_.data(), n_, bw_, x, y);
  PodstawPasmo(a_.data(), wiezy_.data(), nastepnyWiez_.data(), n_, bw_, x);
  PodstawPasmo(a_.data(), wiezy_.data(), nastepnyWiez_.data(), n_, bw_, y);
}

bool TMacierzPasmowa::RozlozIPodstawWPrzod(double* x, double* y) {
  if (bw_ != 6) {
    if (!Rozloz()) return false;
    if (bw_ <= kMaxPasmoBitowe) {
      PodstawWPrzodSprzezone<0, true>(a_.data(), wiezy_.data(), sprzezenia_.data(), n_, bw_, x, y);
    } else {
      PodstawWPrzodPasmo(a_.data(), wiezy_.data(), nastepnyWiez_.data(), n_, bw_, x);
      PodstawWPrzodPasmo(a_.data(), wiezy_.data(), nastepnyWiez_.data(), n_, bw_, y);
    }
    return true;
  }
  return RozlozIPodstawWiersze(1, n_, x, y);
}

bool TMacierzPasmowa::RozlozIPodstawWiersze(int od, int doDo, double* x, double* y) {
  if (bw_ != 6) return false;
  static constexpr auto kWiersze = WierszeEliminacjiIPodstawienia(std::make_index_sequence<32>{});
  double* a = a_.data();
  const std::uint8_t* wiezy = wiezy_.data();
  std::uint64_t* sprzezenia = sprzezenia_.data();
  const int n = n_;
  doDo = std::min(doDo, n);
  for (int i = std::max(od, 1); i <= doDo; ++i) {
    sprzezenia[i] = 0;
    if (wiezy[i]) continue;
    double* w = a + std::int64_t(i - 1) * 6 + 1;
    const double p = w[0];
    if (p == 0.0 || !std::isfinite(p)) return false;
    const int m = std::min(6, n - i + 1);
    std::uint64_t S = 0;
    for (int j = 1; j < m; ++j) S |= std::uint64_t{w[j] != 0.0 && !wiezy[i + j]} << j;
    sprzezenia[i] = S;
    kWiersze[S >> 1](w, x + i, y + i);
  }
  return true;
}

void TMacierzPasmowa::PodstawWstecz(double* x, double* y, int od, int doDo) const {
  od = std::min(od, n_ - 1);
  doDo = std::max(doDo, 1);
  if (bw_ == 6) {
    static constexpr auto kWiersze = WierszeWstecz(std::make_index_sequence<32>{});
    const double* a = a_.data();
    for (int r = od; r >= doDo; --r)
      kWiersze[sprzezenia_[static_cast<std::size_t>(r)] >> 1](a + std::int64_t(r - 1) * 6 + 1, x + r, y + r);
  } else if (bw_ <= kMaxPasmoBitowe) {
    PodstawWsteczSprzezone<0, true>(a_.data(), sprzezenia_.data(), od, doDo, bw_, x, y);
  } else {
    PodstawWsteczPasmo(a_.data(), wiezy_.data(), nastepnyWiez_.data(), n_, bw_, od, doDo, x);
    PodstawWsteczPasmo(a_.data(), wiezy_.data(), nastepnyWiez_.data(), n_, bw_, od, doDo, y);
  }
}

}  // namespace travo
