// Style sheets of the four themes, written for this program's controls.
#pragma once

#include <QString>

namespace travo {

QString ArkuszDiamond();
QString ArkuszObsidian();
QString ArkuszGlossy();
QString ArkuszMetropolis();

}  // namespace travo
