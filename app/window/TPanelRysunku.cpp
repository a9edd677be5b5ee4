// Presenting the drawing over the panel background.
#include "app/window/TPanelRysunku.h"

#include <QPainter>
#include <QResizeEvent>

namespace travo {

// One pass from the drawing into a premultiplied picture: an opaque pixel
// is the same number in both formats and a transparent one is 0, and a
// premultiplied picture is what the painter blends without converting it at
// every repaint.
QImage PrzezroczystyKolorKlucza(const QImage& obraz, QRgb klucz) {
  const QImage zrodlo = obraz.format() == QImage::Format_RGB32 || obraz.format() == QImage::Format_ARGB32
                            ? obraz
                            : obraz.convertToFormat(QImage::Format_ARGB32);
  const int w = zrodlo.width();
  const int h = zrodlo.height();
  QImage wynik(w, h, QImage::Format_ARGB32_Premultiplied);
  if (wynik.isNull()) return wynik;
  const QRgb szukany = klucz | 0xFF000000u;
  // A source pixel that is not opaque keeps its own alpha (premultiplied by
  // hand); the drawings of the program are opaque everywhere.
  const bool nieprzezroczyste = zrodlo.format() == QImage::Format_RGB32;
  for (int y = 0; y < h; ++y) {
    const auto* z = reinterpret_cast<const QRgb*>(zrodlo.constScanLine(y));
    auto* d = reinterpret_cast<QRgb*>(wynik.scanLine(y));
    if (nieprzezroczyste) {
      for (int x = 0; x < w; ++x) {
        const QRgb p = z[x] | 0xFF000000u;
        d[x] = p == szukany ? 0u : p;
      }
    } else {
      for (int x = 0; x < w; ++x) d[x] = (z[x] | 0xFF000000u) == szukany ? 0u : qPremultiply(z[x]);
    }
  }
  return wynik;
}

TPanelRysunku::TPanelRysunku(QWidget* rodzic) : QWidget(rodzic), tlo_(palette().color(QPalette::Window)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanelRysunku::PokazObraz(const QImage& obraz) {
  widok_ = PrzezroczystyKolorKlucza(obraz);
  update();
}

void TPanelRysunku::UstawTlo(const QColor& tlo) {
  tlo_ = tlo;
  update();
}

void TPanelRysunku::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), tlo_);
  p.drawImage(QPoint(0, 0), widok_);
}

void TPanelRysunku::resizeEvent(QResizeEvent* zdarzenie) {
  QWidget::resizeEvent(zdarzenie);
  emit ZmienionoRozmiar();
}

}  // namespace travo
