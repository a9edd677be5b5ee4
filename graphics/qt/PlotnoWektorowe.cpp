// Canvas straight on a page painter, following the raster canvas's conventions.
#include "graphics/qt/PlotnoWektorowe.h"

#include <QFontMetrics>
#include <QPolygonF>
#include <algorithm>
#include <utility>

#include "graphics/qt/CzcionkiQt.h"
#include "graphics/qt/PioroQt.h"
#include "graphics/qt/TekstQt.h"

namespace travo {

namespace {

QString Q(const std::string& tekst) {
  return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}

// Where a raster pen of `szerokosc` dots puts a stroke drawn through x: an
// even width lies symmetrically about x, an odd one has its extra dot right of
// (below) it, so that a 1-dot line at x covers the column x. The vector stroke
// through the returned coordinate covers exactly those dots.
double Os(int x, int szerokosc) {
  return szerokosc % 2 == 1 ? x + 0.5 : x;
}

// The box (x1, y1)–(x2, y2) with corners in any order; false when it covers no dot.
bool Normalizuj(int& x1, int& y1, int& x2, int& y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  return x2 > x1 && y2 > y1;
}

// The outline of a pen of `szerokosc` dots along the box's edge dots, as the
// raster canvas draws it: the box's columns x1 … x2 − 1 and rows y1 … y2 − 1.
QRectF Ramka(int x1, int y1, int x2, int y2, int szerokosc) {
  return QRectF(QPointF(Os(x1, szerokosc), Os(y1, szerokosc)),
                QPointF(Os(x2 - 1, szerokosc), Os(y2 - 1, szerokosc)));
}

}  // namespace

TPlotnoWektorowe::TPlotnoWektorowe(QPainter& painter, const QRect& pole, int rozdzielczoscCzcionki)
    : painter_(painter),
      szerokosc_(std::max(0, pole.width())),
      wysokosc_(std::max(0, pole.height())),
      rozdzielczosc_(rozdzielczoscCzcionki > 0 ? rozdzielczoscCzcionki : 96) {
  if (!Aktywne()) return;
  painter_.save();
  painter_.translate(pole.topLeft());
  // Nothing of the drawing reaches beyond its box, as nothing reaches beyond an image.
  painter_.setClipRect(QRect(0, 0, szerokosc_, wysokosc_));
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setBackgroundMode(Qt::TransparentMode);
}

TPlotnoWektorowe::~TPlotnoWektorowe() {
  if (Aktywne()) painter_.restore();
}

QFont TPlotnoWektorowe::CzcionkaQt() {
  if (rodzina_.isEmpty() || nazwa_ != Czcionka.Nazwa) {
    nazwa_ = Czcionka.Nazwa;
    rodzina_ = RodzinaCzcionki(nazwa_);
  }
  QFont f(rodzina_);
  // Dots of the page from the points at the canvas's font resolution, as the
  // raster canvas sizes the font of a printer-dot image.
  f.setPixelSize(std::max(1, PikseleCzcionki(Czcionka.Rozmiar, rozdzielczosc_)));
  f.setBold(Czcionka.Pogrubiona);
  return f;
}

QSize TPlotnoWektorowe::RozmiarTekstu(const QString& tekst) {
  const QFont f = CzcionkaQt();
  QPaintDevice* urzadzenie = painter_.device();
  if (f != czcionkaMiar_ || miary_.isEmpty()) {
    const QFontMetrics fm = urzadzenie ? QFontMetrics(f, urzadzenie) : QFontMetrics(f);
    czcionkaMiar_ = f;
    miary_.clear();
    miary_.insert(QString(), QSize(0, fm.height()));
    wzniesienie_ = fm.ascent();
  }
  auto it = miary_.constFind(tekst);
  if (it != miary_.constEnd()) return *it;
  const QFontMetrics fm = urzadzenie ? QFontMetrics(f, urzadzenie) : QFontMetrics(f);
  return *miary_.insert(tekst, QSize(fm.horizontalAdvance(tekst), miary_.value(QString()).height()));
}

void TPlotnoWektorowe::UstawPioro(bool zPedzlem) {
  const TUstawienia u{Pioro, Pedzel.Kolor, zPedzlem};
  if (ustawienia_ == u) return;
  ustawienia_ = u;
  painter_.setPen(PioroQt(Pioro));
  // The gaps of a broken line take the brush colour.
  const bool kreskaKropka = Pioro.Styl == TStylPiora::KreskaKropka;
  painter_.setBackgroundMode(kreskaKropka ? Qt::OpaqueMode : Qt::TransparentMode);
  painter_.setBackground(KolorQt(Pedzel.Kolor));
  painter_.setBrush(zPedzlem ? QBrush(KolorQt(Pedzel.Kolor)) : QBrush(Qt::NoBrush));
}

void TPlotnoWektorowe::Odcinek(TPunkt od, TPunkt do_) {
  if (!Aktywne() || od == do_) return;
  UstawPioro(false);
  const int w = SzerokoscPiora();
  painter_.drawLine(QPointF(Os(od.x, w), Os(od.y, w)), QPointF(Os(do_.x, w), Os(do_.y, w)));
}

void TPlotnoWektorowe::Luk(int xs, int ys, int r, double start, double rozpietosc) {
  if (!Aktywne() || r <= 0) return;
  UstawPioro(false);
  const int w = SzerokoscPiora();
  painter_.drawArc(QRectF(Os(xs - r, w), Os(ys - r, w), 2.0 * r, 2.0 * r), static_cast<int>(start * 16),
                   static_cast<int>(rozpietosc * 16));
}

void TPlotnoWektorowe::WypelnijProstokat(int x1, int y1, int x2, int y2) {
  if (!Aktywne() || !Normalizuj(x1, y1, x2, y2)) return;
  painter_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), KolorQt(Pedzel.Kolor));
}

