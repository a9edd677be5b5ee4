// The envelopes of a quiet analysis (both cases in one sweep) against those of
// an analysis with echo files (one case after the other): every field of every
// node and the model's final tables must agree exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BelkaTestowa.h"

namespace travo {
namespace {

using namespace travo::test;

std::vector<double> Pola(const TRekordWezlowy& r) {
  return {r.silaStala,      r.silaZmienna,    r.maxUgiecie,         r.minUgiecie,
          r.maxMomentL,     r.minMomentL,     r.maxMomentP,         r.minMomentP,
          r.maxPoprzecznaL, r.minPoprzecznaL, r.maxPoprzecznaP,     r.minPoprzecznaP,
          r.MaxReakcja,     r.MinReakcja,     r.MaxMomentPodporowy, r.MinMomentPodporowy};
}

TEST(PrzypadkiRazem, TeSameObwiednieCoPrzypadekPoPrzypadku) {
  const struct {
    const char* opis;
    TBelka belka;
  } przypadki[] = {
      {"two spans, both kinds of point load",
       {2000, {Przegub(0), Przegub(1000), Przegub(2000)}, {Stale(333, 400), Zmienne(1500, 900)}, {}}},
      {"cantilever with overhang loads",
       {1500, {Utwierdzenie(0)}, {Zmienne(1500, -300), Stale(700, 250)}, {{200, 600, 800, true}}}},
      {"fixed both ends, distributed loads of both kinds",
       {3000,
        {Utwierdzenie(0), Utwierdzenie(3000)},
        {Zmienne(1000, 500)},
        {{100, 1200, 900, false}, {1700, 800, 1100, true}}}},
      {"overhangs, loads on the supports",
       {2500, {Przegub(400), Przegub(2100)}, {Stale(400, 700), Zmienne(2100, -200), Zmienne(2500, 300)}, {}}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TObliczenia cicho;
    ASSERT_TRUE(Generuj(cicho, p.belka, 25));
    ASSERT_TRUE(cicho.ObliczPrzypadki(E, A, J));

    WKatalogu k("razem");
    TObliczenia echo;
    echo.EchoObliczen = true;
    ASSERT_TRUE(Generuj(echo, p.belka, 25));
    ASSERT_TRUE(echo.ObliczPrzypadki(E, A, J));

    ASSERT_EQ(cicho.LiczbaWezlowObl, echo.LiczbaWezlowObl);
    for (std::int32_t o = 1; o <= cicho.LiczbaWezlowObl; ++o)
      EXPECT_EQ(Pola(*cicho.Wezel(o)), Pola(*echo.Wezel(o))) << "node at " << cicho.PozycjaWezla(o);
    // Both models end holding the variable case.
    EXPECT_EQ(cicho.ModelMES.Obciazenia, echo.ModelMES.Obciazenia);
    EXPECT_EQ(cicho.ModelMES.Przemieszczenia, echo.ModelMES.Przemieszczenia);
    EXPECT_EQ(cicho.ModelMES.Reakcje, echo.ModelMES.Reakcje);
    EXPECT_EQ(cicho.ModelMES.M1, echo.ModelMES.M1);
    EXPECT_EQ(cicho.ModelMES.T, echo.ModelMES.T);
  }
}

}  // namespace
}  // namespace travo
