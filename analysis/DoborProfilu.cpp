// Stress and deflection checks of a rail profile and the choice of the first ticked profile that passes.
#include "analysis/DoborProfilu.h"

#include <algorithm>
#include <cmath>

#include "analysis/PrzesiewanieProfili.h"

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

namespace {

// One whole evaluation; `kompletna` tells whether it wrote every result value
// (the analysis ran to the end and a stress was computed). An incomplete one
// leaves values of earlier evaluations standing.
bool Ocen(TObliczenia& obl, double L, const TAnalizaDanychArkuszy_TabPodpor& podpory,
          const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
          const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone, const TRekordBazyDanych& profil, double x,
          const TOpcjeObliczen& opcje, bool& naprezeniaOk, bool& ugieciaOk, bool& kompletna) {
  naprezeniaOk = false;
  ugieciaOk = false;
  kompletna = false;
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
    const bool policzone =
        opcje.ObciazeniaZmienneNiezalezne
            ? obl.ObliczPrzypadkiNiezalezne(kModulYounga, w.PrzekrojBelki, w.MomentBezwladnosciBelki,
                                            skupione, rozlozone)
            : obl.ObliczPrzypadki(kModulYounga, w.PrzekrojBelki, w.MomentBezwladnosciBelki);
    if (!policzone) return false;
  } catch (const std::exception&) {
    return false;
  }
  ObliczUgieciaWzgledne(obl);
  naprezeniaOk = SprawdzNaprezenia(obl, profil);
  ugieciaOk = SprawdzUgiecia(obl, x);
  kompletna = obl.LiczbaWezlowObl > 0 && profil.WskaznikWx_m3 >= kMinWskaznik;
  return naprezeniaOk && ugieciaOk;
}

bool Ocen(TObliczenia& obl, const TAnalizaDanychArkuszy& model, const TRekordBazyDanych& profil, double x,
          const TOpcjeObliczen& opcje, bool& naprezeniaOk, bool& ugieciaOk, bool& kompletna) {
  return Ocen(obl, model.DlugoscBelki, model.TabPodpor, model.TabObcSkupionych, model.TabObcRozlozonych,
              profil, x, opcje, naprezeniaOk, ugieciaOk, kompletna);
}

// Dry run: fills the node table and results shown when nothing passes; with
// no section modulus no stress is computed.
void SuchyPrzebieg(TObliczenia& obl, const TAnalizaDanychArkuszy& model, const TListaProfili& lista,
                   TRekordBazyDanych& ParametrySzyny, TWynikWyboru& wynik, const TOpcjeObliczen& opcje) {
  ParametrySzyny = lista.front().Profil;
  ParametrySzyny.WskaznikWx_m3 = 0;
  OcenProfil(obl, model, ParametrySzyny, opcje.GranicaUgiecia, wynik.NaprezeniaOk, wynik.UgieciaOk, opcje);
}

// Keeps what a whole evaluation of the profile at i found; one that stopped
// early is left out (the comparison evaluates it again on its own).
void Zapamietaj(TOcenyWyboru* oceny, std::size_t i, const TObliczenia& obl, bool naprezeniaOk, bool ugieciaOk,
                bool kompletna) {
  if (oceny == nullptr || !kompletna) return;
  if (oceny->size() <= i) oceny->resize(i + 1);
  (*oceny)[i] = TOcenaProfilu{true, naprezeniaOk, ugieciaOk, obl.Wyniki.MaxNaprezenieObl,
                              obl.Wyniki.MinUgiecieWzgledne};
}

std::size_t ZaznaczoneOd(const TListaProfili& lista, std::size_t od) {
  std::size_t ile = 0;
  for (std::size_t i = od; i < lista.size(); ++i) ile += lista[i].Zaznaczony ? 1 : 0;
  return ile;
}

