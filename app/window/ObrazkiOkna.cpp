// Reading the program's pictures and painting the button glyphs.
#include "app/window/ObrazkiOkna.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

namespace travo {

namespace {

// Builds the path "<nazwa>.png" inside `katalog`. For example, "RodzajStale" becomes
// pictures/RodzajStale.png.
QPixmap Obrazek(const QDir& katalog, const char* nazwa) {
  // QPixmap of a missing or unreadable file is simply null.
  return QPixmap(katalog.filePath(QString::fromLatin1(nazwa) + ".png"));
}

// The logical side of every painted button glyph. IkonaPrzycisku multiplies it by the device
// scale.
constexpr int kRozmiarIkony = 16;  // px
// The ink for box outlines, the upper swap arrow and the printer's outlines.
const QColor kAtrament(0x20, 0x3A, 0x5C);
// The accent for ticks, the lower swap arrow and the printer's text lines.
const QColor kAkcent(0x00, 0x8A, 0xCB);

// A check box drawn at (x, y), ticked or not.
void Pole(QPainter& p, int x, int y, bool zaznaczone) {
  // With a 1 px pen the 6 × 6 box covers 7 px. Boxes placed at 1 and 9 therefore leave a one-pixel
  // gap inside the 16 px square.
  p.setPen(QPen(kAtrament, 1));
  p.setBrush(Qt::white);
  p.drawRect(x, y, 6, 6);
  if (!zaznaczone) return;
  p.setPen(QPen(kAkcent, 1.6));
  // The tick is drawn in the accent colour over the white box, from the left edge down to the
  // bottom and up to the top right.
  p.drawPolyline(QPolygonF({QPointF(x + 1.2, y + 3.2), QPointF(x + 2.8, y + 5), QPointF(x + 5.8, y + 1)}));
}

void RysujIkone(QPainter& p, TIkonaPrzycisku ikona) {
  switch (ikona) {
    case TIkonaPrzycisku::ZaznaczWszystkie:
      // The four boxes form a 2 × 2 grid at offsets 1 and 9 on both axes.
      Pole(p, 1, 1, true), Pole(p, 9, 1, true), Pole(p, 1, 9, true), Pole(p, 9, 9, true);
      break;
    case TIkonaPrzycisku::Odwroc:
      // Only the diagonal boxes are ticked, so the glyph shows a mixed pattern.
      Pole(p, 1, 1, true), Pole(p, 9, 1, false), Pole(p, 1, 9, false), Pole(p, 9, 9, true);
      break;
    case TIkonaPrzycisku::OdznaczWszystkie:
      Pole(p, 1, 1, false), Pole(p, 9, 1, false), Pole(p, 1, 9, false), Pole(p, 9, 9, false);
      break;
    case TIkonaPrzycisku::Wyczysc:
      // A red cross with round caps, kept 3.5 px inside each edge.
      p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
      p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
      break;
    case TIkonaPrzycisku::Zamien: {
      p.setPen(QPen(kAtrament, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      // The upper arrow points right in ink. The lower one points left in the accent colour.
      p.drawLine(QPointF(2, 5), QPointF(13, 5));
      p.drawPolyline(QPolygonF({QPointF(10, 2), QPointF(13, 5), QPointF(10, 8)}));
      p.setPen(QPen(kAkcent, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawLine(QPointF(3, 11), QPointF(14, 11));
      p.drawPolyline(QPolygonF({QPointF(6, 8), QPointF(3, 11), QPointF(6, 14)}));
      break;
    }
    case TIkonaPrzycisku::Drukuj:
      p.setPen(QPen(kAtrament, 1));
      p.setBrush(Qt::white);
      // The parts are painted back to front: the sheet is drawn first, then the body, then the
      // printed sheet. Each later white fill covers what it overlaps.
      p.drawRect(4, 1, 8, 5);
      p.setBrush(QColor(0xB8, 0xC4, 0xD0));
      p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);
      p.setBrush(Qt::white);
      p.drawRect(4, 9, 8, 6);
      p.setPen(QPen(kAkcent, 1));
      p.drawLine(5, 11, 11, 11);
      p.drawLine(5, 13, 10, 13);
      break;
  }
}

}  // namespace

TObrazkiOkna TObrazkiOkna::Wczytaj(const QString& katalogProgramu) {
  // Every picture is looked up in the "pictures" subfolder of the program folder.
  const QDir katalog(QDir(katalogProgramu).filePath(QStringLiteral("pictures")));
  TObrazkiOkna o;
  o.PodporaUtwierdzona = Obrazek(katalog, "RodzajUtwierdzenie");
  o.PodporaPrzegubowa = Obrazek(katalog, "RodzajPrzegub");
  o.ObciazenieStale = Obrazek(katalog, "RodzajStale");
  o.ObciazenieZmienne = Obrazek(katalog, "RodzajZmienne");
  o.LogoNaJasnaKoszulke = Obrazek(katalog, "ImageLogoNaJasnaKoszulke");
  o.LogoNaCiemnaKoszulke = Obrazek(katalog, "ImageLogoNaCiemnaKoszulke");
  // Only the icon sizes whose files load are added. If both are missing, the program icon stays
  // empty.
  for (const char* ikona : {"travo-48", "travo-256"}) {
    const QPixmap p = Obrazek(katalog, ikona);
    if (!p.isNull()) o.IkonaProgramu.addPixmap(p);
  }
  return o;
}

const QPixmap& TObrazkiOkna::Piktogram(TPiktogramRodzaju piktogram) const {
  // It is static so that the reference returned for Brak stays valid after the call returns.
  static const QPixmap kPusty;
  switch (piktogram) {
    case TPiktogramRodzaju::PodporaUtwierdzona:
      return PodporaUtwierdzona;
    case TPiktogramRodzaju::PodporaPrzegubowa:
      return PodporaPrzegubowa;
    case TPiktogramRodzaju::ObciazenieStale:
      return ObciazenieStale;
    case TPiktogramRodzaju::ObciazenieZmienne:
      return ObciazenieZmienne;
    case TPiktogramRodzaju::Brak:
      break;
  }
  // This is reached for Brak and for any value outside the listed cases.
  return kPusty;
}

QIcon IkonaPrzycisku(TIkonaPrzycisku ikona) {
  QIcon wynik;
  for (int skala : {1, 2}) {
    // At scale 2 the pixmap is 32 × 32 with a device pixel ratio of 2. It still measures 16
    // logical pixels but stays sharp on high-density screens.
    QPixmap obraz(kRozmiarIkony * skala, kRozmiarIkony * skala);
    obraz.setDevicePixelRatio(skala);
    // The background is made transparent first, so only the glyph's strokes show on the button.
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    RysujIkone(p, ikona);
    // The painter is ended before the pixmap is added, so the glyph is complete when the icon
    // takes it.
    p.end();
    wynik.addPixmap(obraz);
  }
  return wynik;
}

}  // namespace travo
