// Two-node Euler–Bernoulli frame element in the plane: stiffness and end forces.
#pragma once

namespace travo {

// One element's stiffness coefficients and direction, computed once per
// analysis. Degree-of-freedom order at each end: u (along the axis for the
// local matrix, global X otherwise), v (across it / global Y), θ.
struct TElementRamy {
  double EA_L = 0;  // axial stiffness EA/L
  double k22 = 0;   // 12EJ/L³
  double k23 = 0;   // 6EJ/L²
  double k33 = 0;   // 4EJ/L
  double k36 = 0;   // 2EJ/L
  double c = 1;     // direction cosines of the axis from node 1 to node 2
  double s = 0;
  double L = 0;  // length

  // The element from (x1, y1) to (x2, y2) of modulus E, area A and second
  // moment J. False for a zero or non-finite length.
  bool Utworz(double x1, double y1, double x2, double y2, double E, double A, double J);

  // Local stiffness k (row-major 6 × 6).
  void MacierzLokalna(double k[6][6]) const;

  // Stiffness in global axes, Gᵀ·k·G with G = diag(R, R) and R the rotation
  // with rows (c, s, 0), (−s, c, 0), (0, 0, 1).
  void MacierzGlobalna(double k[6][6]) const;

  // Local end forces F = k·d from the global displacements of the two ends, as
  // the model stores them: N = F₄ (tension positive), T = −F₅, M1 = −F₃, M2 = −F₆.
  // F₁ and F₂ are not needed and not computed. V is double, or a pair of
  // doubles holding two load cases side by side: the same operations, in the
  // same order, on each. Inline: it runs for every element of every solve.
  template <typename V>
  void SilyKoncowe(const V u1[3], const V u2[3], V& N, V& T, V& M1, V& M2) const;
};

// Two doubles operated on together (one vector register), for two load cases
// at once; every operation is the double one on each half.
using TParaLiczb = double __attribute__((vector_size(16)));

// d = (u₁, v₁, θ₁, u₂, v₂, θ₂) in local axes: u = ux·c + uy·s, v = −ux·s + uy·c.
// The sums run over the non-zero entries of k in column order.
template <typename V>
inline void TElementRamy::SilyKoncowe(const V u1[3], const V u2[3], V& N, V& T, V& M1, V& M2) const {
  const V d[6] = {u1[0] * c + u1[1] * s, -u1[0] * s + u1[1] * c, u1[2],
                  u2[0] * c + u2[1] * s, -u2[0] * s + u2[1] * c, u2[2]};
  const V F3 = k23 * d[1] + k33 * d[2] + -k23 * d[4] + k36 * d[5];
  const V F4 = -EA_L * d[0] + EA_L * d[3];
  const V F5 = -k22 * d[1] + -k23 * d[2] + k22 * d[4] + -k23 * d[5];
  const V F6 = k23 * d[1] + k36 * d[2] + -k23 * d[4] + k33 * d[5];
  N = F4;
  T = -F5;
  M1 = -F3;
  M2 = -F6;
}

}  // namespace travo
