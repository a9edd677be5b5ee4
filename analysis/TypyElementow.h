// Element stiffnesses shared by the elements of a frame that have equal length, direction and material.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "analysis/ElementRamy.h"

namespace travo {

// One distinct element: its coefficients, its global matrix, and the non-zero
// entries of that matrix that fall into the upper band.
struct TTypElementu {
  // Entry k[p][q] of the global 6 × 6 matrix (local degree-of-freedom order).
  struct TWyraz {
    std::uint8_t p, q;
    double k;
  };

  TElementRamy element;
  double k[6][6];  // global matrix Gᵀ·k·G
  // Entries with global row <= global column, in row-major order: [0] when the
  // element's first node has the lower number, [1] when it has the higher one.
  TWyraz gorne[2][21];
  std::uint8_t liczbaGornych[2] = {0, 0};
};

// The distinct elements of one structure. A beam discretised at whole
// millimetres has a handful of element lengths, so the square roots and
// divisions of the coefficients and the global 6 × 6 matrix are worked out
// once per distinct element instead of once per element. An element is the
// same as another when x1 − x2, y1 − y2, E, A and J are equal bit for bit; the
// coefficients depend on nothing else, so sharing them changes no number.
class TTypyElementow {
 public:
  // Forgets every type; the storage is kept for the next structure.
  void Wyczysc();

  // Index of the type of the element from (x1, y1) to (x2, y2) with modulus E,
  // area A and second moment J; -1 for a zero or non-finite length or when
  // memory runs out.
  int Typ(double x1, double y1, double x2, double y2, double E, double A, double J) {
    const TKlucz klucz{{std::bit_cast<std::uint64_t>(x1 - x2), std::bit_cast<std::uint64_t>(y1 - y2),
                        std::bit_cast<std::uint64_t>(E), std::bit_cast<std::uint64_t>(A),
                        std::bit_cast<std::uint64_t>(J)}};
    // Nearly always the type is known and sits in its first slot.
    if (!tablica_.empty()) {
      const int t = tablica_[Skrot(klucz) & (tablica_.size() - 1)];
      if (t >= 0 && klucze_[static_cast<std::size_t>(t)] == klucz) return t;
    }
    return Znajdz(x1, y1, x2, y2, E, A, J, klucz);
  }

  const TTypElementu& operator[](int t) const { return typy_[static_cast<std::size_t>(t)]; }
  int Liczba() const { return static_cast<int>(typy_.size()); }

 private:
  struct TKlucz {
    std::uint64_t bity[5];  // x1 − x2, y1 − y2, E, A, J
    // One test for all five words: a type is looked up for every element.
    bool operator==(const TKlucz& k) const {
      return ((bity[0] ^ k.bity[0]) | (bity[1] ^ k.bity[1]) | (bity[2] ^ k.bity[2]) | (bity[3] ^ k.bity[3]) |
              (bity[4] ^ k.bity[4])) == 0;
    }
  };

  // The elements of one structure mostly share their material, so the length
  // and direction alone spread them over the table. Lengths differ in their
  // lowest mantissa bits only; the top bits of a multiplication depend on all
  // bits, so the index is taken from there.
  static std::size_t Skrot(const TKlucz& k) {
    const std::uint64_t h = (k.bity[0] ^ (k.bity[1] << 1 | k.bity[1] >> 63)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 40);
  }
  bool Powieksz();
  int Znajdz(double x1, double y1, double x2, double y2, double E, double A, double J, const TKlucz& klucz);
  int Dodaj(const TKlucz& klucz, const TElementRamy& element);

  std::vector<TTypElementu> typy_;
  std::vector<TKlucz> klucze_;  // key of each type
  std::vector<int> tablica_;    // open addressing by Skrot: type index, -1 when empty
};

}  // namespace travo
