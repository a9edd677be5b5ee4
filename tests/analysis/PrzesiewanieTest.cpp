// The profile screening: its sums against each profile's own analysis, what it
// may reject, and a search that uses it against the rule evaluating every
// ticked profile in turn, state for state.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "BelkaTestowa.h"
#include "analysis/DoborProfilu.h"
#include "analysis/PrzesiewanieProfili.h"

namespace travo {
namespace {

using test::Stan;

// A beam that stands, with supports, point and distributed loads of both
// kinds at random whole and fractional millimetres.
TAnalizaDanychArkuszy LosowaBelka(std::mt19937& g) {
  auto los = [&g](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
  auto ile = [&g](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  TAnalizaDanychArkuszy m;
  m.DlugoscBelki = std::round(los(800, 9000));
  const double L = m.DlugoscBelki;
  const bool wspornik = ile(0, 3) == 0;
  if (wspornik) {
    m.TabPodpor.push_back({0, true});
  } else {
    const int n = ile(2, 6);
    for (int i = 0; i < n; ++i)
      m.TabPodpor.push_back({std::round(L * (i + los(0.0, 0.6)) / n), ile(0, 2) == 0});
    m.TabPodpor.back().x_mm = std::min(L, m.TabPodpor.back().x_mm + L / n * los(0.0, 0.5));
  }
  for (int i = ile(0, 8); i > 0; --i)
    m.TabObcSkupionych.push_back({std::round(los(0, L) * 4) / 4, los(-400, 2000), ile(0, 1) == 0});
  for (int i = ile(0, 3); i > 0; --i) {
    const double x = std::round(los(0, L * 0.8));
    m.TabObcRozlozonych.push_back({x, los(-300, 3000), std::round(los(1, L - x)), ile(0, 1) == 0});
  }
  return m;
}

TRekordBazyDanych LosowyProfil(std::mt19937& g) {
  auto los = [&g](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
  const double J = std::pow(10.0, los(-9.5, -6));
  return {"losowy", los(5, 150), std::pow(10.0, los(-4, -2.5)), J, J / los(0.01, 0.05), 0.04, 235000};
}

// The largest |moment| of the envelopes and each span's largest |deflection|,
// read from the node records of a whole evaluation.
struct TZRekordow {
  double M = 0;
  std::vector<double> ugiecia;
};
TZRekordow ZRekordow(const TObliczenia& o) {
  TZRekordow z;
  const auto RL = static_cast<std::int32_t>(o.TabObl.size()) - 1;
  std::int32_t d = 0;
  double U = 0;
  for (std::int32_t k = 1; k <= o.LiczbaWezlowObl; ++k) {
    const TRekordWezlowy& r = *o.Wezel(k);
    for (const double m : {r.maxMomentL, r.minMomentL, r.maxMomentP, r.minMomentP})
      z.M = std::max(z.M, std::fabs(m));
    U = std::max({U, std::fabs(r.maxUgiecie), std::fabs(r.minUgiecie)});
    const std::int32_t x = o.PozycjaWezla(k);
    if (!(r.podpora || x == RL)) continue;
    if (x > d) z.ugiecia.push_back(U);
    d = x;
    U = 0;
  }
  return z;
}

// The rules for the variable loads: all together, one by one.
const TOpcjeObliczen kRazem{false}, kNiezalezne{true};

// The margin measured on one profile holds, with room to spare, for every
// other profile on the beam, on beams of every kind (long cantilevers carry
// the most round-off) and profiles from light to heavy, whether the variable
// loads act together or one by one.
TEST(Przesiewanie, MarginHoldsForEveryProfileOfTheBeam) {
  std::mt19937 g(20261213);
  double najgorszy = 0;
  for (int b = 0; b < 120; ++b) {
    SCOPED_TRACE(testing::Message() << "beam " << b);
    const TOpcjeObliczen& opcje = b % 2 ? kNiezalezne : kRazem;
    const TAnalizaDanychArkuszy m = LosowaBelka(g);
    TObliczenia o;
    bool nap = false, ugi = false;
    const TRekordBazyDanych pierwszy = LosowyProfil(g);
    OcenProfil(o, m, pierwszy, kGranicaUgiecia, nap, ugi, opcje);
    TPrzesiewanieProfili sito;
    ASSERT_TRUE(sito.Przygotuj(m, o, pierwszy, opcje.ObciazeniaZmienneNiezalezne));
    for (int p = 0; p < 6; ++p) {
      const TRekordBazyDanych profil = LosowyProfil(g);
      OcenProfil(o, m, profil, kGranicaUgiecia, nap, ugi, opcje);
      const TZRekordow pelna = ZRekordow(o);
      TPrzesiewanieProfili::TOszacowanie s;
      ASSERT_TRUE(sito.Oszacuj(profil, s));
      ASSERT_EQ(s.UgieciePrzesla.size(), pelna.ugiecia.size());
      najgorszy = std::max(najgorszy, std::fabs(s.Moment - pelna.M) / s.TolerancjaMomentu);
      for (std::size_t i = 0; i < pelna.ugiecia.size(); ++i)
        najgorszy =
            std::max(najgorszy, std::fabs(s.UgieciePrzesla[i] - pelna.ugiecia[i]) / s.TolerancjaUgiecia);
    }
  }
  EXPECT_LT(najgorszy, 0.1);
  RecordProperty("largest_error_over_margin", std::to_string(najgorszy));
  std::printf("largest error over margin %g\n", najgorszy);
}

// 1000 mm span, 1000 N permanent at the middle: M = 250 N·m (plus the self
// weight), deflection 0.5083 mm with J = 2e-7 m⁴, so l/f is about 1967.
class SitoProste : public ::testing::Test {
 protected:
  void SetUp() override {
    model.DlugoscBelki = 1000;
    model.TabPodpor = {test::Przegub(0), test::Przegub(1000)};
    model.TabObcSkupionych = {test::Stale(500, 1000)};
    ASSERT_FALSE(Ocen(wiotki));
    ASSERT_TRUE(sito.Przygotuj(model, o, wiotki));
  }
  // The profile's own evaluation: does it pass, what stress and ratio does it find?
  bool Ocen(const TRekordBazyDanych& p) {
    bool nap = false, ugi = false;
    return OcenProfil(o, model, p, kGranicaUgiecia, nap, ugi);
  }
  const TRekordBazyDanych wiotki{"wiotki", 20, 1e-3, 1e-9, 1e-5, 0.04, 1e9};  // l/f about 10
  TAnalizaDanychArkuszy model;
  TPrzesiewanieProfili sito;
  TObliczenia o;
};

TEST_F(SitoProste, RejectsClearFailuresOnEitherCheck) {
  const TRekordBazyDanych sztywny{"sztywny", 20, 1e-3, 2e-7, 1e-5, 0.04, 1e9};
  EXPECT_TRUE(Ocen(sztywny));
  EXPECT_FALSE(sito.NaPewnoOdpada(sztywny, kGranicaUgiecia));

  TRekordBazyDanych slaby = sztywny;
  slaby.MaxNapr_kPa = 1000;  // σ ≈ 25 000 kPa
  EXPECT_TRUE(sito.NaPewnoOdpada(slaby, kGranicaUgiecia));
  EXPECT_TRUE(sito.NaPewnoOdpada(wiotki, kGranicaUgiecia));
}

// Profiles made to sit on a limit, a hair either side of it: whatever the
// profile's own evaluation decides, one that passes is never rejected, and
// only ones clearly beyond the limit are.
TEST_F(SitoProste, NeverRejectsAProfileOnOrNearALimit) {
  const TRekordBazyDanych wzor{"wzor", 20, 1e-3, 2e-7, 1e-5, 0.04, 1e9};
  Ocen(wzor);
  const double sigma = o.Wyniki.MaxNaprezenieObl, stosunek = o.Wyniki.MinUgiecieWzgledne;
  for (const double e : {-1e-3, -1e-7, -1e-12, 0.0, 1e-12, 1e-7, 1e-3}) {
    SCOPED_TRACE(testing::Message() << "relative offset " << e);
    TRekordBazyDanych naprezenie = wzor;  // allowable stress around the stress found
    naprezenie.MaxNapr_kPa = sigma * (1 + e);
    TRekordBazyDanych ugiecie = wzor;  // stiffness around the one that gives exactly l/200
    ugiecie.MomentJx_m4 = wzor.MomentJx_m4 * kGranicaUgiecia / stosunek * (1 + e);
    for (const TRekordBazyDanych& p : {naprezenie, ugiecie}) {
      const bool przechodzi = Ocen(p);
      const bool odrzucony = sito.NaPewnoOdpada(p, kGranicaUgiecia);
      EXPECT_FALSE(przechodzi && odrzucony);
      EXPECT_EQ(odrzucony, e == -1e-3) << "only a clear miss is rejected";
    }
  }
}

TEST_F(SitoProste, LeavesProfilesOutOfTheOrdinaryToTheFullAnalysis) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  ASSERT_TRUE(sito.NaPewnoOdpada(wiotki, kGranicaUgiecia));
  for (auto zmien :
       {+[](TRekordBazyDanych& p) { p.WskaznikWx_m3 = 0; }, +[](TRekordBazyDanych& p) { p.MomentJx_m4 = 0; },
        +[](TRekordBazyDanych& p) { p.Przekroj_m2 = 0; },
        +[](TRekordBazyDanych& p) { p.MomentJx_m4 = 1e-30; },
        +[](TRekordBazyDanych& p) { p.Masa_N_m = 1e300; },
        +[](TRekordBazyDanych& p) { p.MaxNapr_kPa = std::numeric_limits<double>::infinity(); }}) {
    TRekordBazyDanych p = wiotki;
    zmien(p);
    EXPECT_FALSE(sito.NaPewnoOdpada(p, kGranicaUgiecia));
  }
  TRekordBazyDanych p = wiotki;
  p.Masa_N_m = nan;
  EXPECT_FALSE(sito.NaPewnoOdpada(p, kGranicaUgiecia));
  EXPECT_FALSE(sito.NaPewnoOdpada(wiotki, nan));
}

TEST(Przesiewanie, BeamsThatCannotBeScreenedRejectNothing) {
  const TRekordBazyDanych wiotki{"wiotki", 20, 1e-3, 1e-9, 1e-5, 0.04, 1};
  TAnalizaDanychArkuszy m;
  m.DlugoscBelki = 1000;
  m.TabPodpor = {test::Przegub(0), test::Przegub(1000)};
  m.TabObcSkupionych = {test::Stale(500, 1000)};
  TObliczenia o;
  bool nap = false, ugi = false;
  OcenProfil(o, m, wiotki, kGranicaUgiecia, nap, ugi);
  TPrzesiewanieProfili sito;

  TAnalizaDanychArkuszy mechanizm = m;
  mechanizm.TabPodpor = {test::Przegub(0)};  // one pinned support
  EXPECT_FALSE(sito.Przygotuj(mechanizm, o, wiotki));
  EXPECT_FALSE(sito.NaPewnoOdpada(wiotki, kGranicaUgiecia));

  TAnalizaDanychArkuszy bezTablicy = m;
  bezTablicy.DlugoscBelki = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(sito.Przygotuj(bezTablicy, o, wiotki));

  TRekordBazyDanych bezWskaznika = wiotki;  // no margin can be measured on it
  bezWskaznika.WskaznikWx_m3 = 0;
  EXPECT_FALSE(sito.Przygotuj(m, o, bezWskaznika));
  TAnalizaDanychArkuszy dluzsza = m;  // an evaluation of another beam
  dluzsza.DlugoscBelki = 1200;
  EXPECT_FALSE(sito.Przygotuj(dluzsza, o, wiotki));

  EXPECT_TRUE(sito.Przygotuj(m, o, wiotki));
  EXPECT_TRUE(sito.NaPewnoOdpada(wiotki, kGranicaUgiecia));
}

// ---- the search with and without screening ----

// The selection rule written out literally: every ticked profile in turn.
struct TWynikKolejno {
  TWynikWyboru wynik;
  TRekordBazyDanych szyna;
  int wywolania = 0;
};
TWynikKolejno WybierzKolejno(TObliczenia& o, const TAnalizaDanychArkuszy& m, const TListaProfili& l,
                             const TOpcjeObliczen& opcje) {
  TWynikKolejno k;
  k.szyna = l.front().Profil;
  k.szyna.WskaznikWx_m3 = 0;
  OcenProfil(o, m, k.szyna, kGranicaUgiecia, k.wynik.NaprezeniaOk, k.wynik.UgieciaOk, opcje);
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (!l[i].Zaznaczony) continue;
    k.wynik.BrakZaznaczonych = false;
    k.szyna = l[i].Profil;
    if (OcenProfil(o, m, k.szyna, kGranicaUgiecia, k.wynik.NaprezeniaOk, k.wynik.UgieciaOk, opcje)) {
      k.wynik.Znaleziony = true;
      k.wynik.Indeks = static_cast<int>(i);
      break;
    }
    ++k.wywolania;
  }
  return k;
}

// Bit patterns, so that equal means the same number to the last bit, NaN included.
std::vector<std::uint64_t> Bity(const std::vector<double>& v) {
  std::vector<std::uint64_t> b;
  for (const double x : v) b.push_back(std::bit_cast<std::uint64_t>(x));
  return b;
}

std::vector<std::uint64_t> Profil(const TRekordBazyDanych& p) {
  return Bity({p.Masa_N_m, p.Przekroj_m2, p.MomentJx_m4, p.WskaznikWx_m3, p.H_m, p.MaxNapr_kPa});
}

// A list for the beam: random profiles, some ticked, with profiles placed on
// the limits of this beam and profiles out of the ordinary mixed in.
TListaProfili LosowaLista(std::mt19937& g, const TAnalizaDanychArkuszy& m, const TOpcjeObliczen& opcje) {
  auto ile = [&g](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  TListaProfili l;
  for (int i = ile(4, 14); i > 0; --i) l.push_back({LosowyProfil(g), ile(0, 4) > 0});
  TObliczenia o;
  bool nap = false, ugi = false;
  const TRekordBazyDanych wzor = l[static_cast<std::size_t>(ile(0, static_cast<int>(l.size()) - 1))].Profil;
  OcenProfil(o, m, wzor, kGranicaUgiecia, nap, ugi, opcje);
  for (const double e : {-1e-13, 0.0, 1e-13}) {
    TRekordBazyDanych p = wzor;
    p.MaxNapr_kPa = o.Wyniki.MaxNaprezenieObl * (1 + e);
    p.MomentJx_m4 *= 1 + e * 3;
    l.insert(l.begin() + ile(0, static_cast<int>(l.size())), {p, true});
    TRekordBazyDanych q = wzor;
    q.MomentJx_m4 = wzor.MomentJx_m4 * kGranicaUgiecia / o.Wyniki.MinUgiecieWzgledne * (1 + e);
    q.MaxNapr_kPa = 1e12;
    l.insert(l.begin() + ile(0, static_cast<int>(l.size())), {q, true});
  }
  for (int i = ile(0, 2); i > 0; --i) {
    TRekordBazyDanych p = LosowyProfil(g);
    switch (ile(0, 2)) {
      case 0:
        p.WskaznikWx_m3 = 0;
        break;
      case 1:
        p.MomentJx_m4 = 0;
        break;
      default:
        p.Przekroj_m2 = std::numeric_limits<double>::quiet_NaN();
    }
    l.insert(l.begin() + ile(0, static_cast<int>(l.size())), {p, true});
  }
  return l;
}

class WyborZPrzesiewaniem : public ::testing::TestWithParam<bool> {};

TEST_P(WyborZPrzesiewaniem, LeavesTheStateOfEvaluatingEveryProfileInTurn) {
  const TOpcjeObliczen& opcje = GetParam() ? kNiezalezne : kRazem;
  std::mt19937 g(1312);
  int znalezione = 0, nieznalezione = 0;
  TObliczenia przesiewany;  // reused from search to search, as the program does
  TObliczenia bezSita;      // a search for a comparison that follows: nothing passed over
  bezSita.BezPrzesiewania = true;
  for (int b = 0; b < 150; ++b) {
    SCOPED_TRACE(testing::Message() << "beam " << b);
    const TAnalizaDanychArkuszy m = LosowaBelka(g);
    const TListaProfili l = LosowaLista(g, m, opcje);
    TObliczenia kolejno;
    kolejno.Wyniki = przesiewany.Wyniki;  // values an evaluation may leave standing
    const TWynikKolejno wzor = WybierzKolejno(kolejno, m, l, opcje);

    TRekordBazyDanych szyna;
    bool bezOdswiezania = false;
    int wywolania = 0;
    const TWynikWyboru w =
        WybierzProfil(przesiewany, m, l, szyna, bezOdswiezania, [&] { ++wywolania; }, opcje);
    EXPECT_EQ(w.Znaleziony, wzor.wynik.Znaleziony);
    EXPECT_EQ(w.Indeks, wzor.wynik.Indeks);
    EXPECT_EQ(w.NaprezeniaOk, wzor.wynik.NaprezeniaOk);
    EXPECT_EQ(w.UgieciaOk, wzor.wynik.UgieciaOk);
    EXPECT_EQ(w.BrakZaznaczonych, wzor.wynik.BrakZaznaczonych);
    EXPECT_EQ(szyna.NazwaProfila, wzor.szyna.NazwaProfila);
    EXPECT_EQ(Profil(szyna), Profil(wzor.szyna));
    EXPECT_EQ(wywolania, wzor.wywolania);
    const bool zModelem = kolejno.ModelMES.LiczbaWezlow > 0;
    ASSERT_EQ(Bity(Stan(przesiewany, true, zModelem)), Bity(Stan(kolejno, true, zModelem)));

    TRekordBazyDanych szynaBezSita;
    const TWynikWyboru wb = WybierzProfil(bezSita, m, l, szynaBezSita, bezOdswiezania, {}, opcje);
    EXPECT_EQ(wb.Znaleziony, wzor.wynik.Znaleziony);
    EXPECT_EQ(wb.Indeks, wzor.wynik.Indeks);
    EXPECT_EQ(Profil(szynaBezSita), Profil(wzor.szyna));
    ASSERT_EQ(Bity(Stan(bezSita, true, zModelem)), Bity(Stan(kolejno, true, zModelem)));
    (w.Znaleziony ? znalezione : nieznalezione)++;
  }
  EXPECT_EQ(bezSita.Przesiewanie().LiczbaOdrzuconych(), 0u);
  const std::size_t odrzucone = przesiewany.Przesiewanie().LiczbaOdrzuconych();
  // Both endings were met, and many profiles were passed over, often enough to mean something.
  EXPECT_GT(znalezione, 20);
  EXPECT_GT(nieznalezione, 5);
  EXPECT_GT(odrzucone, 200u);
  std::printf("found %d, not found %d, passed over %zu\n", znalezione, nieznalezione, odrzucone);
}

// The dry run is left out before an ordinary first profile, whose whole
// evaluation writes everything again. On a beam that does not stand every
// evaluation stops early, the first one too, and the search still ends in the
// state of the rule as it stands, dry run included.
TEST_P(WyborZPrzesiewaniem, EvaluationsThatStopEarlyEndAsTheRuleEnds) {
  const TOpcjeObliczen& opcje = GetParam() ? kNiezalezne : kRazem;
  std::mt19937 g(77);
  TAnalizaDanychArkuszy m;
  m.DlugoscBelki = 3000;
  m.TabPodpor = {test::Przegub(1000)};  // a mechanism
  m.TabObcSkupionych = {test::Stale(500, 1000), test::Zmienne(2000, 400)};
  TListaProfili l;
  for (int i = 0; i < 6; ++i) l.push_back({LosowyProfil(g), true});
  TObliczenia kolejno, przesiewany;
  const TWynikKolejno wzor = WybierzKolejno(kolejno, m, l, opcje);
  TRekordBazyDanych szyna;
  bool bez = false;
  const TWynikWyboru w = WybierzProfil(przesiewany, m, l, szyna, bez, {}, opcje);
  EXPECT_FALSE(w.Znaleziony);
  EXPECT_EQ(w.NaprezeniaOk, wzor.wynik.NaprezeniaOk);
  EXPECT_EQ(w.UgieciaOk, wzor.wynik.UgieciaOk);
  EXPECT_EQ(Profil(szyna), Profil(wzor.szyna));
  EXPECT_EQ(Bity(Stan(przesiewany, true, false)), Bity(Stan(kolejno, true, false)));
}

INSTANTIATE_TEST_SUITE_P(ZmienneRazemINiezalezne, WyborZPrzesiewaniem, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return p.param ? std::string("OneByOne") : std::string("Together");
                         });

}  // namespace
}  // namespace travo
