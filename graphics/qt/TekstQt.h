// A canvas text on a Qt painter, shared by the raster and the vector canvas.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QSize>
#include <QString>

namespace travo {

// The text's cell (`rozmiar`, filled with `tlo`) with its top-left corner at
// (x, y) and the text on its baseline `wzniesienie` below that corner; turned
// by 90° (`obrocony`) the text reads upwards from the corner. The painter's
// state is restored afterwards.
void RysujTekstQt(QPainter& painter, int x, int y, const QString& tekst, const QFont& czcionka, QSize rozmiar,
                  int wzniesienie, bool obrocony, const QColor& tlo, const QColor& kolor);

}  // namespace travo
