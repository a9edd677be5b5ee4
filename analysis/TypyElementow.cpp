// Element stiffnesses shared by the elements of a frame that have equal length, direction and material.
#include "analysis/TypyElementow.h"

#include <algorithm>
#include <new>

namespace travo {

namespace {

// Room for the few hundred distinct elements of the longest beams without
// growing, and few collisions.
constexpr std::size_t kPoczatkowaTablica = 1024;

}  // namespace

void TTypyElementow::Wyczysc() {
  typy_.clear();
  klucze_.clear();
  std::fill(tablica_.begin(), tablica_.end(), -1);
}

// Keeps the table at most a quarter full, so that a type is nearly always
// found in its first slot.
bool TTypyElementow::Powieksz() {
  if (4 * (typy_.size() + 1) <= tablica_.size()) return true;
  try {
    tablica_.assign(std::max(kPoczatkowaTablica, 2 * tablica_.size()), -1);
  } catch (const std::bad_alloc&) {
    return false;
  }
  const std::size_t maska = tablica_.size() - 1;
  for (std::size_t t = 0; t < klucze_.size(); ++t) {
    std::size_t i = Skrot(klucze_[t]) & maska;
    while (tablica_[i] >= 0) i = (i + 1) & maska;
    tablica_[i] = static_cast<int>(t);
  }
  return true;
}

// A new type with the entries of its global matrix that the assembly adds;
// exact zeros are left out, as adding them would change nothing.
int TTypyElementow::Dodaj(const TKlucz& klucz, const TElementRamy& element) {
  TTypElementu t;
  t.element = element;
  element.MacierzGlobalna(t.k);
  const auto& k = t.k;
  for (int p = 0; p < 6; ++p) {
    for (int q = 0; q < 6; ++q) {
      if (k[p][q] == 0.0) continue;
      const bool tenSamWezel = p / 3 == q / 3;
      // First node lower: the row precedes the column when p <= q. First node
      // higher: within a node the same, across nodes the second node's rows come first.
      const bool wzorPierwszy = p <= q;
      const bool wzorDrugi = tenSamWezel ? p <= q : p >= 3;
      if (wzorPierwszy) t.gorne[0][t.liczbaGornych[0]++] = {std::uint8_t(p), std::uint8_t(q), k[p][q]};
      if (wzorDrugi) t.gorne[1][t.liczbaGornych[1]++] = {std::uint8_t(p), std::uint8_t(q), k[p][q]};
    }
  }
  try {
    typy_.push_back(t);
    klucze_.push_back(klucz);
  } catch (const std::bad_alloc&) {
    if (klucze_.size() > typy_.size()) klucze_.pop_back();
    if (typy_.size() > klucze_.size()) typy_.pop_back();
    return -1;
  }
  return static_cast<int>(typy_.size()) - 1;
}

int TTypyElementow::Znajdz(double x1, double y1, double x2, double y2, double E, double A, double J,
                           const TKlucz& klucz) {
  if (!Powieksz()) return -1;
  const std::size_t maska = tablica_.size() - 1;
  std::size_t i = Skrot(klucz) & maska;
  for (; tablica_[i] >= 0; i = (i + 1) & maska) {
    if (klucze_[static_cast<std::size_t>(tablica_[i])] == klucz) return tablica_[i];
  }
  TElementRamy element;
  if (!element.Utworz(x1, y1, x2, y2, E, A, J)) return -1;
  const int t = Dodaj(klucz, element);
  if (t >= 0) tablica_[i] = t;
  return t;
}

}  // namespace travo
