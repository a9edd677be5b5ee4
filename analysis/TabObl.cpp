// The node table's record storage and position index.
#include "analysis/TabObl.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

namespace travo {

// Only the entries that hold a record are cleared, so a table of the same
// length is ready again at the cost of its nodes, not of its millimetres.
void TObliczenia_TabObl::ZwolnijRekordy() {
  ++wersja_;
  for (const std::int32_t i : utworzone_) wpisy_[static_cast<std::size_t>(i)] = nullptr;
  // Released records are zero-filled in bulk, which is much cheaper than
  // clearing each one as it is handed out again.
  WyzerujBloki();
  utworzone_.clear();
  pozycje_.clear();
  rekordy_.clear();
  uzyte_ = 0;
}

void TObliczenia_TabObl::WyzerujBloki() {
  static_assert(std::is_trivially_copyable_v<TRekordWezlowy>);
  for (std::size_t b = 0; b * kRozmiarBloku < uzyte_; ++b)
    std::memset(static_cast<void*>(bloki_[b].get()), 0,
                std::min(kRozmiarBloku, uzyte_ - b * kRozmiarBloku) * sizeof(TRekordWezlowy));
}

void TObliczenia_TabObl::WyzerujRekordy() {
  WyzerujBloki();
}

bool TObliczenia_TabObl::Utworz(std::size_t dlugosc) {
  ZwolnijRekordy();
  try {
    wpisy_.resize(dlugosc, nullptr);
  } catch (const std::exception&) {
    Wyczysc();
    return false;
  }
  return true;
}

void TObliczenia_TabObl::Wyczysc() {
  ZwolnijRekordy();
  wpisy_ = {};
  bloki_.clear();
}

PRekordWezlowy TObliczenia_TabObl::NowyRekord(std::size_t i) {
  if (i >= wpisy_.size()) return nullptr;
  ++wersja_;
  if (wpisy_[i] != nullptr) {
    *wpisy_[i] = TRekordWezlowy{};
    return wpisy_[i];
  }
  const std::size_t blok = uzyte_ / kRozmiarBloku;
  try {
    if (blok == bloki_.size()) bloki_.push_back(std::make_unique<TRekordWezlowy[]>(kRozmiarBloku));
    utworzone_.push_back(static_cast<std::int32_t>(i));
  } catch (const std::exception&) {
    return nullptr;  // the entry stays empty; generation goes on without it
  }
  PRekordWezlowy r = &bloki_[blok][uzyte_ % kRozmiarBloku];  // zero-filled by ZwolnijRekordy or make_unique
  ++uzyte_;
  wpisy_[i] = r;
  return r;
}

bool UporzadkujPozycje(std::vector<std::int32_t>& pozycje, std::vector<std::int32_t>& wynik) {
  auto poczatekSerii = pozycje.end();
  while (poczatekSerii != pozycje.begin() &&
         (poczatekSerii == pozycje.end() || *(poczatekSerii - 1) < *poczatekSerii))
    --poczatekSerii;
  try {
    wynik.resize(pozycje.size());
  } catch (const std::exception&) {
    wynik.clear();
    return false;
  }
  std::sort(pozycje.begin(), poczatekSerii);
  std::merge(pozycje.begin(), poczatekSerii, poczatekSerii, pozycje.end(), wynik.begin());
  return true;
}

bool TObliczenia_TabObl::Uporzadkuj() {
  ++wersja_;
  try {
    rekordy_.resize(utworzone_.size());
  } catch (const std::exception&) {
    rekordy_.clear();
    return false;
  }
  if (!UporzadkujPozycje(utworzone_, pozycje_)) {
    rekordy_.clear();
    return false;
  }
  for (std::size_t k = 0; k < pozycje_.size(); ++k)
    rekordy_[k] = wpisy_[static_cast<std::size_t>(pozycje_[k])];
  return true;
}

}  // namespace travo
