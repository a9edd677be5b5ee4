// The model summary: the beam model as read, written as lines of the
// calculation note in the language of the message catalogue.
#pragma once

#include <string>

#include "i18n/ZasobnikRoboczy.h"
#include "model/AnalizaDanychArkuszy.h"

namespace travo {

// The catalogue with its Polish defaults, for readings made before the
// application's own catalogue exists. Immutable.
const TZasobnikRoboczy& ZasobnikDomyslny();

// A number with no decimals, rounded to the nearest whole number with exact
// halves to the even neighbour (2.5 -> "2", 3.5 -> "4"), never "-0".
std::string LiczbaBezDziesietnych(double v);
// The shortest text that reads back as the same double ("1200", "9e+18").
std::string LiczbaOgolna(double v);

// "Długość całkowita belki: 1200mm"
void DopiszDlugoscBelki(TNota& nota, double dlugosc_mm, const TZasobnikRoboczy& z);
// "PODPORY: n", then "X=100mm   podpora przegubowa" per support.
void DopiszPodpory(TNota& nota, const TAnalizaDanychArkuszy_TabPodpor& tab, const TZasobnikRoboczy& z);
// "SIŁY SKUPIONE: n", then "X=600mm P=500N stałe" per load.
void DopiszObciazeniaSkupione(TNota& nota, const TAnalizaDanychArkuszy_TabObcSkupionych& tab,
                              const TZasobnikRoboczy& z);
// "SIŁY ROZŁOŻONE: n", then "X=0mm P=200N w=1200mm zmienne" per load.
void DopiszObciazeniaRozlozone(TNota& nota, const TAnalizaDanychArkuszy_TabObcRozlozonych& tab,
                               const TZasobnikRoboczy& z);

}  // namespace travo
