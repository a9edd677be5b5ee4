// Banded store: addressing, restraint mask, elimination and substitution on
// small matrices whose factors are known in closed form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "analysis/MacierzPasmowa.h"

namespace travo {
namespace {

TEST(SolverMacierz, AdresowaniePasma) {
  const struct {
    int r, c, bw;
    std::int64_t adres;
  } przypadki[] = {
      {1, 1, 6, 1},  {1, 6, 6, 6},           {2, 2, 6, 7}, {2, 7, 6, 12},
      {4, 5, 6, 20}, {5103, 5103, 6, 30613},  // last equation of a 1701-node beam: (3n − 1)·bw + 1
      {1, 1, 3, 1},  {3, 5, 3, 9},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(TMacierzPasmowa::Adres(p.r, p.c, p.bw), p.adres) << p.r << "," << p.c << " bw " << p.bw;
  }
  // Every coefficient of the band gets its own address, and the store holds the last one.
  TMacierzPasmowa K;
  ASSERT_TRUE(K.Wymiaruj(7, 3));
  int v = 0;
  for (int r = 1; r <= 7; ++r) {
    for (int c = r; c <= std::min(7, r + 2); ++c) K(r, c) = ++v;
  }
  v = 0;
  for (int r = 1; r <= 7; ++r) {
    for (int c = r; c <= std::min(7, r + 2); ++c) {
      EXPECT_EQ(K(r, c), ++v);
      EXPECT_EQ(K.Symetryczny(c, r), v);
    }
  }
  EXPECT_EQ(K.Symetryczny(1, 4), 0.0);
  EXPECT_EQ(K.Symetryczny(6, 2), 0.0);
}

TEST(SolverMacierz, WymiarySpozaZakresuSaOdrzucone) {
  TMacierzPasmowa K;
  EXPECT_FALSE(K.Wymiaruj(0, 6));
  EXPECT_FALSE(K.Wymiaruj(10, 0));
  EXPECT_FALSE(K.Wymiaruj(-3, 6));
  EXPECT_FALSE(K.Wymiaruj(1'000'000, 1'000));
  EXPECT_EQ(K.LiczbaRownan(), 0);
  EXPECT_TRUE(K.Wymiaruj(3 * 1700, 6));
  EXPECT_EQ(K.SzerokoscPasma(), 6);
}

// The 4 × 4 second-difference matrix tridiag(−1, 2, −1): its pivots are
// (k + 1)/k and its multipliers −k/(k + 1).
TMacierzPasmowa Roznicowa() {
  TMacierzPasmowa K;
  K.Wymiaruj(4, 2);
  for (int r = 1; r <= 4; ++r) {
    K(r, r) = 2;
    if (r < 4) K(r, r + 1) = -1;
  }
  return K;
}

TEST(SolverMacierz, RozkladDajePiwotyIMnozniki) {
  TMacierzPasmowa K = Roznicowa();
  K.UstawWarunki(std::vector<std::uint8_t>(5, 0));
  EXPECT_EQ(K.Przygotuj(), 2.0);
  ASSERT_TRUE(K.Rozloz());
  for (int k = 1; k <= 4; ++k) {
    EXPECT_DOUBLE_EQ(K(k, k), (k + 1.0) / k);
    if (k < 4) {
      EXPECT_DOUBLE_EQ(K(k, k + 1), -k / (k + 1.0));
    }
  }
  double x[5] = {0, 1, 0, 0, 1};  // A·(1, 1, 1, 1) = (1, 0, 0, 1)
  K.Rozwiaz(x);
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(x[k], 1.0, 1e-15);
}

TEST(SolverMacierz, UtwierdzoneRownanieJestOdlaczone) {
  TMacierzPasmowa K = Roznicowa();
  std::vector<std::uint8_t> warunki(5, 0);
  warunki[2] = 1;
  K.UstawWarunki(warunki);
  EXPECT_EQ(K.Maskowany(2, 2), 1.0);
  EXPECT_EQ(K.Maskowany(1, 2), 0.0);
  EXPECT_EQ(K.Maskowany(2, 3), 0.0);
  EXPECT_EQ(K.Maskowany(3, 4), -1.0);
  ASSERT_TRUE(K.Rozloz());
  // Coefficients touching equation 2 keep the assembled values.
  EXPECT_EQ(K(1, 2), -1.0);
  EXPECT_EQ(K(2, 2), 2.0);
  EXPECT_EQ(K(2, 3), -1.0);
  // Equation 1 alone: 2·x1 = 4; equation 2 keeps its value; [2 −1; −1 2]·(x3, x4) = (3, 0).
  double x[5] = {0, 4, 0.25, 3, 0};
  K.Rozwiaz(x);
  EXPECT_DOUBLE_EQ(x[1], 2.0);
  EXPECT_EQ(x[2], 0.25);
  EXPECT_DOUBLE_EQ(x[3], 2.0);
  EXPECT_DOUBLE_EQ(x[4], 1.0);
}

TEST(SolverMacierz, PrzygotowanieUzupelniaPustaPrzekatna) {
  TMacierzPasmowa K;
  K.Wymiaruj(3, 2);
  K(1, 1) = 5;  // equation 2 free and empty, equation 3 restrained and empty
  std::vector<std::uint8_t> warunki = {0, 0, 0, 1};
  K.UstawWarunki(warunki);
  EXPECT_EQ(K.Przygotuj(), 5.0);
  EXPECT_EQ(K(2, 2), 1.0);
  EXPECT_EQ(K(3, 3), 0.0);  // stored value kept; the mask reads it as 1
  EXPECT_EQ(K.Maskowany(3, 3), 1.0);
}

TEST(SolverMacierz, ZerowyLubNieskonczonyPiwotJestBledem) {
  const struct { double a11, a12, a22; } przypadki[] = {{1, 1, 1}, {4, 2, 1}, {INFINITY, 0, 1}, {1, NAN, 1}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.a11 << " " << p.a12 << " " << p.a22);
    TMacierzPasmowa K;
    K.Wymiaruj(2, 2);
    K(1, 1) = p.a11;
    K(1, 2) = p.a12;
    K(2, 2) = p.a22;
    K.UstawWarunki({0, 0, 0});
    EXPECT_FALSE(K.Rozloz());
  }
}

// The elimination written literally, every read through the mask and writes
// only where row and column are both free, for comparison with the store's own.
void RozlozDoslownie(TMacierzPasmowa& K) {
  const int n = K.LiczbaRownan();
  const int bw = K.SzerokoscPasma();
  for (int i = 1; i <= n - 1; ++i) {
    const int m = std::min(bw, n - i + 1);
    const double p = K.Maskowany(i, i);
    for (int j = 2; j <= m; ++j) {
      const int q = i + j - 1;
      const double f = K.Maskowany(i, q) / p;
      for (int l = j; l <= m; ++l) {
        const int c = i + l - 1;
        if (!K.Utwierdzone(q) && !K.Utwierdzone(c)) K(q, c) -= f * K.Maskowany(i, c);
      }
      if (!K.Utwierdzone(i) && !K.Utwierdzone(q)) K(i, q) = f;
    }
  }
}

void RozwiazDoslownie(const TMacierzPasmowa& K, std::vector<double>& x) {
  const int n = K.LiczbaRownan();
  const int bw = K.SzerokoscPasma();
  for (int i = 1; i <= n - 1; ++i) {
    const double a = x[i];
    x[i] = a / K.Maskowany(i, i);
    for (int j = 2; j <= std::min(bw, n - i + 1); ++j) x[i + j - 1] -= a * K.Maskowany(i, i + j - 1);
  }
  x[n] /= K.Maskowany(n, n);
  for (int r = n - 1; r >= 1; --r) {
    for (int j = 2; j <= std::min(bw, n - r + 1); ++j) x[r] -= K.Maskowany(r, r + j - 1) * x[r + j - 1];
  }
}

TEST(SolverMacierz, EliminacjaDajeTeSameLiczbyCoOpisanaKrokPoKroku) {
  std::mt19937 los(2024);
  std::uniform_real_distribution<double> wsp(-1.0, 1.0);
  const struct {
    int n, bw, coIleWiez;
  } przypadki[] = {{300, 6, 17}, {300, 6, 2}, {120, 9, 5}, {50, 3, 4}, {7, 6, 3}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << "n " << p.n << " bw " << p.bw);
    TMacierzPasmowa K;
    ASSERT_TRUE(K.Wymiaruj(p.n, p.bw));
    std::vector<std::uint8_t> warunki(static_cast<std::size_t>(p.n) + 1, 0);
    for (int r = 1; r <= p.n; ++r) {
      K(r, r) = 2.0 * p.bw + wsp(los);  // diagonally dominant: no pivot vanishes
      for (int c = r + 1; c <= std::min(p.n, r + p.bw - 1); ++c) K(r, c) = wsp(los);
      warunki[static_cast<std::size_t>(r)] = los() % p.coIleWiez == 0;
    }
    K.UstawWarunki(warunki);
    K.Przygotuj();
    TMacierzPasmowa wzorzec = K;

    ASSERT_TRUE(K.Rozloz());
    RozlozDoslownie(wzorzec);
    for (int r = 1; r <= p.n; ++r) {
      for (int c = r; c <= std::min(p.n, r + p.bw - 1); ++c)
        ASSERT_EQ(K(r, c), wzorzec(r, c)) << r << "," << c;
    }
    std::vector<double> x(static_cast<std::size_t>(p.n) + 1);
    for (auto& v : x) v = wsp(los);
    std::vector<double> y = x;
    K.Rozwiaz(x.data());
    RozwiazDoslownie(wzorzec, y);
    EXPECT_EQ(x, y);
  }
}

// Bands with exact zeros, as a beam along X has between its axial and bending
// equations, and bands wider than the bit sets of the coupled columns: the
// elimination skips zero multipliers and must still give the numbers of the
// literal algorithm, coefficient by coefficient and in the solution.
TEST(SolverMacierz, ZeraWPasmieNieZmieniajaLiczb) {
  std::mt19937 los(77);
  std::uniform_real_distribution<double> wsp(-1.0, 1.0);
  const struct {
    int n, bw, coIleWiez, coIleZero;
  } przypadki[] = {{300, 6, 11, 2}, {300, 6, 3, 3}, {200, 20, 7, 2}, {150, 70, 9, 2}, {90, 70, 4, 1000}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << "n " << p.n << " bw " << p.bw << " zero every " << p.coIleZero);
    TMacierzPasmowa K;
    ASSERT_TRUE(K.Wymiaruj(p.n, p.bw));
    std::vector<std::uint8_t> warunki(static_cast<std::size_t>(p.n) + 1, 0);
    for (int r = 1; r <= p.n; ++r) {
      K(r, r) = 2.0 * p.bw + wsp(los);
      for (int c = r + 1; c <= std::min(p.n, r + p.bw - 1); ++c) {
        // Beam-like: the first of every three equations couples only with its
        // counterpart of the next node; elsewhere zeros fall at random.
        const bool osiowe = r % 3 == 1 || c % 3 == 1;
        const bool zero = p.bw == 6 ? osiowe && c != r + 3 : los() % p.coIleZero == 0;
        K(r, c) = zero ? 0.0 : wsp(los);
      }
      warunki[static_cast<std::size_t>(r)] = los() % p.coIleWiez == 0;
    }
    K.UstawWarunki(warunki);
    K.Przygotuj();
    TMacierzPasmowa wzorzec = K;

    ASSERT_TRUE(K.Rozloz());
    RozlozDoslownie(wzorzec);
    for (int r = 1; r <= p.n; ++r) {
      for (int c = r; c <= std::min(p.n, r + p.bw - 1); ++c)
        ASSERT_EQ(K(r, c), wzorzec(r, c)) << r << "," << c;
    }
    for (int proba = 0; proba < 2; ++proba) {
      std::vector<double> x(static_cast<std::size_t>(p.n) + 1);
      for (auto& v : x) v = proba == 0 ? wsp(los) : 0.0;
      std::vector<double> y = x;
      K.Rozwiaz(x.data());
      RozwiazDoslownie(wzorzec, y);
      EXPECT_EQ(x, y);
    }
  }
}

}  // namespace
}  // namespace travo
