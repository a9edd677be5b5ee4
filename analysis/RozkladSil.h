// How a load of the beam model lands on the nodes: shared by the node table's
// forces and by the load vectors of variable loads acting one by one.
#pragma once

#include <algorithm>
#include <cstdint>

#include "analysis/TabObl.h"
#include "model/AnalizaDanychArkuszy.h"

namespace travo {

// Index of position x: R(x) when it lies in 0 … RL.
inline bool PozycjaNaBelce(double x, std::int64_t RL, std::int64_t& i) {
  const double r = ZaokraglijParzyscie(x);
  if (!(r >= 0 && r <= static_cast<double>(RL))) return false;  // NaN fails too
  i = static_cast<std::int64_t>(r);
  return true;
}

// A load spread evenly over [s, e]: intensity p = P / width in N/mm, each
// segment between consecutive records gives half its load to either end.
// `dodaj(record, force)` receives every share in order.
template <typename F>
void RozlozRownomiernie(const TObliczenia_TabObl& tab, const TOpisObciazeniaRozlozonego& o, std::int64_t RL,
                        F&& dodaj) {
  std::int64_t s = 0, e = 0;
  if (!PozycjaNaBelce(o.x_mm, RL, s) || !PozycjaNaBelce(o.x_mm + o.szerokosc_mm, RL, e)) return;
  const auto U = [](std::int64_t i) { return static_cast<std::size_t>(i); };
  if (tab[U(s)] == nullptr || tab[U(e)] == nullptr || e < s) return;
  if (s == e) {
    dodaj(tab[U(s)], o.sila_N);
    return;
  }
  const double p = o.sila_N / o.szerokosc_mm;
  const auto& poz = tab.Pozycje();
  std::int64_t l = s;
  PRekordWezlowy poprzedni = nullptr;
  for (auto it = std::lower_bound(poz.begin(), poz.end(), s); it != poz.end() && *it <= e; ++it) {
    const PRekordWezlowy r = tab[U(*it)];
    const double udzial = static_cast<double>(*it - l) * p / 2;
    dodaj(r, udzial);
    if (*it > s) dodaj(poprzedni, udzial);
    l = *it;
    poprzedni = r;
  }
}

}  // namespace travo
