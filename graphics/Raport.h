// The printed report: a drawings page (model, deflection and stress diagrams)
// and the tables pages (supports, loads, reactions, extremes, checks), each
// under the same header of pictures and project data and over a footer with
// its page number, made on any page device.
#pragma once

#include <string>
#include <vector>

#include "graphics/ModulRysunku.h"
#include "graphics/RaportDane.h"
#include "graphics/RaportTabela.h"
#include "graphics/RaportUrzadzenie.h"
#include "i18n/ZasobnikRoboczy.h"

namespace travo {

// Page texts sit this far right of the printable area's left edge [mm].
inline constexpr double kWciecieTekstu = 29;
// The drawings' left edge [mm] and width [mm].
inline constexpr double kLewaRysunku = 13;
inline constexpr double kSzerokoscRysunku = 190;
inline constexpr double kMilimetryNaCal = 25.4;

// Names of the three drawings in the print module's label log.
inline constexpr const char* kRysunekModelu = "model";
inline constexpr const char* kRysunekUgiec = "deflection";
inline constexpr const char* kRysunekNaprezen = "stress";

// Font size of the print module for a printer of `dpiY` dots per inch: dpi / 20
// points to the nearest whole point, so that the text is about 1/15 inch high
// on paper also where dpi is no multiple of 20 (72 dpi: 4 points, not 3).
int RozmiarCzcionkiDrukarki(int dpiY);

// One print job from the first page to the last; the caller owns the document
// around it (dialog, start and end). Holds references only.
class TRaport {
 public:
  // `drukarka` is the print module; `dane.TabObl` is written to (the printed
  // diagrams widen its envelopes).
  TRaport(TUrzadzenieWydruku& urzadzenie, TModulRysunku& drukarka, TDaneRaportu& dane,
          const TZasobnikRoboczy& zasobnik);

  // Sets the print module's font size from the device, then prints the
  // drawings page and the tables pages as the two switches ask. False at the
  // first failure of the device; the pages printed so far stay.
  bool DrukujRaport();

  void DrukujGrafiki();
  void DrukujNaglowek();
  bool UmiescRysunekModelu();
  bool UmiescRysunekNaprezen();
  bool UmiescRysunekUgiec();
  // The tables of the model and the results, as data.
  std::vector<TTabelaRaportu> Tabele();
  // The tables laid out on as many pages as they need.
  std::vector<TStronaTabel> StronyTabel();
  // One tables page's texts and rules (header and footer aside).
  void DrukujTabele(const TStronaTabel& strona);
  // The footer: "strona k/n", the program's version and the project file's name.
  void DrukujStopke();

  // The print drivers, drawing into the current print image.
  void RysujModelWydruk();
  void RysujNaprezeniaWydruk();
  void RysujUgieciaWydruk();
  // A new white print image of SzerokoscObrazu × WysokoscObrazu dots with a
  // black 1-dot solid pen, for the page with its top-left corner at (x, y)
  // [dots]; false when the device cannot make it.
  bool OdtworzObrazWydruku(int x, int y);

  // One line of text with its top at (x + 29, y + PrzesuniecieStrony) mm.
  void TekstWydruku(const std::string& tekst, double y, double x);
  // One line of text ending at (x + 29, y + PrzesuniecieStrony) mm.
  void TekstWydrukuNad(const std::string& tekst, double y, double x);
  // A black rule t dots thick and `dlugosc` mm long from (x + 29, y + PrzesuniecieStrony) mm.
  void KreskaWydruku(int t, double dlugosc, double y, double x);

  // Millimetres to dots across and down the page.
  int PunktyPoziomo(double mm) const;
  int PunktyPionowo(double mm) const;
  // The page font at 10 points in the face of the catalogue entry LabelFontTahoma.
  TCzcionkaStrony CzcionkaStrony() const;

  // State of the job.
  double PrzesuniecieStrony = 0;    // vertical offset of every text and rule [mm]
  bool PogrubienieWydruku = false;  // texts bold while set (the title only)
  int SzerokoscObrazu = 0;          // size of the next print image [dots]
  int WysokoscObrazu = 0;
  int NumerStrony = 0;  // the page being printed, from 1
  int LiczbaStron = 0;  // pages of the whole job

 private:
  bool UmiescRysunek(double h, double gora, const char* naglowek, void (TRaport::*sterownik)());
  void RysunekWydruku(bool naprezenia);  // the stress or the deflection diagram
  void TekstWPolu(const std::string& tekst, double y, double x, bool nad);
  // The lines of a text wrapped to `szerokosc` mm in the page font.
  std::vector<std::string> Zawin(const std::string& tekst, double szerokosc);
  bool Miesci(const std::string& tekst, double szerokosc);
  // Printable width and height [mm].
  double SzerokoscStrony() const;
  double WysokoscStrony() const;
  // One whole page: header, body, footer.
  template <class TTresc>
  bool Strona(TTresc tresc);
  const std::string& Napis(const char* nazwa) const { return zasobnik_.Tekst(nazwa); }

  TUrzadzenieWydruku& u_;
  TModulRysunku& m_;
  TDaneRaportu& dane_;
  const TZasobnikRoboczy& zasobnik_;
  TPlotno* obraz_ = nullptr;  // the current print image's canvas
};

}  // namespace travo
