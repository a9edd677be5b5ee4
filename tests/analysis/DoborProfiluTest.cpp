// Span deflection ratios, the stress and deflection checks, one profile's evaluation and the profile search.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BelkaTestowa.h"
#include "analysis/DoborProfilu.h"

namespace travo {
namespace {

using namespace travo::test;

// Sentinel that the tests write into result fields before a call; finding it unchanged afterwards
// shows the call did not write that field.
constexpr double kNiezmienione = -12345;  // a value no check would produce

// Builds a profile record where only the name, unit weight, Jx, Wx and stress limit vary; the
// third and sixth values stay fixed at 1e-4 and 0.04.
TRekordBazyDanych Profil(const char* nazwa, double Masa, double Jx, double Wx, double MaxNapr) {
  return {nazwa, Masa, 1e-4, Jx, Wx, 0.04, MaxNapr};
}

// Marks each of the nine result fields with the sentinel, so a test can show which of them an
// evaluation wrote and which it left alone.
void UstawWartownikow(TWynikiOceny& w) {
  w = {kNiezmienione, kNiezmienione, kNiezmienione, kNiezmienione, kNiezmienione,
       kNiezmienione, kNiezmienione, kNiezmienione, kNiezmienione};
}

// ---- span ratios and the deflection check, on deflections set by hand ----

struct TUgiecie {
  // Node position in mm; a record must exist there, since Rek fails the test otherwise.
  int x;
  // Values written by hand into that record's maxUgiecie and minUgiecie before the ratios are
  // computed.
  double max, min;
};

// One case: the beam, the hand-set deflections, the expected non-zero ratio per node, and the
// expected check result at limit 200, smallest ratio by size and extreme deflection.
struct TPrzypadekUgiec {
  const char* opis;
  TBelka belka;
  std::vector<TUgiecie> ugiecia;
  std::vector<std::pair<int, double>> stosunki;  // nodes with a non-zero ratio
  bool wynik;
  double minStosunek;
  double ekstremum;
};

TEST(UgieciaWzgledne, SpanRatiosAndTheDeflectionLimit) {
  const TBelka wspornik{1000, {Przegub(0), Przegub(700)}, {}, {}};  // 700 mm span, 300 mm overhang
  // A ratio is a span's length over its extreme deflection, stored on the node of that extreme.
  // The first case gives 700 / 1.75 = 400 at 350 and 300 / 2 = 150 on the overhang; 150 is below
  // 200, so the check fails. An upward extreme of −2.8 gives 700 / −2.8 = −250, compared by size.
  // 700 / 1e9 = 7e-7 is dropped, and the minimum stays 1e200.
  const TPrzypadekUgiec przypadki[] = {
      {"overhang of 300 mm deflecting 2 mm fails although the span passes",
       wspornik,
       {{350, 1.75, 1.75}, {1000, 2, 2}},
       {{350, 400}, {1000, 150}},
       false,
       150,
       2},
      {"a ratio of exactly 200 passes", wspornik, {{350, 3.5, 0}}, {{350, 200}}, true, 200, 3.5},
      {"199.99 fails", wspornik, {{350, 700 / 199.99, 0}}, {{350, 199.99}}, false, 199.99, 700 / 199.99},
      {"an upward extreme gives a negative ratio, judged by its size",
       wspornik,
       {{300, 1, -2.8}, {1000, 0.5, -1}},
       {{300, -250}, {1000, -300}},
       true,
       250,
       -2.8},
      {"ties keep the earlier node, and the maximum before the minimum",
       wspornik,
       {{200, 2, 2}, {300, 2.5, -2.5}, {400, 2.5, 2.5}, {1000, 0, 0}},
       {{300, 280}},
       true,
       280,
       2.5},
      {"a span that does not deflect keeps ratio 0 and passes", wspornik, {}, {}, true, 1e200, 0},
      {"ratios at or below 0.001 are ignored", wspornik, {{350, 1e9, 0}}, {{350, 7e-7}}, true, 1e200, 1e9},
      {"a cantilever's span ends at the beam end",
       TBelka{1000, {Utwierdzenie(0)}, {}, {}},
       {{990, 4, 4}, {1000, 5, 5}},
       {{1000, 200}},
       true,
       200,
       5},
  };
  for (const TPrzypadekUgiec& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TObliczenia o;
    // No loads are given, so every deflection is zero except the ones written below.
    ASSERT_TRUE(Generuj(o, p.belka));
    for (const TUgiecie& u : p.ugiecia) {
      RekZmienny(o, u.x).maxUgiecie = u.max;
      RekZmienny(o, u.x).minUgiecie = u.min;
    }
    // Starts the extreme at 0 so the case without deflections can expect 0.
    o.Wyniki.EkstremalneUgiecie = 0;
    ObliczUgieciaWzgledne(o);
    // Every numbered node is checked. Nodes absent from stosunki must hold exactly 0, because the
    // tolerance scales with the expected value.
    for (int k = 1; k <= o.LiczbaWezlowObl; ++k) {
      double oczekiwany = 0;
      for (const auto& [x, s] : p.stosunki)
        if (x == o.PozycjaWezla(k)) oczekiwany = s;
      EXPECT_NEAR(o.Wezel(k)->MaxUgieciePrzeslaWzgledne, oczekiwany, 1e-9 * std::fabs(oczekiwany))
          << "at " << o.PozycjaWezla(k);
    }
    // 200 is the allowed ratio; a span passes when its ratio is 200 or more in size.
    EXPECT_EQ(SprawdzUgiecia(o, 200), p.wynik);
    EXPECT_NEAR(o.Wyniki.MinUgiecieWzgledne, p.minStosunek, 1e-9 * p.minStosunek);
    EXPECT_EQ(o.Wyniki.EkstremalneUgiecie, p.ekstremum);
  }
}

// ---- the stress check, on moments set by hand ----

TEST(Naprezenia, LargestMomentOverSectionModulus) {
  struct Przypadek {
    const char* opis;
    // Each entry names a node position and the moment field that gets M there; the 100 mm beam has
    // nodes at 10, 20, 30 and 50.
    std::vector<std::pair<int, double TRekordWezlowy::*>> pola;
    double M;
    double Wx, MaxNapr;
    bool wynik;
    double sigma;  // kNiezmienione: not computed
  };
  // The expected stress is |M| / Wx / 1000. For example, 250 / 1e-6 is 2.5e8, so the expected
  // stress is 250000, which passes a limit of 250000 and fails one of 249999.99. A Wx of 0, or one
  // below 1e-12, fails without writing the stress.
  const Przypadek przypadki[] = {
      {"stress equal to the limit passes",
       {{50, &TRekordWezlowy::maxMomentL}},
       250,
       1e-6,
       250000,
       true,
       250000},
      {"hogging counts by size", {{50, &TRekordWezlowy::minMomentP}}, -250, 1e-6, 250000, true, 250000},
      {"just above the limit fails",
       {{50, &TRekordWezlowy::maxMomentP}},
       250,
       1e-6,
       249999.99,
       false,
       250000},
      {"every moment field is searched",
       {{10, &TRekordWezlowy::maxMomentL}, {20, &TRekordWezlowy::minMomentL}},
       -300,
       1e-6,
       1e9,
       true,
       300000},
      {"no section modulus", {{50, &TRekordWezlowy::maxMomentL}}, 250, 0, 1e9, false, kNiezmienione},
      {"section modulus below 1e-12",
       {{50, &TRekordWezlowy::maxMomentL}},
       250,
       9e-13,
       1e9,
       false,
       kNiezmienione},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TObliczenia o;
    ASSERT_TRUE(Generuj(o, {100, {Przegub(0), Przegub(100)}, {}, {}}));
    for (const auto& [x, pole] : p.pola) RekZmienny(o, x).*pole = p.M;
    // A moment of 100 at node 30 gives a stress of 100000, below every case's value, so the
    // largest moment decides.
    RekZmienny(o, 30).maxMomentP = 100;  // a smaller moment elsewhere never decides
    o.Wyniki.MaxNaprezenieObl = kNiezmienione;
    EXPECT_EQ(SprawdzNaprezenia(o, Profil("P", 0, 1e-8, p.Wx, p.MaxNapr)), p.wynik);
    EXPECT_EQ(o.Wyniki.MaxNaprezenieObl, p.sigma);
  }
}

// With no node table the stress check fails and leaves the stress alone, while the deflection
// check passes with the smallest ratio at 1e200.
TEST(Naprezenia, NoNodesFailsStressButPassesDeflection) {
  TObliczenia o;
  o.Wyniki.MaxNaprezenieObl = kNiezmienione;
  EXPECT_FALSE(SprawdzNaprezenia(o, Profil("P", 0, 1e-8, 1e-6, 1e9)));
  EXPECT_EQ(o.Wyniki.MaxNaprezenieObl, kNiezmienione);
  EXPECT_TRUE(SprawdzUgiecia(o, 200));
  EXPECT_EQ(o.Wyniki.MinUgiecieWzgledne, 1e200);
}

// ---- one profile through the whole chain ----

TEST(OcenaProfilu, CentralLoadSpanFailsOnDeflectionOnly) {
  TObliczenia o;
  // 1000 N at midspan of a 1 m span, with unit weight 0. M = 250 N·m gives 250 / 1e-6 / 1000 =
  // 250000, under the limit of 250001, so the stress check passes.
  const TBelka b{1000, {Przegub(0), Przegub(1000)}, {Stale(500, 1000)}, {}};
  bool nap = false, ugi = true;
  EXPECT_FALSE(OcenProfil(o, b.L, b.podpory, b.skupione, b.rozlozone, Profil("P", 0, 1e-8, 1e-6, 250001), 200,
                          nap, ugi));
  EXPECT_TRUE(nap);
  EXPECT_FALSE(ugi);
  // With EJ = 2.05e11 · 1e-8 = 2050, the deflection is 1000 · 1³ / (48 · 2050) = 0.0101626 m,
  // which is 10.1626 mm. The ratio 1000 / 10.1626 = 98.40 is below 200, so the deflection check
  // fails.
  const double w = 1000 * 1000 * 1.0 / (48 * E * J);  // P·l³/48EJ in mm
  EXPECT_NEAR(Rek(o, 500).MaxUgieciePrzeslaWzgledne, 1000 / w, 1e-6);
  EXPECT_NEAR(o.Wyniki.MinUgiecieWzgledne, 98.40, 5e-5);
  EXPECT_NEAR(o.Wyniki.EkstremalneUgiecie, 10.1626, 1e-4);
  EXPECT_NEAR(o.Wyniki.MaxNaprezenieObl, 250000, 1e-3);
  // Position 499 is a node beside the load but not the span's extreme, so it holds no ratio.
  EXPECT_EQ(Rek(o, 499).MaxUgieciePrzeslaWzgledne, 0.0);
}

TEST(OcenaProfilu, ResultValuesSeparateSelfWeightFromLoads) {
  TObliczenia o;
  // Sentinels go in first, so each value checked below must have been written by the evaluation.
  UstawWartownikow(o.Wyniki);
  TAnalizaDanychArkuszy model;
  model.DlugoscBelki = 1000;
  model.TabPodpor = {Przegub(0), Przegub(1000)};
  model.TabObcSkupionych = {Stale(300, 100), Zmienne(600, 30)};
  // The permanent sum is 100 + 200 = 300 and the variable sum is 30 − 12.5 = 17.5. The 50 N/m self
  // weight is kept out of both and shows only as the total beam weight.
  model.TabObcRozlozonych = {{100, 200, 500, true}, {0, -12.5, 1000, false}};
  bool nap = false, ugi = false;
  EXPECT_TRUE(OcenProfil(o, model, {"P", 50, 2e-4, 3e-6, 4e-5, 0.04, 235000}, 200, nap, ugi));
  EXPECT_TRUE(nap && ugi);
  const TWynikiOceny& w = o.Wyniki;
  EXPECT_EQ(w.CiezarWlasciwyBelki, 50);
  EXPECT_EQ(w.PrzekrojBelki, 2e-4);
  EXPECT_EQ(w.MomentBezwladnosciBelki, 3e-6);
  EXPECT_NEAR(w.CiezarCalkowityBelki, 50, 1e-12);  // 50 N/m over 1 m
  EXPECT_NEAR(w.SumaObciazenStalych, 300, 1e-9);
  EXPECT_NEAR(w.SumaObciazenZmiennych, 17.5, 1e-12);

  // Clearing the beam parameters zeroes unit weight, section, inertia and total weight, but keeps
  // the load sums.
  o.Wyniki.ZerujParametryBelki();
  EXPECT_EQ(w.CiezarWlasciwyBelki, 0);
  EXPECT_EQ(w.PrzekrojBelki, 0);
  EXPECT_EQ(w.MomentBezwladnosciBelki, 0);
  EXPECT_EQ(w.CiezarCalkowityBelki, 0);
  EXPECT_NEAR(w.SumaObciazenStalych, 300, 1e-9);
}

// Each case must clear both flags, which start true, and leave all three result fields at the
// sentinel.
TEST(OcenaProfilu, AnalysisThatCannotBeCompletedFailsTheProfile) {
  struct Przypadek {
    const char* opis;
    TBelka belka;
    TRekordBazyDanych profil;
  };
  const TRekordBazyDanych mocny = Profil("P", 10, 1e-6, 1e-5, 1e9);
  const Przypadek przypadki[] = {
      {"a single pinned support is a mechanism", {1000, {Przegub(500)}, {Stale(200, 10)}, {}}, mocny},
      {"no support at all", {1000, {}, {Stale(200, 10)}, {}}, mocny},
      {"supports beyond the beam hold nothing", {1000, {Przegub(0), Przegub(1500)}, {}, {}}, mocny},
      {"no bending stiffness", {1000, {Przegub(0), Przegub(1000)}, {}, {}}, Profil("P", 10, 0, 1e-5, 1e9)},
      {"non-finite unit weight",
       {1000, {Przegub(0), Przegub(1000)}, {}, {}},
       Profil("P", std::numeric_limits<double>::infinity(), 1e-6, 1e-5, 1e9)},
      {"unusable length", {-10, {Przegub(0), Przegub(1000)}, {}, {}}, mocny},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TObliczenia o;
    UstawWartownikow(o.Wyniki);
    bool nap = true, ugi = true;
    EXPECT_FALSE(OcenProfil(o, p.belka.L, p.belka.podpory, p.belka.skupione, p.belka.rozlozone, p.profil, 200,
                            nap, ugi));
    EXPECT_FALSE(nap);
    EXPECT_FALSE(ugi);
    EXPECT_EQ(o.Wyniki.MaxNaprezenieObl, kNiezmienione);
    EXPECT_EQ(o.Wyniki.EkstremalneUgiecie, kNiezmienione);
    EXPECT_EQ(o.Wyniki.MinUgiecieWzgledne, kNiezmienione);
  }
}

// A directory under the variable-case echo name blocks that file. The permanent-case file is still
// written, so it is written first, and the failure clears both flags.
TEST(OcenaProfilu, EchoFileThatCannotBeWrittenFailsTheProfile) {
  WKatalogu k("echo_blad");
  std::filesystem::create_directory("KontrolaZmienne.Wyn");  // a folder where the last file should go
  TObliczenia o;
  o.EchoObliczen = true;
  const TBelka b{1000, {Przegub(0), Przegub(1000)}, {Stale(500, 10)}, {}};
  bool nap = true, ugi = true;
  EXPECT_FALSE(
      OcenProfil(o, b.L, b.podpory, b.skupione, b.rozlozone, Profil("P", 0, 1e-6, 1e-5, 1e9), 200, nap, ugi));
  EXPECT_FALSE(nap || ugi);
  EXPECT_TRUE(std::filesystem::is_regular_file("KontrolaStale.Wyn"));
}

// ---- the search ----

class WyborProfilu : public ::testing::Test {
 protected:
  // 1000 N at the middle of a 1000 mm span: M = 250 N·m, deflection 0.5083 mm with J = 2e-7.
  void SetUp() override {
    model.DlugoscBelki = 1000;
    model.TabPodpor = {Przegub(0), Przegub(1000)};
    model.TabObcSkupionych = {Stale(500, 1000)};
  }
  // Profile list with the given ticks: A fails on stress, B on deflection, C and D pass (D is lighter).
  TListaProfili Lista(std::initializer_list<bool> ticks) {
    // With M = 250 N·m, A's stress is 250 / 1e-6 / 1000 = 250000, over its limit of 200000. B's Jx
    // of 1e-8 deflects 10.16 mm, a ratio of 98. C and D, with Jx 2e-7, deflect 0.5083 mm, a ratio
    // of about 1967.
    const TRekordBazyDanych p[] = {Profil("A", 40, 2e-7, 1e-6, 200000), Profil("B", 30, 1e-8, 1e-5, 1e9),
                                   Profil("C", 20, 2e-7, 1e-5, 1e9), Profil("D", 10, 2e-7, 1e-5, 1e9)};
    TListaProfili l;
    auto t = ticks.begin();
    // One tick per profile, in the order A to D; the list must hold four values.
    for (const auto& r : p) l.push_back({r, *t++});
    return l;
  }
  TWynikWyboru Wybierz(const TListaProfili& l) {
    // The callback stands in for event processing: it counts its calls and can set bezOdswiezania
    // as if a drag began during one of them.
    return WybierzProfil(o, model, l, szyna, bezOdswiezania, [this] {
      ++wywolania;
      if (ustawBezOdswiezania) bezOdswiezania = true;
    });
  }

