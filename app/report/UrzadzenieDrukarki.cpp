// The report's page device on Qt's paged devices: a printer or a PDF writer.
#include "app/report/UrzadzenieDrukarki.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "app/report/PikseleOddawane.h"
#include "graphics/qt/CzcionkiQt.h"
#include "graphics/qt/PlotnoQt.h"
#include "graphics/qt/PlotnoWektorowe.h"

namespace travo {

namespace {

// The device's resolution, the same both ways, and its printable area.
TObszarWydruku ObszarStron(const QPagedPaintDevice& strony, int dpi) {
  // The painter's origin is the printable area's top-left corner.
  const QRect obszar = strony.pageLayout().paintRectPixels(dpi);
  return {dpi, dpi, obszar.width(), obszar.height()};
}

QRect Q(const TProstokatStrony& p) {
  return QRect(p.x1, p.y1, p.Szerokosc(), p.Wysokosc());
}

// Metrics of a face per em as a printer's text metric gives them: ascent and
// descent from usWinAscent and usWinDescent of the OS/2 table (the font engine
// may use the typographic values, which make a smaller cell), the external
// leading that the horizontal header's line gap leaves beyond them, and the
// widest advance.
struct TMetrykaKroju {
  double Wznios = 0;
  double Zejscie = 0;
  double Odstep = 0;
  double MaxSzerokosc = 0;
};

int Slowo(const QByteArray& tabela, int pozycja, bool zeZnakiem) {
  const auto b = [&](int i) { return static_cast<unsigned char>(tabela[i]); };
  const int w = b(pozycja) << 8 | b(pozycja + 1);
  return zeZnakiem && w >= 0x8000 ? w - 0x10000 : w;
}

TMetrykaKroju MetrykaKroju(const QFont& czcionka, QPaintDevice& urzadzenie) {
  const QRawFont kroj = QRawFont::fromFont(czcionka);
  const QByteArray os2 = kroj.fontTable("OS/2");
  const QByteArray hhea = kroj.fontTable("hhea");
  const double em = kroj.unitsPerEm();
  if (os2.size() >= 78 && hhea.size() >= 12 && em > 0) {
    const int wznios = Slowo(os2, 74, false);
    const int zejscie = Slowo(os2, 76, false);
    const int wysokoscHhea = Slowo(hhea, 4, true) - Slowo(hhea, 6, true);
    const int odstep = std::max(0, Slowo(hhea, 8, true) - (wznios + zejscie - wysokoscHhea));
    if (wznios + zejscie > 0) return {wznios / em, zejscie / em, odstep / em, Slowo(hhea, 10, false) / em};
  }
  // A face without those tables: the metrics the font engine reports.
  const QFontMetricsF m(czcionka, &urzadzenie);
  const double px = std::max(1, czcionka.pixelSize());
  return {m.ascent() / px, m.descent() / px, std::max(0.0, m.leading()) / px, m.maxWidth() / px};
}

}  // namespace

QString PlikObrazuNaglowka600(TObrazNaglowka obraz) {
  return PlikObrazuNaglowka(obraz).replace(QStringLiteral(".png"), QStringLiteral("600.png"));
}

QString PlikObrazuNaglowka(TObrazNaglowka obraz) {
  switch (obraz) {
    case TObrazNaglowka::Logo:
      return QStringLiteral("ImagePrnLogo.png");
    case TObrazNaglowka::Opis:
      return QStringLiteral("ImagePrnOpis.png");
    case TObrazNaglowka::Logotypy:
      return QStringLiteral("ImagePrnLogotypy.png");
    case TObrazNaglowka::WWW:
      return QStringLiteral("ImagePrnWWW.png");
  }
  return {};
}

TUrzadzenieDrukarki::TUrzadzenieDrukarki(QPagedPaintDevice& strony, int dpi, bool pdf,
                                         const QString& katalogObrazkow, TRysunkiWydruku rysunki,
                                         std::function<bool()> blad)
    : TUrzadzenieWydrukuObszaru(ObszarStron(strony, dpi)),
      strony_(strony),
      blad_(std::move(blad)),
      // A PDF file keeps vector graphics as they are: sharper at any zoom, and
      // smaller and faster than compressing images of printer dots. A printer
      // gets the images it has always printed.
      wektorowe_(rysunki == TRysunkiWydruku::WedlugUrzadzenia && pdf),
      // Qt's PDF writer stores a picture when it is first drawn and refers
      // to it on later pages by the picture's identity.
      oddawaj_(wektorowe_ && strony.paintEngine() != nullptr &&
               strony.paintEngine()->type() == QPaintEngine::Pdf),
      katalogObrazkow_(katalogObrazkow) {}

TUrzadzenieDrukarki::~TUrzadzenieDrukarki() {
  plotno_.reset();
  if (painter_.isActive()) painter_.end();
}

bool TUrzadzenieDrukarki::RozpocznijStrone() {
  plotno_.reset();
  if (!painter_.isActive()) {
    if (liczbaStron_ > 0 || !painter_.begin(&strony_)) return false;
    // Drawings of thin lines and small text would blur under lossy compression.
    painter_.setRenderHint(QPainter::LosslessImageRendering, true);
  } else if (!strony_.newPage()) {
    return false;
  }
  ++liczbaStron_;
  return true;
}

bool TUrzadzenieDrukarki::ZakonczStrone() {
  return painter_.isActive();
}

bool TUrzadzenieDrukarki::ZakonczDokument() {
  plotno_.reset();
  if (!painter_.isActive()) return true;
  return painter_.end() && !(blad_ && blad_());
}

const TUrzadzenieDrukarki::TCzcionkaDrukarki& TUrzadzenieDrukarki::Czcionka(const TCzcionkaStrony& c) {
  const auto klucz = std::make_tuple(c.Nazwa, c.WysokoscKomorki, c.Pogrubiona);
  if (const auto it = czcionki_.find(klucz); it != czcionki_.end()) return it->second;
  const int komorka = std::max(1, c.WysokoscKomorki);
  TCzcionkaDrukarki w;
  w.Czcionka = QFont(RodzinaCzcionki(c.Nazwa));
  w.Czcionka.setBold(c.Pogrubiona);
  w.Czcionka.setHintingPreference(QFont::PreferNoHinting);
  w.Czcionka.setPixelSize(komorka);
  const TMetrykaKroju k = MetrykaKroju(w.Czcionka, strony_);
  // A cell height asks for ascent + descent, while a pixel size sets the em.
  const int em = std::max(1, qRound(komorka / (k.Wznios + k.Zejscie)));
  w.Czcionka.setPixelSize(em);
  w.Wznios = qRound(k.Wznios * em);
  w.Metryka.Wysokosc = w.Wznios + qRound(k.Zejscie * em);
  w.Metryka.OdstepZewnetrzny = qRound(k.Odstep * em);
  w.Metryka.MaxSzerokoscZnaku = qRound(k.MaxSzerokosc * em);
  return czcionki_.emplace(klucz, w).first->second;
}

TMetrykaStrony TUrzadzenieDrukarki::Metryka(const TCzcionkaStrony& czcionka) {
  return Czcionka(czcionka).Metryka;
}

int TUrzadzenieDrukarki::SzerokoscTekstu(const TCzcionkaStrony& czcionka, const std::string& tekst) {
  const QFontMetricsF m(Czcionka(czcionka).Czcionka, &strony_);
  return static_cast<int>(
      std::ceil(m.horizontalAdvance(QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size())))));
}

