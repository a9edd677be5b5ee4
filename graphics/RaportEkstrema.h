// The extreme results of the report's tables page as texts: deflection, shear
// force, bending moment and bending stress over the whole node table.
#pragma once

#include <string>
#include <string_view>

#include "analysis/TabObl.h"

namespace travo {

// Each keeps the signed value of largest magnitude among the named fields of
// all nodes, starting from 0 and replaced only by a strictly larger magnitude.

// maxUgiecie, minUgiecie: " %0.2fmm", empty when |e| ≤ 0.01.
std::string EkstremumUgiecia(const TObliczenia_TabObl& tab, std::string_view separator);
// The shear force just left and right of each node: " %0.2fN", empty when |e| ≤ 0.01.
std::string EkstremumPoprzecznej(const TObliczenia_TabObl& tab, std::string_view separator);
// The bending moment of both envelopes (maxMomentP, maxMomentL, minMomentP,
// minMomentL): " %0.2fNm", empty when |e| ≤ 0.01.
std::string EkstremumMomentu(const TObliczenia_TabObl& tab, std::string_view separator);
// The stress −e / Wx of the same moment in MPa ("%0.2fMPa", also for e = 0);
// empty without a profile section (Wx ≤ 1e-12 m³).
std::string EkstremumNaprezenia(const TObliczenia_TabObl& tab, double WskaznikWx_m3,
                                std::string_view separator);

}  // namespace travo
