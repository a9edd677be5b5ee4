// Symmetric banded matrix in extended precision: elimination and substitution.
#include "analysis/MacierzPasmowaRozszerzona.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "analysis/MacierzPasmowa.h"

namespace travo {

// Zeroed first, so a refusal or a failed allocation leaves no equations; warunki needs index n, so
// at least n + 1 flags.
bool TMacierzPasmowaRozszerzona::Wymiaruj(int n, int bw, const std::vector<std::uint8_t>& warunki) {
  n_ = bw_ = 0;
  if (n <= 0 || bw <= 0 || std::int64_t{n} * bw > TMacierzPasmowa::MaxWspolczynnikow ||
      warunki.size() < static_cast<std::size_t>(n) + 1)
    return false;
  try {
    // Addresses start at 0 here, (r − 1)·bw + (c − r), so n·bw coefficients suffice.
    a_.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(bw), 0);
    wiezy_.assign(warunki.begin(), warunki.begin() + n + 1);
    x_.resize(static_cast<std::size_t>(n) + 1);
  } catch (const std::bad_alloc&) {
    return false;
  }
  n_ = n;
  bw_ = bw;
  return true;
}

bool TMacierzPasmowaRozszerzona::Rozloz() {
  for (int i = 1; i <= n_; ++i) {
    // Restrained rows are never written, so they keep their assembled values.
    if (!Wolne(i)) continue;
    const TLiczba p = a_[Adres(i, i)];
    if (p == 0 || !std::isfinite(p)) return false;
    // Clips the band at the last rows: n = 9, i = 8, bw = 6 gives m = 2.
    const int m = std::min(bw_, n_ - i + 1);
    for (int j = 1; j < m; ++j) {
      if (!Wolne(i + j)) continue;
      const TLiczba f = a_[Adres(i, i + j)] / p;
      if (f == 0) continue;
      for (int l = j; l < m; ++l)
        if (Wolne(i + l)) a_[Adres(i + j, i + l)] -= f * a_[Adres(i, i + l)];
      // Stored only after the update above, which still reads the original (i, i + j) when l = j.
      a_[Adres(i, i + j)] = f;
    }
  }
  return true;
}

void TMacierzPasmowaRozszerzona::Rozwiaz(double* x) {
  for (int i = 1; i <= n_; ++i) x_[static_cast<std::size_t>(i)] = x[i];
  for (int i = 1; i <= n_; ++i) {
    if (!Wolne(i)) continue;
    const TLiczba xi = x_[static_cast<std::size_t>(i)];
    // The row's multipliers already include the pivot division, so they subtract the undivided xi.
    x_[static_cast<std::size_t>(i)] = xi / a_[Adres(i, i)];
    const int m = std::min(bw_, n_ - i + 1);
    for (int j = 1; j < m; ++j)
      if (Wolne(i + j)) x_[static_cast<std::size_t>(i + j)] -= xi * a_[Adres(i, i + j)];
  }
  // Row n has nothing beyond it, so its forward value is already final.
  for (int r = n_ - 1; r >= 1; --r) {
    if (!Wolne(r)) continue;
    TLiczba s = x_[static_cast<std::size_t>(r)];
    const int m = std::min(bw_, n_ - r + 1);
    for (int j = 1; j < m; ++j)
      if (Wolne(r + j)) s -= a_[Adres(r, r + j)] * x_[static_cast<std::size_t>(r + j)];
    x_[static_cast<std::size_t>(r)] = s;
  }
  for (int i = 1; i <= n_; ++i) x[i] = static_cast<double>(x_[static_cast<std::size_t>(i)]);
}

}  // namespace travo
