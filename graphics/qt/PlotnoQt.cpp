// Canvas on a QImage through QPainter, following the classic raster conventions.
#include "graphics/qt/PlotnoQt.h"

#include <QFontMetrics>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <utility>

#include "graphics/qt/CzcionkiQt.h"
#include "graphics/qt/PioroQt.h"
#include "graphics/qt/StempleLinii.h"
#include "graphics/qt/TekstQt.h"

namespace travo {

namespace {

QColor Q(TKolor k) {
  return QColor(k.r, k.g, k.b);
}

QString Q(const std::string& tekst) {
  return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}

// The box (x1, y1)–(x2, y2) with corners in any order, as the classic canvas
// accepts them; false when it covers no pixel.
bool Normalizuj(int& x1, int& y1, int& x2, int& y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  return x2 > x1 && y2 > y1;
}

}  // namespace

TPlotnoQt::TPlotnoQt(QImage& obraz, int rozdzielczoscCzcionki)
    : obraz_(obraz), rozdzielczosc_(rozdzielczoscCzcionki > 0 ? rozdzielczoscCzcionki : 96) {
  if (!obraz_.isNull() && painter_.begin(&obraz_)) bity_ = obraz_.bits();  // begun: not shared any more
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

TPlotnoQt::~TPlotnoQt() {
  WykreslZalegly();
  if (painter_.isActive()) painter_.end();
}

QSize TPlotnoQt::RozmiarTekstu(const QString& tekst) {
  const QFont f = CzcionkaQt();
  if (f != czcionkaMiar_ || miary_.isEmpty()) {
    const QFontMetrics fm(f, &obraz_);
    czcionkaMiar_ = f;
    miary_.clear();
    miary_.insert(QString(), QSize(0, fm.height()));
    wzniesienie_ = fm.ascent();
  }
  auto it = miary_.constFind(tekst);
  if (it != miary_.constEnd()) return *it;
  return *miary_.insert(
      tekst, QSize(QFontMetrics(f, &obraz_).horizontalAdvance(tekst), miary_.value(QString()).height()));
}

QFont TPlotnoQt::CzcionkaQt() {
  if (rodzina_.isEmpty() || nazwa_ != Czcionka.Nazwa) {
    nazwa_ = Czcionka.Nazwa;
    rodzina_ = RodzinaCzcionki(nazwa_);
  }
  QFont f(rodzina_);
  // The point size is converted here rather than by the device, so that an
  // image of printer dots gets the same font as the screen would.
  f.setPixelSize(std::max(1, PikseleCzcionki(Czcionka.Rozmiar, rozdzielczosc_)));
  f.setBold(Czcionka.Pogrubiona);
  return f;
}

void TPlotnoQt::UstawPioro(bool zPedzlem) {
  const TUstawienia u{Pioro, Pedzel.Kolor, zPedzlem};
  if (ustawienia_ == u) return;
  ustawienia_ = u;
  painter_.setPen(PioroQt(Pioro));
  const bool kreskaKropka = Pioro.Styl == TStylPiora::KreskaKropka;
  // The gaps of a broken line take the brush colour.
  painter_.setBackgroundMode(kreskaKropka ? Qt::OpaqueMode : Qt::TransparentMode);
  painter_.setBackground(Q(Pedzel.Kolor));
  painter_.setBrush(zPedzlem ? QBrush(Q(Pedzel.Kolor)) : QBrush(Qt::NoBrush));
}

bool TPlotnoQt::Scalany(TPunkt od, TPunkt do_) const {
  return Pioro.Szerokosc == 2 && Pioro.Styl == TStylPiora::Ciagly && (od.x == do_.x || od.y == do_.y);
}

void TPlotnoQt::WykreslZalegly() {
  if (!zalegly_) return;
  painter_.drawLine(zalegly_->od.x, zalegly_->od.y, zalegly_->do_.x, zalegly_->do_.y);
  zalegly_.reset();
}

void TPlotnoQt::Odcinek(TPunkt od, TPunkt do_) {
  if (!painter_.isActive() || od == do_) return;
  const bool scalany = Scalany(od, do_);
  if (zalegly_ && scalany && od == zalegly_->koniec && ustawienia_ == TUstawienia{Pioro, Pedzel.Kolor, false}) {
    TSeria& s = *zalegly_;
    const bool pionowa = s.od.x == s.do_.x && od.x == do_.x && od.x == s.od.x;
    const bool pozioma = s.od.y == s.do_.y && od.y == do_.y && od.y == s.od.y;
    if (pionowa || pozioma) {
      if (pionowa) {
        s.od.y = std::min(s.od.y, do_.y);
        s.do_.y = std::max(s.do_.y, do_.y);
      } else {
        s.od.x = std::min(s.od.x, do_.x);
        s.do_.x = std::max(s.do_.x, do_.x);
      }
      s.koniec = do_;
      return;
    }
  }
  WykreslZalegly();
  UstawPioro(false);
  if (scalany) {
    zalegly_ = TSeria{{std::min(od.x, do_.x), std::min(od.y, do_.y)}, {std::max(od.x, do_.x), std::max(od.y, do_.y)},
                      do_};
    return;
  }
  if (!TylkoQt && !painter_.hasClipping() && painter_.transform().isIdentity() &&
      TStempleLinii::Rysuj(obraz_, bity_, painter_.pen(), QPoint(od.x, od.y), QPoint(do_.x, do_.y)))
    return;
  painter_.drawLine(od.x, od.y, do_.x, do_.y);
}

void TPlotnoQt::Luk(int xs, int ys, int r, double start, double rozpietosc) {
  WykreslZalegly();
  if (!painter_.isActive() || r <= 0) return;
  UstawPioro(false);
  // Qt counts angles in sixteenths of a degree, counter-clockwise on the screen.
  painter_.drawArc(QRect(xs - r, ys - r, 2 * r, 2 * r), static_cast<int>(start * 16),
                   static_cast<int>(rozpietosc * 16));
}

void TPlotnoQt::WypelnijProstokat(int x1, int y1, int x2, int y2) {
  WykreslZalegly();
  if (!painter_.isActive() || !Normalizuj(x1, y1, x2, y2)) return;
  painter_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), Q(Pedzel.Kolor));
}

