// The checks block of the report's tables page: what a checking engineer
// needs to follow the design from the printed numbers alone.
#pragma once

#include <string>
#include <vector>

#include "graphics/RaportDane.h"
#include "i18n/ZasobnikRoboczy.h"

namespace travo {

// The lines of the block, in order: the profile's section values and E, its
// weight per metre, its allowable stress, the stress check as σ / σdop with
// its basis, the deflection check as the smallest span ratio against l/x,
// and how the two load cases are formed.
std::vector<std::string> LinieSprawdzen(const TDaneRaportu& dane, const TZasobnikRoboczy& zasobnik);

}  // namespace travo
