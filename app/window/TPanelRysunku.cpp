// Presenting the drawing over the panel background.
#include "app/window/TPanelRysunku.h"

#include <QPainter>
#include <QResizeEvent>
#include <cstdint>
#include <cstring>

namespace travo {

namespace {

// Opaque pixels of the drawing, four at a time: the key colour becomes 0,
// every other pixel stays as it is, fully opaque. Each pixel is independent
// of the others, so the comparison and the mask run on whole vectors.
void KluczNaPrzezroczysty(const QRgb* z, QRgb* d, int w, QRgb szukany) {
  using TCztery = std::uint32_t __attribute__((vector_size(16)));
  const TCztery klucz = {szukany, szukany, szukany, szukany};
  const TCztery alfa = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};
  int x = 0;
  for (; x + 4 <= w; x += 4) {
    TCztery v;
    std::memcpy(&v, z + x, sizeof v);
    v |= alfa;
    v &= ~reinterpret_cast<TCztery>(v == klucz);
    std::memcpy(d + x, &v, sizeof v);
  }
  for (; x < w; ++x) {
    const QRgb p = z[x] | 0xFF000000u;
    d[x] = p == szukany ? 0u : p;
  }
}

}  // namespace

// One pass from the drawing into a premultiplied picture: an opaque pixel
// is the same number in both formats and a transparent one is 0, and a
// premultiplied picture is what the painter blends without converting it at
// every repaint.
QImage PrzezroczystyKolorKlucza(const QImage& obraz, QRgb klucz) {
  QImage wynik;
  PrzezroczystyKolorKlucza(obraz, wynik, klucz);
  return wynik;
}

// The picture of the same size as the last one is written over it: a new
// picture of a few megabytes would cost the page faults of fresh memory at
// every drawing.
void PrzezroczystyKolorKlucza(const QImage& obraz, QImage& wynik, QRgb klucz) {
  const QImage zrodlo = obraz.format() == QImage::Format_RGB32 || obraz.format() == QImage::Format_ARGB32
                            ? obraz
                            : obraz.convertToFormat(QImage::Format_ARGB32);
  const int w = zrodlo.width();
  const int h = zrodlo.height();
  if (wynik.size() != zrodlo.size() || wynik.format() != QImage::Format_ARGB32_Premultiplied)
    wynik = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
  if (wynik.isNull()) return;
  const QRgb szukany = klucz | 0xFF000000u;
  // A source pixel that is not opaque keeps its own alpha (premultiplied by
  // hand); the drawings of the program are opaque everywhere.
  const bool nieprzezroczyste = zrodlo.format() == QImage::Format_RGB32;
  for (int y = 0; y < h; ++y) {
    const auto* z = reinterpret_cast<const QRgb*>(zrodlo.constScanLine(y));
    auto* d = reinterpret_cast<QRgb*>(wynik.scanLine(y));
    if (nieprzezroczyste) {
      KluczNaPrzezroczysty(z, d, w, szukany);
    } else {
      for (int x = 0; x < w; ++x) d[x] = (z[x] | 0xFF000000u) == szukany ? 0u : qPremultiply(z[x]);
    }
  }
}

TPanelRysunku::TPanelRysunku(QWidget* rodzic) : QWidget(rodzic), tlo_(palette().color(QPalette::Window)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanelRysunku::PokazObraz(const QImage& obraz) {
  PrzezroczystyKolorKlucza(obraz, widok_);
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
