// The result lines of the calculation note: the selected profile with its
// stress and deflection against their limits, or the message that none fits.
#pragma once

#include <string>
#include <string_view>

#include "analysis/Obliczenia.h"
#include "analysis/OpcjeObliczen.h"
#include "files/TRekordBazyDanych.h"
#include "i18n/ZasobnikRoboczy.h"
#include "model/TArkusz.h"

namespace travo {

// v in fixed-point notation with `miejsca` decimals (as printf's "%0.*f"), the
// decimal point replaced by `separator`, no thousands separator. A value that
// rounds to zero is written without a minus sign.
std::string LiczbaStala(double v, int miejsca, std::string_view separator = ".");

// The lines of a found profile, in this order; those marked full only when
// `pelna` is set:
//   full  "Liczba węzłów: 105"
//   full  "Ciężar właściwy belki: 20N/m"
//   full  "Ciężar całkowity belki: 20N"
//   full  "Suma obciążeń stałych: 1000.00N"
//   full  "Suma obciążeń zmiennych: 200.00N"
//         "Szyna montażowa: C 41x41x2,5"
//         "Dopuszczalne naprężenie: 121.0MPa < 227.0MPa"
//   full  "Sprawdzenie naprężeń dla obciążeń charakterystycznych: σdop = fy / 1,5"
//         "Dopuszczalne ugięcie: l/812 < l/200"   (200: x of the limit l/x)
//         "Ekstremalne ugięcie: 1.2mm"
// Values come from the analysis results of `obl` and from `profil`.
void DopiszWynikiProfilu(TNota& nota, const TObliczenia& obl, const TRekordBazyDanych& profil, bool pelna,
                         const TZasobnikRoboczy& z, std::string_view separator,
                         double granicaUgiecia = kGranicaUgiecia);

// "NIE ZNALEZIONO SZYNY MONTAŻOWEJ WYSTARCZAJĄCO WYTRZYMAŁEJ I SZTYWNEJ!" (two entries joined).
void DopiszBrakSzyny(TNota& nota, const TZasobnikRoboczy& z);

}  // namespace travo