  TAnalizaDanychArkuszy model;
  TObliczenia o;
  // Receives the record of the chosen profile, or of the last one evaluated.
  TRekordBazyDanych szyna;
  bool bezOdswiezania = false;
  bool ustawBezOdswiezania = false;
  int wywolania = 0;
};

// A is tried and fails, B is skipped because it is unticked, and C passes at index 2.
TEST_F(WyborProfilu, FirstTickedPassingProfileWinsAndLaterOnesAreNotTried) {
  const TWynikWyboru w = Wybierz(Lista({true, false, true, true}));
  EXPECT_TRUE(w.Znaleziony);
  EXPECT_EQ(w.Indeks, 2);
  EXPECT_FALSE(w.BrakZaznaczonych);
  EXPECT_TRUE(w.NaprezeniaOk && w.UgieciaOk);
  EXPECT_EQ(szyna.NazwaProfila, "C");
  EXPECT_EQ(o.Wyniki.CiezarWlasciwyBelki, 20);  // D, though lighter, was never evaluated
  EXPECT_EQ(wywolania, 1);                      // events processed after A only
}

// With nothing ticked, the first profile is evaluated with its Wx set to 0. The stress is
// therefore not computed, but the node results stay.
TEST_F(WyborProfilu, NoneTickedLeavesTheDryRunOfTheFirstProfile) {
  o.Wyniki.MaxNaprezenieObl = kNiezmienione;
  const TWynikWyboru w = Wybierz(Lista({false, false, false, false}));
  EXPECT_FALSE(w.Znaleziony);
  EXPECT_EQ(w.Indeks, -1);
  EXPECT_TRUE(w.BrakZaznaczonych);
  EXPECT_FALSE(w.NaprezeniaOk);
  EXPECT_EQ(szyna.NazwaProfila, "A");
  EXPECT_EQ(szyna.WskaznikWx_m3, 0);
  EXPECT_EQ(szyna.MomentJx_m4, 2e-7);
  EXPECT_EQ(o.Wyniki.CiezarWlasciwyBelki, 40);
  EXPECT_EQ(o.Wyniki.MaxNaprezenieObl, kNiezmienione);  // no stress without a section modulus
  EXPECT_NE(Rek(o, 500).maxUgiecie, 0.0);               // but the results are there to draw
  EXPECT_EQ(wywolania, 0);
}

TEST_F(WyborProfilu, NonePassingKeepsTheLastTriedWithItsFlags) {
  // A fails on stress and B on deflection; B was tried last, so its record and flags remain.
  const TWynikWyboru w = Wybierz(Lista({true, true, false, false}));
  EXPECT_FALSE(w.Znaleziony);
  EXPECT_FALSE(w.BrakZaznaczonych);
  EXPECT_EQ(szyna.NazwaProfila, "B");
  EXPECT_EQ(szyna.WskaznikWx_m3, 1e-5);
  EXPECT_TRUE(w.NaprezeniaOk);  // B fails on deflection only
  EXPECT_FALSE(w.UgieciaOk);
  EXPECT_EQ(wywolania, 2);
}

TEST_F(WyborProfilu, SplitterDragSuppressesEventProcessingAndIsClearedAfterwards) {
  // A flag that is already set suppresses every callback, and it is cleared when the search ends.
  bezOdswiezania = true;
  Wybierz(Lista({true, true, false, true}));
  EXPECT_EQ(wywolania, 0);
  EXPECT_FALSE(bezOdswiezania);

  ustawBezOdswiezania = true;  // a drag starting while events are processed
  // The callback after A sets the flag, so the one after B is suppressed, leaving one call.
  Wybierz(Lista({true, true, false, true}));
  EXPECT_EQ(wywolania, 1);
  EXPECT_FALSE(bezOdswiezania);
}

TEST_F(WyborProfilu, FailedAnalysisMovesOnToTheNextProfile) {
  TListaProfili l = Lista({true, false, true, false});
  // A cannot be analysed and is passed over like a failing profile, so C at index 2 wins.
  l[0].Profil.MomentJx_m4 = 0;  // cannot be analysed
  const TWynikWyboru w = Wybierz(l);
  EXPECT_TRUE(w.Znaleziony);
  EXPECT_EQ(w.Indeks, 2);
}

TEST_F(WyborProfilu, EmptyListSelectsNothing) {
  bezOdswiezania = true;
  // Even an empty list clears the flag.
  const TWynikWyboru w = Wybierz({});
  EXPECT_FALSE(w.Znaleziony);
  EXPECT_TRUE(w.BrakZaznaczonych);
  EXPECT_FALSE(bezOdswiezania);
}

}  // namespace
}  // namespace travo
