// Beam model tables: the four input tables read into a validated, merged and
// sorted beam model (length, supports, point loads, distributed loads).
#pragma once

#include <string>
#include <vector>

#include "files/TRekordBazyDanych.h"
#include "model/TArkusz.h"

namespace travo {

class TZasobnikRoboczy;

// One support.
struct TOpisPodpory {
  double x_mm = 0;            // position from the left end [mm], a whole number
  bool utwierdzenie = false;  // true: fixed (clamped), false: pinned
};

// One point load (positive downwards).
struct TOpisObciazeniaSkupionego {
  double x_mm = 0;     // position [mm], a whole number
  double sila_N = 0;   // force [N] as typed, signed; merged rows hold the sum
  bool stale = false;  // true: permanent, false: variable
};

// One distributed load: the force spread evenly over [x_mm, x_mm + szerokosc_mm].
struct TOpisObciazeniaRozlozonego {
  double x_mm = 0;          // start position [mm], a whole number
  double sila_N = 0;        // total force [N], signed
  double szerokosc_mm = 0;  // loaded width [mm], a whole number, >= 0
  bool stale = false;       // true: permanent, false: variable
};

using TAnalizaDanychArkuszy_TabPodpor = std::vector<TOpisPodpory>;
using TAnalizaDanychArkuszy_TabObcSkupionych = std::vector<TOpisObciazeniaSkupionego>;
using TAnalizaDanychArkuszy_TabObcRozlozonych = std::vector<TOpisObciazeniaRozlozonego>;

// Reads a number from an input cell: trimmed, "," as ".", longer than six
// characters gives ±999999, anything not a complete number gives 0.
double WartoscKomorki(const std::string& tekst);

// Rounds to the nearest whole number, halves to the even neighbour.
double ZaokraglijParzyscie(double x);

// Rounds like ZaokraglijParzyscie into `wynik`; false (and `wynik` untouched)
// when the value does not fit a 64-bit integer (|x| >= 2^63, or not finite).
bool ZaokraglijDoCalkowitej(double x, double& wynik);

// The beam model of one update cycle. The application owns one instance;
// every reading rebuilds all of it from the input tables.
class TAnalizaDanychArkuszy {
 public:
  double DlugoscBelki = 0;  // beam length L [mm], a whole number
  TAnalizaDanychArkuszy_TabPodpor TabPodpor;
  TAnalizaDanychArkuszy_TabObcSkupionych TabObcSkupionych;
  TAnalizaDanychArkuszy_TabObcRozlozonych TabObcRozlozonych;
  double MaxSilaSkupiona = 0;   // largest |point force| met while reading [N] (cancelled loads count)
  double MaxSilaRozlozona = 0;  // the same for distributed loads [N]
  double WysokoscSzyny = 0;  // rail height for drawing [mm]; the cycle replaces it by the selected profile's
  bool PelnaNota = false;    // the "Pełna nota" switch of this cycle

  // Reads the four tables. With the full-note switch on, the model summary
  // lines are appended to `nota`, their texts taken from `zasobnik` (Polish
  // defaults when it is null). The profile-evaluation values that a reading
  // resets live with the analysis results; the update cycle resets them.
  void AnalizujArkusze(const TArkuszeWejsciowe& arkusze, bool pelnaNota, TNota& nota,
                       const TListaProfili& aktywneProfile, const TZasobnikRoboczy* zasobnik = nullptr);

  void CzytajPodpory(const TArkusz& podpory);
  void CzytajObciazeniaSkupione(const TArkusz& skupione);
  void CzytajObciazeniaRozlozone(const TArkusz& rozlozone);

  // True with at least two supports, or exactly one fixed support.
  bool PodporyPoprawne() const;
  void WyczyscTablice();
};

// A copy of the first marked profile of the list; an empty record when none is marked.
TRekordBazyDanych PierwszyZaznaczonyProfil(const TListaProfili& lista);

}  // namespace travo
