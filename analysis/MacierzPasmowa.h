// Symmetric banded stiffness matrix: upper-band storage, restraint masking,
// elimination without pivoting and forward/back substitution.
#pragma once

#include <cstdint>
#include <vector>

namespace travo {

// The upper band of a symmetric matrix of `liczbaRownan` equations with band
// width bw (diagonal included). Coefficient (r, c), c >= r, c - r < bw, lives at
// address (r - 1)·bw + (c - r) + 1; address 0 is never used.
//
// Restrained equations are handled by a mask rather than by changing the
// matrix: reads during elimination and substitution see a restrained row or
// column as a unit diagonal with zero coupling, and the elimination writes only
// coefficients whose row and column are both free. Coefficients that touch a
// restrained equation therefore keep the assembled stiffness, which is what the
// support reactions are computed from.
//
// The storage is kept from one analysis to the next, so that a structure of
// the same size costs no allocation.
class TMacierzPasmowa {
 public:
  // Largest band store accepted (coefficients), far above any beam of the program.
  static constexpr std::int64_t MaxWspolczynnikow = std::int64_t{1} << 24;

  static std::int64_t Adres(int r, int c, int bw) { return std::int64_t(r - 1) * bw + (c - r) + 1; }

  // Sizes the store for the given number of equations and band width and sets
  // every coefficient to zero (unless `zerowanie` is false: a caller that
  // writes every coefficient itself spares the clearing); clears the mask.
  // False (and no equations) when the sizes are not positive or exceed
  // MaxWspolczynnikow.
  bool Wymiaruj(int liczbaRownan, int bw, bool zerowanie = true);
  // Forgets the matrix: no equations until the next Wymiaruj.
  void Zeruj();

  int LiczbaRownan() const { return n_; }
  int SzerokoscPasma() const { return bw_; }

  // Stored coefficient (r, c) with r <= c < r + bw, no mask.
  double& operator()(int r, int c) { return a_[static_cast<std::size_t>(Adres(r, c, bw_))]; }
  double operator()(int r, int c) const { return a_[static_cast<std::size_t>(Adres(r, c, bw_))]; }

  // K(i, j) of the symmetric matrix as stored, without the mask; 0 outside the band.
  double Symetryczny(int i, int j) const;

  // Restraint flags [1..liczbaRownan] (1 = restrained), copied.
  void UstawWarunki(const std::vector<std::uint8_t>& warunki);
  bool Utwierdzone(int r) const { return wiezy_[static_cast<std::size_t>(r)] != 0; }

  // (r, c) read through the mask.
  double Maskowany(int r, int c) const;

  // Gives every free equation whose diagonal is exactly zero a unit diagonal and
  // returns the largest masked diagonal coefficient (0 for an empty matrix).
  double Przygotuj();

  // The same for row r alone, for a caller that has just written the row:
  // returns its masked diagonal.
  double PrzygotujWiersz(int r) {
    double& d = a_[static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(bw_) + 1];
    const bool utwierdzone = wiezy_[static_cast<std::size_t>(r)] != 0;
    if (!utwierdzone && d == 0.0) d = 1.0;
    return utwierdzone ? 1.0 : d;
  }

  // Elimination without pivoting: afterwards the diagonal holds the pivots and
  // each free row its multipliers. False at the first zero or non-finite pivot.
  bool Rozloz();

  // Forward and back substitution with the factorised matrix; x[1..liczbaRownan]
  // holds the right-hand side on entry and the solution on return.
  void Rozwiaz(double* x) const;

  // The same for two right-hand sides at once, x and y, with the same numbers as
  // two separate calls. Each substitution is a chain of dependent operations
  // from one equation to the next; running two chains side by side costs
  // little more than running one.
  void Rozwiaz(double* x, double* y) const;

  // Rozloz and the forward half of Rozwiaz(x, y) in one sweep: as soon as a
  // row is eliminated its multipliers are final, so x and y take that row's
  // step right away. The elimination is a chain of dependent divisions; the
  // substitution steps are independent of it and fill the time it waits.
  // The numbers are those of Rozloz followed by Rozwiaz. False (x and y
  // partly reduced) at the first zero or non-finite pivot.
  bool RozlozIPodstawWPrzod(double* x, double* y);

  // The same for rows od … doDo alone (band width 6 only), for a caller that
  // writes the rows as the elimination goes: rows up to doDo + 5 must be
  // written and prepared, rows before od already eliminated this way.
  bool RozlozIPodstawWiersze(int od, int doDo, double* x, double* y);

  // The backward half of Rozwiaz(x, y) for rows od down to doDo (od >= doDo),
  // after RozlozIPodstawWPrzod and the backward rows above od; called row
  // group by row group, a caller can use each solved group right away.
  void PodstawWstecz(double* x, double* y, int od, int doDo) const;

 private:
  // Widest band whose rows fit the bit sets of `sprzezenia_`; wider bands take
  // the plain loops.
  static constexpr int kMaxPasmoBitowe = 64;

  int n_ = 0;
  int bw_ = 0;
  std::vector<double> a_;            // [0..n·bw], address 0 unused
  std::vector<std::uint8_t> wiezy_;  // [0..n], 1 = restrained
  // Per row after Rozloz, for bands up to kMaxPasmoBitowe: bit j set when the
  // multiplier (r, r + j) couples two free equations and is not exactly zero.
  std::vector<std::uint64_t> sprzezenia_;
  // Plain loops of wider bands: first restrained equation at or after r (n + 1 if none).
  std::vector<int> nastepnyWiez_;
};

}  // namespace travo
