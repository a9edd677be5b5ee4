// Short aliased solid lines written straight into an image, pixel for pixel as Qt's raster engine draws them.
#pragma once

#include <QImage>
#include <QPen>
#include <QPoint>

namespace travo {

// A result diagram of a long beam is thousands of lines a pixel or two long,
// and Qt's raster engine spends most of each line on setting it up, not on
// its few pixels. Between whole-pixel end points an aliased line sets the
// same pixels, shifted, wherever it lies, so the pixels of each pen and end
// offset are taken once from Qt itself, on a small scratch image, and then
// written straight into the picture.
class TStempleLinii {
 public:
  // The longest end offset handled, in either direction [px].
  static constexpr int kMaxPrzesuniecie = 32;
  // The widest pen handled [px]: the screen's 1 and 2 px lines and the
  // printer images' lines of a few tenths of a millimetre.
  static constexpr int kMaxSzerokosc = 8;

  // Writes into `obraz` the line from `od` to `do_` that an aliased QPainter
  // without transform or clipping would draw with `pioro` (solid, opaque).
  // `bity` is the image's pixel memory as the painter drawing on it has it:
  // taken once that painter has begun, so that no copy of the image is made.
  // False, with nothing written, for a line it does not handle (too long,
  // not solid, a picture of another format) or whose pixels would reach
  // outside the picture; Qt then draws it.
  static bool Rysuj(const QImage& obraz, uchar* bity, const QPen& pioro, QPoint od, QPoint do_);
};

}  // namespace travo