// The selection rule as it stands: every ticked profile in list order gets a
// whole evaluation until one passes.
TWynikWyboru WybierzPoKolei(TObliczenia& obl, const TAnalizaDanychArkuszy& model, const TListaProfili& lista,
                            TRekordBazyDanych& ParametrySzyny, const bool& BezOdswiezania,
                            const std::function<void()>& przetworzZdarzenia, const TOpcjeObliczen& opcje,
                            TOcenyWyboru* oceny) {
  TWynikWyboru wynik;
  SuchyPrzebieg(obl, model, lista, ParametrySzyny, wynik, opcje);
  // The list is read by index each time: pending events processed between
  // profiles may change the ticks.
  for (std::size_t i = 0; i < lista.size(); ++i) {
    if (!lista[i].Zaznaczony) continue;
    wynik.BrakZaznaczonych = false;
    ParametrySzyny = lista[i].Profil;
    bool kompletna = false;
    const bool zgodny = Ocen(obl, model, ParametrySzyny, opcje.GranicaUgiecia, opcje, wynik.NaprezeniaOk,
                             wynik.UgieciaOk, kompletna);
    Zapamietaj(oceny, i, obl, wynik.NaprezeniaOk, wynik.UgieciaOk, kompletna);
    if (zgodny) {
      wynik.Znaleziony = true;
      wynik.Indeks = static_cast<int>(i);
      break;
    }
    // Every further profile would meet the same unwritable echo file.
    if (!obl.BladZapisuEcha.empty()) break;
    if (!BezOdswiezania && przetworzZdarzenia) przetworzZdarzenia();
  }
  return wynik;
}

// Worth screening only when several ticked profiles are still to come: the
// beam's own analysis costs about what one whole evaluation costs.
constexpr std::size_t kOplacalnePrzesiewanie = 3;

// The same rule, with profiles that certainly fail passed over instead of
// evaluated. It leaves every state the rule as it stands leaves. A whole
// evaluation of an ordinary profile writes every value an evaluation writes,
// so nothing of the profiles passed over before it could have remained; the
// last profile passed over is evaluated after all when what follows it is
// not such an evaluation: a profile out of the ordinary, whose evaluation may
// stop early and leave earlier values standing, or the end of the search.
// Should an evaluation of an ordinary profile stop early all the same, it
// gives up with false and the caller runs the rule as it stands. For the same
// reason the dry run is left out when the first ticked profile is an ordinary
// one: its whole evaluation writes every value the dry run would have left;
// should it stop early, the dry run and that evaluation are made after all.
bool WybierzZPrzesiewaniem(TObliczenia& obl, const TAnalizaDanychArkuszy& model, const TListaProfili& lista,
                           TRekordBazyDanych& ParametrySzyny, const bool& BezOdswiezania,
                           const std::function<void()>& przetworzZdarzenia, const TOpcjeObliczen& opcje,
                           TOcenyWyboru* oceny, TWynikWyboru& wynik) {
  wynik = TWynikWyboru{};
  std::size_t pierwszy = 0;
  while (pierwszy < lista.size() && !lista[pierwszy].Zaznaczony) ++pierwszy;
  bool suchyZalegly = pierwszy < lista.size() && TPrzesiewanieProfili::ProfilZwykly(lista[pierwszy].Profil);
  if (!suchyZalegly) SuchyPrzebieg(obl, model, lista, ParametrySzyny, wynik, opcje);
  const double x = opcje.GranicaUgiecia;
  TPrzesiewanieProfili& sito = obl.Przesiewanie();
  bool sitoGotowe = false, sitoMozliwe = true;
  int pominiety = -1;  // the last profile passed over since the last whole evaluation of an ordinary one

  // A whole evaluation of the profile at i; 1 when it passes, 0 when it
  // fails, -1 when it stopped early with profiles passed over before it.
  const auto ocen = [&](std::size_t i) {
    bool kompletna = false;
    bool zgodny = Ocen(obl, model, ParametrySzyny, x, opcje, wynik.NaprezeniaOk, wynik.UgieciaOk, kompletna);
    if (suchyZalegly && !kompletna) {
      const TRekordBazyDanych profil = ParametrySzyny;
      SuchyPrzebieg(obl, model, lista, ParametrySzyny, wynik, opcje);
      ParametrySzyny = profil;
      zgodny = Ocen(obl, model, ParametrySzyny, x, opcje, wynik.NaprezeniaOk, wynik.UgieciaOk, kompletna);
    }
    suchyZalegly = false;
    Zapamietaj(oceny, i, obl, wynik.NaprezeniaOk, wynik.UgieciaOk, kompletna);
    if (zgodny) {
      wynik.Znaleziony = true;
      wynik.Indeks = static_cast<int>(i);
      return 1;
    }
    if (!kompletna && pominiety >= 0) return -1;
    if (kompletna) pominiety = -1;
    return 0;
  };

  for (std::size_t i = 0; i < lista.size(); ++i) {
    if (!lista[i].Zaznaczony) continue;
    wynik.BrakZaznaczonych = false;
    ParametrySzyny = lista[i].Profil;
    if (sitoGotowe && sito.NaPewnoOdpada(ParametrySzyny, x)) {
      pominiety = static_cast<int>(i);
    } else {
      if (pominiety >= 0 && !sito.ProfilZwykly(ParametrySzyny)) {
        ParametrySzyny = lista[static_cast<std::size_t>(pominiety)].Profil;
        const int z = ocen(static_cast<std::size_t>(pominiety));
        if (z != 0) return z > 0;
        ParametrySzyny = lista[i].Profil;
      }
      const int z = ocen(i);
      if (z != 0) return z > 0;
      // The screening measures its margin on this evaluation, so it must be an ordinary profile's.
      if (!sitoGotowe && sitoMozliwe && TPrzesiewanieProfili::ProfilZwykly(ParametrySzyny) &&
          ZaznaczoneOd(lista, i + 1) >= kOplacalnePrzesiewanie)
        sitoGotowe = sitoMozliwe = sito.Przygotuj(model, obl, ParametrySzyny, opcje.ObciazeniaZmienneNiezalezne);
    }
    if (!BezOdswiezania && przetworzZdarzenia) przetworzZdarzenia();
  }
  // The last profile reached was passed over: its whole evaluation ends the search.
  return pominiety < 0 || ocen(static_cast<std::size_t>(pominiety)) >= 0;
}

}  // namespace

