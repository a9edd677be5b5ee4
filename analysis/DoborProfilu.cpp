// Stress and deflection checks of a rail profile and the choice of the first ticked profile that passes.
#include "analysis/DoborProfilu.h"

#include <algorithm>
#include <cmath>

namespace travo {

namespace {

// Ratios at or below this are not real spans' ratios (nodes outside any span extreme hold 0).
constexpr double kMinStosunek = 0.001;
constexpr double kBrakStosunku = 1e200;
// A section modulus below this counts as missing [m³].
constexpr double kMinWskaznik = 1e-12;

// Tracks the deflection of largest magnitude, maxUgiecie before minUgiecie,
// the earlier node on ties.
struct TEkstremum {
  double best = -1;
  double a = 0;
  PRekordWezlowy b = nullptr;

  void Sprawdz(PRekordWezlowy r) {
    for (const double u : {r->maxUgiecie, r->minUgiecie}) {
      if (std::fabs(u) > best) {
        best = std::fabs(u);
        a = u;
        b = r;
      }
    }
  }
};

}  // namespace

void ObliczUgieciaWzgledne(TObliczenia& obl) {
  const auto RL = static_cast<std::int32_t>(obl.TabObl.size()) - 1;
  std::int32_t d = 0;
  TEkstremum e;
  for (std::int32_t k = 1; k <= obl.LiczbaWezlowObl; ++k) {
    const PRekordWezlowy r = obl.Wezel(k);
    const std::int32_t x = obl.PozycjaWezla(k);
    e.Sprawdz(r);
    if (!(r->podpora || x == RL)) continue;
    const std::int32_t przeslo = x - d;
    d = x;
    // A span that does not deflect at all cannot fail: it keeps ratio 0.
    if (przeslo > 0 && e.b != nullptr) e.b->MaxUgieciePrzeslaWzgledne = e.a != 0 ? przeslo / e.a : 0.0;
    e = TEkstremum{};
  }
}

bool SprawdzNaprezenia(TObliczenia& obl, const TRekordBazyDanych& profil) {
  double M = -1;
  for (std::int32_t k = 1; k <= obl.LiczbaWezlowObl; ++k) {
    const TRekordWezlowy& r = *obl.Wezel(k);
    // Pairwise first: one comparison per node on the running maximum keeps the loop short.
    const double m = std::max(std::max(std::fabs(r.maxMomentL), std::fabs(r.minMomentL)),
                              std::max(std::fabs(r.maxMomentP), std::fabs(r.minMomentP)));
    if (m > M) M = m;
  }
  if (M < 0) return false;
  if (!(profil.WskaznikWx_m3 >= kMinWskaznik)) return false;
  const double sigma = M / profil.WskaznikWx_m3 / 1000;  // N·m / m³ = N/m², then kPa
  obl.Wyniki.MaxNaprezenieObl = sigma;
  return sigma <= profil.MaxNapr_kPa;
}

bool SprawdzUgiecia(TObliczenia& obl, double x) {
  TWynikiOceny& w = obl.Wyniki;
  w.MinUgiecieWzgledne = kBrakStosunku;
  bool wynik = true;
  TEkstremum e;
  for (std::int32_t k = 1; k <= obl.LiczbaWezlowObl; ++k) {
    const PRekordWezlowy r = obl.Wezel(k);
    const double v = std::fabs(r->MaxUgieciePrzeslaWzgledne);
    if (v > kMinStosunek && v < w.MinUgiecieWzgledne) w.MinUgiecieWzgledne = v;
    if (v > kMinStosunek && v < x) wynik = false;
    e.Sprawdz(r);
  }
  if (e.b != nullptr) w.EkstremalneUgiecie = e.a;
  return wynik;
}

bool OcenProfil(TObliczenia& obl, double L, const TAnalizaDanychArkuszy_TabPodpor& podpory,
                const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
                const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone, const TRekordBazyDanych& profil,
                double x, bool& naprezeniaOk, bool& ugieciaOk) {
  naprezeniaOk = false;
  ugieciaOk = false;
  TWynikiOceny& w = obl.Wyniki;
  try {
    w.CiezarWlasciwyBelki = profil.Masa_N_m;
    double ciezar = 0;
    if (!obl.GenerujTabObl(L, podpory, skupione, rozlozone, profil.Masa_N_m, ciezar)) return false;
    w.CiezarCalkowityBelki = ciezar;
    w.SumaObciazenStalych = obl.SumaSil(true) - w.CiezarCalkowityBelki;
    w.SumaObciazenZmiennych = obl.SumaSil(false);
    w.PrzekrojBelki = profil.Przekroj_m2;
    w.MomentBezwladnosciBelki = profil.MomentJx_m4;
    if (!obl.ObliczPrzypadki(kModulYounga, w.PrzekrojBelki, w.MomentBezwladnosciBelki)) return false;
  } catch (const std::exception&) {
    return false;
  }
  ObliczUgieciaWzgledne(obl);
  naprezeniaOk = SprawdzNaprezenia(obl, profil);
  ugieciaOk = SprawdzUgiecia(obl, x);
  return naprezeniaOk && ugieciaOk;
}

bool OcenProfil(TObliczenia& obl, const TAnalizaDanychArkuszy& model, const TRekordBazyDanych& profil,
                double x, bool& naprezeniaOk, bool& ugieciaOk) {
  return OcenProfil(obl, model.DlugoscBelki, model.TabPodpor, model.TabObcSkupionych, model.TabObcRozlozonych,
                    profil, x, naprezeniaOk, ugieciaOk);
}

TWynikWyboru WybierzProfil(TObliczenia& obl, const TAnalizaDanychArkuszy& model, const TListaProfili& lista,
                           TRekordBazyDanych& ParametrySzyny, bool& BezOdswiezania,
                           const std::function<void()>& przetworzZdarzenia) {
  TWynikWyboru wynik;
  if (lista.empty()) {
    BezOdswiezania = false;
    return wynik;
  }
  // Dry run: fills the node table and results shown when nothing passes; with
  // no section modulus no stress is computed.
  ParametrySzyny = lista.front().Profil;
  ParametrySzyny.WskaznikWx_m3 = 0;
  OcenProfil(obl, model, ParametrySzyny, kGranicaUgiecia, wynik.NaprezeniaOk, wynik.UgieciaOk);

  // The list is read by index each time: pending events processed between
  // profiles may change the ticks.
  for (std::size_t i = 0; i < lista.size(); ++i) {
    if (!lista[i].Zaznaczony) continue;
    wynik.BrakZaznaczonych = false;
    ParametrySzyny = lista[i].Profil;
    if (OcenProfil(obl, model, ParametrySzyny, kGranicaUgiecia, wynik.NaprezeniaOk, wynik.UgieciaOk)) {
      wynik.Znaleziony = true;
      wynik.Indeks = static_cast<int>(i);
      break;
    }
    if (!BezOdswiezania && przetworzZdarzenia) przetworzZdarzenia();
  }
  BezOdswiezania = false;
  return wynik;
}

}  // namespace travo
