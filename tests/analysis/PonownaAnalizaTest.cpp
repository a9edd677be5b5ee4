// One analysis object reused from evaluation to evaluation, as the profile
// search uses it, must give exactly what a fresh object gives: the node table
// is kept when only the loads change and the frame model is rewritten in place.
#include <gtest/gtest.h>

#include <vector>

#include "BelkaTestowa.h"
#include "analysis/DoborProfilu.h"

namespace travo {
namespace {

using test::Przegub;
using test::Stale;
using test::TBelka;
using test::Utwierdzenie;
using test::Zmienne;

using test::Stan;

const TRekordBazyDanych kProfile[] = {
    {"lekki", 15.0, 2.0e-4, 2.0e-8, 1.2e-6, 0.021, 235000},
    {"sredni", 30.0, 3.5e-4, 9.0e-8, 4.2e-6, 0.041, 235000},
    {"ciezki", 60.0, 8.5e-4, 6.0e-7, 2.2e-5, 0.082, 235000},
};

bool Ocen(TObliczenia& o, const TBelka& b, const TRekordBazyDanych& p) {
  bool nap = false, ugi = false;
  return OcenProfil(o, b.L, b.podpory, b.skupione, b.rozlozone, p, kGranicaUgiecia, nap, ugi);
}

// What the user changes between two evaluations of the same object.
struct TZmiana {
  const char* opis;
  void (*zmien)(TBelka& b, TObliczenia& o);
};

const TZmiana kZmiany[] = {
    {"nothing (next profile)", [](TBelka&, TObliczenia&) {}},
    {"forces",
     [](TBelka& b, TObliczenia&) {
       for (auto& s : b.skupione) s.sila_N *= -1.5;
       for (auto& r : b.rozlozone) r.sila_N *= 0.7;
     }},
    {"permanent becomes variable and back",
     [](TBelka& b, TObliczenia&) {
       for (auto& s : b.skupione) s.stale = !s.stale;
       if (!b.rozlozone.empty()) b.rozlozone.front().stale = !b.rozlozone.front().stale;
     }},
    {"a support changes its kind",
     [](TBelka& b, TObliczenia&) { b.podpory.front().utwierdzenie = !b.podpory.front().utwierdzenie; }},
    {"a load moves", [](TBelka& b, TObliczenia&) { b.skupione.back().x_mm -= 7; }},
    {"a distributed load widens",
     [](TBelka& b, TObliczenia&) {
       if (!b.rozlozone.empty()) b.rozlozone.front().szerokosc_mm += 3;
     }},
    {"a record added by hand", [](TBelka&, TObliczenia& o) { o.TabObl.NowyRekord(5); }},
    {"the drawing zeroes an envelope",
     [](TBelka&, TObliczenia& o) {
       for (const PRekordWezlowy r : o.TabObl.Rekordy()) r->minUgiecie = 0;
     }},
    {"a longer beam", [](TBelka& b, TObliczenia&) { b.L += 1; }},
};

TEST(PonownaAnaliza, KazdaOcenaJakNaNowymObiekcie) {
  const TBelka belki[] = {
      {2000, {Przegub(0), Przegub(1000), Przegub(2000)}, {Stale(333, 400), Zmienne(1500, 900)}, {}},
      {1500, {Utwierdzenie(0)}, {Zmienne(1500, -300), Stale(700, 250)}, {{200, 600, 800, true}}},
      {3000,
       {Utwierdzenie(0), Utwierdzenie(3000)},
       {Zmienne(1000, 500), Stale(1000, 200)},
       {{100, 1200, 900, false}, {1700, 800, 1100, true}}},
      {2500, {Przegub(400), Przegub(2100)}, {Stale(400, 700), Zmienne(2100, -200), Zmienne(2497, 300)}, {}},
  };
  for (const TBelka& wzor : belki) {
    TBelka b = wzor;
    TObliczenia uzywany;
    Ocen(uzywany, b, kProfile[0]);
    int krok = 0;
    for (const TZmiana& z : kZmiany) {
      for (const TRekordBazyDanych& p : kProfile) {
        SCOPED_TRACE(testing::Message()
                     << "beam " << wzor.L << ", after: " << z.opis << ", profile " << p.NazwaProfila);
        if (&p == &kProfile[0]) z.zmien(b, uzywany);
        // A failed analysis leaves the result values of the evaluation before
        // it, which a fresh object does not have.
        uzywany.Wyniki = TWynikiOceny{};
        const bool wynik = Ocen(uzywany, b, p);
        TObliczenia nowy;
        const bool wynikNowego = Ocen(nowy, b, p);
        const bool zModelem = nowy.ModelMES.LiczbaWezlow > 0;
        ASSERT_EQ(Stan(uzywany, wynik, zModelem), Stan(nowy, wynikNowego, zModelem)) << "step " << krok;
        ++krok;
      }
    }
  }
}

}  // namespace
}  // namespace travo
