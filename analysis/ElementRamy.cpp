// Two-node Euler–Bernoulli frame element in the plane: stiffness and end forces.
#include "analysis/ElementRamy.h"

#include <algorithm>
#include <cmath>

namespace travo {

bool TElementRamy::Utworz(double x1, double y1, double x2, double y2, double E, double A, double J) {
  const double dx = x1 - x2;
  const double dy = y1 - y2;
  const double L = std::sqrt(dx * dx + dy * dy);
  if (!(L > 0.0) || !std::isfinite(L)) return false;
  const double EA = E * A;
  const double EJ = E * J;
  EA_L = EA / L;
  k22 = 12.0 * EJ / (L * L * L);
  k23 = 6.0 * EJ / (L * L);
  k33 = 4.0 * EJ / L;
  k36 = 2.0 * EJ / L;
  c = (x2 - x1) / L;
  s = (y2 - y1) / L;
  this->L = L;
  return true;
}

void TElementRamy::MacierzLokalna(double k[6][6]) const {
  const double a = EA_L;
  const double lok[6][6] = {
      {a, 0, 0, -a, 0, 0}, {0, k22, k23, 0, -k22, k23},   {0, k23, k33, 0, -k23, k36},
      {-a, 0, 0, a, 0, 0}, {0, -k22, -k23, 0, k22, -k23}, {0, k23, k36, 0, -k23, k33},
  };
  std::copy(&lok[0][0], &lok[0][0] + 36, &k[0][0]);
}

// Only the non-zero entries of G are multiplied: the zero ones would add exact
// zeros. An element along +X has G = I, so its local matrix is already global.
void TElementRamy::MacierzGlobalna(double k[6][6]) const {
  MacierzLokalna(k);
  if (c == 1.0 && s == 0.0) return;
  double kG[6][6];
  for (int p = 0; p < 6; ++p) {
    for (int o = 0; o < 6; o += 3) {
      kG[p][o] = k[p][o] * c + k[p][o + 1] * -s;
      kG[p][o + 1] = k[p][o] * s + k[p][o + 1] * c;
      kG[p][o + 2] = k[p][o + 2];
    }
  }
  for (int q = 0; q < 6; ++q) {
    for (int o = 0; o < 6; o += 3) {
      k[o][q] = c * kG[o][q] + -s * kG[o + 1][q];
      k[o + 1][q] = s * kG[o][q] + c * kG[o + 1][q];
      k[o + 2][q] = kG[o + 2][q];
    }
  }
}

}  // namespace travo
