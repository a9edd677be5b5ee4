// Pixels in an anonymous mapping of their own: handing its pages back frees
// the memory at once, while the mapping stays valid (it reads as zeros) for
// as long as the picture object lives.
#include "app/report/PikseleOddawane.h"

#include <sys/mman.h>

#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <new>

namespace travo {

namespace {

struct TMapowanie {
  void* Adres;
  std::size_t Dlugosc;
};

void Odmapuj(void* mapowanie) {
  const auto* m = static_cast<TMapowanie*>(mapowanie);
  munmap(m->Adres, m->Dlugosc);
  delete m;
}

QImage NowyWPamieciWlasnej(QSize rozmiar, QImage::Format format) {
  if (rozmiar.isEmpty() || format == QImage::Format_Invalid) return {};
  // Lines of whole 32-bit words, as QImage lays them out.
  const qsizetype linia =
      (qsizetype{rozmiar.width()} * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
  const auto dlugosc = static_cast<std::size_t>(linia) * static_cast<std::size_t>(rozmiar.height());
  // No more than Qt's image reader would allocate for a picture.
  if (dlugosc / (std::size_t{1} << 20) >= static_cast<std::size_t>(QImageReader::allocationLimit()))
    return {};
  void* adres = mmap(nullptr, dlugosc, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (adres == MAP_FAILED) return {};
  auto* mapowanie = new (std::nothrow) TMapowanie{adres, dlugosc};
  if (mapowanie == nullptr) {
    munmap(adres, dlugosc);
    return {};
  }
  return QImage(static_cast<uchar*>(adres), rozmiar.width(), rozmiar.height(), linia, format, Odmapuj,
                mapowanie);
}

}  // namespace

QImage KopiaWPamieciWlasnej(const QImage& obraz) {
  QImage kopia = NowyWPamieciWlasnej(obraz.size(), obraz.format());
  if (kopia.isNull()) return {};
  const auto linia = static_cast<std::size_t>(std::min(obraz.bytesPerLine(), kopia.bytesPerLine()));
  for (int y = 0; y < obraz.height(); ++y) std::memcpy(kopia.scanLine(y), obraz.constScanLine(y), linia);
  kopia.setColorTable(obraz.colorTable());
  kopia.setDotsPerMeterX(obraz.dotsPerMeterX());
  kopia.setDotsPerMeterY(obraz.dotsPerMeterY());
  return kopia;
}

QImage WczytajWPamieciWlasnej(const QString& plik) {
  QImageReader czytnik(plik);
  const QImage::Format format = czytnik.imageFormat();
  if (format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied ||
      format == QImage::Format_RGB32) {
    QImage obraz = NowyWPamieciWlasnej(czytnik.size(), format);
    // The reader decodes into a picture of the size and format it reads; had
    // it made new data, they would carry a serial number of their own.
    const qint64 seria = obraz.cacheKey() >> 32;
    if (!obraz.isNull() && czytnik.read(&obraz))
      return obraz.cacheKey() >> 32 == seria ? obraz : KopiaWPamieciWlasnej(obraz);
  }
  QImage obraz;
  if (!obraz.load(plik)) return {};
  return KopiaWPamieciWlasnej(obraz);
}

void OddajPiksele(const QImage& obraz) {
  if (obraz.isNull()) return;
  madvise(const_cast<uchar*>(obraz.constBits()), static_cast<std::size_t>(obraz.sizeInBytes()),
          MADV_DONTNEED);
}

}  // namespace travo
