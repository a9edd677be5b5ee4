// The refinement's helpers beside the double factorisation: the stiffness in
// extended precision and the equations that no element stiffens.
#include <new>

#include "analysis/ModelMES.h"

namespace travo {

// The stiffness of the structure in extended precision, each element's
// coefficients from its EA/l, 12EJ/l³ and length with the exact relations
// between them (so that a rigid rotation costs no force, as in the residual),
// factorised. False when the elimination fails.
bool TModelMES::RozlozRozszerzona() {
  using L = long double;
  if (!KR_.Wymiaruj(3 * LiczbaWezlow, SzerokoscPasma, Warunki)) return false;
  for (int e = 1; e <= LiczbaElementow; ++e) {
    const TElementModelu& el = elementy_[static_cast<std::size_t>(e)];
    const TElementRamy& k = typy_[el.typ].element;
    const L l = k.L, a = k.EA_L, k22 = k.k22, EJ = k22 * l * l * l / 12;
    const L k23 = 6 * EJ / (l * l), k33 = 4 * EJ / l, k36 = 2 * EJ / l;
    const L lok[6][6] = {{a, 0, 0, -a, 0, 0}, {0, k22, k23, 0, -k22, k23},   {0, k23, k33, 0, -k23, k36},
                         {-a, 0, 0, a, 0, 0}, {0, -k22, -k23, 0, k22, -k23}, {0, k23, k36, 0, -k23, k33}};
    // Gᵀ·k·G with G = diag(R, R), R the rotation with rows (c, s, 0), (−s, c, 0), (0, 0, 1).
    const L c = k.c, s = k.s;
    const L R[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
    const auto G = [&](int p, int q) -> L { return p / 3 == q / 3 ? R[p % 3][q % 3] : 0; };
    L kG[6][6];
    for (int p = 0; p < 6; ++p)
      for (int q = 0; q < 6; ++q) {
        L t = 0;
        for (int i = 0; i < 6; ++i)
          for (int j = 0; j < 6; ++j) t += G(i, p) * lok[i][j] * G(j, q);
        kG[p][q] = t;
      }
    const int r[6] = {el.r1, el.r1 + 1, el.r1 + 2, el.r2, el.r2 + 1, el.r2 + 2};
    for (int p = 0; p < 6; ++p)
      for (int q = 0; q < 6; ++q)
        if (r[p] <= r[q]) KR_.Dodaj(r[p], r[q], kG[p][q]);
  }
  for (const int i : bezSztywnosci_) KR_.Dodaj(i, i, 1);
  return KR_.Rozloz();
}

// The free equations whose diagonal no element stiffens: the elimination
// gives them a unit diagonal, so the residual must count 1·x there. A chain
// of elements that all have axial and bending stiffness has none, which is
// seen from the few element types alone. False when memory runs out.
bool TModelMES::ZnajdzBezSztywnosci() {
  bezSztywnosci_.clear();
  bool wszystkie = lancuch_;
  for (int t = 0; wszystkie && t < typy_.Liczba(); ++t)
    for (int p = 0; p < 6; ++p) wszystkie = wszystkie && typy_[t].k[p][p] != 0.0;
  if (wszystkie) return true;
  const auto s = static_cast<std::size_t>(3 * LiczbaWezlow) + 1;
  try {
    std::vector<std::uint8_t> sztywne(s, 0);
    for (int e = 1; e <= LiczbaElementow; ++e) {
      const TElementModelu& el = elementy_[static_cast<std::size_t>(e)];
      for (int p = 0; p < 6; ++p)
        if (typy_[el.typ].k[p][p] != 0.0)
          sztywne[static_cast<std::size_t>((p < 3 ? el.r1 : el.r2 - 3) + p)] = 1;
    }
    for (std::size_t i = 1; i < s; ++i)
      if (!sztywne[i] && !Warunki[i]) bezSztywnosci_.push_back(static_cast<int>(i));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

}  // namespace travo
