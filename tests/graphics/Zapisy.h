// Helpers for reading a recording canvas's log in the drawing tests.
#pragma once

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/PlotnoZapisujace.h"

namespace travo {

inline std::ostream& operator<<(std::ostream& os, const TPunkt& p) {
  return os << "(" << p.x << ", " << p.y << ")";
}

inline std::ostream& operator<<(std::ostream& os, const TKolor& k) {
  return os << "rgb(" << int(k.r) << ", " << int(k.g) << ", " << int(k.b) << ")";
}

// A line as recorded: from, to, colour and width.
struct TLinia {
  TPunkt od, do_;
  TKolor kolor;
  int szerokosc = 1;
  bool operator==(const TLinia&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const TLinia& l) {
  return os << l.od << "-" << l.do_ << " " << l.kolor << " w" << l.szerokosc;
}

inline std::vector<TLinia> Linie(const TPlotnoZapisujace& p) {
  std::vector<TLinia> w;
  for (const TZapis& z : p.Zapisy(TRodzajZapisu::Odcinek))
    w.push_back({z.Punkty[0], z.Punkty[1], z.Pioro.Kolor, z.Pioro.Szerokosc});
  return w;
}

inline std::vector<TLinia> Linie(const TPlotnoZapisujace& p, TKolor kolor) {
  std::vector<TLinia> w = Linie(p);
  std::erase_if(w, [&](const TLinia& l) { return !(l.kolor == kolor); });
  return w;
}

inline bool Zawiera(const std::vector<TLinia>& linie, const TLinia& l) {
  return std::find(linie.begin(), linie.end(), l) != linie.end();
}

// The texts drawn, in order.
inline std::vector<std::string> Teksty(const TPlotnoZapisujace& p) {
  std::vector<std::string> w;
  for (const TZapis& z : p.Zapisy(TRodzajZapisu::Tekst)) w.push_back(z.Tekst);
  return w;
}

// The record of the first text equal to `tekst`.
inline std::optional<TZapis> TekstZapis(const TPlotnoZapisujace& p, const std::string& tekst) {
  for (const TZapis& z : p.Zapisy(TRodzajZapisu::Tekst))
    if (z.Tekst == tekst) return z;
  return std::nullopt;
}

}  // namespace travo
