// The comparison of every ticked profile on the beam: how close each comes to
// its stress and deflection limits, what it weighs, and whether it passes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/Obliczenia.h"
#include "analysis/OpcjeObliczen.h"
#include "files/TRekordBazyDanych.h"
#include "model/AnalizaDanychArkuszy.h"

namespace travo {

// What one whole evaluation of a profile found, as values instead of flags
// passed by reference.
struct TOcenaProfilu {
  bool Policzona = false;             // the analysis ran to the end and computed a stress
  bool NaprezeniaOk = false;          // σ ≤ σdop
  bool UgieciaOk = false;             // every span ratio reaches x of l/x
  double MaxNaprezenieObl = 0;        // σ [kPa], valid when Policzona
  double MinUgiecieWzgledne = 1e200;  // smallest span ratio, 1e200 when no span deflects
};

// Evaluations a profile search made, by list position; empty where it made
// none (a profile passed over by the screening, or not reached).
using TOcenyWyboru = std::vector<std::optional<TOcenaProfilu>>;

// One whole evaluation of `profil` on the beam of `model` (with `opcje`, its
// limit l/x among them) in `obl`, packed as TOcenaProfilu.
TOcenaProfilu OcenProfilWynik(TObliczenia& obl, const TAnalizaDanychArkuszy& model,
                              const TRekordBazyDanych& profil, const TOpcjeObliczen& opcje);

// One row of the comparison.
struct TPorownanieProfilu {
  int Indeks = -1;  // position in the profile list
  std::string NazwaProfila;
  bool Policzona = false;            // false: the analysis failed; the figures are then NaN
  double MaxNaprezenieObl = 0;       // σ [kPa]
  double WykorzystanieNaprezen = 0;  // σ / σdop
  double MinUgiecieWzgledne = 0;     // smallest span ratio l/f (1e200: no span deflects)
  double WykorzystanieUgiec = 0;     // x / (l/f): the limit l/x over the span's l/f
  double Wykorzystanie = 0;          // the larger of the two
  double MasaBelki_kg = 0;           // the whole beam, at 10 N per kg as the catalogue converts
  bool NaprezeniaOk = false;
  bool UgieciaOk = false;
};
using TPorownanieProfili = std::vector<TPorownanieProfilu>;

// The row of a profile from its evaluation on a beam of length L [mm] against l/x.
TPorownanieProfilu WierszPorownania(int indeks, const TRekordBazyDanych& profil, const TOcenaProfilu& ocena,
                                    double L, double x);

// One row per ticked profile of `lista`, in list order. Evaluations in
// `znane` (the search's, by list position) are used as they are; every other
// ticked profile, whether the screening passed it over or the search never
// reached it, gets a whole evaluation of its own in `robocze`, so the node
// table of the selection's analysis is left as it is.
TPorownanieProfili PorownajProfile(const TAnalizaDanychArkuszy& model, const TListaProfili& lista,
                                   const TOpcjeObliczen& opcje, const TOcenyWyboru& znane,
                                   TObliczenia& robocze);

}  // namespace travo
