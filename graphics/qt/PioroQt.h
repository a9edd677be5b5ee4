// The Qt pen of a canvas pen, shared by the raster and the vector canvas.
#pragma once

#include <QColor>
#include <QPen>

#include "graphics/Plotno.h"

namespace travo {

inline QColor KolorQt(TKolor k) {
  return QColor(k.r, k.g, k.b);
}

// Colour, width (at least 1), caps, joins and dash pattern of `pioro`.
QPen PioroQt(const TPioro& pioro);

}  // namespace travo
