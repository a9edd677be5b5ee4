// A drawing module: the drawing state, options and colours of the screen or of
// the printer, with the layout, the scales and the drawing primitives.
#pragma once

#include <string>
#include <string_view>

#include "graphics/Plotno.h"
#include "graphics/StanRysunku.h"

namespace travo {

// What tells the screen module from the print module.
struct TStaleModulu {
  int Margines = 20;  // x of the beam's left end; half the width left out of W′
  TKolor KolorTla = kolory::Purpurowy;
  bool Wydruk = false;  // print: dimension rows always reserved, larger symbols, black lines
};

class TModulRysunku {
 public:
  // The screen module: margin 20, 10-point font, purple key-colour background,
  // line and support colours white until a skin sets them, aqua rail.
  static TModulRysunku Ekranowy();
  // The print module: margin 70, the printer font size, white background, black
  // lines and supports, silver rail, every display option on.
  static TModulRysunku Drukarki();

  TStanRysunku StanRysunku;
  TOpcjeRysunku OpcjeRysunku;
  TKolor KolorLinii = kolory::Bialy;   // loads, dimension lines, reaction symbols, beam line
  TKolor KolorPodpor = kolory::Bialy;  // fixed supports, outline of pinned supports
  TKolor KolorSzyny = kolory::Akwamaryna;
  // Height [px] of the lowest picture that must share this picture's
  // horizontal scale (the report's drawings line up under each other); 0: the
  // picture scales for itself alone.
  int WysokoscWspolnejSkali = 0;

  const TStaleModulu& Stale() const { return stale_; }
  bool Wydruk() const { return stale_.Wydruk; }
  // On paper the margin it has on a 600-dpi printer.
  int Margines() const { return stale_.Wydruk ? RozmiarWydruku(stale_.Margines) : stale_.Margines; }
  TKolor KolorTla() const { return stale_.KolorTla; }

  // Font size in points: 10 on the screen; in print the size the last print job
  // set from the printer's vertical resolution (dpi div 20), 20 before that.
  int RozmiarCzcionki() const { return stale_.Wydruk ? rozmiarCzcionkiDrukarki_ : 10; }
  void UstawRozmiarCzcionkiDrukarki(int punkty);

  // Print: the printer's resolution [dpi], set by each print job (600 until
  // the first), from which symbols, arrowheads and lines keep their size on
  // paper. The screen's sizes never change.
  void UstawRozdzielczoscDrukarki(int dpi);
  int RozdzielczoscDrukarki() const { return dpiDrukarki_; }
  // A symbol drawn `px` pixels on the screen; on paper as much larger as the
  // screen's 11-pixel arrowhead is to 1.5 mm.
  int Symbol(int px) const;
  // A size of the print module's own symbols given in dots of the 600-dpi
  // printer they were drawn for, at this printer's resolution.
  int RozmiarWydruku(int punkty600) const;
  // Width of a line drawn `px` wide on the screen; on paper (px + 1) tenths of
  // a millimetre, so that no line is thinner than 0.2 mm.
  int GruboscLinii(int px) const;
  // Line and support colours of a skin: white on the dark skins, black otherwise.
  void UstawKoloryKarnacji(std::string_view nazwaKarnacji);

  // The canvas bound to the state, or a canvas that draws nothing.
  TPlotno& Plotno();

  void InicjujRysunek(bool rezerwujWiersze);
  // Scales from the beam length [mm], the largest point and distributed forces
  // [N] and the tallest profile of the catalogue [mm].
  void UstawSkale(double L, double maxSilaSkupiona, double maxSilaRozlozona, double maxWysokoscProfilu);
  // Column of a position along the beam [mm], and the pixel offset from the margin.
  int Przesuniecie(double x_mm) const;
  int Kolumna(double x_mm) const { return Margines() + Przesuniecie(x_mm); }

  void WypelnijTlo();
  void Linia(int x1, int y1, int x2, int y2, TKolor kolor, int szerokosc);
  void Kropka(int x, int y, int r, TKolor kolor);
  void Ramka(int x1, int y1, int x2, int y2, TKolor kolor);
  void Prostokat(int x1, int y1, int x2, int y2, TKolor wypelnienie);
  void Trojkat(TPunkt a, TPunkt b, TPunkt c, TKolor wypelnienie);

  void OpisPod(int x, int y, const std::string& tekst);
  void OpisNad(int x, int y, const std::string& tekst);
  void OpisSrodkowy(int x, int y, const std::string& tekst);
  void OpisLewy(int x, int y, const std::string& tekst);
  void OpisPionowyLewy(int x, const std::string& tekst);
  void OpisPionowyPrawy(int x, const std::string& tekst);
  void LiniaWymiarowa(const std::string& tekst, int y, int x1, int x2);

 private:
  explicit TModulRysunku(TStaleModulu stale) : stale_(stale) {}
  void RamkaOpisu(int lewa, int gora, int szerokosc, const std::string& obramowany);
  void OpisPionowy(int lewa, const std::string& tekst);

  TStaleModulu stale_;
  int rozmiarCzcionkiDrukarki_ = 20;
  int dpiDrukarki_ = kDpiWzorcowe;
  static constexpr int kDpiWzorcowe = 600;
  TPlotnoPuste pusty_;
};

// " " + the text trimmed of blanks and control characters at both ends + " ".
std::string TekstOpisu(const std::string& tekst);

}  // namespace travo
