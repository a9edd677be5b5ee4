// Painting the profile caption: background, then the text as a path, outlined
// where it needs it.
#include "app/window/TPoleNapisuSzyny.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace travo {

namespace {

// Each sRGB channel is linearised and then weighted, so black gives 0 and white gives 1.
double Luminancja(const QColor& k) {
  const auto kanal = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * kanal(k.redF()) + 0.7152 * kanal(k.greenF()) + 0.0722 * kanal(k.blueF());
}

constexpr double kKontrastCzytelny = 3.0;
constexpr double kGruboscObrysu = 2.0;  // px; half of it lies outside the letters

}  // namespace

// The ratio runs from 1 to 21, and the order of the two colours does not matter. White against
// black is (1 + 0.05) / (0 + 0.05) = 21.
double KontrastKolorow(const QColor& a, const QColor& b) {
  const double la = Luminancja(a), lb = Luminancja(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TPoleNapisuSzyny::KolorObrysu() const {
  const QColor tekst = palette().color(QPalette::Text);
  // An invalid colour means no outline: the text already stands out enough from its background.
  if (KontrastKolorow(tekst, palette().color(QPalette::Base)) >= kKontrastCzytelny) return {};
  const QColor czarny(Qt::black), bialy(Qt::white);
  // Otherwise the outline is whichever of black or white contrasts more with the text. Yellow text
  // (about 0.93) on a white field gives a ratio of about 1.07, so it gets black, at about 19.6
  // against black.
  return KontrastKolorow(tekst, czarny) >= KontrastKolorow(tekst, bialy) ? czarny : bialy;
}

void TPoleNapisuSzyny::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Base));
  const QString tekst = text();
  if (tekst.isEmpty()) return;
  const QFont f = font();
  const QFontMetricsF miary(f);
  // Centred as the edit centres its text.
  const QPointF poczatek((width() - miary.horizontalAdvance(tekst)) / 2,
                         (height() + miary.ascent() - miary.descent()) / 2);
  QPainterPath sciezka;
  sciezka.addText(poczatek, f, tekst);
  // The strike-out line is added to the path so that it is outlined and filled with the letters.
  // Its height is at least 1 px.
  if (f.strikeOut()) {
    const double y = poczatek.y() - miary.strikeOutPos();
    sciezka.addRect(QRectF(poczatek.x(), y - miary.lineWidth() / 2, miary.horizontalAdvance(tekst),
                           std::max(1.0, miary.lineWidth())));
  }
  p.setRenderHint(QPainter::Antialiasing);
  // The stroke comes before the fill, so the fill covers the inner half of the 2 px pen and leaves
  // 1 px of outline around the letters.
  if (const QColor obrys = KolorObrysu(); obrys.isValid())
    p.strokePath(sciezka, QPen(obrys, kGruboscObrysu, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.fillPath(sciezka, palette().color(QPalette::Text));
}

}  // namespace travo
