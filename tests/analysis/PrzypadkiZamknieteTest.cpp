// The whole chain (beam tables → node table → both load cases) against closed-form beam formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "BelkaTestowa.h"

namespace travo {
namespace {

using namespace travo::test;

constexpr double EJ = E * J;  // 2050 N·m²
constexpr double P = 1000;    // [N]

// Point loads are exact at the nodes of a frame model; what is left is
// round-off, which the 1 mm elements beside supports and loads would magnify
// by about (L / 1 mm)³ (some 7 of the 16 digits on a 1 m beam) were the
// solution not refined.
constexpr double kTolSkupione = 1e-9;

// Closed form of one beam; x in metres.
struct TRozwiazanie {
  std::function<double(double)> w;              // deflection [mm], downward positive
  std::function<double(double)> M;              // bending moment [N·m], sagging positive
  std::function<double(double)> V;              // shear force = −dM/dx [N]
  std::vector<std::pair<int, double>> reakcje;  // support [mm] → reaction [N], upward positive
  std::vector<std::pair<int, double>>
      momenty;  // fixed support [mm] → end moment [N·m], counter-clockwise positive
};

struct TPrzypadek {
  const char* opis;
  TBelka belka;
  double q;  // self weight [N/m]
  TRozwiazanie r;
  double tol;           // relative to the largest magnitude of each quantity
  bool tylkoRegularne;  // shear only at grid nodes 10 mm from both neighbours (lumped distributed loads)
};

double Sym(double x, double l) {
  return x <= l / 2 ? x : l - x;
}

std::vector<TPrzypadek> Przypadki() {
  const double l = 1.0, q = 1000.0;  // span [m], uniform load [N/m]
  const double a = 0.7, c = 0.3;     // overhang beam: support spacing and overhang [m]
  const TOpisObciazeniaRozlozonego calaBelka{0, q * l, 1000, true};
  return {
      {"simply supported, central point load",
       {1000, {Przegub(0), Przegub(1000)}, {Stale(500, P)}, {}},
       0,
       {[=](double x) {
          const double s = Sym(x, l);
          return 1000 * P * s * (3 * l * l - 4 * s * s) / (48 * EJ);
        },
        [=](double x) { return P * Sym(x, l) / 2; },
        [=](double x) { return x < l / 2 ? -P / 2 : P / 2; },
        {{0, P / 2}, {1000, P / 2}},
        {}},
       kTolSkupione,
       false},
      {"cantilever, tip load",
       {1000, {Utwierdzenie(0)}, {Stale(1000, P)}, {}},
       0,
       {[=](double x) { return 1000 * P * x * x * (3 * l - x) / (6 * EJ); },
        [=](double x) { return -P * (l - x); },
        [=](double) { return -P; },
        {{0, P}},
        {{0, P * l}}},
       kTolSkupione,
       false},
      {"overhang loaded at its tip lifts the far support",
       {1000, {Przegub(0), Przegub(700)}, {Stale(1000, P)}, {}},
       0,
       {[=](double x) {
          if (x <= a) return -1000 * P * c * x * (a * a - x * x) / (6 * EJ * a);
          const double u = x - a;
          return 1000 * P * u * (2 * c * a + 3 * c * u - u * u) / (6 * EJ);
        },
        [=](double x) { return x <= a ? -P * c * x / a : -P * (l - x); },
        [=](double x) { return x < a ? P * c / a : -P; },
        {{0, -P * c / a}, {700, P * l / a}},
        {}},
       kTolSkupione,
       false},
      {"simply supported, uniform load",
       {1000, {Przegub(0), Przegub(1000)}, {}, {calaBelka}},
       0,
       {[=](double x) { return 1000 * q * x * (l * l * l - 2 * l * x * x + x * x * x) / (24 * EJ); },
        [=](double x) { return q * x * (l - x) / 2; },
        [=](double x) { return -q * (l / 2 - x); },
        {{0, q * l / 2}, {1000, q * l / 2}},
        {}},
       1e-3,
       true},
      {"simply supported under its own weight",
       {1000, {Przegub(0), Przegub(1000)}, {}, {}},
       q,
       {[=](double x) { return 1000 * q * x * (l * l * l - 2 * l * x * x + x * x * x) / (24 * EJ); },
        [=](double x) { return q * x * (l - x) / 2; },
        [=](double x) { return -q * (l / 2 - x); },
        {{0, q * l / 2}, {1000, q * l / 2}},
        {}},
       1e-3,
       true},
      {"propped cantilever, uniform load",
       {1000, {Utwierdzenie(0), Przegub(1000)}, {}, {calaBelka}},
       0,
       {[=](double x) { return 1000 * q * x * x * (3 * l * l - 5 * l * x + 2 * x * x) / (48 * EJ); },
        [=](double x) { return -q * l * l / 8 + 5 * q * l * x / 8 - q * x * x / 2; },
        [=](double x) { return -(5 * q * l / 8 - q * x); },
        {{0, 5 * q * l / 8}, {1000, 3 * q * l / 8}},
        {{0, q * l * l / 8}}},
       1e-3,
       true},
      {"fixed at both ends, uniform load",
       {1000, {Utwierdzenie(0), Utwierdzenie(1000)}, {}, {calaBelka}},
       0,
       {[=](double x) { return 1000 * q * x * x * (l - x) * (l - x) / (24 * EJ); },
        [=](double x) { return -q * l * l / 12 + q * x * (l - x) / 2; },
        [=](double x) { return -q * (l / 2 - x); },
        {{0, q * l / 2}, {1000, q * l / 2}},
        {{0, q * l * l / 12}, {1000, -q * l * l / 12}}},
       1e-3,
       true},
      {"two equal spans, uniform load",
       {2000, {Przegub(0), Przegub(1000), Przegub(2000)}, {}, {{0, 2 * q * l, 2000, true}}},
       0,
       {[=](double x) {
          const double s = Sym(x, 2 * l);
          return 1000 * q * s * (l * l * l - 3 * l * s * s + 2 * s * s * s) / (48 * EJ);
        },
        [=](double x) {
          const double s = Sym(x, 2 * l);
          return 3 * q * l * s / 8 - q * s * s / 2;
        },
        [=](double x) { return x <= l ? -(3 * q * l / 8 - q * x) : 3 * q * l / 8 - q * (2 * l - x); },
        {{0, 3 * q * l / 8}, {1000, 10 * q * l / 8}, {2000, 3 * q * l / 8}},
        {}},
       1e-3,
       true},
  };
}

// The same beam with every load variable instead of permanent.
TBelka JakoZmienne(TBelka b) {
  for (auto& s : b.skupione) s.stale = false;
  for (auto& r : b.rozlozone) r.stale = false;
  return b;
}

// With the permanent case empty, the envelope of a variable-only beam spans 0 and the value.
void Obwiednia(double max, double min, double v, bool zmienne, double tol, const char* co) {
  EXPECT_NEAR(max, zmienne ? std::max(0.0, v) : v, tol) << co;
  EXPECT_NEAR(min, zmienne ? std::min(0.0, v) : v, tol) << co;
}

void SprawdzPrzypadek(const TPrzypadek& p, bool zmienne) {
  SCOPED_TRACE(std::string(p.opis) + (zmienne ? " (variable)" : " (permanent)"));
  const TBelka b = zmienne ? JakoZmienne(p.belka) : p.belka;
  TObliczenia o;
  ASSERT_TRUE(Generuj(o, b, p.q));
  ASSERT_TRUE(o.ObliczPrzypadki(E, A, J));
  if (zmienne && p.q != 0) return;  // self weight is always permanent

  // Shear jumps stay at supports and at permanent point loads.
  std::set<int> skoki;
  for (const auto& s : b.podpory) skoki.insert(static_cast<int>(s.x_mm));
  for (const auto& s : b.skupione)
    if (s.stale) skoki.insert(static_cast<int>(s.x_mm));

  const int n = o.LiczbaWezlowObl;
  constexpr double d = 0.0005;  // half the neighbour spacing [m]
  double sw = 0, sM = 0, sV = 0, sR = 0;
  for (int k = 1; k <= n; ++k) {
    const double x = o.PozycjaWezla(k) / 1000.0;
    sw = std::max(sw, std::fabs(p.r.w(x)));
    sM = std::max(sM, std::fabs(p.r.M(x)));
    sV = std::max({sV, std::fabs(p.r.V(x - d)), std::fabs(p.r.V(x + d))});
  }
  for (const auto& [x, R] : p.r.reakcje) sR = std::max(sR, std::fabs(R));

  for (int k = 1; k <= n; ++k) {
    const TRekordWezlowy& r = *o.Wezel(k);
    const int xmm = o.PozycjaWezla(k);
    const double x = xmm / 1000.0;
    SCOPED_TRACE("node at " + std::to_string(xmm) + " mm");
    Obwiednia(r.maxUgiecie, r.minUgiecie, p.r.w(x), zmienne, p.tol * sw, "deflection");
    Obwiednia(r.maxMomentL, r.minMomentL, k > 1 ? p.r.M(x) : 0, zmienne, p.tol * sM, "moment left");
    Obwiednia(r.maxMomentP, r.minMomentP, k < n ? p.r.M(x) : 0, zmienne, p.tol * sM, "moment right");

    double VL = k > 1 ? p.r.V(x - d) : 0, VP = k < n ? p.r.V(x + d) : 0;
    const bool skok = skoki.count(xmm) > 0;
    if (!skok && k > 1 && k < n) VL = VP = (VL + VP) / 2;
    const bool regularny =
        k > 1 && k < n && o.PozycjaWezla(k - 1) == xmm - 10 && o.PozycjaWezla(k + 1) == xmm + 10;
    if (!p.tylkoRegularne || regularny || skok) {
      Obwiednia(r.maxPoprzecznaL, r.minPoprzecznaL, VL, zmienne, p.tol * sV, "shear left");
      Obwiednia(r.maxPoprzecznaP, r.minPoprzecznaP, VP, zmienne, p.tol * sV, "shear right");
    }
    if (!r.podpora) {
      EXPECT_EQ(r.MaxReakcja, 0.0);
      EXPECT_EQ(r.MinReakcja, 0.0);
    }
    if (!r.utwierdzenie) {
      EXPECT_EQ(r.MaxMomentPodporowy, 0.0);
    }
    EXPECT_EQ(r.maxNaprezenie, 0.0);
  }
  for (const auto& [xmm, R] : p.r.reakcje) {
    SCOPED_TRACE("support at " + std::to_string(xmm) + " mm");
    Obwiednia(Rek(o, xmm).MaxReakcja, Rek(o, xmm).MinReakcja, R, zmienne, p.tol * sR, "reaction");
  }
  for (const auto& [xmm, m] : p.r.momenty) {
    SCOPED_TRACE("fixed support at " + std::to_string(xmm) + " mm");
    Obwiednia(Rek(o, xmm).MaxMomentPodporowy, Rek(o, xmm).MinMomentPodporowy, m, zmienne,
              p.tol * std::fabs(m), "fixed-end moment");
  }
}

TEST(PrzypadkiZamkniete, PermanentLoads) {
  for (const TPrzypadek& p : Przypadki()) SprawdzPrzypadek(p, false);
}

TEST(PrzypadkiZamkniete, VariableLoadsSpanZeroAndTheirEffect) {
  for (const TPrzypadek& p : Przypadki()) SprawdzPrzypadek(p, true);
}

// Independent figures for the 1000 mm simply supported span with 1000 N at mid-span.
TEST(PrzypadkiZamkniete, CentralLoadFigures) {
  const double t = kTolSkupione * 1000;  // forces [N] and moments [N·m] of order 1000
  TObliczenia o;
  ASSERT_TRUE(Analizuj(o, {1000, {Przegub(0), Przegub(1000)}, {Stale(500, 1000)}, {}}));
  const TRekordWezlowy& s = Rek(o, 500);
  EXPECT_NEAR(s.maxUgiecie, 10.1626, 1e-4);
  EXPECT_EQ(s.maxUgiecie, s.minUgiecie);
  EXPECT_NEAR(s.maxMomentL, 250, t);
  EXPECT_NEAR(s.maxMomentP, 250, t);
  EXPECT_NEAR(s.maxPoprzecznaL, -500, t);
  EXPECT_NEAR(s.maxPoprzecznaP, 500, t);
  for (const int x : {0, 1000}) {
    EXPECT_NEAR(Rek(o, x).MaxReakcja, 500, t);
    EXPECT_EQ(Rek(o, x).MaxReakcja, Rek(o, x).MinReakcja);
  }

  // As a variable load the node itself averages its shear; its neighbours hold it.
  ASSERT_TRUE(Analizuj(o, {1000, {Przegub(0), Przegub(1000)}, {Zmienne(500, 1000)}, {}}));
  EXPECT_NEAR(Rek(o, 500).maxUgiecie, 10.1626, 1e-4);
  EXPECT_EQ(Rek(o, 500).minUgiecie, 0.0);
  EXPECT_NEAR(Rek(o, 500).maxPoprzecznaL, 0, t);
  EXPECT_NEAR(Rek(o, 500).maxPoprzecznaP, 0, t);
  EXPECT_NEAR(Rek(o, 499).minPoprzecznaL, -500, t);
  EXPECT_NEAR(Rek(o, 501).maxPoprzecznaP, 500, t);
  EXPECT_NEAR(Rek(o, 0).MaxReakcja, 500, t);
  EXPECT_EQ(Rek(o, 0).MinReakcja, 0.0);
}

TEST(PrzypadkiZamkniete, UpwardVariableForceOnlyLowersTheMinima) {
  const double t = kTolSkupione * 1000;
  TObliczenia o;
  ASSERT_TRUE(Analizuj(o, {1000, {Przegub(0), Przegub(1000)}, {Stale(500, 1000), Zmienne(500, -300)}, {}}));
  const double w1000 = 1000 * 1000 * 0.5 * (3 - 1) / (48 * EJ);  // P·x·(3l² − 4x²)/48EJ at mid-span, mm
  const TRekordWezlowy& s = Rek(o, 500);
  EXPECT_NEAR(s.maxUgiecie, w1000, kTolSkupione * w1000);
  EXPECT_NEAR(s.minUgiecie, 0.7 * w1000, kTolSkupione * w1000);
  EXPECT_NEAR(s.maxMomentL, 250, t);
  EXPECT_NEAR(s.minMomentL, 175, t);
  EXPECT_NEAR(Rek(o, 0).MaxReakcja, 500, t);
  EXPECT_NEAR(Rek(o, 0).MinReakcja, 350, t);
}

TEST(PrzypadkiZamkniete, ForcesStandingOnSupportsGoStraightIntoTheReactions) {
  TObliczenia o;
  ASSERT_TRUE(Analizuj(o, {1000,
                           {Przegub(0), Przegub(600), Przegub(1000)},
                           {Stale(600, 800), Zmienne(0, 200), Zmienne(1000, -300)},
                           {}}));
  for (int k = 1; k <= o.LiczbaWezlowObl; ++k) {
    const TRekordWezlowy& r = *o.Wezel(k);
    for (const double v : {r.maxUgiecie, r.minUgiecie, r.maxMomentL, r.minMomentL, r.maxMomentP, r.minMomentP,
                           r.maxPoprzecznaL, r.minPoprzecznaL, r.maxPoprzecznaP, r.minPoprzecznaP})
      EXPECT_NEAR(v, 0, 1e-12) << "at " << o.PozycjaWezla(k);
  }
  EXPECT_NEAR(Rek(o, 600).MaxReakcja, 800, 1e-12);
  EXPECT_NEAR(Rek(o, 600).MinReakcja, 800, 1e-12);
  EXPECT_NEAR(Rek(o, 0).MaxReakcja, 200, 1e-12);  // pushing down raises the maximum
  EXPECT_NEAR(Rek(o, 0).MinReakcja, 0, 1e-12);
  EXPECT_NEAR(Rek(o, 1000).MaxReakcja, 0, 1e-12);  // pulling up lowers the minimum
  EXPECT_NEAR(Rek(o, 1000).MinReakcja, -300, 1e-12);
}

TEST(PrzypadkiZamkniete, CantileverSupportValues) {
  const double t = kTolSkupione * 1000;
  TObliczenia o;
  ASSERT_TRUE(Analizuj(o, {1000, {Utwierdzenie(0)}, {Stale(1000, 1000)}, {}}));
  const TRekordWezlowy& p = Rek(o, 0);
  EXPECT_NEAR(p.MaxMomentPodporowy, 1000, t);
  EXPECT_NEAR(p.MinMomentPodporowy, 1000, t);
  EXPECT_NEAR(p.maxMomentP, -1000, t);
  EXPECT_NEAR(p.MaxReakcja, 1000, t);
}

}  // namespace
}  // namespace travo
