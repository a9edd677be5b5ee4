// The model view: the rail, supports, loads, dimension chains and axes symbol
// drawn to scale from the beam model. The painters also serve the result and
// print drawings.
#pragma once

#include <string>
#include <vector>

#include "graphics/ModulRysunku.h"
#include "graphics/TekstyRysunku.h"
#include "model/AnalizaDanychArkuszy.h"

namespace travo {

// Draws one beam model with one drawing module. Holds references only: it
// lives for one drawing.
class TWidokModelu {
 public:
  // Items of the model view's check list, by index.
  enum TElement : int {
    ElementSzyna = 0,             // "Szyna montażowa"
    ElementPodpory = 1,           // "Podpory"
    ElementSkupione = 2,          // "Obc. skupione"
    ElementOpisySkupionych = 3,   // "Opis obc. skupionych"
    ElementRozlozone = 4,         // "Obciążenia liniowe"
    ElementOpisyRozlozonych = 5,  // "Opis obc. liniowych"
    ElementWymiary = 6,           // "Linie wymiarowe"
  };

  // maxWysokoscProfilu: the tallest profile of the catalogue [mm];
  // separator: the locale's decimal separator for the load values.
  TWidokModelu(TModulRysunku& modul, const TAnalizaDanychArkuszy& model, double maxWysokoscProfilu,
               std::string separator, TTekstyRysunku teksty = {});

  // The screen driver: binds the canvas, sets the options from the checked
  // items of the check list (index order as TElement) and draws. The canvas
  // is unbound afterwards, so the module never keeps a pointer to a canvas
  // that its owner may destroy; the layout of the drawing stays.
  void RysujModel(TPlotno& obraz, const std::vector<bool>& zaznaczone);

  // True when 100 ≤ L ≤ 16000 mm; otherwise draws the length message centred on the axis.
  bool SprawdzDlugosc();
  void UstawSkale();
  void RysujSzyne();
  void RysujWymiary();
  void RysujUklad();
  void RysujPodpory();
  void RysujSkupione();
  void RysujRozlozone();
  // One point-load arrow at the offset c from the margin: downwards from above
  // for n ≥ 0, upwards from below for n < 0, |n| px long.
  void StrzalkaSkupiona(int c, int n, const std::string& tekst);
  // One distributed-load bracket b px wide at the offset c: above the beam for h ≥ 0, below for h < 0.
  void ZnakRozlozony(int c, int h, int b, const std::string& tekst);

 private:
  void Rysuj(const std::vector<bool>& zaznaczone);
  template <typename Tablica>
  void LancuchWymiarow(const Tablica& tablica, int wiersz);
  std::string Ogolny(double wartosc) const;

  TModulRysunku& m_;
  const TAnalizaDanychArkuszy& model_;
  double maxWysokoscProfilu_;
  std::string separator_;
  TTekstyRysunku teksty_;
};

}  // namespace travo
