// Two load cases on one factorisation in one sweep, and any number on a kept
// factorisation: the same numbers as one solve after the other, and the
// second case taken over by the model.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SolverBelka.h"

namespace travo {
namespace {

using namespace travo::test;

constexpr double P = 1000.0;

// Two spans of 1 m on three supports, eight elements, the first node fixed
// along X so that the axial equations are held too.
TModelMES DwaPrzesla() {
  TModelMES m = Belka(2.0, 8);
  Podpora(m, 1, true, true, false);
  Podpora(m, 5, false, true, false);
  Podpora(m, 9, false, true, false);
  return m;
}

std::vector<double> Obciazenia(const TModelMES& m, int wezel, double Fy, double Mz) {
  std::vector<double> o(m.Obciazenia.size(), 0.0);
  o[static_cast<std::size_t>(Uy(wezel))] = Fy;
  o[static_cast<std::size_t>(Fi(wezel))] = Mz;
  return o;
}

struct TTablice {
  std::vector<double> x, R, N, T, M1, M2;
  explicit TTablice(const TModelMES& m)
      : x(m.Przemieszczenia), R(m.Reakcje), N(m.N), T(m.T), M1(m.M1), M2(m.M2) {}
  explicit TTablice(const TPrzypadekMES& d)
      : x(d.Przemieszczenia), R(d.Reakcje), N(d.N), T(d.T), M1(d.M1), M2(d.M2) {}
  bool operator==(const TTablice&) const = default;
};

TEST(SolverDwaPrzypadki, TeSameLiczbyCoJedenPoDrugim) {
  TModelMES jedenPoDrugim = DwaPrzesla();
  jedenPoDrugim.Obciazenia = Obciazenia(jedenPoDrugim, 3, -P, 0);
  ASSERT_TRUE(jedenPoDrugim.Oblicz());
  const TTablice pierwszy(jedenPoDrugim);
  jedenPoDrugim.Obciazenia = Obciazenia(jedenPoDrugim, 7, 0.5 * P, 120);
  ASSERT_TRUE(jedenPoDrugim.ObliczPonownie());
  const TTablice drugi(jedenPoDrugim);

  TModelMES razem = DwaPrzesla();
  razem.Obciazenia = Obciazenia(razem, 3, -P, 0);
  TPrzypadekMES d;
  d.Obciazenia = Obciazenia(razem, 7, 0.5 * P, 120);
  const TModelMES::TWynikDwoch w = razem.Oblicz(d);
  ASSERT_TRUE(w.pierwszy);
  ASSERT_TRUE(w.drugi);
  EXPECT_TRUE(TTablice(razem) == pierwszy);
  EXPECT_TRUE(TTablice(d) == drugi);

  // Taken over, the second case is the model's own, and the factorisation stays.
  ASSERT_TRUE(razem.Przyjmij(d));
  EXPECT_TRUE(TTablice(razem) == drugi);
  EXPECT_EQ(razem.Obciazenia, Obciazenia(razem, 7, 0.5 * P, 120));
  ASSERT_TRUE(razem.ObliczPonownie());
  EXPECT_TRUE(TTablice(razem) == drugi);
}

TEST(SolverDwaPrzypadki, DrugiBezWynikowNiePsujePierwszego) {
  TModelMES wzor = DwaPrzesla();
  wzor.Obciazenia = Obciazenia(wzor, 3, -P, 0);
  ASSERT_TRUE(wzor.Oblicz());

  struct Przypadek {
    const char* opis;
    std::vector<double> obciazenia;
  };
  const Przypadek przypadki[] = {
      {"load NaN", Obciazenia(wzor, 6, std::nan(""), 0)},
      {"load infinite", Obciazenia(wzor, 6, 0, INFINITY)},
      {"loads of another model", std::vector<double>(7, 1.0)},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TModelMES m = DwaPrzesla();
    m.Obciazenia = Obciazenia(m, 3, -P, 0);
    TPrzypadekMES d;
    d.Obciazenia = p.obciazenia;
    const TModelMES::TWynikDwoch w = m.Oblicz(d);
    EXPECT_TRUE(w.pierwszy);
    EXPECT_FALSE(w.drugi);
    EXPECT_TRUE(TTablice(m) == TTablice(wzor));
    for (const auto* v : {&d.Przemieszczenia, &d.Reakcje, &d.N, &d.T, &d.M1, &d.M2})
      for (const double x : *v) EXPECT_EQ(x, 0.0);
  }
  // Loads that do not fit the model are not taken over.
  TModelMES m = DwaPrzesla();
  TPrzypadekMES d;
  d.Obciazenia.assign(7, 1.0);
  ASSERT_TRUE(m.Oblicz(d).pierwszy);
  EXPECT_FALSE(m.Przyjmij(d));
  EXPECT_EQ(m.Obciazenia.size(), wzor.Obciazenia.size());
}

// Any number of cases on the kept factorisation, two per sweep and an odd
// one alone: each the numbers of ObliczPonownie with its loads, the model's
// own results untouched; a case that cannot be solved has zeros and spoils
// none of the others; without a factorisation nothing is solved.
TEST(SolverDwaPrzypadki, DowolnaLiczbaPrzypadkowNaRozkladzie) {
  TModelMES wzor = DwaPrzesla();
  wzor.Obciazenia = Obciazenia(wzor, 3, -P, 0);
  ASSERT_TRUE(wzor.Oblicz());
  const TTablice wlasne(wzor);
  const std::vector<std::vector<double>> obciazenia = {
      Obciazenia(wzor, 2, -P, 0), Obciazenia(wzor, 4, 0.3 * P, 50), Obciazenia(wzor, 6, -2 * P, 0),
      Obciazenia(wzor, 8, 0, -80), Obciazenia(wzor, 7, 0.5 * P, 120)};
  std::vector<TTablice> osobno;
  for (const auto& o : obciazenia) {
    wzor.Obciazenia = o;
    ASSERT_TRUE(wzor.ObliczPonownie());
    osobno.emplace_back(wzor);
  }
  for (std::size_t k = 0; k <= obciazenia.size(); ++k) {
    SCOPED_TRACE(std::to_string(k) + " cases");
    TModelMES m = DwaPrzesla();
    m.Obciazenia = Obciazenia(m, 3, -P, 0);
    ASSERT_TRUE(m.Oblicz());
    std::vector<TPrzypadekMES> przypadki(k);
    for (std::size_t i = 0; i < k; ++i) przypadki[i].Obciazenia = obciazenia[i];
    ASSERT_TRUE(m.ObliczNaRozkladzie(przypadki));
    EXPECT_TRUE(TTablice(m) == wlasne);
    for (std::size_t i = 0; i < k; ++i) EXPECT_TRUE(TTablice(przypadki[i]) == osobno[i]) << "case " << i;
  }

  TModelMES m = DwaPrzesla();
  m.Obciazenia = Obciazenia(m, 3, -P, 0);
  std::vector<TPrzypadekMES> przypadki(3);
  przypadki[0].Obciazenia = obciazenia[0];
  przypadki[1].Obciazenia = Obciazenia(m, 6, std::nan(""), 0);
  przypadki[2].Obciazenia.assign(7, 1.0);
  przypadki[2].M1.assign(2, 7.0);
  EXPECT_FALSE(m.ObliczNaRozkladzie(przypadki));  // not yet factorised
  EXPECT_EQ(przypadki[2].M1, std::vector<double>(2, 7.0));
  ASSERT_TRUE(m.Oblicz());
  EXPECT_FALSE(m.ObliczNaRozkladzie(przypadki));
  EXPECT_TRUE(TTablice(przypadki[0]) == osobno[0]);
  for (const std::size_t i : {1u, 2u})
    for (const auto* v : {&przypadki[i].Przemieszczenia, &przypadki[i].Reakcje, &przypadki[i].N,
                          &przypadki[i].T, &przypadki[i].M1, &przypadki[i].M2})
      for (const double x : *v) EXPECT_EQ(x, 0.0) << "case " << i;
  EXPECT_TRUE(TTablice(m) == wlasne);
}

TEST(SolverDwaPrzypadki, MechanizmNieDajeZadnegoPrzypadku) {
  TModelMES m = Belka(1.0, 2);
  m.Warunki[Ux(1)] = 1;
  m.Obciazenia[Uy(2)] = -P;
  TPrzypadekMES d;
  d.Obciazenia = m.Obciazenia;
  // The second case's tables keep whatever they held.
  d.Przemieszczenia.assign(4, 7.0);
  d.M1.assign(2, 7.0);
  const TModelMES::TWynikDwoch w = m.Oblicz(d);
  EXPECT_FALSE(w.pierwszy);
  EXPECT_FALSE(w.drugi);
  EXPECT_FALSE(m.ObliczPonownie());
  EXPECT_EQ(d.Przemieszczenia, std::vector<double>(4, 7.0));
  EXPECT_EQ(d.M1, std::vector<double>(2, 7.0));
  for (const double x : m.Przemieszczenia) EXPECT_EQ(x, 0.0);
}

// Solved together, the overflow notice still speaks of the whole matrix when
// the elimination stops at a zero pivot before reaching its largest diagonal:
// four 0.5 m elements, the second without stiffness, held at node 5 only, so
// that nodes 1 and 2 float and the elimination stops at node 2, while the
// largest diagonal, 2·EA/L = 4e41 with E = 1e45, sits at node 4.
TEST(SolverDwaPrzypadki, PrzepelnienieZglaszaneTakzeDlaMechanizmu) {
  TModelMES m;
  m.UtworzModel(5, 4, 2);
  for (int k = 1; k <= 5; ++k) m.WspX[k] = 0.5 * (k - 1);
  for (int e = 1; e <= 4; ++e) {
    m.ElemWezel1[e] = e;
    m.ElemWezel2[e] = e + 1;
    m.ElemMaterial[e] = e == 2 ? 2 : 1;
  }
  m.MaterialE[1] = 1e45;
  m.MaterialA[1] = A;
  m.MaterialJ[1] = J;
  Podpora(m, 5, true, true, true);
  m.Obciazenia[Uy(3)] = -P;
  std::vector<std::string> komunikaty;
  m.KomunikatPrzepelnienia = [&](const std::string& t) { komunikaty.push_back(t); };
  TPrzypadekMES d;
  d.Obciazenia = m.Obciazenia;
  EXPECT_FALSE(m.Oblicz(d).pierwszy);
  EXPECT_EQ(komunikaty, std::vector<std::string>{"4E+41"});
}

// Elements numbered against the beam's direction, or out of order, take the
// general assembly; the answers are those of the closed-form simply supported
// span: w = −PL³/48EJ under a mid-span force, end reactions P/2.
TEST(SolverDwaPrzypadki, ElementyWDowolnymPorzadku) {
  const struct {
    const char* opis;
    int wezly[2][2];  // nodes of elements 1 and 2
  } przypadki[] = {
      {"along the beam", {{1, 2}, {2, 3}}},
      {"first element reversed", {{2, 1}, {2, 3}}},
      {"both reversed, swapped", {{3, 2}, {2, 1}}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TModelMES m = Belka(1.0, 2);
    for (int e = 1; e <= 2; ++e) {
      m.ElemWezel1[e] = p.wezly[e - 1][0];
      m.ElemWezel2[e] = p.wezly[e - 1][1];
    }
    Podpora(m, 1, true, true, false);
    Podpora(m, 3, false, true, false);
    m.Obciazenia[Uy(2)] = -P;
    TPrzypadekMES d;
    d.Obciazenia.assign(m.Obciazenia.size(), 0.0);
    d.Obciazenia[static_cast<std::size_t>(Uy(2))] = -2 * P;
    const TModelMES::TWynikDwoch w = m.Oblicz(d);
    ASSERT_TRUE(w.pierwszy && w.drugi);
    const double w0 = -P * 1.0 / (48 * EJ);
    EXPECT_NEAR(m.Przemieszczenia[Uy(2)] / w0, 1.0, 1e-12);
    EXPECT_NEAR(d.Przemieszczenia[static_cast<std::size_t>(Uy(2))] / (2 * w0), 1.0, 1e-12);
    EXPECT_NEAR(m.Reakcje[Uy(1)], P / 2, 1e-9);
    EXPECT_NEAR(d.Reakcje[static_cast<std::size_t>(Uy(3))], P, 1e-9);
  }
}

}  // namespace
}  // namespace travo
