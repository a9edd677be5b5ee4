// A canvas text on a Qt painter: its filled cell, then the letters over it.
#include "graphics/qt/TekstQt.h"

#include <QPoint>
#include <QRect>

namespace travo {

void RysujTekstQt(QPainter& painter, int x, int y, const QString& tekst, const QFont& czcionka, QSize rozmiar,
                  int wzniesienie, bool obrocony, const QColor& tlo, const QColor& kolor) {
  painter.save();
  painter.translate(x, y);
  if (obrocony) painter.rotate(-90);
  painter.fillRect(QRect(QPoint(0, 0), rozmiar), tlo);
  painter.setFont(czcionka);
  painter.setPen(kolor);
  painter.setBackgroundMode(Qt::TransparentMode);
  painter.drawText(0, wzniesienie, tekst);
  painter.restore();
}

}  // namespace travo
