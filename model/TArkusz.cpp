// Grid of cell texts.
#include "model/TArkusz.h"

#include <algorithm>

namespace travo {

namespace {
// Reads outside the grid return a reference to this one empty text, which outlives every grid.
const std::string kPusty;
}

TArkusz::TArkusz(int kolumny, int wiersze)
    : kolumny_(std::max(kolumny, 0)),
      wiersze_(std::max(wiersze, 0)),
      komorki_(static_cast<size_t>(kolumny_) * static_cast<size_t>(wiersze_)) {}

const std::string& TArkusz::Komorka(int k, int w) const {
  if (k < 0 || w < 0 || k >= kolumny_ || w >= wiersze_) return kPusty;
  // Row-major: in a 3-column grid, cell (2, 1) sits at 1*3+2 = 5.
  return komorki_[static_cast<size_t>(w) * kolumny_ + k];
}

void TArkusz::UstawKomorke(int k, int w, std::string tekst) {
  if (k < 0 || w < 0) return;
  // Widening comes first so the index below uses the new width; writing (4, 0) into a 3-column
  // grid makes it 5 columns wide.
  if (k >= kolumny_) UstawLiczbeKolumn(k + 1);
  if (w >= wiersze_) UstawLiczbeWierszy(w + 1);
  komorki_[static_cast<size_t>(w) * kolumny_ + k] = std::move(tekst);
}

void TArkusz::UstawLiczbeWierszy(int wiersze) {
  wiersze_ = std::max(wiersze, 0);
  komorki_.resize(static_cast<size_t>(wiersze_) * kolumny_);
}

void TArkusz::UstawLiczbeKolumn(int kolumny) {
  kolumny = std::max(kolumny, 0);
  // A new vector is needed because every row's start moves with the width; cells beyond a smaller
  // width are dropped.
  std::vector<std::string> nowe(static_cast<size_t>(kolumny) * wiersze_);
  for (int w = 0; w < wiersze_; ++w)
    for (int k = 0; k < std::min(kolumny, kolumny_); ++k)
      nowe[static_cast<size_t>(w) * kolumny + k] = std::move(komorki_[static_cast<size_t>(w) * kolumny_ + k]);
  kolumny_ = kolumny;
  komorki_ = std::move(nowe);
}

}  // namespace travo
