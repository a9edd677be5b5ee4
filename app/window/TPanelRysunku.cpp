// Presenting the drawing in the drawing area.
#include "app/window/TPanelRysunku.h"

#include <QPainter>
#include <QRegion>
#include <QResizeEvent>

namespace travo {

TPanelRysunku::TPanelRysunku(QWidget* rodzic) : QWidget(rodzic), tlo_(palette().color(QPalette::Window)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanelRysunku::PokazObraz(const QImage* obraz) {
  obraz_ = obraz;
  update();
}

void TPanelRysunku::UstawTlo(const QColor& tlo) {
  tlo_ = tlo;
  update();
}

// The drawing is opaque, so the picture is copied as it is and only the
// panel beyond it is filled.
void TPanelRysunku::paintEvent(QPaintEvent* zdarzenie) {
  QPainter p(this);
  const QImage& obraz = Widok();
  const QRegion reszta = QRegion(zdarzenie->rect()) - QRegion(obraz.rect());
  for (const QRect& r : reszta) p.fillRect(r, tlo_);
  p.drawImage(QPoint(0, 0), obraz);
}

void TPanelRysunku::resizeEvent(QResizeEvent* zdarzenie) {
  QWidget::resizeEvent(zdarzenie);
  emit ZmienionoRozmiar();
}

}  // namespace travo
