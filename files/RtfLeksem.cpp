// Rich Text Format tokenizer.
#include "files/RtfLeksem.h"

#include <algorithm>
#include <limits>

namespace travo {

namespace {

bool Litera(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool Cyfra(char c) {
  return c >= '0' && c <= '9';
}

int WartoscHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

TLeksem TLekserRtf::Nastepny() {
  TLeksem l;
  if (binarne_ > 0) {
    l.Rodzaj = TRodzajLeksemu::DaneBinarne;
    l.Tresc = zrodlo_.substr(poz_, binarne_);
    poz_ += binarne_;
    binarne_ = 0;
    return l;
  }
  // Line ends in the source carry no meaning.
  while (poz_ < zrodlo_.size() && (zrodlo_[poz_] == '\r' || zrodlo_[poz_] == '\n')) ++poz_;
  if (poz_ >= zrodlo_.size()) return l;
  switch (zrodlo_[poz_]) {
    case '{':
      ++poz_;
      l.Rodzaj = TRodzajLeksemu::OtwarcieGrupy;
      return l;
    case '}':
      ++poz_;
      l.Rodzaj = TRodzajLeksemu::ZamkniecieGrupy;
      return l;
    case '\\':
      return CzytajSterowanie();
    default:
      return CzytajTekst();
  }
}

TLeksem TLekserRtf::CzytajSterowanie() {
  ++poz_;  // the backslash
  TLeksem l;
  if (poz_ >= zrodlo_.size()) return l;
  const char c = zrodlo_[poz_];
  if (Litera(c)) return CzytajSlowo();
  if (c == '\'') {
    ++poz_;
    const int h1 = poz_ < zrodlo_.size() ? WartoscHex(zrodlo_[poz_]) : -1;
    const int h2 = poz_ + 1 < zrodlo_.size() ? WartoscHex(zrodlo_[poz_ + 1]) : -1;
    if (h1 < 0 || h2 < 0) {
      // A malformed \' stands for nothing; a lone hex digit is part of it.
      l.Rodzaj = TRodzajLeksemu::SymbolSterujacy;
      l.Tresc = zrodlo_.substr(poz_ - 1, 1);
      if (h1 >= 0) ++poz_;
      return l;
    }
    poz_ += 2;
    l.Rodzaj = TRodzajLeksemu::ZnakHex;
    l.Bajt = static_cast<unsigned char>(h1 * 16 + h2);
    return l;
  }
  l.Rodzaj = TRodzajLeksemu::SymbolSterujacy;
  l.Tresc = zrodlo_.substr(poz_, 1);
  ++poz_;
  return l;
}

TLeksem TLekserRtf::CzytajSlowo() {
  TLeksem l;
  l.Rodzaj = TRodzajLeksemu::SlowoSterujace;
  const size_t start = poz_;
  while (poz_ < zrodlo_.size() && Litera(zrodlo_[poz_])) ++poz_;
  l.Tresc = zrodlo_.substr(start, poz_ - start);

  bool ujemny = false;
  if (poz_ + 1 < zrodlo_.size() && zrodlo_[poz_] == '-' && Cyfra(zrodlo_[poz_ + 1])) {
    ujemny = true;
    ++poz_;
  }
  if (poz_ < zrodlo_.size() && Cyfra(zrodlo_[poz_])) {
    // Accumulate in 64 bits but stop growing past the 32-bit range, so a
    // parameter of any length neither overflows nor takes more than one pass.
    constexpr int64_t kGranica = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t w = 0;
    while (poz_ < zrodlo_.size() && Cyfra(zrodlo_[poz_])) {
      w = std::min(w * 10 + (zrodlo_[poz_] - '0'), kGranica);
      ++poz_;
    }
    if (ujemny) w = -w;
    w = std::clamp<int64_t>(w, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    l.MaParametr = true;
    l.Parametr = static_cast<int32_t>(w);
  }
  if (poz_ < zrodlo_.size() && zrodlo_[poz_] == ' ') ++poz_;  // the delimiting space belongs to the word

  if (l.Tresc == "bin" && l.MaParametr && l.Parametr > 0) {
    // The data may be shorter than announced in a truncated file.
    binarne_ = std::min(static_cast<size_t>(l.Parametr), zrodlo_.size() - poz_);
  }
  return l;
}

TLeksem TLekserRtf::CzytajTekst() {
  TLeksem l;
  l.Rodzaj = TRodzajLeksemu::Tekst;
  const size_t start = poz_;
  while (poz_ < zrodlo_.size()) {
    const char c = zrodlo_[poz_];
    if (c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n') break;
    ++poz_;
  }
  l.Tresc = zrodlo_.substr(start, poz_ - start);
  return l;
}

}  // namespace travo
