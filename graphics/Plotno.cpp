// Canvas state shared by every back end: the current point and the arc geometry.
#include "graphics/Plotno.h"

#include <cmath>
#include <numbers>

#include "graphics/Zaokraglanie.h"

namespace travo {

void TPlotno::LiniaDo(int x, int y) {
  Odcinek(biezacy_, {x, y});
  biezacy_ = {x, y};
}

void TPlotno::LukKatowy(int xs, int ys, int r, double start, double rozpietosc) {
  const TPunkt poczatek = PunktNaOkregu(xs, ys, r, start);
  Odcinek(biezacy_, poczatek);
  Luk(xs, ys, r, start, rozpietosc);
  biezacy_ = PunktNaOkregu(xs, ys, r, start + rozpietosc);
}

TPunkt PunktNaOkregu(int xs, int ys, int r, double kat) {
  const double rad = kat * std::numbers::pi / 180.0;
  // y grows downwards, so a counter-clockwise angle subtracts its sine.
  return {xs + ZaokraglijDoPiksela(r * std::cos(rad)), ys - ZaokraglijDoPiksela(r * std::sin(rad))};
}

int PikseleCzcionki(int punkty, int rozdzielczosc) {
  return static_cast<int>(std::lround(static_cast<double>(punkty) * rozdzielczosc / 72.0));
}

}  // namespace travo
