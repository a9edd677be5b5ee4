// Symmetric banded matrix in extended precision (64-bit significand): a
// second, more accurate factorisation of a stiffness matrix for the
// refinement of solutions whose double factorisation is not accurate enough.
#pragma once

#include <cstdint>
#include <vector>

namespace travo {

// The storage and the restraint masking of TMacierzPasmowa, in long double
// and with plain loops: it is used only for the few structures whose double
// elimination loses too much (long cantilevers crowded with 1 mm elements).
class TMacierzPasmowaRozszerzona {
 public:
  using TLiczba = long double;

  // Sizes the store for n equations of band width bw, all zero, and copies the
  // restraint flags [1..n]. False when the sizes are not positive or too large.
  bool Wymiaruj(int n, int bw, const std::vector<std::uint8_t>& warunki);

  // Adds v to coefficient (r, c) and, by symmetry, (c, r); r <= c < r + bw.
  void Dodaj(int r, int c, TLiczba v) { a_[Adres(r, c)] += v; }

  // Elimination without pivoting over the free equations (restrained ones
  // read as a unit diagonal with zero coupling). False at a zero or
  // non-finite pivot.
  bool Rozloz();

  // Forward and back substitution: x[1..n] holds the right-hand side on
  // entry (zero at restrained equations) and the solution on return. The
  // arithmetic is extended; x is read and written as doubles.
  void Rozwiaz(double* x);

 private:
  std::size_t Adres(int r, int c) const {
    return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(bw_) + static_cast<std::size_t>(c - r);
  }
  bool Wolne(int r) const { return wiezy_[static_cast<std::size_t>(r)] == 0; }

  int n_ = 0, bw_ = 0;
  std::vector<TLiczba> a_;
  std::vector<std::uint8_t> wiezy_;
  std::vector<TLiczba> x_;
};

}  // namespace travo
