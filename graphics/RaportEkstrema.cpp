// Extreme values of the node table for the report's tables page.
#include "graphics/RaportEkstrema.h"

#include <cmath>
#include <initializer_list>

#include "graphics/FormatLiczb.h"

namespace travo {

namespace {

using TPole = double TRekordWezlowy::*;

// Values of this magnitude or less are not worth a line [mm, N, N·m].
constexpr double kMinWartosc = 0.01;
// A section modulus at or below this means no profile section is in use [m³].
constexpr double kMinWskaznik = 1e-12;

double Ekstremum(const TObliczenia_TabObl& tab, std::initializer_list<TPole> pola) {
  double e = 0;
  for (std::size_t i = 0; i < tab.size(); ++i) {
    const PRekordWezlowy r = tab[i];
    if (r == nullptr) continue;
    for (const TPole pole : pola)
      if (std::fabs(r->*pole) > std::fabs(e)) e = r->*pole;
  }
  return e;
}

std::string Tekst(double e, std::string_view jednostka, std::string_view separator) {
  if (!(std::fabs(e) > kMinWartosc)) return {};
  return " " + FormatStaly(e, 2, separator) + std::string(jednostka);
}

// Both envelopes: with variable loads the hogging moment over a support or of a
// cantilever is largest in the lower one, and leaving it out would print a
// moment and a stress far below those the profile was checked against.
double EkstremumMomentuObwiedni(const TObliczenia_TabObl& tab) {
  return Ekstremum(tab, {&TRekordWezlowy::maxMomentP, &TRekordWezlowy::maxMomentL,
                         &TRekordWezlowy::minMomentP, &TRekordWezlowy::minMomentL});
}

}  // namespace

std::string EkstremumUgiecia(const TObliczenia_TabObl& tab, std::string_view separator) {
  return Tekst(Ekstremum(tab, {&TRekordWezlowy::maxUgiecie, &TRekordWezlowy::minUgiecie}), "mm", separator);
}

std::string EkstremumPoprzecznej(const TObliczenia_TabObl& tab, std::string_view separator) {
  const double e = Ekstremum(tab, {&TRekordWezlowy::maxPoprzecznaL, &TRekordWezlowy::minPoprzecznaL,
                                   &TRekordWezlowy::maxPoprzecznaP, &TRekordWezlowy::minPoprzecznaP});
  return Tekst(e, "N", separator);
}

std::string EkstremumMomentu(const TObliczenia_TabObl& tab, std::string_view separator) {
  return Tekst(EkstremumMomentuObwiedni(tab), "Nm", separator);
}

std::string EkstremumNaprezenia(const TObliczenia_TabObl& tab, double WskaznikWx_m3,
                                std::string_view separator) {
  if (!(WskaznikWx_m3 > kMinWskaznik)) return {};
  // A sagging moment compresses the top fibre: the stress is −M/Wx, N/m² to MPa.
  const double s = -EkstremumMomentuObwiedni(tab) / WskaznikWx_m3 / 1000000;
  return FormatStaly(s, 2, separator) + "MPa";
}

}  // namespace travo
