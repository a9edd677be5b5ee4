// Long beams to the last digits: 16 m beams against closed-form beam formulas,
// and long models with thousands of point loads against a quadruple-precision
// solution of the same model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "BelkaTestowa.h"
#include "analysis/Obliczenia.h"
#include "tests/analysis/WzorcowyMES.h"

namespace travo {
namespace {

using namespace travo::test;

// A heavy rail: its self weight and stiffness (any values would do; the
// round-off of a long beam does not depend on them).
constexpr double kMasa = 88.31;  // N/m
constexpr double kA = 1.5e-3;    // m²
constexpr double kJ = 6.2e-7;    // m⁴
constexpr double kTol = 1e-9;    // relative to each field's largest magnitude
constexpr double kL = 16.0;      // m
constexpr double kEJ = kModulYounga * kJ;

// A node force of the model [N, downward] at its position [m].
struct TSila {
  double a, P;
};

// The forces the frame carries: every numbered node that is not a support.
// (A force standing on a support reaches it directly.)
std::vector<TSila> SilyNaBelce(const TObliczenia& o) {
  std::vector<TSila> s;
  for (int k = 1; k <= o.LiczbaWezlowObl; ++k) {
    const TRekordWezlowy& r = *o.Wezel(k);
    if (!r.podpora && r.silaStala != 0) s.push_back({o.PozycjaWezla(k) / 1000.0, r.silaStala});
  }
  return s;
}

// A field of node values compared with its closed form, relative to the
// largest magnitude of the closed form.
class TPole {
 public:
  explicit TPole(const char* nazwa) : nazwa_(nazwa) {}
  void Dodaj(double wynik, long double wzor) {
    skala_ = std::max(skala_, std::fabs(wzor));
    blad_ = std::max(blad_, std::fabs(wynik - wzor));
  }
  void Sprawdz() const {
    EXPECT_LE(blad_, kTol * skala_) << nazwa_ << ": off by " << double(blad_ / skala_) << " of its scale";
  }

