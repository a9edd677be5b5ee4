// The small dialog of the deflection limit l/x: one spin box for x.
#pragma once

#include <QString>

class QWidget;

namespace travo {

// Asks for x of the limit l/x (kMinGranicaUgiecia … kMaxGranicaUgiecia),
// starting from `x`. `tytul` is the window title, `etykieta` the text before
// the spin box, both already in the user's language. True with the new value
// in `x` on OK; false leaves `x` alone.
bool ZapytajOGraniceUgiecia(QWidget* rodzic, const QString& tytul, const QString& etykieta, int& x);

}  // namespace travo
