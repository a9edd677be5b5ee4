// The node table's record storage and position index.
#include "analysis/TabObl.h"

#include <new>

namespace travo {

bool TObliczenia_TabObl::Utworz(std::size_t dlugosc) {
  Wyczysc();
  try {
    wpisy_.assign(dlugosc, nullptr);
  } catch (const std::exception&) {
    wpisy_.clear();
    return false;
  }
  return true;
}

void TObliczenia_TabObl::Wyczysc() {
  wpisy_.clear();
  pozycje_.clear();
  uzyte_ = 0;
}

PRekordWezlowy TObliczenia_TabObl::NowyRekord(std::size_t i) {
  if (i >= wpisy_.size()) return nullptr;
  if (wpisy_[i] != nullptr) {
    *wpisy_[i] = TRekordWezlowy{};
    return wpisy_[i];
  }
  const std::size_t blok = uzyte_ / kRozmiarBloku;
  try {
    if (blok == bloki_.size()) bloki_.push_back(std::make_unique<TRekordWezlowy[]>(kRozmiarBloku));
  } catch (const std::exception&) {
    return nullptr;  // the entry stays empty; generation goes on without it
  }
  PRekordWezlowy r = &bloki_[blok][uzyte_ % kRozmiarBloku];
  ++uzyte_;
  *r = TRekordWezlowy{};
  wpisy_[i] = r;
  return r;
}

bool TObliczenia_TabObl::Uporzadkuj() {
  pozycje_.clear();
  try {
    pozycje_.reserve(uzyte_);  // every record came from the pool, so no push_back below allocates
  } catch (const std::exception&) {
    return false;
  }
  for (std::size_t i = 0; i < wpisy_.size(); ++i)
    if (wpisy_[i] != nullptr) pozycje_.push_back(static_cast<std::int32_t>(i));
  return true;
}

}  // namespace travo
