// Presenting the drawing over the panel background.
#include "app/window/TPanelRysunku.h"

#include <QPainter>
#include <QResizeEvent>

namespace travo {

QImage PrzezroczystyKolorKlucza(const QImage& obraz, QRgb klucz) {
  QImage wynik = obraz.convertToFormat(QImage::Format_ARGB32);
  const QRgb szukany = klucz | 0xFF000000u;
  for (int y = 0; y < wynik.height(); ++y) {
    auto* wiersz = reinterpret_cast<QRgb*>(wynik.scanLine(y));
    for (int x = 0; x < wynik.width(); ++x) {
      if ((wiersz[x] | 0xFF000000u) == szukany) wiersz[x] = 0;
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
