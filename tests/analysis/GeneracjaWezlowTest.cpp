// Node table generation: node positions, flags, lumped forces, and the frame model built from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "BelkaTestowa.h"

namespace travo {
namespace {

using namespace travo::test;

// Expected node positions: every 10 mm from 0 to L, L itself when it is off that grid, and the
// extras, all sorted. Siatka({1, 99}) gives 0, 1, 10, …, 90, 99, 100, which is thirteen positions.
std::vector<int> Siatka(std::initializer_list<int> dodatkowe, int L = 100) {
  std::vector<int> p;
  for (int x = 0; x <= L; x += 10) p.push_back(x);
  if (L % 10 != 0) p.push_back(L);
  p.insert(p.end(), dodatkowe);
  std::sort(p.begin(), p.end());
  return p;
}

TEST(GeneracjaWezlow, NodePositions) {
  struct Przypadek {
    const char* opis;
    TBelka belka;
    std::vector<int> pozycje;
  };
  const TBelka gola{100, {Przegub(0), Przegub(100)}, {}, {}};
  const auto z = [&](auto zmiana) {
    TBelka b = gola;
    zmiana(b);
    return b;
  };
  // A support or load off the grid adds its own position and the neighbours at ±1 mm that lie
  // inside the beam; on a grid point only the neighbours are new. A distributed load from 20 to 80
  // adds 19, 21, 79 and 81. One starting at 90 and running past 100 adds only 89 and 91.
  const Przypadek przypadki[] = {
      {"pinned at both ends", gola, Siatka({1, 99})},
      {"point load off the grid", z([](TBelka& b) { b.skupione = {Stale(55, 100)}; }),
       Siatka({1, 99, 54, 55, 56})},
      {"point load on a reading point", z([](TBelka& b) { b.skupione = {Zmienne(50, 100)}; }),
       Siatka({1, 99, 49, 51})},
      {"distributed load ends", z([](TBelka& b) {
         b.rozlozone = {{20, 600, 60, true}};
       }),
       Siatka({1, 99, 19, 21, 79, 81})},
      {"distributed load cut at the beam end", z([](TBelka& b) {
         b.rozlozone = {{90, 10, 50, false}};
       }),
       Siatka({1, 99, 89, 91})},
      {"second support replaces the first one's neighbour", TBelka{100, {Przegub(50), Przegub(51)}, {}, {}},
       Siatka({49, 51, 52})},
      {"entries beyond the beam make no node", z([](TBelka& b) {
         b.podpory.push_back(Przegub(150));
         b.skupione = {Stale(101, 5)};
       }),
       Siatka({1, 99})},
      {"length off the 10 mm grid", TBelka{105, {Przegub(0), Przegub(105)}, {}, {}}, Siatka({1, 104}, 105)},
      {"no supports", TBelka{30, {}, {}, {}}, Siatka({}, 30)},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TObliczenia o;
    ASSERT_TRUE(Generuj(o, p.belka));
    EXPECT_EQ(PozycjeRekordow(o), p.pozycje);
    // The table has one slot per millimetre from 0 to L, so 101 slots for L = 100.
    EXPECT_EQ(o.TabObl.size(), static_cast<std::size_t>(std::lround(p.belka.L)) + 1);
    ASSERT_EQ(o.LiczbaWezlowObl, static_cast<int>(p.pozycje.size()));
    for (int k = 1; k <= o.LiczbaWezlowObl; ++k) {
      EXPECT_EQ(o.PozycjaWezla(k), p.pozycje[static_cast<std::size_t>(k - 1)]);
      // Node numbers run from 1 in order of position, and Wezel(k) is the same record held in slot
      // PozycjaWezla(k).
      EXPECT_EQ(o.Wezel(k)->nrWezel, k);
      EXPECT_EQ(o.Wezel(k), o.TabObl[static_cast<std::size_t>(o.PozycjaWezla(k))]);
    }
  }
}

TEST(GeneracjaWezlow, FlagsSayWhyANodeExists) {
  TObliczenia o;
  // A clamped support at 0, a pin at 70, a permanent load at 50, and variable loads at 70 and 35.
  const TBelka b{100, {Utwierdzenie(0), Przegub(70)}, {Stale(50, 10), Zmienne(70, 5), Zmienne(35, 5)}, {}};
  ASSERT_TRUE(Generuj(o, b));

  const TRekordWezlowy& podpora = Rek(o, 0);
  EXPECT_TRUE(podpora.podpora && podpora.utwierdzenie && podpora.SkokPoprzecznejStale && podpora.odczyt);
  EXPECT_TRUE(podpora.SkokPoprzecznejZmienne);
  EXPECT_FALSE(podpora.DodatkowyPunktDlaPoprzecznej || podpora.obciazenie);

  // Node 1 exists only as the support's neighbour: it is an extra shear point that takes a share
  // of the load.
  const TRekordWezlowy& sasiad = Rek(o, 1);
  EXPECT_TRUE(sasiad.DodatkowyPunktDlaPoprzecznej && sasiad.odczyt && sasiad.obciazenie);
  EXPECT_FALSE(sasiad.podpora || sasiad.SkokPoprzecznejStale);

  const TRekordWezlowy& stale = Rek(o, 50);  // a reading point that also carries a permanent load
  EXPECT_TRUE(stale.odczyt && stale.obciazenie && stale.SkokPoprzecznejStale);
  EXPECT_FALSE(stale.DodatkowyPunktDlaPoprzecznej || stale.podpora);

  const TRekordWezlowy& zmienne = Rek(o, 35);  // a variable load alone keeps no shear jump
  EXPECT_TRUE(zmienne.obciazenie);
  EXPECT_FALSE(zmienne.odczyt || zmienne.SkokPoprzecznejStale || zmienne.SkokPoprzecznejZmienne);

  const TRekordWezlowy& podporaZmienna = Rek(o, 70);  // a variable load on a support clears its flag
  EXPECT_TRUE(podporaZmienna.podpora && podporaZmienna.SkokPoprzecznejStale && podporaZmienna.obciazenie);
  EXPECT_FALSE(podporaZmienna.SkokPoprzecznejZmienne || podporaZmienna.utwierdzenie);
}

TEST(GeneracjaWezlow, SelfWeightSharesAddUpToTheBeamWeight) {
  TObliczenia o;
  double ciezar = 0;
  // 10 N/m over 100 mm is 0.01 N per mm, and each node takes the length halfway to its neighbours.
  // Node 0 gets 0.5 mm, which is 0.005 N. Node 1 gets 0.5 + 4.5 = 5 mm, which is 0.05 N. Node 10
  // gets 4.5 + 5 = 9.5 mm, which is 0.095 N.
  ASSERT_TRUE(Generuj(o, {100, {Przegub(0), Przegub(100)}, {Stale(55, 100)}, {}}, 10, &ciezar));
  EXPECT_NEAR(ciezar, 1.0, 1e-12);  // 10 N/m over 0.1 m
  EXPECT_NEAR(Rek(o, 0).silaStala, 0.005, 1e-15);
  EXPECT_NEAR(Rek(o, 1).silaStala, 0.05, 1e-15);
  EXPECT_NEAR(Rek(o, 10).silaStala, 0.095, 1e-15);
  EXPECT_NEAR(Rek(o, 100).silaStala, 0.005, 1e-15);
  // The load node carries its force plus the weight of half a millimetre either side.
  EXPECT_NEAR(Rek(o, 55).silaStala, 100.01, 1e-12);
  // The permanent total is the 100 N load plus 1 N of self weight; nothing is variable.
  EXPECT_NEAR(o.SumaSil(true), 101.0, 1e-12);
  EXPECT_EQ(o.SumaSil(false), 0.0);
}

TEST(GeneracjaWezlow, DistributedLoadSharesFollowTheNodeSpacing) {
  TObliczenia o;
  ASSERT_TRUE(Generuj(o, {100, {Przegub(0), Przegub(100)}, {}, {{20, 600, 60, false}}}));
  // 600 N over 20 to 80 is 10 N/mm, shared by half spacings. Node 20 gets 0.5 mm, which is 5 N.
  // Node 21 gets 0.5 + 4.5 mm, which is 50 N. Node 30 gets 9.5 mm, which is 95 N. Nodes 19 and 81
  // lie outside the load and get nothing.
  const std::pair<int, double> udzialy[] = {{19, 0},   {20, 5},  {21, 50}, {30, 95}, {40, 100}, {50, 100},
                                            {60, 100}, {70, 95}, {79, 50}, {80, 5},  {81, 0}};
  for (const auto& [x, F] : udzialy) {
    EXPECT_NEAR(Rek(o, x).silaZmienna, F, 1e-12) << "at " << x;
    EXPECT_EQ(Rek(o, x).silaStala, 0.0);
  }
  EXPECT_NEAR(o.SumaSil(false), 600, 1e-12);
}

TEST(GeneracjaWezlow, ZeroWidthLoadActsAsAPointLoadWithoutShearJump) {
  TObliczenia o;
  // With a width of 0, the whole 250 N lands on node 37, which still gets neighbours at 36 and 38.
  ASSERT_TRUE(Generuj(o, {100, {Przegub(0), Przegub(100)}, {}, {{37, 250, 0, true}}}));
  EXPECT_EQ(PozycjeRekordow(o), Siatka({1, 99, 36, 37, 38}));
  EXPECT_EQ(Rek(o, 37).silaStala, 250.0);
  EXPECT_FALSE(Rek(o, 37).SkokPoprzecznejStale);
}

TEST(GeneracjaWezlow, DistributedSharesAlwaysSumToTheLoad) {
  // The loads touch the beam start, the beam end, a single millimetre and a support position; one
  // object is regenerated for each.
  const TOpisObciazeniaRozlozonego obciazenia[] = {{0, 1234.5, 1000, true},
                                                   {3, -17, 994, false},
                                                   {455, 0.7, 11, true},
                                                   {990, 42, 10, false},
                                                   {1, 9, 1, true}};
  TObliczenia o;
  for (const auto& r : obciazenia) {
    ASSERT_TRUE(Generuj(o, {1000, {Przegub(0), Przegub(456), Przegub(1000)}, {}, {r}}));
    EXPECT_NEAR(o.SumaSil(r.stale), r.sila_N, 1e-12 * std::fabs(r.sila_N) + 1e-12);
  }
}

TEST(GeneracjaWezlow, RegenerationStartsFromEmptyRecords) {
  TObliczenia o;
  // First a cantilever with self weight goes through both load cases, so the records hold forces
  // and results that regeneration must drop.
  ASSERT_TRUE(Generuj(o, {1000, {Utwierdzenie(0)}, {Stale(333, 5)}, {{100, 50, 700, false}}}, 50));
  ASSERT_TRUE(o.ObliczPrzypadki(E, A, J));
  ASSERT_TRUE(Generuj(o, {100, {Przegub(0), Przegub(100)}, {}, {}}));
  EXPECT_EQ(PozycjeRekordow(o), Siatka({1, 99}));
  for (int k = 1; k <= o.LiczbaWezlowObl; ++k) {
    const TRekordWezlowy& r = *o.Wezel(k);
    EXPECT_EQ(r.silaStala, 0.0);
    EXPECT_EQ(r.silaZmienna, 0.0);
    EXPECT_EQ(r.maxUgiecie, 0.0);
    EXPECT_EQ(r.MaxMomentPodporowy, 0.0);
    EXPECT_FALSE(r.utwierdzenie);
  }
}

TEST(GeneracjaWezlow, AlternatingLengthsLeaveNoStaleEntries) {
  const TBelka krotka{100, {Przegub(0), Przegub(100)}, {}, {}};
  const TBelka dluga{300, {Przegub(0), Przegub(250)}, {Stale(125, 1)}, {{33, 5, 100, true}}};
  const std::vector<int> pozycjeKrotkiej = Siatka({1, 99});
  // On the long beam, the support at 250 adds 249 and 251, and the load at 125 adds 124 to 126.
  // The distributed load from 33 to 133 adds 32 to 34 and 132 to 134.
  const std::vector<int> pozycjeDlugiej = Siatka({1, 124, 125, 126, 249, 251, 32, 33, 34, 132, 133, 134}, 300);
  TObliczenia o;
  // Three rounds of long then short check that switching sizes on one object keeps nothing from
  // the other beam.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Generuj(o, dluga));
    EXPECT_EQ(PozycjeRekordow(o), pozycjeDlugiej);
    ASSERT_TRUE(Generuj(o, krotka));
    EXPECT_EQ(PozycjeRekordow(o), pozycjeKrotkiej);
    EXPECT_EQ(o.TabObl[250], nullptr);
  }
  // After the table is released, it must regenerate the long beam the same way.
  o.ZwolnijTabObl();
  ASSERT_TRUE(Generuj(o, dluga));
  EXPECT_EQ(PozycjeRekordow(o), pozycjeDlugiej);
}

TEST(GeneracjaWezlow, UnusableLengthLeavesAnEmptyTable) {
  for (const double L :
       {-5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e12}) {
    TObliczenia o;
    // A valid table is built first to show that a refused length clears it; the analysis then
    // fails too.
    ASSERT_TRUE(Generuj(o, {100, {Przegub(0), Przegub(100)}, {}, {}}));
    double ciezar = -1;
    EXPECT_FALSE(o.GenerujTabObl(L, {Przegub(0)}, {}, {}, 10, ciezar)) << L;
    EXPECT_TRUE(o.TabObl.empty());
    EXPECT_EQ(o.LiczbaWezlowObl, 0);
    EXPECT_FALSE(o.ObliczPrzypadki(E, A, J));
  }
}

TEST(GeneracjaWezlow, ReleasingTheTable) {
  TObliczenia o;
  ASSERT_TRUE(Generuj(o, {100, {Przegub(0), Przegub(100)}, {}, {}}, 10));
  // Releasing empties the table, so the force sum is zero.
  o.ZwolnijTabObl();
  EXPECT_TRUE(o.TabObl.empty());
  EXPECT_EQ(o.LiczbaWezlowObl, 0);
  EXPECT_EQ(o.SumaSil(true), 0.0);
}

TEST(ModelRamy, ElementsRestraintsAndMaterials) {
  TObliczenia o;
  ASSERT_TRUE(Generuj(o, {100, {Przegub(0), Przegub(100)}, {}, {}}));
  ASSERT_TRUE(o.ZbudujModelMES(E, A, J));
  const TModelMES& m = o.ModelMES;
  // The 13 grid nodes give 12 elements, each with its own material entry.
  ASSERT_EQ(m.LiczbaWezlow, 13);
  ASSERT_EQ(m.LiczbaElementow, 12);
  ASSERT_EQ(m.LiczbaMaterialow, 12);
  const int x[] = {0, 1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 99, 100};
  for (int k = 1; k <= 13; ++k) {
    EXPECT_DOUBLE_EQ(m.WspX[k], x[k - 1] / 1000.0);
    EXPECT_EQ(m.WspY[k], 0.0);
    // Restraints sit at 3k − 2 (X), 3k − 1 (Y) and 3k (rotation). Both pins fix Y, and only the
    // first node also fixes X.
    const int oczekiwane[3] = {k == 1, k == 1 || k == 13, 0};  // X, Y, rotation
    for (int s = 0; s < 3; ++s)
      EXPECT_EQ(m.Warunki[3 * k - 2 + s], oczekiwane[s]) << "node " << k << " dof " << s;
  }
  for (int e = 1; e <= 12; ++e) {
    EXPECT_EQ(m.ElemWezel1[e], e);
    EXPECT_EQ(m.ElemWezel2[e], e + 1);
    EXPECT_EQ(m.ElemMaterial[e], e);
    EXPECT_EQ(m.MaterialE[e], E);
    EXPECT_EQ(m.MaterialA[e], A);
    EXPECT_EQ(m.MaterialJ[e], J);
  }
  // There are 39 = 3 · 13 load entries; with no loads and no self weight, every one of them is
  // zero.
  for (int i = 1; i <= 39; ++i) EXPECT_EQ(m.Obciazenia[i], 0.0);
}

TEST(ModelRamy, FirstNodeNeverSlidesEvenWithoutASupport) {
  TObliczenia o;
  // The only support is a clamp at 30. Node 1, at position 0, still has X fixed, while the clamp
  // fixes Y and rotation but not X.
  ASSERT_TRUE(Generuj(o, {100, {Utwierdzenie(30)}, {}, {}}));
  ASSERT_TRUE(o.ZbudujModelMES(E, A, J));
  const TModelMES& m = o.ModelMES;
  EXPECT_EQ(m.Warunki[1], 1);
  EXPECT_EQ(m.Warunki[2], 0);
  EXPECT_EQ(m.Warunki[3], 0);
  const int k = Rek(o, 30).nrWezel;
  EXPECT_EQ(m.Warunki[3 * k - 2], 0);
  EXPECT_EQ(m.Warunki[3 * k - 1], 1);
  EXPECT_EQ(m.Warunki[3 * k], 1);
}

}  // namespace
}  // namespace travo
