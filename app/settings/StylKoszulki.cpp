// Fusion with a contrasting check-box outline.
#include "app/settings/StylKoszulki.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace travo {

// Fusion is created by name and handed to QProxyStyle as its base style, which the proxy owns.
// Every element other than the check-box indicator is drawn just as Fusion draws it.
TStylKoszulki::TStylKoszulki() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void TStylKoszulki::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  // Fusion draws first, so the outline lands on top of its indicator.
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  if (element != PE_IndicatorCheckBox || !option || !painter) return;
  const QColor tekst = option->palette.color(QPalette::Text);
  const QColor baza = option->palette.color(QPalette::Base);
  // Each channel is the integer mean of text and base. Text 255 on base 0 gives 127.
  const QColor obrys((tekst.red() + baza.red()) / 2, (tekst.green() + baza.green()) / 2,
                     (tekst.blue() + baza.blue()) / 2);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(obrys, 1));
  // The half-pixel shift, together with the rectangle shrunk by one, puts the one-pixel pen on
  // pixel centres inside option->rect.
  painter->translate(0.5, 0.5);
  painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
  painter->restore();
}

}  // namespace travo
