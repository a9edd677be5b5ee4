// Painting of the one-panel strips.
#include "app/window/TPasekTekstowy.h"

#include <QMouseEvent>
#include <QPainter>

namespace travo {

namespace {
constexpr int kWysokoscPaska = 24;  // px
}  // namespace

QRect TPasekTekstowy::ProstokatPanelu() const {
  // The one panel spans the strip inside the strip's own border.
  return rect().adjusted(kRamka, kRamka, -kRamka, -kRamka);
}

TPasekTekstowy::TPasekTekstowy(QColor tlo, QWidget* rodzic) : QWidget(rodzic), tlo_(tlo) {
  setFixedHeight(kWysokoscPaska);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TPasekTekstowy::UstawTekst(const QString& tekst) {
  if (tekst == tekst_) return;
  tekst_ = tekst;
  update();
}

QFont TPasekTekstowy::CzcionkaPaska() const {
  QFont f = font();
  f.setPointSize(10);
  f.setBold(false);
  f.setItalic(false);
  f.setStrikeOut(false);
  return f;
}

void TPasekTekstowy::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The fill reaches one pixel beyond the panel on every side, so no bevel
  // between panel and strip shows; the strip's border takes the same colour.
  p.fillRect(rect(), tlo_);
  const QRect panel = ProstokatPanelu();
  p.fillRect(panel.adjusted(-1, -1, 1, 1), tlo_);
  p.setFont(CzcionkaPaska());
  p.setPen(Qt::white);
  p.drawText(panel, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, tekst_);
}

void TPasekTekstowy::mousePressEvent(QMouseEvent* zdarzenie) {
  emit Nacisnieto(zdarzenie);
  zdarzenie->accept();
}

}  // namespace travo