void TUrzadzenieDrukarki::Tekst(const TCzcionkaStrony& czcionka, const TProstokatStrony& pole,
                                const std::string& tekst) {
  ZakonczRysunek();
  if (!painter_.isActive()) return;
  const TCzcionkaDrukarki& f = Czcionka(czcionka);
  painter_.setFont(f.Czcionka);
  painter_.setPen(Qt::black);
  painter_.setBackgroundMode(Qt::TransparentMode);
  painter_.drawText(QPoint(pole.x1, pole.y1 + f.Wznios),
                    QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size())));
}

void TUrzadzenieDrukarki::Kreska(const TProstokatStrony& pole) {
  ZakonczRysunek();
  if (!painter_.isActive() || pole.Szerokosc() <= 0 || pole.Wysokosc() <= 0) return;
  // A black fill under a black 1-dot outline of the same box.
  painter_.fillRect(Q(pole), Qt::black);
}

// The pictures are made finer than 600 dpi, and a PDF file keeps every pixel
// it is given, compressed, with a second image of its transparency: they
// were half of a report's time and most of its memory. So a PDF gets each
// picture at its box's size in the page's dots, on the white of the paper
// (nothing lies under it: each page starts with its pictures), made once;
// every page shows that one picture, which the file holds once. The program
// ships the pictures also rendered at their boxes' size at 600 dpi: the
// usual PDF takes them as they are, a coarser one scales them down, a finer
// one takes the fine pictures. A printer gets the fine pictures as they are.
const QImage& TUrzadzenieDrukarki::Obraz(TObrazNaglowka obraz, QSize pole) {
  const auto i = static_cast<std::size_t>(obraz);
  QImage& o = obrazy_[i];
  if (std::exchange(wczytane_[i], true)) return o;
  const QDir katalog(katalogObrazkow_);
  const QString drobny = katalog.filePath(PlikObrazuNaglowka(obraz));
  if (!wektorowe_) {
    o.load(drobny);
    return o;
  }
  const QString na600 = katalog.filePath(PlikObrazuNaglowka600(obraz));
  const QSize rozmiar600 = QImageReader(na600).size();
  const bool wystarczy600 = rozmiar600.width() >= pole.width() && rozmiar600.height() >= pole.height();
  // Pixels in memory of their own, which go back to the system once the
  // file holds the picture (see ObrazNaglowka); the picture's data carry a
  // serial number of their own, which a scaled or converted copy does not.
  const auto seria = [](const QImage& obraz) { return obraz.cacheKey() >> 32; };
  qint64 wlasne = -1;
  const auto wczytaj = [&](const QString& plik) {
    if (oddawaj_) o = WczytajWPamieciWlasnej(plik);
    if (!o.isNull())
      wlasne = seria(o);
    else
      o.load(plik);
    return !o.isNull();
  };
  if (!(wystarczy600 && wczytaj(na600))) wczytaj(drobny);
  if (o.isNull()) return o;
  if (!pole.isEmpty() && o.width() > pole.width() && o.height() > pole.height())
    o = o.scaled(pole, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // The paper's white under the picture, in place; then the same numbers
  // without an alpha channel, so that the PDF writer neither converts the
  // picture nor looks for a transparency mask.
  if (o.hasAlphaChannel()) {
    if (o.format() != QImage::Format_ARGB32_Premultiplied && o.format() != QImage::Format_ARGB32)
      o.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter papier(&o);
    papier.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    papier.fillRect(o.rect(), Qt::white);
  }
  if (o.format() == QImage::Format_ARGB32 || o.format() == QImage::Format_ARGB32_Premultiplied)
    o.reinterpretAsFormat(QImage::Format_RGB32);
  if (oddawaj_ && seria(o) != wlasne) {
    // Scaled or converted into memory of Qt's own.
    QImage kopia = KopiaWPamieciWlasnej(o);
    if (!kopia.isNull()) {
      o = std::move(kopia);
      wlasne = seria(o);
    }
  }
  oddawane_[i] = oddawaj_ && seria(o) == wlasne;
  return o;
}

void TUrzadzenieDrukarki::ObrazNaglowka(TObrazNaglowka obraz, const TProstokatStrony& pole) {
  ZakonczRysunek();
  if (!painter_.isActive()) return;
  const QImage& o = Obraz(obraz, QSize(pole.Szerokosc(), pole.Wysokosc()));
  if (o.isNull()) return;
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter_.drawImage(Q(pole), o);
  // The PDF writer has stored the picture in the file: every later page
  // refers to that stored picture by its identity and reads none of its
  // pixels, so their memory goes back while the pages are written.
  if (oddawane_[static_cast<std::size_t>(obraz)]) OddajPiksele(o);
}

TPlotno* TUrzadzenieDrukarki::NowyObrazWydruku(const TProstokatStrony& pole) {
  ZakonczRysunek();
  obrazWydruku_ = QImage();
  rysunekNaStronie_ = false;
  poleObrazu_ = pole;
  if (pole.Szerokosc() <= 0 || pole.Wysokosc() <= 0) return nullptr;
  // Fonts of the drawing are sized at the screen's 96 per inch, as the print module asks.
  if (wektorowe_) {
    if (!painter_.isActive()) return nullptr;
    plotno_ = std::make_unique<TPlotnoWektorowe>(painter_, Q(pole), 96);
    rysunekNaStronie_ = true;
    return plotno_.get();
  }
  try {
    obrazWydruku_ = QImage(pole.Szerokosc(), pole.Wysokosc(), QImage::Format_RGB32);
    if (obrazWydruku_.isNull()) return nullptr;
    obrazWydruku_.fill(Qt::white);
    plotno_ = std::make_unique<TPlotnoQt>(obrazWydruku_, 96);
  } catch (const std::bad_alloc&) {
    obrazWydruku_ = QImage();
    return nullptr;
  }
  return plotno_.get();
}

bool TUrzadzenieDrukarki::UmiescObrazWydruku() {
  // The drawing is finished before the image is read.
  ZakonczRysunek();
  if (!painter_.isActive()) return false;
  if (wektorowe_) return std::exchange(rysunekNaStronie_, false);
  if (obrazWydruku_.isNull()) return false;
  painter_.drawImage(Q(poleObrazu_), obrazWydruku_);
  return true;
}

}  // namespace travo