bool OcenProfil(TObliczenia& obl, double L, const TAnalizaDanychArkuszy_TabPodpor& podpory,
                const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
                const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone, const TRekordBazyDanych& profil,
                double x, bool& naprezeniaOk, bool& ugieciaOk, const TOpcjeObliczen& opcje) {
  bool kompletna = false;
  return Ocen(obl, L, podpory, skupione, rozlozone, profil, x, opcje, naprezeniaOk, ugieciaOk, kompletna);
}

bool OcenProfil(TObliczenia& obl, const TAnalizaDanychArkuszy& model, const TRekordBazyDanych& profil,
                double x, bool& naprezeniaOk, bool& ugieciaOk, const TOpcjeObliczen& opcje) {
  return OcenProfil(obl, model.DlugoscBelki, model.TabPodpor, model.TabObcSkupionych, model.TabObcRozlozonych,
                    profil, x, naprezeniaOk, ugieciaOk, opcje);
}

TWynikWyboru WybierzProfil(TObliczenia& obl, const TAnalizaDanychArkuszy& model, const TListaProfili& lista,
                           TRekordBazyDanych& ParametrySzyny, bool& BezOdswiezania,
                           const std::function<void()>& przetworzZdarzenia, const TOpcjeObliczen& opcje,
                           TOcenyWyboru* oceny) {
  TWynikWyboru wynik;
  if (oceny != nullptr) oceny->assign(lista.size(), std::nullopt);
  // The echo files must show every evaluation, so that mode keeps them all;
  // a search for a comparison that follows passes over none either.
  const bool poKolei = obl.EchoObliczen || obl.BezPrzesiewania;
  if (!lista.empty() && (poKolei || !WybierzZPrzesiewaniem(obl, model, lista, ParametrySzyny, BezOdswiezania,
                                                           przetworzZdarzenia, opcje, oceny, wynik)))
    wynik =
        WybierzPoKolei(obl, model, lista, ParametrySzyny, BezOdswiezania, przetworzZdarzenia, opcje, oceny);
  BezOdswiezania = false;
  return wynik;
}

}  // namespace travo
