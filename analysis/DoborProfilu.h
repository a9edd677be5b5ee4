// Design checks of one rail profile (bending stress, span deflection) and the profile selection rule.
#pragma once

#include <functional>

#include "analysis/Obliczenia.h"
#include "analysis/OpcjeObliczen.h"
#include "analysis/PorownanieProfili.h"
#include "files/TRekordBazyDanych.h"
#include "model/AnalizaDanychArkuszy.h"

namespace travo {

// Evaluates one profile on the beam: node table with the profile's self
// weight, both load cases, span ratios, then the stress check against the
// profile's allowable stress and the deflection check against l/x. True when
// both checks pass. An analysis that cannot be completed fails the profile
// with both flags false and leaves the result values as they were. `opcje`
// chooses how the variable loads combine (all together by default).
bool OcenProfil(TObliczenia& obl, double L, const TAnalizaDanychArkuszy_TabPodpor& podpory,
                const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
                const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone, const TRekordBazyDanych& profil,
                double x, bool& naprezeniaOk, bool& ugieciaOk, const TOpcjeObliczen& opcje = {});

// The same on the beam model of the input tables.
bool OcenProfil(TObliczenia& obl, const TAnalizaDanychArkuszy& model, const TRekordBazyDanych& profil,
                double x, bool& naprezeniaOk, bool& ugieciaOk, const TOpcjeObliczen& opcje = {});

// Stores at the node of each span's extreme deflection the span length over
// that deflection (negative when it is upwards; 0 when it is exactly 0). A span
// runs from one support, or the beam start, to the next support or the beam
// end, so an overhang is a span of its own.
void ObliczUgieciaWzgledne(TObliczenia& obl);

// Largest |bending moment| over the section modulus, in kPa, against the allowable stress.
bool SprawdzNaprezenia(TObliczenia& obl, const TRekordBazyDanych& profil);

// Every span ratio must reach x (l/x); also records the smallest ratio and the extreme deflection.
bool SprawdzUgiecia(TObliczenia& obl, double x);

// Outcome of a profile search.
struct TWynikWyboru {
  bool Znaleziony = false;       // a ticked profile passed both checks
  int Indeks = -1;               // its position in the list, -1 when none
  bool NaprezeniaOk = false;     // stress flag of the last evaluation
  bool UgieciaOk = false;        // deflection flag of the last evaluation
  bool BrakZaznaczonych = true;  // no ticked item was met
};

// The selection rule: a dry run with the first catalogue profile stripped of
// its section modulus (it fills the results shown when nothing passes), then
// the ticked profiles in list order until one passes both checks; the
// lightest is not sought. `ParametrySzyny` ends holding the last profile
// evaluated. Between a failed profile and the next, `przetworzZdarzenia` (when
// set) runs unless `BezOdswiezania` is set; `BezOdswiezania` is cleared at the end.
// Every evaluation uses `opcje`, its deflection limit among them. `oceny`,
// when given, receives by list position what each whole evaluation of a
// ticked profile found, for the comparison of the profiles to reuse.
TWynikWyboru WybierzProfil(TObliczenia& obl, const TAnalizaDanychArkuszy& model, const TListaProfili& lista,
                           TRekordBazyDanych& ParametrySzyny, bool& BezOdswiezania,
                           const std::function<void()>& przetworzZdarzenia = {},
                           const TOpcjeObliczen& opcje = {}, TOcenyWyboru* oceny = nullptr);

}  // namespace travo
