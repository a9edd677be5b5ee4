// The page device the printed report is made on: resolution, printable area,
// text, filled rectangles, pictures and pages. A printer, a PDF file or a
// recording device for tests stands behind it.
#pragma once

#include <string>

#include "graphics/Plotno.h"
#include "graphics/PlotnoZapisujace.h"

namespace travo {

// A font of the report pages: face, cell height (ascent + descent) in dots, weight.
struct TCzcionkaStrony {
  std::string Nazwa;
  int WysokoscKomorki = 0;
  bool Pogrubiona = false;
  bool operator==(const TCzcionkaStrony&) const = default;
};

// Metrics of a page font, in dots.
struct TMetrykaStrony {
  int Wysokosc = 0;           // text height: ascent + descent
  int OdstepZewnetrzny = 0;   // external leading the font asks for between lines
  int MaxSzerokoscZnaku = 0;  // width of the widest character
};

// A box in dots from the printable area's top-left corner, covering columns
// x1 … x2 − 1 and rows y1 … y2 − 1.
struct TProstokatStrony {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  int Szerokosc() const { return x2 - x1; }
  int Wysokosc() const { return y2 - y1; }
  bool operator==(const TProstokatStrony&) const = default;
};

// The four pictures of the page header.
enum class TObrazNaglowka {
  Logo,      // ImagePrnLogo, top left
  Opis,      // ImagePrnOpis, the descriptive banner top right
  Logotypy,  // ImagePrnLogotypy, the vertical strip of logotypes at the right edge
  WWW,       // ImagePrnWWW, the web address bottom right
};

// One print job's device. Coordinates are dots of the printer.
class TUrzadzenieWydruku {
 public:
  virtual ~TUrzadzenieWydruku() = default;

  virtual int DpiX() const = 0;                 // LOGPIXELSX
  virtual int DpiY() const = 0;                 // LOGPIXELSY
  virtual int SzerokoscDrukowalna() const = 0;  // HORZRES: printable width
  virtual int WysokoscDrukowalna() const = 0;   // VERTRES: printable height

  // Pages of the document; false when the device fails.
  virtual bool RozpocznijStrone() = 0;
  virtual bool ZakonczStrone() = 0;

  virtual TMetrykaStrony Metryka(const TCzcionkaStrony& czcionka) = 0;
  // Width of one line of text [dots]. Without a measure of its own a device
  // counts every character as its widest one, which never makes a line too wide.
  virtual int SzerokoscTekstu(const TCzcionkaStrony& czcionka, const std::string& tekst) {
    return LiczbaZnakow(tekst) * Metryka(czcionka).MaxSzerokoscZnaku;
  }
  // One line of black text on a transparent background, its cell's top-left
  // corner at the box's top-left corner.
  virtual void Tekst(const TCzcionkaStrony& czcionka, const TProstokatStrony& pole,
                     const std::string& tekst) = 0;
  // The box filled with a black brush and outlined with a 1-dot black pen.
  virtual void Kreska(const TProstokatStrony& pole) = 0;
  // A header picture copied whole and stretched into the box; a picture the
  // device does not have is left out.
  virtual void ObrazNaglowka(TObrazNaglowka obraz, const TProstokatStrony& pole) = 0;

  // A new print drawing for the box `pole` of the page and a canvas on it,
  // its origin at the box's top-left corner and its size the box's, or null
  // when it cannot be made. The canvas lives until the device is next asked
  // to put anything on the page (this function, UmiescObrazWydruku, a text,
  // a rule, a picture or a new page).
  virtual TPlotno* NowyObrazWydruku(const TProstokatStrony& pole) = 0;
  // Puts the finished drawing onto the page in its box, unscaled (a device
  // that draws it straight onto the page has nothing left to do).
  virtual bool UmiescObrazWydruku() = 0;
};

}  // namespace travo
