// The report's page device on a printer or a PDF writer, with the device's
// resolution and printable area, the page font in the named face and the
// header pictures from the program's pictures folder. A printer gets the
// drawings as printer-dot images; a PDF file gets them as vector graphics
// drawn straight onto its pages, at the same coordinates.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "graphics/Plotno.h"
#include "graphics/RaportUrzadzenieObszaru.h"

class QPagedPaintDevice;
class QPrinter;

namespace travo {

// How the report's drawings go onto the pages.
enum class TRysunkiWydruku {
  WedlugUrzadzenia,  // vector graphics into a PDF file, printer-dot images on a printer
  Obrazy,            // printer-dot images whatever the device: what a printer gets
};

// File names of the header pictures in the pictures folder, and of the same
// pictures at their boxes' size at 600 dpi on white, for PDF files.
QString PlikObrazuNaglowka(TObrazNaglowka obraz);
QString PlikObrazuNaglowka600(TObrazNaglowka obraz);

class TUrzadzenieDrukarki final : public TUrzadzenieWydrukuObszaru {
 public:
  // The pages of `strony`, set up by the caller, at `dpi` dots per inch, its
  // printable area from its page layout; `pdf` when they make a PDF file;
  // `blad`, when given, tells after the last page whether the device failed.
  // The header pictures come from `katalogObrazkow` when first drawn (a
  // missing one is left out of the pages). The device must outlive this one.
  TUrzadzenieDrukarki(QPagedPaintDevice& strony, int dpi, bool pdf, const QString& katalogObrazkow,
                      TRysunkiWydruku rysunki = TRysunkiWydruku::WedlugUrzadzenia,
                      std::function<bool()> blad = {});
  // A printer's pages, at its resolution; a PDF file when it prints to one.
  // (With the printing through the print dialog: writing a PDF file needs no
  // print support.)
  TUrzadzenieDrukarki(QPrinter& drukarka, const QString& katalogObrazkow,
                      TRysunkiWydruku rysunki = TRysunkiWydruku::WedlugUrzadzenia);
  ~TUrzadzenieDrukarki() override;
  TUrzadzenieDrukarki(const TUrzadzenieDrukarki&) = delete;
  TUrzadzenieDrukarki& operator=(const TUrzadzenieDrukarki&) = delete;

  // The document starts with the first page.
  bool RozpocznijStrone() override;
  bool ZakonczStrone() override;
  TMetrykaStrony Metryka(const TCzcionkaStrony& czcionka) override;
  // The advance of the text in the face, as the printer lays it out.
  int SzerokoscTekstu(const TCzcionkaStrony& czcionka, const std::string& tekst) override;
  void Tekst(const TCzcionkaStrony& czcionka, const TProstokatStrony& pole,
             const std::string& tekst) override;
  void Kreska(const TProstokatStrony& pole) override;
  void ObrazNaglowka(TObrazNaglowka obraz, const TProstokatStrony& pole) override;
  TPlotno* NowyObrazWydruku(const TProstokatStrony& pole) override;
  bool UmiescObrazWydruku() override;

  // Ends the document; false when the printer reports a failure. Pages not
  // started make no document at all.
  bool ZakonczDokument();
  int LiczbaStron() const { return liczbaStron_; }
  // True when the drawings go onto the pages as vector graphics (a PDF file).
  bool RysunkiWektorowe() const { return wektorowe_; }

 private:
  // A page font: the face at the pixel size whose cell has the asked height,
  // with its metrics in dots.
  struct TCzcionkaDrukarki {
    QFont Czcionka;
    TMetrykaStrony Metryka;
    int Wznios = 0;  // from the cell's top to the baseline
  };
  const TCzcionkaDrukarki& Czcionka(const TCzcionkaStrony& czcionka);

  // Ends the drawing in progress: its canvas lets the page painter go.
  void ZakonczRysunek() { plotno_.reset(); }
  // The header picture, read when first asked for, for a box of `pole` dots.
  const QImage& Obraz(TObrazNaglowka obraz, QSize pole);

  QPagedPaintDevice& strony_;
  std::function<bool()> blad_;
  QPainter painter_;
  int liczbaStron_ = 0;
  bool wektorowe_ = false;
  bool oddawaj_ = false;  // the header pictures' pixels go back once the file holds them
  QString katalogObrazkow_;
  std::array<QImage, 4> obrazy_;
  std::array<bool, 4> wczytane_{};
  std::array<bool, 4> oddawane_{};  // the picture's pixels lie in memory of their own
  QImage obrazWydruku_;
  TProstokatStrony poleObrazu_;    // the box of the last drawing
  bool rysunekNaStronie_ = false;  // a vector drawing is on the page, not yet reported placed
  std::unique_ptr<TPlotno> plotno_;
  std::map<std::tuple<std::string, int, bool>, TCzcionkaDrukarki> czcionki_;
};

}  // namespace travo
