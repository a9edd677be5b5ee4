// The worst-case beam of the analysis benchmarks: 16 m, a support every metre, many loads.
#pragma once

#include "analysis/DoborProfilu.h"

namespace travo::bench {

// 16 m beam on a support every metre (the first fixed) with 30 point and 10
// distributed loads, half of each permanent, placed off the 10 mm grid so that
// each adds nodes: 1 774 nodes. `skala` multiplies every force.
inline TAnalizaDanychArkuszy Belka16m(double skala) {
  TAnalizaDanychArkuszy m;
  m.DlugoscBelki = 16000;
  for (int i = 0; i <= 16; ++i) m.TabPodpor.push_back({1000.0 * i, i == 0});
  for (int i = 0; i < 30; ++i)
    m.TabObcSkupionych.push_back({137.0 + 531.0 * i, skala * (100 + 10 * i), i % 2 == 0});
  for (int i = 0; i < 10; ++i)
    m.TabObcRozlozonych.push_back({403.0 + 1500.0 * i, skala * (500 + 50 * i), 903, i % 2 == 1});
  return m;
}

// A light profile: it carries the beam as given and fails when the forces are 1000 times larger.
inline const TRekordBazyDanych kProfil16m{"41x41x2,5", 30.0, 3.5e-4, 9.0e-8, 4.2e-6, 0.041, 235000};

}  // namespace travo::bench