 private:
  const char* nazwa_;
  long double skala_ = 0, blad_ = 0;
};

// Deflection [m, downward] at x of a cantilever fixed at 0 under P at a.
long double WspornikUgiecie(long double x, long double a, long double P) {
  return x <= a ? P * x * x * (3 * a - x) / (6 * kEJ) : P * a * a * (3 * x - a) / (6 * kEJ);
}

TEST(DlugieBelki, Wspornik16mZSilaNaKoncuICiezaremWlasnym) {
  constexpr double P = 100;  // N at the free end
  const TBelka b{16000, {Utwierdzenie(0)}, {Stale(16000, P)}, {}};
  TObliczenia o;
  ASSERT_TRUE(Generuj(o, b, kMasa));
  ASSERT_TRUE(o.ObliczPrzypadki(kModulYounga, kA, kJ));
  const std::vector<TSila> sily = SilyNaBelce(o);

  TPole w("deflection"), M("moment"), R("reaction"), Mu("fixed-end moment");
  const int n = o.LiczbaWezlowObl;
  for (int k = 1; k <= n; ++k) {
    const TRekordWezlowy& r = *o.Wezel(k);
    const double x = o.PozycjaWezla(k) / 1000.0;
    long double wx = 0;
    for (const TSila& s : sily) wx += WspornikUgiecie(x, s.a, s.P);
    w.Dodaj(r.maxUgiecie, 1000 * wx);
    w.Dodaj(r.minUgiecie, 1000 * wx);
    // Hogging: the end load and the self weight beyond x.
    const long double Mx = -(P * (kL - x) + kMasa * (kL - x) * (kL - x) / 2);
    if (k > 1) M.Dodaj(r.maxMomentL, Mx);
    if (k < n) M.Dodaj(r.maxMomentP, Mx);
  }
  const TRekordWezlowy& u = Rek(o, 0);
  R.Dodaj(u.MaxReakcja, P + kMasa * kL);
  Mu.Dodaj(u.MaxMomentPodporowy, P * kL + kMasa * kL * kL / 2);
  for (const TPole* p : {&w, &M, &R, &Mu}) p->Sprawdz();
}

// A simply supported beam of span kL under P at a: deflection [m, downward] and
// sagging moment at x.
long double SwobodnaUgiecie(long double x, long double a, long double P) {
  if (x > a) return SwobodnaUgiecie(kL - x, kL - a, P);
  const long double c = kL - a;
  return P * c * x * (kL * kL - c * c - x * x) / (6 * kEJ * kL);
}
long double SwobodnaMoment(long double x, long double a, long double P) {
  return x <= a ? P * (kL - a) * x / kL : P * a * (kL - x) / kL;
}

TEST(DlugieBelki, DwaPrzesla16mPodObciazeniemCiaglymISilami) {
  const TBelka b{16000,
                 {Przegub(0), Przegub(8000), Przegub(16000)},
                 {Stale(5300, 400), Stale(12100, 250), Stale(3333, 90)},
                 {{2000, 3000, 9000, true}}};
  TObliczenia o;
  ASSERT_TRUE(Generuj(o, b, kMasa));
  ASSERT_TRUE(o.ObliczPrzypadki(kModulYounga, kA, kJ));
  const std::vector<TSila> sily = SilyNaBelce(o);

  // The middle support's force X closes the gap the loads open there on a
  // single 16 m span; everything else is that span's statics.
  const long double srodek = kL / 2;
  long double szczelina = 0, R0 = 0, R16 = 0;
  for (const TSila& s : sily) {
    szczelina += SwobodnaUgiecie(srodek, s.a, s.P);
    R0 += s.P * (kL - s.a) / kL;
    R16 += s.P * s.a / kL;
  }
  const long double X = szczelina / SwobodnaUgiecie(srodek, srodek, 1);
  const auto naPodporze = [&](int x) { return Rek(o, x).silaStala; };

  TPole w("deflection"), M("moment"), R("reaction");
  const int n = o.LiczbaWezlowObl;
  for (int k = 1; k <= n; ++k) {
    const TRekordWezlowy& r = *o.Wezel(k);
    const double x = o.PozycjaWezla(k) / 1000.0;
    long double wx = -X * SwobodnaUgiecie(x, srodek, 1), Mx = -X * SwobodnaMoment(x, srodek, 1);
    for (const TSila& s : sily) {
      wx += SwobodnaUgiecie(x, s.a, s.P);
      Mx += SwobodnaMoment(x, s.a, s.P);
    }
    w.Dodaj(r.maxUgiecie, 1000 * wx);
    if (k > 1) M.Dodaj(r.maxMomentL, Mx);
    if (k < n) M.Dodaj(r.maxMomentP, Mx);
  }
  R.Dodaj(Rek(o, 0).MaxReakcja, R0 - X / 2 + naPodporze(0));
  R.Dodaj(Rek(o, 8000).MaxReakcja, X + naPodporze(8000));
  R.Dodaj(Rek(o, 16000).MaxReakcja, R16 - X / 2 + naPodporze(16000));
  for (const TPole* p : {&w, &M, &R}) p->Sprawdz();
}

// A long beam with many point loads at random whole-millimetre positions,
// permanent and variable, and a few distributed loads.
struct TLosowa {
  const char* opis;
  int obciazenia;
  std::vector<TOpisPodpory> podpory;
};

TBelka Losowa(const TLosowa& l, unsigned ziarno) {
  std::mt19937 g(ziarno);
  std::uniform_int_distribution<int> pozycja(0, 16000);
  std::uniform_real_distribution<double> sila(-200, 1000);
  TBelka b{16000, l.podpory, {}, {}};
  for (int i = 0; i < l.obciazenia; ++i) b.skupione.push_back({double(pozycja(g)), sila(g), i % 3 != 0});
  std::sort(b.skupione.begin(), b.skupione.end(),
            [](const auto& p, const auto& q) { return p.x_mm < q.x_mm; });
  for (int i = 0; i < 4; ++i) b.rozlozone.push_back({3000.0 * i + 500, 2000, 2500, i % 2 == 0});
  return b;
}

// Every field of both load cases, solved together as the profile evaluation
// solves them, against the reference solution of the same model.
TEST(DlugieBelki, LosoweModeleJakWzorzecPoczwornejPrecyzji) {
  const TLosowa kPrzypadki[] = {
      {"16 m on five supports, 1 600 point loads",
       1600,
       {Utwierdzenie(0), Przegub(4000), Przegub(8000), Przegub(12000), Przegub(16000)}},
      {"16 m cantilever, 1 600 point loads", 1600, {Utwierdzenie(0)}},
      {"16 m on two supports with overhangs, 10 000 point loads", 10000, {Przegub(2500), Przegub(13500)}},
  };
  for (const TLosowa& l : kPrzypadki) {
    SCOPED_TRACE(l.opis);
    const TBelka b = Losowa(l, 18);
    TObliczenia o;
    ASSERT_TRUE(Generuj(o, b, kMasa));
    ASSERT_TRUE(o.ZbudujModelMES(kModulYounga, kA, kJ));
    TModelMES& m = o.ModelMES;
    TPrzypadekMES zmienne;
    zmienne.Obciazenia.resize(m.Obciazenia.size());
    o.UstawObciazenia(true, m.Obciazenia);
    o.UstawObciazenia(false, zmienne.Obciazenia);
    const std::vector<double> stale = m.Obciazenia;
    const TModelMES::TWynikDwoch wynik = m.Oblicz(zmienne);
    ASSERT_TRUE(wynik.pierwszy && wynik.drugi);

    const struct {
      const char* nazwa;
      const std::vector<double>& F;
      const std::vector<double>*x, *R, *N, *T, *M1, *M2;
    } kPrzypadkiObciazen[] = {
        {"permanent", stale, &m.Przemieszczenia, &m.Reakcje, &m.N, &m.T, &m.M1, &m.M2},
        {"variable", zmienne.Obciazenia, &zmienne.Przemieszczenia, &zmienne.Reakcje, &zmienne.N, &zmienne.T,
         &zmienne.M1, &zmienne.M2},
    };
    for (const auto& p : kPrzypadkiObciazen) {
      SCOPED_TRACE(p.nazwa);
      const TWzorzec w = RozwiazWzorcowo(m, p.F);
      // Deflections, rotations, vertical reactions and fixed-end moments
      // (equations 3k − 1 and 3k), axial displacements (3k − 2); end forces.
      EXPECT_LE(BladWzgledny(*p.x, w.x, 2, 3), kTol) << "deflections";
      EXPECT_LE(BladWzgledny(*p.x, w.x, 3, 3), kTol) << "rotations";
      EXPECT_LE(BladWzgledny(*p.x, w.x, 1, 3), kTol) << "axial displacements";
      EXPECT_LE(BladWzgledny(*p.R, w.R, 2, 3), kTol) << "support forces";
      EXPECT_LE(BladWzgledny(*p.R, w.R, 3, 3), kTol) << "support moments";
      EXPECT_LE(BladWzgledny(*p.T, w.T, 1, 1), kTol) << "shear forces";
      EXPECT_LE(std::max(BladWzgledny(*p.M1, w.M1, 1, 1), BladWzgledny(*p.M2, w.M2, 1, 1)), kTol)
          << "moments";
      EXPECT_LE(BladWzgledny(*p.N, w.N, 1, 1), kTol) << "axial forces";
    }
  }
}

// The reference itself on the cantilever of the first test: quadruple
// precision meets the closed forms far below the tolerance, so differences
// from it are the solver's own.
TEST(DlugieBelki, WzorzecSpelniaPostacZamknieta) {
  const TBelka b{16000, {Utwierdzenie(0)}, {Stale(16000, 100)}, {}};
  TObliczenia o;
  ASSERT_TRUE(Generuj(o, b, kMasa));
  ASSERT_TRUE(o.ZbudujModelMES(kModulYounga, kA, kJ));
  o.UstawObciazenia(true, o.ModelMES.Obciazenia);
  const TWzorzec w = RozwiazWzorcowo(o.ModelMES, o.ModelMES.Obciazenia);
  const std::vector<TSila> sily = SilyNaBelce(o);
  TQuad skala = 0, blad = 0;
  for (int k = 1; k <= o.LiczbaWezlowObl; ++k) {
    const double x = o.ModelMES.WspX[static_cast<std::size_t>(k)];
    long double wx = 0;
    for (const TSila& s : sily) wx += WspornikUgiecie(x, s.a, s.P);
    const TQuad v = -w.x[static_cast<std::size_t>(3 * k - 1)];
    skala = std::max(skala, Modul(v));
    blad = std::max(blad, Modul(v - TQuad(wx)));
  }
  EXPECT_LE(double(blad / skala), 1e-15);
}

}  // namespace
}  // namespace travo
