// A drawing module: the drawing state, options and colours of the screen or of
// the printer, with the layout, the scales and the drawing primitives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graphics/Plotno.h"
#include "graphics/StanRysunku.h"
#include "graphics/UkladOpisow.h"

namespace travo {

// What tells the screen module from the print module.
struct TStaleModulu {
  int Margines = 20;  // x of the beam's left end; half the width left out of W′
  TKolor KolorTla = kolory::Purpurowy;
  bool Wydruk = false;  // print: dimension rows always reserved, larger symbols, black lines
};

class TModulRysunku {
 public:
  // The screen module: margin 20, 10-point font, purple key-colour background
  // (the window sets its panel's colour instead), line and support colours
  // white until a skin sets them, aqua rail.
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
  // The background of a screen drawing that is shown as it is: the window
  // draws on its panel's own colour instead of a key colour it would have to
  // make transparent at every drawing.
  void UstawKolorTla(TKolor kolor) { stale_.KolorTla = kolor; }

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

  // Text boxes. Drawn at once, or, while the picture collects its labels,
  // asked for at that place and drawn by ZakonczOpisy.
  void OpisPod(int x, int y, const std::string& tekst, TRodzajOpisu rodzaj = TRodzajOpisu::Komunikat);
  void OpisNad(int x, int y, const std::string& tekst, TRodzajOpisu rodzaj = TRodzajOpisu::Komunikat);
  void OpisSrodkowy(int x, int y, const std::string& tekst, TRodzajOpisu rodzaj = TRodzajOpisu::Komunikat);
  void OpisLewy(int x, int y, const std::string& tekst, TRodzajOpisu rodzaj = TRodzajOpisu::Komunikat);
  void OpisPionowyLewy(int x, const std::string& tekst, TRodzajOpisu rodzaj = TRodzajOpisu::Komunikat);
  void OpisPionowyPrawy(int x, const std::string& tekst, TRodzajOpisu rodzaj = TRodzajOpisu::Komunikat);
  void LiniaWymiarowa(const std::string& tekst, int y, int x1, int x2);

  // From here on the labels of the picture are collected instead of drawn.
  void RozpocznijOpisy();
  // Places the collected labels clear of each other and inside the picture
  // (UkladOpisow), draws them over the picture with their leader lines, keeps
  // them as the picture's labels and adds them to the log when one is set.
  // `nazwa` names the picture in the log. Nothing while nothing is collected.
  void ZakonczOpisy(const std::string& nazwa = {});
  // The labels of the last picture that collected them.
  const TOpisyObrazu& OpisyObrazu() const { return opisyObrazu_; }
  // When set, every picture that collects its labels adds them here.
  std::vector<TOpisyObrazu>* DziennikOpisow = nullptr;

 private:
  explicit TModulRysunku(TStaleModulu stale) : stale_(stale) {}
  void OpisPionowy(int lewa, int kolumna, const std::string& tekst, TRodzajOpisu rodzaj, bool wLewo);
  // A framed text box whose text starts at (lewa, gora) and describes the point `kotwica`.
  void OpisWRamce(int lewa, int gora, const std::string& obramowany, TRodzajOpisu rodzaj, TPunkt kotwica,
                  bool wGore);
  void Opis(TZadanieOpisu zadanie);
  void Namaluj(const TZadanieOpisu& zadanie, TPunkt odniesienie, const std::string& tekst, int szerokosc);

  TStaleModulu stale_;
  int rozmiarCzcionkiDrukarki_ = 20;
  int dpiDrukarki_ = kDpiWzorcowe;
  static constexpr int kDpiWzorcowe = 600;
  TPlotnoPuste pusty_;
  bool zbierajOpisy_ = false;
  std::vector<TZadanieOpisu> zadaniaOpisow_;
  TOpisyObrazu opisyObrazu_;
};

// " " + the text trimmed of blanks and control characters at both ends + " ".
std::string TekstOpisu(const std::string& tekst);

}  // namespace travo
