// The picture of the drawing area after a travo-cli cycle, as a PNG-ready image.
#pragma once

#include <QImage>

#include "cli/travo-cli/Przebieg.h"
#include "cli/travo-cli/RenderOpcje.h"

namespace travo::cli {

// The drawing area the window shows after the cycle of `przebieg`: a new
// image filled with the key colour, the page drawn over it exactly as the
// window draws it, and the key colour made fully transparent. A null image
// when one of that size cannot be made. The picture's labels go to `opisy`
// when given. Needs a QGuiApplication.
QImage RysujObrazStrony(TPrzebieg& przebieg, const TOpcjeRender& render, TOpisyObrazu* opisy = nullptr);

// Every pixel of the key colour #800080 becomes transparent (alpha 0); the image becomes ARGB32.
void UsunKolorKlucza(QImage& obraz);

}  // namespace travo::cli
