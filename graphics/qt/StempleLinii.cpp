// Pixel patterns of short aliased lines, taken from Qt's own raster engine once per pen and end offset.
#include "graphics/qt/StempleLinii.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <unordered_map>
#include <vector>

namespace travo {

namespace {

constexpr int kMax = TStempleLinii::kMaxPrzesuniecie;
constexpr int kMaxSzerokosc = TStempleLinii::kMaxSzerokosc;

// A run of set pixels in one row, relative to the line's start point.
struct TOdcinekWiersza {
  int y, x1, x2;  // x1 … x2 inclusive
};

struct TStempel {
  std::vector<TOdcinekWiersza> wiersze;
  // Bounds of the set pixels; none set when there are no rows.
  int minX = std::numeric_limits<int>::max(), maxX = std::numeric_limits<int>::min(), minY = 0, maxY = 0;
};

// What decides a line's pixels besides its end offset.
std::uint64_t Klucz(const QPen& pioro, int dx, int dy) {
  return (static_cast<std::uint64_t>(pioro.width()) << 40) |
         (static_cast<std::uint64_t>(pioro.isCosmetic()) << 36) |
         (static_cast<std::uint64_t>(pioro.capStyle()) << 24) |
         (static_cast<std::uint64_t>(dx + kMax) << 12) | static_cast<std::uint64_t>(dy + kMax);
}

// The pixels Qt sets for the line from the centre of a scratch image to that
// centre plus (dx, dy).
TStempel Zmierz(const QPen& pioro, int dx, int dy) {
  const int srodek = kMax + kMaxSzerokosc + 4;
  QImage obraz(2 * srodek + 1, 2 * srodek + 1, QImage::Format_RGB32);
  obraz.fill(0);
  {
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen = pioro;
    pen.setColor(Qt::white);
    p.setPen(pen);
    p.drawLine(srodek, srodek, srodek + dx, srodek + dy);
  }
  TStempel s;
  for (int y = 0; y < obraz.height(); ++y) {
    const auto* wiersz = reinterpret_cast<const QRgb*>(obraz.constScanLine(y));
    for (int x = 0; x < obraz.width(); ++x) {
      if ((wiersz[x] & 0xFFFFFFu) == 0) continue;
      int koniec = x;
      while (koniec + 1 < obraz.width() && (wiersz[koniec + 1] & 0xFFFFFFu) != 0) ++koniec;
      s.wiersze.push_back({y - srodek, x - srodek, koniec - srodek});
      s.minX = std::min(s.minX, x - srodek);
      s.maxX = std::max(s.maxX, koniec - srodek);
      x = koniec;
    }
  }
  // Rows come top to bottom.
  if (!s.wiersze.empty()) s.minY = s.wiersze.front().y, s.maxY = s.wiersze.back().y;
  return s;
}

// Each thread draws with its own patterns; a picture asks for a few hundred
// of them at most, and they never change.
const TStempel& Stempel(const QPen& pioro, int dx, int dy) {
  thread_local std::unordered_map<std::uint64_t, TStempel> stemple;
  const std::uint64_t k = Klucz(pioro, dx, dy);
  auto it = stemple.find(k);
  if (it == stemple.end()) it = stemple.emplace(k, Zmierz(pioro, dx, dy)).first;
  return it->second;
}

}  // namespace

bool TStempleLinii::Rysuj(const QImage& obraz, uchar* bity, const QPen& pioro, QPoint od, QPoint do_) {
  const int dx = do_.x() - od.x(), dy = do_.y() - od.y();
  const QImage::Format f = obraz.format();
  // The patterns are kept by whole pen widths.
  if (std::abs(dx) > kMax || std::abs(dy) > kMax || pioro.style() != Qt::SolidLine || pioro.width() < 1 ||
      pioro.width() > kMaxSzerokosc || pioro.widthF() != pioro.width() || pioro.color().alpha() != 255 ||
      bity == nullptr ||
      (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied))
    return false;
  const TStempel& s = Stempel(pioro, dx, dy);
  if (s.wiersze.empty()) return true;  // Qt sets no pixel either
  if (od.x() + s.minX < 0 || od.x() + s.maxX >= obraz.width() || od.y() + s.minY < 0 ||
      od.y() + s.maxY >= obraz.height())
    return false;
  const QRgb kolor = pioro.color().rgb();  // opaque: the same number in all three formats
  const qsizetype wiersz = obraz.bytesPerLine();
  for (const TOdcinekWiersza& w : s.wiersze) {
    auto* p = reinterpret_cast<QRgb*>(bity + (od.y() + w.y) * wiersz) + od.x();
    for (int x = w.x1; x <= w.x2; ++x) p[x] = kolor;
  }
  return true;
}

}  // namespace travo
