// Straight frame models built directly for the solver tests.
#pragma once

#include "analysis/ModelMES.h"

namespace travo::test {

// Flexural rigidity used throughout: E = 2.05e11 N/m², J = 1e-8 m⁴, EJ = 2050 N·m².
inline constexpr double E = 2.05e11;
inline constexpr double A = 1e-4;
inline constexpr double J = 1e-8;
inline constexpr double EJ = E * J;
inline constexpr double EA = E * A;

// A horizontal beam from x = 0 to x = L in `elementy` equal elements, one
// material set, nothing restrained and no loads.
inline TModelMES Belka(double L, int elementy) {
  TModelMES m;
  m.UtworzModel(elementy + 1, elementy, 1);
  for (int k = 1; k <= elementy + 1; ++k) m.WspX[k] = L * (k - 1) / elementy;
  for (int e = 1; e <= elementy; ++e) {
    m.ElemWezel1[e] = e;
    m.ElemWezel2[e] = e + 1;
    m.ElemMaterial[e] = 1;
  }
  m.MaterialE[1] = E;
  m.MaterialA[1] = A;
  m.MaterialJ[1] = J;
  return m;
}

// Gives `cel` the element and material tables of `zrodlo`.
inline void PrzepiszElementy(const TModelMES& zrodlo, TModelMES& cel) {
  cel.ElemWezel1 = zrodlo.ElemWezel1;
  cel.ElemWezel2 = zrodlo.ElemWezel2;
  cel.ElemMaterial = zrodlo.ElemMaterial;
  cel.MaterialE = zrodlo.MaterialE;
  cel.MaterialA = zrodlo.MaterialA;
  cel.MaterialJ = zrodlo.MaterialJ;
}

// Restrains the chosen directions of node k.
inline void Podpora(TModelMES& m, int k, bool x, bool y, bool obrot) {
  m.Warunki[3 * k - 2] = x;
  m.Warunki[3 * k - 1] = y;
  m.Warunki[3 * k] = obrot;
}

// Degree-of-freedom numbers of node k.
inline int Ux(int k) {
  return 3 * k - 2;
}
inline int Uy(int k) {
  return 3 * k - 1;
}
inline int Fi(int k) {
  return 3 * k;
}

}  // namespace travo::test
