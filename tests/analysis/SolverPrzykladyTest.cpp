// Frame solver on the two reference spans (1 m, two elements), reuse of the
// factorisation, prescribed restrained values, failures and the overflow notice.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/ModelMES.h"
#include "tests/analysis/SolverBelka.h"

namespace travo {
namespace {

using test::Fi;
using test::PrzepiszElementy;
using test::Ux;
using test::Uy;

constexpr double P = 1000.0;  // N

// Nodes at 0, 0.5 and 1 m; pinned at node 1 (X, Y), roller at node 3 (Y); P down at node 2.
TModelMES Swobodna() {
  TModelMES m = test::Belka(1.0, 2);
  test::Podpora(m, 1, true, true, false);
  test::Podpora(m, 3, false, true, false);
  m.Obciazenia[Uy(2)] = -P;
  return m;
}

// The same nodes, clamped at node 1, P down at node 3.
TModelMES Wspornik() {
  TModelMES m = test::Belka(1.0, 2);
  test::Podpora(m, 1, true, true, true);
  m.Obciazenia[Uy(3)] = -P;
  return m;
}

void WszystkoZero(const TModelMES& m) {
  for (const auto* v : {&m.Przemieszczenia, &m.Reakcje, &m.N, &m.T, &m.M1, &m.M2}) {
    for (double x : *v) EXPECT_EQ(x, 0.0);
  }
}

TEST(SolverPrzyklady, SwobodniePodpartaZSilaWSrodku) {
  TModelMES m = Swobodna();
  ASSERT_TRUE(m.Oblicz());
  EXPECT_EQ(m.SzerokoscPasma, 6);
  EXPECT_NEAR(m.Przemieszczenia[Uy(2)], -P * 1.0 / (48 * test::EJ), 1e-12);
  EXPECT_NEAR(m.Przemieszczenia[Uy(2)], -0.0101626, 5e-8);
  EXPECT_NEAR(m.Reakcje[Uy(1)], 500, 1e-9);
  EXPECT_NEAR(m.Reakcje[Uy(3)], 500, 1e-9);
  EXPECT_NEAR(m.Reakcje[Ux(1)], 0, 1e-9);
  // Element 1: shear +500, no moment at the pin, sagging 250 N·m shows as M2 = −250.
  EXPECT_NEAR(m.T[1], 500, 1e-9);
  EXPECT_NEAR(m.M1[1], 0, 1e-9);
  EXPECT_NEAR(m.M2[1], -250, 1e-9);
  EXPECT_NEAR(m.T[2], -500, 1e-9);
  EXPECT_NEAR(m.M1[2], 250, 1e-9);
  EXPECT_NEAR(m.M2[2], 0, 1e-9);
  // Loaded only across its axis: no axial force, no axial movement.
  EXPECT_EQ(m.N[1], 0.0);
  EXPECT_EQ(m.N[2], 0.0);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(m.Przemieszczenia[Ux(k)], 0.0);
}

TEST(SolverPrzyklady, WspornikZSilaNaKoncu) {
  TModelMES m = Wspornik();
  ASSERT_TRUE(m.Oblicz());
  EXPECT_NEAR(m.Przemieszczenia[Uy(3)], -P / (3 * test::EJ), 1e-12);
  EXPECT_NEAR(m.Przemieszczenia[Uy(3)], -0.162602, 5e-7);
  EXPECT_NEAR(m.Reakcje[Ux(1)], 0, 1e-9);
  EXPECT_NEAR(m.Reakcje[Uy(1)], 1000, 1e-9);
  EXPECT_NEAR(m.Reakcje[Fi(1)], 1000, 1e-9);
  EXPECT_NEAR(m.M1[1], -1000, 1e-9);
  EXPECT_NEAR(m.M2[1], 500, 1e-9);
  EXPECT_NEAR(m.T[1], 1000, 1e-9);
  EXPECT_EQ(m.N[1], 0.0);
  // Free degrees of freedom carry no reaction.
  for (int i = 4; i <= 9; ++i) EXPECT_EQ(m.Reakcje[i], 0.0);
}

TEST(SolverPrzyklady, PonowneRozwiazanieUzywaTejSamejKonstrukcji) {
  TModelMES m = Swobodna();
  ASSERT_TRUE(m.Oblicz());

  std::fill(m.Obciazenia.begin(), m.Obciazenia.end(), 0.0);
  ASSERT_TRUE(m.ObliczPonownie());
  WszystkoZero(m);

  // A moment at the roller end: rotation there ML/3EJ, reactions ±M/L.
  const double Mo = 300.0;
  m.Obciazenia[Fi(3)] = Mo;
  ASSERT_TRUE(m.ObliczPonownie());
  EXPECT_NEAR(m.Przemieszczenia[Fi(3)], Mo * 1.0 / (3 * test::EJ), 1e-12);
  EXPECT_NEAR(m.Przemieszczenia[Fi(1)], -Mo * 1.0 / (6 * test::EJ), 1e-12);
  EXPECT_NEAR(m.Reakcje[Uy(1)], Mo, 1e-9);
  EXPECT_NEAR(m.Reakcje[Uy(3)], -Mo, 1e-9);

  // Back to the original load: the same answer as a fresh analysis.
  m.Obciazenia[Fi(3)] = 0;
  m.Obciazenia[Uy(2)] = -P;
  ASSERT_TRUE(m.ObliczPonownie());
  TModelMES swiezy = Swobodna();
  ASSERT_TRUE(swiezy.Oblicz());
  EXPECT_EQ(m.Przemieszczenia, swiezy.Przemieszczenia);
  EXPECT_EQ(m.Reakcje, swiezy.Reakcje);
  EXPECT_EQ(m.M2, swiezy.M2);
}

TEST(SolverPrzyklady, PonowneRozwiazanieWymagaRozkladu) {
  TModelMES m = Swobodna();
  EXPECT_FALSE(m.ObliczPonownie());
  ASSERT_TRUE(m.Oblicz());
  EXPECT_TRUE(m.ObliczPonownie());
  // A new model forgets the factorisation of the previous one.
  m.UtworzModel(3, 2, 1);
  EXPECT_FALSE(m.ObliczPonownie());
}

TEST(SolverPrzyklady, WartoscWUtwierdzonymStopniuSwobody) {
  TModelMES bazowy = Swobodna();
  ASSERT_TRUE(bazowy.Oblicz());

  TModelMES m = Swobodna();
  const double dv = 0.002;  // m, left in the load vector at the roller
  m.Obciazenia[Uy(3)] = dv;
  ASSERT_TRUE(m.Oblicz());
  EXPECT_EQ(m.Przemieszczenia[Uy(3)], dv);
  for (int i = 1; i <= 9; ++i) {
    if (i != Uy(3)) {
      EXPECT_EQ(m.Przemieszczenia[i], bazowy.Przemieszczenia[i]) << "dof " << i;
    }
  }
  // The reaction there gains the diagonal stiffness 12EJ/L³ of element 2 times the value.
  const double Le = 0.5;
  EXPECT_NEAR(m.Reakcje[Uy(3)], 500 + 12 * test::EJ / (Le * Le * Le) * dv, 1e-8);
  EXPECT_EQ(m.Reakcje[Uy(1)], bazowy.Reakcje[Uy(1)]);
}

TEST(SolverPrzyklady, WezelBezSztywnosciPrzyjmujeSwojeObciazenie) {
  // Node 4 belongs to no element: its free equations get a unit diagonal.
  TModelMES m = Swobodna();
  TModelMES z;
  z.UtworzModel(4, 2, 1);
  z.WspX = {0, 0, 0.5, 1.0, 2.0};
  PrzepiszElementy(m, z);
  std::copy(m.Warunki.begin(), m.Warunki.end(), z.Warunki.begin());
  std::copy(m.Obciazenia.begin(), m.Obciazenia.end(), z.Obciazenia.begin());
  z.Obciazenia[Uy(4)] = 7.0;
  ASSERT_TRUE(m.Oblicz());
  ASSERT_TRUE(z.Oblicz());
  EXPECT_EQ(z.Przemieszczenia[Uy(4)], 7.0);
  EXPECT_EQ(z.Przemieszczenia[Ux(4)], 0.0);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(z.Przemieszczenia[i], m.Przemieszczenia[i]);
}

TEST(SolverPrzyklady, MechanizmJestBledemBezNieskonczonosci) {
  // Only the axial direction of node 1 is held: the beam can fall and turn freely.
  TModelMES m = test::Belka(1.0, 2);
  m.Warunki[Ux(1)] = 1;
  m.Obciazenia[Uy(2)] = -P;
  EXPECT_FALSE(m.Oblicz());
  WszystkoZero(m);
  EXPECT_FALSE(m.ObliczPonownie());
}

TEST(SolverPrzyklady, NiespojnyModelJestOdrzucony) {
  struct Przypadek {
    const char* opis;
    void (*zepsuj)(TModelMES&);
  };
  const Przypadek przypadki[] = {
      {"node 0", [](TModelMES& m) { m.ElemWezel1[1] = 0; }},
      {"node beyond n", [](TModelMES& m) { m.ElemWezel2[2] = 4; }},
      {"material 0", [](TModelMES& m) { m.ElemMaterial[2] = 0; }},
      {"material beyond count", [](TModelMES& m) { m.ElemMaterial[1] = 2; }},
      {"zero length", [](TModelMES& m) { m.WspX[3] = m.WspX[2]; }},
      {"coordinate NaN", [](TModelMES& m) { m.WspY[1] = std::nan(""); }},
      {"E infinite", [](TModelMES& m) { m.MaterialE[1] = INFINITY; }},
      {"count changed by hand", [](TModelMES& m) { m.LiczbaWezlow = 5; }},
      {"table resized by hand", [](TModelMES& m) { m.Obciazenia.pop_back(); }},
      {"no nodes", [](TModelMES& m) { m.UtworzModel(0, 0, 0); }},
      {"load NaN", [](TModelMES& m) { m.Obciazenia[Uy(2)] = std::nan(""); }},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TModelMES m = Swobodna();
    p.zepsuj(m);
    EXPECT_FALSE(m.Oblicz());
    EXPECT_FALSE(m.ObliczPonownie());
  }
  TModelMES m;
  EXPECT_FALSE(m.UtworzModel(-1, 2, 1));
  EXPECT_EQ(m.LiczbaWezlow, 0);
  EXPECT_TRUE(m.WspX.empty());
  EXPECT_FALSE(m.Oblicz());
}

TEST(SolverPrzyklady, PrzepelnienieSztywnosciJestZglaszaneIObliczeniaTrwaja) {
  std::vector<std::string> komunikaty;
  TModelMES m;
  m.KomunikatPrzepelnienia = [&](const std::string& t) { komunikaty.push_back(t); };

  TModelMES zwykly = Swobodna();
  zwykly.KomunikatPrzepelnienia = m.KomunikatPrzepelnienia;
  ASSERT_TRUE(zwykly.Oblicz());
  EXPECT_TRUE(komunikaty.empty());

  // E = 1e45: the largest free diagonal is the axial 2·EA/L = 4e41 at node 2.
  m = Swobodna();
  m.KomunikatPrzepelnienia = [&](const std::string& t) { komunikaty.push_back(t); };
  m.MaterialE[1] = 1e45;
  ASSERT_TRUE(m.Oblicz());
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "4E+41");
  const double ej = 1e45 * test::J;
  EXPECT_NEAR(m.Przemieszczenia[Uy(2)] / (-P / (48 * ej)), 1.0, 1e-12);
  EXPECT_NEAR(m.Reakcje[Uy(3)], 500, 1e-9);

  // The notice survives a new model on the same object.
  m.UtworzModel(1, 0, 0);
  EXPECT_TRUE(static_cast<bool>(m.KomunikatPrzepelnienia));
}

}  // namespace
}  // namespace travo
