// A frame model solved again on the same object after its materials,
// coordinates or element tables changed gives the numbers of a model built
// afresh: what is kept from the previous structure must never leak into the next.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "SolverBelka.h"

namespace travo {
namespace {

using namespace travo::test;

TEST(SolverPonownie, ModelRamyZInnymiDanymi) {
  const auto wyniki = [](const TModelMES& m) {
    std::vector<double> s;
    for (const auto* v : {&m.Przemieszczenia, &m.Reakcje, &m.N, &m.T, &m.M1, &m.M2})
      s.insert(s.end(), v->begin(), v->end());
    return s;
  };
  // Three material sets, all alike at first; two spans on three supports.
  const auto zbuduj = [](TModelMES& m) {
    m.UtworzModel(9, 8, 3);
    for (int k = 1; k <= 9; ++k) m.WspX[k] = 0.25 * (k - 1);
    for (int e = 1; e <= 8; ++e) {
      m.ElemWezel1[e] = e;
      m.ElemWezel2[e] = e + 1;
      m.ElemMaterial[e] = 1 + e % 3;
    }
    for (int s = 1; s <= 3; ++s) {
      m.MaterialE[s] = E;
      m.MaterialA[s] = A;
      m.MaterialJ[s] = J;
    }
    Podpora(m, 1, true, true, false);
    Podpora(m, 5, false, true, false);
    Podpora(m, 9, false, true, false);
    m.Obciazenia[Uy(3)] = -1000;
    m.Obciazenia[Fi(7)] = 40;
  };
  const struct {
    const char* opis;
    void (*zmien)(TModelMES& m);
    bool rozwiazywalny;
  } zmiany[] = {
      {"the same model again", [](TModelMES&) {}, true},
      {"another section for all",
       [](TModelMES& m) {
         for (int s = 1; s <= 3; ++s) m.MaterialJ[s] = 3 * J;
       },
       true},
      {"one material differs", [](TModelMES& m) { m.MaterialJ[2] = 0.5 * J; }, true},
      {"all alike again",
       [](TModelMES& m) {
         for (int s = 1; s <= 3; ++s) m.MaterialJ[s] = J;
       },
       true},
      {"a node moves", [](TModelMES& m) { m.WspX[4] += 0.01; }, true},
      {"an element reversed", [](TModelMES& m) { std::swap(m.ElemWezel1[2], m.ElemWezel2[2]); }, true},
      {"the structure bends", [](TModelMES& m) { m.WspY[6] = 0.05; }, true},
      {"an element with no length",
       [](TModelMES& m) {
         m.WspX[4] = m.WspX[3];
         m.WspY[4] = m.WspY[3];
       },
       false},
      {"a material that does not exist", [](TModelMES& m) { m.ElemMaterial[8] = 4; }, false},
      {"a material that is not finite",
       [](TModelMES& m) {
         for (int s = 1; s <= 3; ++s) m.MaterialE[s] = INFINITY;
       },
       false},
  };
  TModelMES uzywany;
  zbuduj(uzywany);
  ASSERT_TRUE(uzywany.Oblicz());
  for (const auto& z : zmiany) {
    SCOPED_TRACE(z.opis);
    z.zmien(uzywany);
    TModelMES nowy;
    zbuduj(nowy);
    // The fresh model takes every change made so far.
    nowy.WspX = uzywany.WspX;
    nowy.WspY = uzywany.WspY;
    PrzepiszElementy(uzywany, nowy);
    TPrzypadekMES d1, d2;
    d1.Obciazenia = d2.Obciazenia = uzywany.Obciazenia;
    const TModelMES::TWynikDwoch w1 = uzywany.Oblicz(d1);
    const TModelMES::TWynikDwoch w2 = nowy.Oblicz(d2);
    EXPECT_EQ(w1.pierwszy, z.rozwiazywalny);
    EXPECT_EQ(w1.pierwszy, w2.pierwszy);
    EXPECT_EQ(w1.drugi, w2.drugi);
    EXPECT_EQ(wyniki(uzywany), wyniki(nowy));
    EXPECT_EQ(d1.Przemieszczenia, d2.Przemieszczenia);
    EXPECT_EQ(d1.M1, d2.M1);
    if (!z.rozwiazywalny) {
      zbuduj(uzywany);  // back to a sound model for the next change
      ASSERT_TRUE(uzywany.Oblicz());
    }
  }
}

}  // namespace
}  // namespace travo