void TPlotnoWektorowe::Prostokat(int x1, int y1, int x2, int y2) {
  if (!Aktywne() || !Normalizuj(x1, y1, x2, y2)) return;
  UstawPioro(true);
  painter_.drawRect(Ramka(x1, y1, x2, y2, SzerokoscPiora()));
}

void TPlotnoWektorowe::Elipsa(int x1, int y1, int x2, int y2) {
  if (!Aktywne() || !Normalizuj(x1, y1, x2, y2)) return;
  UstawPioro(true);
  painter_.drawEllipse(Ramka(x1, y1, x2, y2, SzerokoscPiora()));
}

void TPlotnoWektorowe::Wielokat(const std::vector<TPunkt>& wierzcholki) {
  if (!Aktywne() || wierzcholki.size() < 2) return;
  QPolygonF w;
  w.reserve(static_cast<qsizetype>(wierzcholki.size()));
  const int pw = SzerokoscPiora();
  for (const TPunkt& p : wierzcholki) w << QPointF(Os(p.x, pw), Os(p.y, pw));
  UstawPioro(true);
  painter_.drawPolygon(w);
}

void TPlotnoWektorowe::Tekst(int x, int y, const std::string& tekst) {
  if (!Aktywne()) return;
  const QString t = Q(tekst);
  const QFont f = CzcionkaQt();
  const QSize rozmiar = RozmiarTekstu(t);  // measures with the current font, which sets the baseline
  RysujTekstQt(painter_, x, y, t, f, rozmiar, wzniesienie_, Czcionka.Obrocona, KolorQt(Pedzel.Kolor),
               KolorQt(Czcionka.Kolor));
}

int TPlotnoWektorowe::SzerokoscTekstu(const std::string& tekst) {
  return RozmiarTekstu(Q(tekst)).width();
}

int TPlotnoWektorowe::WysokoscTekstu(const std::string&) {
  return RozmiarTekstu(QString()).height();
}

}  // namespace travo
