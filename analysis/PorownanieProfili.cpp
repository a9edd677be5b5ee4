// Every ticked profile's figures on the beam, from the search's evaluations and evaluations of its own.
#include "analysis/PorownanieProfili.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/DoborProfilu.h"

namespace travo {

namespace {

constexpr double kNiepoliczone = std::numeric_limits<double>::quiet_NaN();
// The catalogue turns kg/m into N/m with 10 N per kg.
constexpr double kNNaKg = 10;

}  // namespace

TOcenaProfilu OcenProfilWynik(TObliczenia& obl, const TAnalizaDanychArkuszy& model,
                              const TRekordBazyDanych& profil, const TOpcjeObliczen& opcje) {
  TOcenaProfilu o;
  // Values an evaluation that stops early does not reach must not pass for its own.
  obl.Wyniki.MaxNaprezenieObl = kNiepoliczone;
  obl.Wyniki.MinUgiecieWzgledne = kNiepoliczone;
  OcenProfil(obl, model, profil, opcje.GranicaUgiecia, o.NaprezeniaOk, o.UgieciaOk, opcje);
  o.MaxNaprezenieObl = obl.Wyniki.MaxNaprezenieObl;
  o.MinUgiecieWzgledne = obl.Wyniki.MinUgiecieWzgledne;
  o.Policzona = std::isfinite(o.MaxNaprezenieObl) && !std::isnan(o.MinUgiecieWzgledne);
  return o;
}

TPorownanieProfilu WierszPorownania(int indeks, const TRekordBazyDanych& profil, const TOcenaProfilu& ocena,
                                    double L, double x) {
  TPorownanieProfilu w;
  w.Indeks = indeks;
  w.NazwaProfila = profil.NazwaProfila;
  w.Policzona = ocena.Policzona;
  w.NaprezeniaOk = ocena.NaprezeniaOk;
  w.UgieciaOk = ocena.UgieciaOk;
  w.MasaBelki_kg = profil.Masa_N_m / kNNaKg * L / 1000;
  if (!ocena.Policzona) {
    w.MaxNaprezenieObl = w.WykorzystanieNaprezen = w.MinUgiecieWzgledne = w.WykorzystanieUgiec =
        w.Wykorzystanie = kNiepoliczone;
    return w;
  }
  w.MaxNaprezenieObl = ocena.MaxNaprezenieObl;
  w.WykorzystanieNaprezen = ocena.MaxNaprezenieObl / profil.MaxNapr_kPa;
  w.MinUgiecieWzgledne = ocena.MinUgiecieWzgledne;
  // A beam without a deflecting span uses none of the limit (the ratio is then 1e200).
  w.WykorzystanieUgiec = x / ocena.MinUgiecieWzgledne;
  w.Wykorzystanie = std::max(w.WykorzystanieNaprezen, w.WykorzystanieUgiec);
  return w;
}

TPorownanieProfili PorownajProfile(const TAnalizaDanychArkuszy& model, const TListaProfili& lista,
                                   const TOpcjeObliczen& opcje, const TOcenyWyboru& znane,
                                   TObliczenia& robocze) {
  TPorownanieProfili wynik;
  for (std::size_t i = 0; i < lista.size(); ++i) {
    if (!lista[i].Zaznaczony) continue;
    const TRekordBazyDanych& p = lista[i].Profil;
    const TOcenaProfilu ocena =
        i < znane.size() && znane[i] ? *znane[i] : OcenProfilWynik(robocze, model, p, opcje);
    wynik.push_back(
        WierszPorownania(static_cast<int>(i), p, ocena, model.DlugoscBelki, opcje.GranicaUgiecia));
  }
  return wynik;
}

}  // namespace travo
