// Frame solver against closed-form beam formulas on finer meshes and on
// inclined members.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "analysis/ModelMES.h"
#include "tests/analysis/SolverBelka.h"

namespace travo {
namespace {

using test::EJ;
using test::Fi;
using test::Ux;
using test::Uy;

constexpr double P = 1000.0;  // N
constexpr double L = 2.0;     // m
constexpr int NE = 10;        // elements; node 6 is at mid-span, node 11 at the end

// A beam, its loading and the exact deflection line w(x) (downward positive).
// Cubic Hermite elements reproduce the nodal values of point-loaded beams exactly.
struct TPrzypadek {
  const char* nazwa;
  void (*podeprzyj)(TModelMES&);
  int wezelSily;
  std::function<double(double)> w;
  double reakcjaY1, reakcjaYn;  // support forces, upward positive
  double moment1, momentN;      // support moments, counter-clockwise positive
  double momentPrzeslowy;       // sagging moment under the load
};

double Symetrycznie(double x, double (*polowa)(double)) {
  return polowa(x <= L / 2 ? x : L - x);
}

const TPrzypadek kPrzypadki[] = {
    {"simply supported, central load",
     [](TModelMES& m) {
       test::Podpora(m, 1, true, true, false);
       test::Podpora(m, NE + 1, false, true, false);
     },
     NE / 2 + 1,
     [](double x) {
       return Symetrycznie(x, [](double a) { return P * a * (3 * L * L - 4 * a * a) / (48 * EJ); });
     },
     P / 2, P / 2, 0, 0, P* L / 4},
    {"cantilever, tip load", [](TModelMES& m) { test::Podpora(m, 1, true, true, true); }, NE + 1,
     [](double x) { return P * x * x * (3 * L - x) / (6 * EJ); }, P, 0, P* L, 0, 0},
    {"fixed both ends, central load",
     [](TModelMES& m) {
       test::Podpora(m, 1, true, true, true);
       test::Podpora(m, NE + 1, false, true, true);
     },
     NE / 2 + 1,
     [](double x) {
       return Symetrycznie(x, [](double a) { return P * a * a * (3 * L - 4 * a) / (48 * EJ); });
     },
     P / 2, P / 2, P* L / 8, -P* L / 8, P* L / 8},
};

TEST(SolverZamkniete, UgieciaReakcjeIMomentyBelek) {
  for (const auto& p : kPrzypadki) {
    SCOPED_TRACE(p.nazwa);
    TModelMES m = test::Belka(L, NE);
    p.podeprzyj(m);
    m.Obciazenia[Uy(p.wezelSily)] = -P;
    ASSERT_TRUE(m.Oblicz());

    double wmax = 0;
    for (int k = 1; k <= NE + 1; ++k) wmax = std::max(wmax, p.w(m.WspX[k]));
    for (int k = 1; k <= NE + 1; ++k) {
      EXPECT_NEAR(m.Przemieszczenia[Uy(k)], -p.w(m.WspX[k]), 1e-9 * wmax) << "node " << k;
    }
    const double skala = P * L;
    EXPECT_NEAR(m.Reakcje[Uy(1)], p.reakcjaY1, 1e-9 * P);
    EXPECT_NEAR(m.Reakcje[Uy(NE + 1)], p.reakcjaYn, 1e-9 * P);
    EXPECT_NEAR(m.Reakcje[Fi(1)], p.moment1, 1e-9 * skala);
    EXPECT_NEAR(m.Reakcje[Fi(NE + 1)], p.momentN, 1e-9 * skala);
    // The support moment is the hogging end moment of the first element ...
    EXPECT_NEAR(m.M1[1], -p.moment1, 1e-9 * skala);
    // ... and a sagging moment reads −M2 left of the load node, +M1 right of it.
    if (p.wezelSily <= NE) {
      EXPECT_NEAR(-m.M2[p.wezelSily - 1], p.momentPrzeslowy, 1e-9 * skala);
      EXPECT_NEAR(m.M1[p.wezelSily], p.momentPrzeslowy, 1e-9 * skala);
    }
    // Vertical equilibrium of the whole beam.
    EXPECT_NEAR(m.Reakcje[Uy(1)] + m.Reakcje[Uy(NE + 1)], P, 1e-9 * P);
  }
}

TEST(SolverZamkniete, DlugaBelkaPonadDawnaPojemnosc) {
  // 16 m in 10 mm elements: 1601 nodes, 4803 equations, band width 6.
  const double Ld = 16.0;
  const int ne = 1600;
  TModelMES m = test::Belka(Ld, ne);
  test::Podpora(m, 1, true, true, false);
  test::Podpora(m, ne + 1, false, true, false);
  m.Obciazenia[Uy(ne / 2 + 1)] = -P;
  ASSERT_TRUE(m.Oblicz());
  EXPECT_EQ(m.SzerokoscPasma, 6);
  // A 16 m span of 10 mm elements is badly conditioned (stiffness terms ~1e10
  // times displacements of tens of metres give forces of hundreds of newtons);
  // the refined solution is exact all the same.
  const double tol = 1e-9;
  const double w = P * Ld * Ld * Ld / (48 * EJ);
  EXPECT_NEAR(m.Przemieszczenia[Uy(ne / 2 + 1)] / -w, 1.0, tol);
  EXPECT_NEAR(m.Reakcje[Uy(1)], P / 2, tol * P);
  EXPECT_NEAR(m.M1[ne / 2 + 1], P * Ld / 4, tol * P * Ld);

  // The variable case on the same factorisation: a second load at a quarter.
  m.Obciazenia[Uy(ne / 2 + 1)] = 0;
  m.Obciazenia[Uy(ne / 4 + 1)] = -P;
  ASSERT_TRUE(m.ObliczPonownie());
  EXPECT_NEAR(m.Reakcje[Uy(1)], 0.75 * P, tol * P);
  EXPECT_NEAR(m.Reakcje[Uy(ne + 1)], 0.25 * P, tol * P);
}

// One member from the origin to (dx, dy), clamped at the origin. A force along
// the axis stretches it by PL/EA; a force across it bends it by PL³/3EJ with
// the tip turning by PL²/2EJ.
TEST(SolverZamkniete, PretUkosnyWKazdymKierunku) {
  const struct { double dx, dy; } kierunki[] = {{3, 4}, {-4, 3}, {0, 2}, {-1, -1}, {2.5, -0.5}};
  for (const auto& k : kierunki) {
    SCOPED_TRACE(testing::Message() << "direction " << k.dx << ", " << k.dy);
    const double Lp = std::hypot(k.dx, k.dy);
    const double c = k.dx / Lp;
    const double s = k.dy / Lp;

    TModelMES m;
    m.UtworzModel(2, 1, 1);
    m.WspX[2] = k.dx;
    m.WspY[2] = k.dy;
    m.ElemWezel1[1] = 1;
    m.ElemWezel2[1] = 2;
    m.ElemMaterial[1] = 1;
    m.MaterialE[1] = test::E;
    m.MaterialA[1] = test::A;
    m.MaterialJ[1] = test::J;
    test::Podpora(m, 1, true, true, true);

    // Axial pull.
    m.Obciazenia[Ux(2)] = P * c;
    m.Obciazenia[Uy(2)] = P * s;
    ASSERT_TRUE(m.Oblicz());
    const double du = P * Lp / test::EA;
    EXPECT_NEAR(m.Przemieszczenia[Ux(2)], du * c, 1e-9 * du);
    EXPECT_NEAR(m.Przemieszczenia[Uy(2)], du * s, 1e-9 * du);
    EXPECT_NEAR(m.Przemieszczenia[Fi(2)], 0, 1e-9 * du / Lp);
    EXPECT_NEAR(m.N[1], P, 1e-9 * P);
    EXPECT_NEAR(m.T[1], 0, 1e-9 * P);
    EXPECT_NEAR(m.Reakcje[Ux(1)], -P * c, 1e-9 * P);
    EXPECT_NEAR(m.Reakcje[Uy(1)], -P * s, 1e-9 * P);

    // Transverse push, to the left of the member's direction (counter-clockwise).
    m.Obciazenia[Ux(2)] = -P * s;
    m.Obciazenia[Uy(2)] = P * c;
    ASSERT_TRUE(m.ObliczPonownie());
    const double dv = P * Lp * Lp * Lp / (3 * EJ);
    EXPECT_NEAR(m.Przemieszczenia[Ux(2)], -dv * s, 1e-9 * dv);
    EXPECT_NEAR(m.Przemieszczenia[Uy(2)], dv * c, 1e-9 * dv);
    EXPECT_NEAR(m.Przemieszczenia[Fi(2)], P * Lp * Lp / (2 * EJ), 1e-9 * dv / Lp);
    EXPECT_NEAR(m.N[1], 0, 1e-9 * P);
    EXPECT_NEAR(m.Reakcje[Fi(1)], -P * Lp, 1e-9 * P * Lp);
    EXPECT_NEAR(m.M1[1], P * Lp, 1e-9 * P * Lp);
  }
}

}  // namespace
}  // namespace travo
