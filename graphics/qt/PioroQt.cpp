// Canvas pens as Qt pens.
#include "graphics/qt/PioroQt.h"

#include <algorithm>

namespace travo {

QPen PioroQt(const TPioro& pioro) {
  QPen pen(KolorQt(pioro.Kolor));
  pen.setWidth(std::max(1, pioro.Szerokosc));
  // A thin line leaves out its end pixel (flat cap); thick lines get round
  // ends like the geometric pens of the classic canvas. At 2 px a square end
  // covers the same pixels as a round one and spares stroking a curve at both
  // ends of every short line of a diagram.
  const bool waska = pioro.Szerokosc <= 2;
  pen.setCapStyle(pioro.Szerokosc <= 1 ? Qt::FlatCap : waska ? Qt::SquareCap : Qt::RoundCap);
  pen.setJoinStyle(waska ? Qt::MiterJoin : Qt::RoundJoin);
  pen.setStyle(pioro.Styl == TStylPiora::KreskaKropka ? Qt::DashDotLine : Qt::SolidLine);
  return pen;
}

}  // namespace travo
