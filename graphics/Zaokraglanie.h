// Rounding of drawing coordinates: nearest whole number, halves to the even neighbour.
#pragma once

#include <cmath>

namespace travo {

// RoundEven to a pixel coordinate. Values beyond ±1e9 px (and NaN, as 0) are
// clamped so that a degenerate scale can never overflow an int.
inline int ZaokraglijDoPiksela(double x) {
  if (std::isnan(x)) return 0;
  if (x > 1e9) return 1000000000;
  if (x < -1e9) return -1000000000;
  // The default floating-point rounding mode rounds halves to even.
  return static_cast<int>(std::nearbyint(x));
}

}  // namespace travo
