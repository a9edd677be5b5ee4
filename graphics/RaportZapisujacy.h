// A page device that records what the report puts on its pages instead of
// printing, with a fixed font metric, so that page layouts can be checked exactly.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/PlotnoZapisujace.h"
#include "graphics/RaportUrzadzenieObszaru.h"

namespace travo {

enum class TRodzajZapisuStrony { Tekst, Kreska, ObrazNaglowka, ObrazWydruku };

// One thing put on a page.
struct TZapisStrony {
  TRodzajZapisuStrony Rodzaj = TRodzajZapisuStrony::Tekst;
  TProstokatStrony Pole;     // the text's box, the rule, the picture's box or the print image's place
  std::string Tekst;         // Tekst
  TCzcionkaStrony Czcionka;  // Tekst
  TObrazNaglowka Obraz = TObrazNaglowka::Logo;  // ObrazNaglowka
  int NumerObrazu = -1;                         // ObrazWydruku: index into ObrazyWydruku
};

struct TStronaZapisana {
  std::vector<TZapisStrony> Zapisy;
  bool Zakonczona = false;
};

class TUrzadzenieZapisujace final : public TUrzadzenieWydrukuObszaru {
 public:
  // A printer of the given resolution and printable area [dots].
  TUrzadzenieZapisujace(int dpiX, int dpiY, int szerokosc, int wysokosc);

  bool RozpocznijStrone() override;
  bool ZakonczStrone() override;
  // Text height = the cell height, the external leading OdstepZewnetrzny and
  // every character as wide as the cell is high.
  TMetrykaStrony Metryka(const TCzcionkaStrony& czcionka) override;
  void Tekst(const TCzcionkaStrony& czcionka, const TProstokatStrony& pole,
             const std::string& tekst) override;
  void Kreska(const TProstokatStrony& pole) override;
  void ObrazNaglowka(TObrazNaglowka obraz, const TProstokatStrony& pole) override;
  TPlotno* NowyObrazWydruku(const TProstokatStrony& pole) override;
  bool UmiescObrazWydruku() override;

  int OdstepZewnetrzny = 0;
  // Refuses a print image (a printer out of memory) when set.
  bool OdmowObrazu = false;

  std::vector<TStronaZapisana> Strony;
  // Every print image made, in order, with the drawing recorded on it.
  std::vector<std::unique_ptr<TPlotnoZapisujace>> ObrazyWydruku;

  // The text records of one page, in order.
  std::vector<TZapisStrony> Teksty(std::size_t strona) const;
  // The first text record of a page that starts with `poczatek`, or null.
  const TZapisStrony* TekstOd(std::size_t strona, const std::string& poczatek) const;

 private:
  void Zapisz(TZapisStrony zapis);

  TProstokatStrony poleObrazu_;  // the box of the last print image
};

}  // namespace travo