void TPlotnoQt::Prostokat(int x1, int y1, int x2, int y2) {
  WykreslZalegly();
  if (!painter_.isActive() || !Normalizuj(x1, y1, x2, y2)) return;
  UstawPioro(true);
  // An aliased outline of QRect(x, y, w, h) covers x … x + w.
  painter_.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TPlotnoQt::Elipsa(int x1, int y1, int x2, int y2) {
  WykreslZalegly();
  if (!painter_.isActive() || !Normalizuj(x1, y1, x2, y2)) return;
  UstawPioro(true);
  painter_.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TPlotnoQt::Wielokat(const std::vector<TPunkt>& wierzcholki) {
  WykreslZalegly();
  if (!painter_.isActive() || wierzcholki.size() < 2) return;
  QPolygon w;
  for (const TPunkt& p : wierzcholki) w << QPoint(p.x, p.y);
  UstawPioro(true);
  painter_.drawPolygon(w);
}

void TPlotnoQt::Tekst(int x, int y, const std::string& tekst) {
  WykreslZalegly();
  if (!painter_.isActive()) return;
  const QString t = Q(tekst);
  const QFont f = CzcionkaQt();
  const QSize rozmiar = RozmiarTekstu(t);  // measures with the current font, which sets the baseline
  RysujTekstQt(painter_, x, y, t, f, rozmiar, wzniesienie_, Czcionka.Obrocona, Q(Pedzel.Kolor),
               Q(Czcionka.Kolor));
}

int TPlotnoQt::SzerokoscTekstu(const std::string& tekst) {
  return RozmiarTekstu(Q(tekst)).width();
}

int TPlotnoQt::WysokoscTekstu(const std::string&) {
  // The height of a text cell is the font's, whatever the letters.
  return RozmiarTekstu(QString()).height();
}

}  // namespace travo
