// Pictures whose pixels lie in memory of their own, which can be handed back
// to the system while the picture object lives on.
#pragma once

#include <QImage>
#include <QString>

namespace travo {

// The picture in the file `plik` with its pixels in memory of their own:
// decoded straight into it when the file gives 32-bit pixels, copied into it
// otherwise. Null when the file cannot be read or no memory can be had.
QImage WczytajWPamieciWlasnej(const QString& plik);
// A copy of `obraz` in memory of its own; null when none can be had.
QImage KopiaWPamieciWlasnej(const QImage& obraz);
// Hands the pages of the pixels of a picture made by one of the two above
// back to the system. The picture keeps its size, format and identity (its
// cache key), and reads as black from then on.
void OddajPiksele(const QImage& obraz);

}  // namespace travo
