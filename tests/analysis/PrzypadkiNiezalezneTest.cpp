// Variable loads acting one by one: envelopes against closed-form continuous
// beams, against every subset of the variable loads analysed on its own, and
// the two rules side by side where they must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "BelkaTestowa.h"
#include "analysis/DoborProfilu.h"
#include "analysis/PrzesiewanieProfili.h"

namespace travo {
namespace {

using namespace travo::test;

bool AnalizujNiezalezne(TObliczenia& o, const TBelka& b, double q = 0) {
  return Generuj(o, b, q) && o.ObliczPrzypadkiNiezalezne(E, A, J, b.skupione, b.rozlozone);
}

// Largest and smallest value of one field over the numbered nodes.
struct TZakres {
  double max = -1e300, min = 1e300;
};
template <typename F>
TZakres Zakres(const TObliczenia& o, F&& pole) {
  TZakres z;
  for (std::int32_t k = 1; k <= o.LiczbaWezlowObl; ++k) {
    z.max = std::max(z.max, pole(*o.Wezel(k), true));
    z.min = std::min(z.min, pole(*o.Wezel(k), false));
  }
  return z;
}
double MomentP(const TRekordWezlowy& r, bool max) {
  return max ? r.maxMomentP : r.minMomentP;
}

// Two spans of l = 4 m on pinned supports, permanent g on both (2 kN/m plus
// the rail's own weight q), variable 1 kN/m on each span as two loads.
// Closed forms of the two-span beam (w on both spans: end reactions 3wl/8,
// middle 10wl/8, support moment −wl²/8; w on one span: reactions 7wl/16,
// 5wl/8 and −wl/16 at the far end, support moment −wl²/16). The largest span
// moment occurs with the other span's load absent: M(x) = (3g/8 + 7p/16)·l·x − (g + p)·x²/2.
TEST(PrzypadkiNiezalezne, TwoSpansMatchPatternLoading) {
  const double l = 4.0, p = 1000.0, qWlasny = 37.5;
  for (const double q : {0.0, qWlasny}) {
    SCOPED_TRACE("self weight " + std::to_string(q) + " N/m");
    const double g = 2000.0 + q;
    TBelka b;
    b.L = 8000;
    b.podpory = {Przegub(0), Przegub(4000), Przegub(8000)};
    b.rozlozone = {{0, 2000 * 8.0, 8000, true}, {0, p * l, 4000, false}, {4000, p * l, 4000, false}};
    TObliczenia o;
    ASSERT_TRUE(AnalizujNiezalezne(o, b, q));
    EXPECT_EQ(o.LiczbaPrzypadkowZmiennych(), 2u);

    const double a = (3 * g / 8 + 7 * p / 16) * l;
    const double Mprzesla = a * a / (2 * (g + p));
    const TZakres M = Zakres(o, MomentP);
    EXPECT_NEAR(M.max, Mprzesla, 1e-4 * Mprzesla);
    EXPECT_NEAR(M.min, -(g + p) * l * l / 8, 1e-3 * (g + p) * l * l / 8);
    if (q == 0) {
      EXPECT_NEAR(M.max, 3760.4, 0.1);  // the 3.76 kN·m of pattern loading
      EXPECT_NEAR(M.min, -6000, 6);     // −6.00 kN·m over the middle support
    }
    const double t = 1e-3 * g * l;
    EXPECT_NEAR(Rek(o, 0).MaxReakcja, 3 * g * l / 8 + 7 * p * l / 16, t);
    EXPECT_NEAR(Rek(o, 0).MinReakcja, 3 * g * l / 8 - p * l / 16, t);
    EXPECT_NEAR(Rek(o, 4000).MaxReakcja, 10 * g * l / 8 + 10 * p * l / 8, t);
    EXPECT_NEAR(Rek(o, 4000).MinReakcja, 10 * g * l / 8, t);
    EXPECT_NEAR(Rek(o, 8000).MaxReakcja, Rek(o, 0).MaxReakcja, t);
    EXPECT_NEAR(Rek(o, 8000).MinReakcja, Rek(o, 0).MinReakcja, t);
    if (q == 0) {
      EXPECT_NEAR(Rek(o, 0).MaxReakcja, 4750, 5);
      EXPECT_NEAR(Rek(o, 0).MinReakcja, 2750, 5);
      EXPECT_NEAR(Rek(o, 4000).MaxReakcja, 15000, 15);
      EXPECT_NEAR(Rek(o, 4000).MinReakcja, 10000, 10);
    }

    // The rule of two cases misses both: 3.375 kN·m and an end reaction of at least 4.5 kN.
    TObliczenia razem;
    ASSERT_TRUE(Analizuj(razem, b, q));
    EXPECT_LT(Zakres(razem, MomentP).max, 0.9 * Mprzesla);
    EXPECT_NEAR(Rek(razem, 0).MinReakcja, 3 * g * l / 8, t);
  }
}

// Three spans of 3 m, pinned, a variable 1000 N at the middle of each span and
// nothing else. Three-moment equation of equal spans with a load P at the
// middle of one: outer span loaded gives support moments −Pl/10 (its own
// side) and +Pl/40 (the far one), the middle span −3Pl/40 at both.
TEST(PrzypadkiNiezalezne, ThreeSpansOnePointLoadEach) {
  const double P = 1000, l = 3.0;
  TBelka b;
  b.L = 9000;
  b.podpory = {Przegub(0), Przegub(3000), Przegub(6000), Przegub(9000)};
  b.skupione = {Zmienne(1500, P), Zmienne(4500, P), Zmienne(7500, P)};
  TObliczenia o;
  ASSERT_TRUE(AnalizujNiezalezne(o, b));
  EXPECT_EQ(o.LiczbaPrzypadkowZmiennych(), 3u);
  const double t = 1e-6 * P * l;
  struct TWartosc {
    int x;
    double max, min;
    const char* co;
  };
  // Moments [N·m] just right of the node; at a support the support moment.
  const TWartosc momenty[] = {
      {1500, 17 * P * l / 80, -3 * P * l / 80, "middle of the first span"},
      {3000, P * l / 40, -7 * P * l / 40, "first inner support"},
      {4500, 7 * P * l / 40, -3 * P * l / 40, "middle of the middle span"},
      {6000, P * l / 40, -7 * P * l / 40, "second inner support"},
      {7500, 17 * P * l / 80, -3 * P * l / 80, "middle of the last span"},
  };
  for (const TWartosc& w : momenty) {
    SCOPED_TRACE(w.co);
    EXPECT_NEAR(Rek(o, w.x).maxMomentP, w.max, t);
    EXPECT_NEAR(Rek(o, w.x).minMomentP, w.min, t);
    EXPECT_NEAR(Rek(o, w.x).maxMomentL, w.max, t);
    EXPECT_NEAR(Rek(o, w.x).minMomentL, w.min, t);
  }
  // Reactions [N]: end support 2P/5, −3P/40, +P/40 from the three loads; inner
  // support 29P/40, 23P/40, −6P/40.
  const TWartosc reakcje[] = {
      {0, 17 * P / 40, -3 * P / 40, "end support"},
      {3000, 52 * P / 40, -6 * P / 40, "inner support"},
      {6000, 52 * P / 40, -6 * P / 40, "other inner support"},
      {9000, 17 * P / 40, -3 * P / 40, "other end support"},
  };
  for (const TWartosc& w : reakcje) {
    SCOPED_TRACE(w.co);
    EXPECT_NEAR(Rek(o, w.x).MaxReakcja, w.max, 1e-6 * P);
    EXPECT_NEAR(Rek(o, w.x).MinReakcja, w.min, 1e-6 * P);
  }
}

// A cantilever of 1 m fixed at 0: permanent 1000 N at the tip, a variable
// upward 400 N at the middle and a variable downward 300 N at the tip. Each
// variable load may act alone, so the support takes 600 … 1300 N and
// 800 … 1300 N·m; all together would give only 900 N and 1100 N·m.
TEST(PrzypadkiNiezalezne, CantileverWithAnUpwardVariableLoad) {
  const double EJ = E * J;
  TBelka b;
  b.L = 1000;
  b.podpory = {Utwierdzenie(0)};
  b.skupione = {Stale(1000, 1000), Zmienne(500, -400), Zmienne(1000, 300)};
  TObliczenia o;
  ASSERT_TRUE(AnalizujNiezalezne(o, b));
  const double t = 1e-6 * 1000;
  const TRekordWezlowy& s = Rek(o, 0);
  EXPECT_NEAR(s.MaxReakcja, 1300, t);
  EXPECT_NEAR(s.MinReakcja, 600, t);
  EXPECT_NEAR(s.MaxMomentPodporowy, 1300, t);
  EXPECT_NEAR(s.MinMomentPodporowy, 800, t);
  EXPECT_NEAR(s.maxMomentP, -800, t);
  EXPECT_NEAR(s.minMomentP, -1300, t);
  // Tip deflection [mm]: P·L³/3EJ for a tip load, P·a²·(3L − a)/6EJ for a load at a.
  const double stala = 1000 * 1000 / (3 * EJ);
  const double wGore = 1000 * -400 * 0.25 * 2.5 / (6 * EJ);
  const double wKoniec = 1000 * 300 / (3 * EJ);
  EXPECT_NEAR(Rek(o, 1000).maxUgiecie, stala + wKoniec, 1e-6 * stala);
  EXPECT_NEAR(Rek(o, 1000).minUgiecie, stala + wGore, 1e-6 * stala);
}

// On one simply supported span every downward load sags it everywhere, so
// deflections, moments and reactions have one sign per node and load: the
// sum of the positive parts is the positive part of the sum, and both rules
// agree. Shears are the exception (a load to the left of a point and one to
// its right push its shear opposite ways). With one variable load the two
// rules are the same computation and agree to the last bit in every field.
TEST(PrzypadkiNiezalezne, SingleSpanBothRulesAgree) {
  TBelka b;
  b.L = 2400;
  b.podpory = {Przegub(100), Przegub(2300)};
  b.rozlozone = {{100, 1500, 2200, true}};
  b.skupione = {Zmienne(600, 800), Zmienne(1200.5, 500), Stale(1700, 300)};
  b.rozlozone.push_back({900, 700, 800, false});
  TObliczenia razem, niezalezne;
  ASSERT_TRUE(Analizuj(razem, b, 40));
  ASSERT_TRUE(AnalizujNiezalezne(niezalezne, b, 40));
  ASSERT_EQ(razem.LiczbaWezlowObl, niezalezne.LiczbaWezlowObl);
  for (std::int32_t k = 1; k <= razem.LiczbaWezlowObl; ++k) {
    const TRekordWezlowy& r = *razem.Wezel(k);
    const TRekordWezlowy& n = *niezalezne.Wezel(k);
    SCOPED_TRACE("node at " + std::to_string(razem.PozycjaWezla(k)) + " mm");
    const double pary[][2] = {{r.maxUgiecie, n.maxUgiecie}, {r.minUgiecie, n.minUgiecie},
                              {r.maxMomentL, n.maxMomentL}, {r.minMomentL, n.minMomentL},
                              {r.maxMomentP, n.maxMomentP}, {r.minMomentP, n.minMomentP},
                              {r.MaxReakcja, n.MaxReakcja}, {r.MinReakcja, n.MinReakcja}};
    for (const auto& p : pary) EXPECT_NEAR(p[0], p[1], 1e-9 * std::max(1.0, std::fabs(p[0])));
  }

  // One variable load only: bit for bit, shears included.
  b.skupione = {Zmienne(1200.5, 500), Stale(1700, 300)};
  b.rozlozone.pop_back();
  ASSERT_TRUE(Analizuj(razem, b, 40));
  ASSERT_TRUE(AnalizujNiezalezne(niezalezne, b, 40));
  EXPECT_EQ(niezalezne.LiczbaPrzypadkowZmiennych(), 1u);
  EXPECT_TRUE(Stan(razem, true, false) == Stan(niezalezne, true, false));
}

// With the echo files on, the envelopes are those of the quiet analysis, and
// the files describe the permanent case and the variable loads together, as
// the rule of two cases writes them.
TEST(PrzypadkiNiezalezne, EchoFilesKeepDescribingTheTwoCases) {
  const char* pliki[] = {"KontrolaStale.RMD", "KontrolaStale.Wyn", "KontrolaZmienne.RMD",
                         "KontrolaZmienne.Wyn"};
  TBelka b;
  b.L = 3000;
  b.podpory = {Przegub(0), Przegub(1500), Przegub(3000)};
  b.skupione = {Zmienne(700, 400), Stale(2200, 300), Zmienne(1500, 250), Zmienne(2600, 500)};
  b.rozlozone = {{1000, 900, 1200, false}};
  WKatalogu k("niezalezne_echo");
  TObliczenia razem;
  razem.EchoObliczen = true;
  ASSERT_TRUE(Analizuj(razem, b, 30));
  std::vector<std::string> echo;
  for (const char* p : pliki) echo.push_back(CzytajPlik(p));

  TObliczenia cicho, zEchem;
  zEchem.EchoObliczen = true;
  ASSERT_TRUE(AnalizujNiezalezne(cicho, b, 30));
  for (const char* p : pliki) std::filesystem::remove(p);
  ASSERT_TRUE(AnalizujNiezalezne(zEchem, b, 30));
  EXPECT_TRUE(Stan(cicho, true, true) == Stan(zEchem, true, true));
  for (std::size_t i = 0; i < std::size(pliki); ++i) EXPECT_EQ(CzytajPlik(pliki[i]), echo[i]) << pliki[i];
  EXPECT_LT(Rek(cicho, 0).MinReakcja, Rek(razem, 0).MinReakcja - 1);
}

// A beam that stands, with a few variable loads (some on supports or across
// them, some upwards) and permanent ones.
TBelka LosowaBelka(std::mt19937& g) {
  auto los = [&g](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
  auto ile = [&g](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  TBelka b;
  b.L = std::round(los(800, 6000));
  if (ile(0, 3) == 0) {
    b.podpory.push_back(Utwierdzenie(0));
  } else {
    const int n = ile(2, 5);
    for (int i = 0; i < n; ++i)
      b.podpory.push_back({std::round(b.L * (i + los(0.0, 0.6)) / n), ile(0, 2) == 0});
  }
  for (int i = ile(0, 3); i > 0; --i)
    b.skupione.push_back({std::round(los(0, b.L) * 4) / 4, los(-400, 2000), ile(0, 1) == 0});
  if (ile(0, 2) == 0) b.skupione.push_back({b.podpory.back().x_mm, los(-300, 900), false});
  for (int i = ile(0, 2); i > 0; --i) {
    const double x = std::round(los(0, b.L * 0.8));
    b.rozlozone.push_back({x, los(-300, 3000), std::round(los(1, b.L - x)), ile(0, 1) == 0});
  }
  return b;
}

std::size_t LiczbaZmiennych(const TBelka& b) {
  std::size_t n = 0;
  for (const auto& s : b.skupione) n += s.stale ? 0 : 1;
  for (const auto& r : b.rozlozone) n += r.stale ? 0 : 1;
  return n;
}

// The subset of variable loads given by the bits of `maska` made permanent,
// the others left out: a beam whose one case is that pattern.
TBelka Wzorzec(const TBelka& b, unsigned maska) {
  TBelka w = b;
  w.skupione.clear();
  w.rozlozone.clear();
  unsigned bit = 1;
  for (auto s : b.skupione) {
    if (!s.stale && !(maska & std::exchange(bit, bit << 1))) s.sila_N = 0;
    s.stale = true;
    w.skupione.push_back(s);
  }
  for (auto r : b.rozlozone) {
    if (!r.stale && !(maska & std::exchange(bit, bit << 1))) r.sila_N = 0;
    r.stale = true;
    w.rozlozone.push_back(r);
  }
  return w;
}

// "The extreme over every subset of the variable loads": each random beam is
// analysed once per subset, the subset's loads made permanent, and the
// envelopes of the rule must be the largest and smallest of those analyses
// (shears aside: a permanent point load keeps its shear jump, a variable one
// does not, so the two read shear at such nodes differently).
TEST(PrzypadkiNiezalezne, EnvelopesAreTheExtremesOverEverySubset) {
  std::mt19937 g(20261213);
  int sprawdzone = 0;
  for (int i = 0; i < 80; ++i) {
    const TBelka b = LosowaBelka(g);
    const std::size_t k = LiczbaZmiennych(b);
    if (k == 0 || k > 5) continue;
    SCOPED_TRACE("beam " + std::to_string(i));
    TObliczenia o;
    ASSERT_TRUE(AnalizujNiezalezne(o, b, 25));
    const int n = o.LiczbaWezlowObl;
    std::vector<std::vector<double>> max, min;
    for (unsigned maska = 0; maska < (1u << k); ++maska) {
      TObliczenia w;
      ASSERT_TRUE(Analizuj(w, Wzorzec(b, maska), 25));
      ASSERT_EQ(w.LiczbaWezlowObl, n);
      for (int j = 1; j <= n; ++j) {
        const TRekordWezlowy& r = *w.Wezel(j);
        const std::vector<double> v{r.maxUgiecie, r.maxMomentL, r.maxMomentP, r.MaxReakcja,
                                    r.MaxMomentPodporowy};
        if (maska == 0) {
          max.push_back(v);
          min.push_back(v);
          continue;
        }
        auto& mx = max[static_cast<std::size_t>(j - 1)];
        auto& mn = min[static_cast<std::size_t>(j - 1)];
        for (std::size_t c = 0; c < v.size(); ++c) {
          mx[c] = std::max(mx[c], v[c]);
          mn[c] = std::min(mn[c], v[c]);
        }
      }
    }
    std::vector<double> skala(5, 1e-9);
    for (const auto& v : max)
      for (std::size_t c = 0; c < v.size(); ++c) skala[c] = std::max(skala[c], std::fabs(v[c]));
    for (const auto& v : min)
      for (std::size_t c = 0; c < v.size(); ++c) skala[c] = std::max(skala[c], std::fabs(v[c]));
    for (int j = 1; j <= n; ++j) {
      const TRekordWezlowy& r = *o.Wezel(j);
      const std::vector<double> vmax{r.maxUgiecie, r.maxMomentL, r.maxMomentP, r.MaxReakcja,
                                     r.MaxMomentPodporowy};
      const std::vector<double> vmin{r.minUgiecie, r.minMomentL, r.minMomentP, r.MinReakcja,
                                     r.MinMomentPodporowy};
      for (std::size_t c = 0; c < vmax.size(); ++c) {
        SCOPED_TRACE("node " + std::to_string(j) + ", field " + std::to_string(c));
        EXPECT_NEAR(vmax[c], max[static_cast<std::size_t>(j - 1)][c], 1e-6 * skala[c]);
        EXPECT_NEAR(vmin[c], min[static_cast<std::size_t>(j - 1)][c], 1e-6 * skala[c]);
      }
    }
    ++sprawdzone;
  }
  EXPECT_GT(sprawdzone, 30);
}

// With the option off, and by default, the evaluation and the search are the
// two-case rule itself: every field of every node, the totals and the flags
// are those of the analysis with two cases, bit for bit.
TEST(PrzypadkiNiezalezne, OptionOffIsTheTwoCaseRuleBitForBit) {
  std::mt19937 g(7);
  TListaProfili lista;
  for (int p = 0; p < 5; ++p) {
    const double Jp = 1e-8 * std::pow(4.0, p);
    lista.push_back({{"P" + std::to_string(p), 20.0 + 5 * p, 1e-4, Jp, Jp / 0.02, 0.04, 235000}, true});
  }
  for (int i = 0; i < 150; ++i) {
    SCOPED_TRACE("beam " + std::to_string(i));
    const TBelka b = LosowaBelka(g);
    TAnalizaDanychArkuszy m;
    m.DlugoscBelki = b.L;
    m.TabPodpor = b.podpory;
    m.TabObcSkupionych = b.skupione;
    m.TabObcRozlozonych = b.rozlozone;
    const TRekordBazyDanych& profil = lista[static_cast<std::size_t>(i) % lista.size()].Profil;

    // The two cases by hand, as the evaluation has always run them; the
    // node records and the frame model are compared (the totals are the
    // evaluation's own bookkeeping).
    const auto wezly = [](const TObliczenia& o) {
      std::vector<double> s = Stan(o, true, true);
      s.erase(s.begin() + 3, s.begin() + 12);
      return s;
    };
    TObliczenia reka;
    double ciezar = 0;
    ASSERT_TRUE(reka.GenerujTabObl(b.L, b.podpory, b.skupione, b.rozlozone, profil.Masa_N_m, ciezar));
    if (!reka.ObliczPrzypadki(kModulYounga, profil.Przekroj_m2, profil.MomentJx_m4)) continue;
    ObliczUgieciaWzgledne(reka);
    for (const TOpcjeObliczen& opcje : {TOpcjeObliczen{}, TOpcjeObliczen{false}}) {
      TObliczenia o;
      bool nap = false, ugi = false;
      OcenProfil(o, m, profil, kGranicaUgiecia, nap, ugi, opcje);
      EXPECT_TRUE(wezly(o) == wezly(reka));
    }
    // A whole search with the option off equals one without any option.
    TObliczenia s1, s2;
    TRekordBazyDanych p1, p2;
    bool bez1 = false, bez2 = false;
    const TWynikWyboru w1 = WybierzProfil(s1, m, lista, p1, bez1);
    const TWynikWyboru w2 = WybierzProfil(s2, m, lista, p2, bez2, {}, TOpcjeObliczen{false});
    EXPECT_EQ(w1.Indeks, w2.Indeks);
    EXPECT_TRUE(Stan(s1, w1.Znaleziony, true) == Stan(s2, w2.Znaleziony, true));
  }
}

// The search with variable loads acting one by one follows that rule: it
// ends where evaluating every ticked profile one after the other ends, state
// for state, and its screening, which adds up the loads' positive and
// negative parts as the envelopes do, passes over profiles on the way. Two
// spans of 4 m with a variable P = 1 kN at the middle of each: together they
// give −3Pl/16 = −0.1875·Pl over the support and less in the spans; one alone
// gives Pl/4 − 3Pl/64 = 0.203·Pl in its span. Profiles whose allowable moment
// steps from 0.17·Pl to 0.214·Pl (stiff enough for any deflection) then pass
// from the sixth or the tenth on.
TEST(PrzypadkiNiezalezne, SearchFollowsTheRuleAndScreensWithIt) {
  const double P = 1000, l = 4.0, W = 1e-5;
  TAnalizaDanychArkuszy m;
  m.DlugoscBelki = 8000;
  m.TabPodpor = {Przegub(0), Przegub(4000), Przegub(8000)};
  m.TabObcSkupionych = {Zmienne(2000, P), Zmienne(6000, P)};
  TListaProfili lista;
  for (int i = 0; i < 12; ++i) {
    const double M = (0.17 + 0.004 * i) * P * l;
    lista.push_back({{"M" + std::to_string(i), 1.0, 1e-3, 1e-4, W, 0.05, M / W / 1000}, true});
  }
  const TOpcjeObliczen niezalezne{true};

  TObliczenia s;
  TRekordBazyDanych szyna;
  bool bez = false;
  const TWynikWyboru w = WybierzProfil(s, m, lista, szyna, bez, {}, niezalezne);
  EXPECT_EQ(w.Indeks, 9);
  EXPECT_GT(s.Przesiewanie().LiczbaOdrzuconych(), 0u);

  // The rule evaluating the profiles in turn, by hand.
  TObliczenia reka;
  bool nap = false, ugi = false;
  TRekordBazyDanych suchy = lista.front().Profil;
  suchy.WskaznikWx_m3 = 0;
  OcenProfil(reka, m, suchy, kGranicaUgiecia, nap, ugi, niezalezne);
  int indeks = -1;
  for (std::size_t i = 0; i < lista.size() && indeks < 0; ++i)
    if (OcenProfil(reka, m, lista[i].Profil, kGranicaUgiecia, nap, ugi, niezalezne))
      indeks = static_cast<int>(i);
  EXPECT_EQ(indeks, w.Indeks);
  EXPECT_TRUE(Stan(s, true, true) == Stan(reka, true, true));
  EXPECT_EQ(szyna.NazwaProfila, "M9");

  // All together the sixth passes, and the screening passes over some profiles on the way.
  TObliczenia r;
  const TWynikWyboru wr = WybierzProfil(r, m, lista, szyna, bez);
  EXPECT_EQ(wr.Indeks, 5);
  EXPECT_GT(r.Przesiewanie().LiczbaOdrzuconych(), 0u);
}

}  // namespace
}  // namespace travo
