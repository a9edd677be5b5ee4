// The partition-exchange sort that orders every beam-model table by position.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace travo {

namespace detail {

// Sorts t[lo..hi] by x_mm, moving whole records. Not stable: entries with equal
// positions end in the order this exact procedure leaves them, which the
// drawings and the analysis see, so the steps must not be "improved".
template <typename T>
void SortujZakres(std::vector<T>& t, std::ptrdiff_t lo, std::ptrdiff_t hi) {
  std::ptrdiff_t i = lo;
  std::ptrdiff_t j = hi;
  const double pivot = t[static_cast<std::size_t>((lo + hi) / 2)].x_mm;  // taken before any exchange
  const auto x = [&t](std::ptrdiff_t k) { return t[static_cast<std::size_t>(k)].x_mm; };
  do {
    // Both scans stop at the pivot value or at an entry an exchange put there,
    // so they never leave [lo, hi].
    while (x(i) < pivot) ++i;
    while (pivot < x(j)) --j;
    if (i <= j) {
      std::swap(t[static_cast<std::size_t>(i)], t[static_cast<std::size_t>(j)]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (lo < j) SortujZakres(t, lo, j);
  if (i < hi) SortujZakres(t, i, hi);
}

}  // namespace detail

// Orders a table of records with a field x_mm ascending by position.
template <typename T>
void SortujTablice(std::vector<T>& t) {
  if (t.size() > 1) detail::SortujZakres(t, 0, static_cast<std::ptrdiff_t>(t.size()) - 1);
}

}  // namespace travo
