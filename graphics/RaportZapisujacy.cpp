// The recording page device.
#include "graphics/RaportZapisujacy.h"

#include <utility>

namespace travo {

// The resolution and printable area are stored once in the base and never change for the life of
// the device.
TUrzadzenieZapisujace::TUrzadzenieZapisujace(int dpiX, int dpiY, int szerokosc, int wysokosc)
    : TUrzadzenieWydrukuObszaru({dpiX, dpiY, szerokosc, wysokosc}) {}

bool TUrzadzenieZapisujace::RozpocznijStrone() {
  // Each call appends a fresh page, even when the previous one was never ended, and the call
  // cannot fail.
  Strony.emplace_back();
  return true;
}

bool TUrzadzenieZapisujace::ZakonczStrone() {
  // Ending fails when no page is open or the last page is already ended, so a second end in a row
  // returns false.
  if (Strony.empty() || Strony.back().Zakonczona) return false;
  Strony.back().Zakonczona = true;
  return true;
}

void TUrzadzenieZapisujace::Zapisz(TZapisStrony zapis) {
  // Anything put outside a page is a fault of the caller: it opens a page of its own.
  if (Strony.empty() || Strony.back().Zakonczona) Strony.emplace_back();
  Strony.back().Zapisy.push_back(std::move(zapis));
}

TMetrykaStrony TUrzadzenieZapisujace::Metryka(const TCzcionkaStrony& czcionka) {
  // With a cell height of 20 and OdstepZewnetrzny 2 this gives {20, 2, 20}, so the base width
  // measure counts a three-character text as 60 dots.
  return {czcionka.WysokoscKomorki, OdstepZewnetrzny, czcionka.WysokoscKomorki};
}

void TUrzadzenieZapisujace::Tekst(const TCzcionkaStrony& czcionka, const TProstokatStrony& pole,
                                  const std::string& tekst) {
  TZapisStrony z;
  z.Rodzaj = TRodzajZapisuStrony::Tekst;
  z.Pole = pole;
  z.Tekst = tekst;
  z.Czcionka = czcionka;
  Zapisz(std::move(z));
}

void TUrzadzenieZapisujace::Kreska(const TProstokatStrony& pole) {
  TZapisStrony z;
  z.Rodzaj = TRodzajZapisuStrony::Kreska;
  z.Pole = pole;
  Zapisz(std::move(z));
}

void TUrzadzenieZapisujace::ObrazNaglowka(TObrazNaglowka obraz, const TProstokatStrony& pole) {
  TZapisStrony z;
  z.Rodzaj = TRodzajZapisuStrony::ObrazNaglowka;
  z.Pole = pole;
  z.Obraz = obraz;
  Zapisz(std::move(z));
}

TPlotno* TUrzadzenieZapisujace::NowyObrazWydruku(const TProstokatStrony& pole) {
  // A box with no area, such as x1 equal to x2, is refused like a set OdmowObrazu; nothing is
  // appended then, so ObrazyWydruku keeps only images actually made.
  if (OdmowObrazu || pole.Szerokosc() <= 0 || pole.Wysokosc() <= 0) return nullptr;
  ObrazyWydruku.push_back(std::make_unique<TPlotnoZapisujace>(pole.Szerokosc(), pole.Wysokosc()));
  poleObrazu_ = pole;
  return ObrazyWydruku.back().get();
}

bool TUrzadzenieZapisujace::UmiescObrazWydruku() {
  if (ObrazyWydruku.empty()) return false;
  TZapisStrony z;
  z.Rodzaj = TRodzajZapisuStrony::ObrazWydruku;
  z.Pole = poleObrazu_;
  // The record always points at the most recently made image, placed in the box remembered by
  // NowyObrazWydruku.
  z.NumerObrazu = static_cast<int>(ObrazyWydruku.size()) - 1;
  Zapisz(std::move(z));
  return true;
}

std::vector<TZapisStrony> TUrzadzenieZapisujace::Teksty(std::size_t strona) const {
  std::vector<TZapisStrony> w;
  if (strona >= Strony.size()) return w;
  for (const TZapisStrony& z : Strony[strona].Zapisy)
    if (z.Rodzaj == TRodzajZapisuStrony::Tekst) w.push_back(z);
  return w;
}

const TZapisStrony* TUrzadzenieZapisujace::TekstOd(std::size_t strona, const std::string& poczatek) const {
  if (strona >= Strony.size()) return nullptr;
  for (const TZapisStrony& z : Strony[strona].Zapisy)
    if (z.Rodzaj == TRodzajZapisuStrony::Tekst && z.Tekst.rfind(poczatek, 0) == 0) return &z;
  return nullptr;
}

}  // namespace travo
