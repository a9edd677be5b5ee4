// Fixture of the report tests: a beam run through the update cycle on the
// results page, and its report printed on a recording page device.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "app/report/DrukowanieRaportu.h"
#include "graphics/Raport.h"
#include "graphics/RaportZapisujacy.h"
#include "tests/cycle/CyklTestowy.h"

namespace travo::testy {

// Dots of a length in millimetres at a resolution, rounded half to even.
inline int Punkty(double mm, int dpi) {
  return static_cast<int>(std::nearbyint(mm * dpi / 25.4));
}

// A profile far stronger and stiffer than any test beam needs, 20 N/m,
// EJ = 205 000 N·m², Wx = 1e-5 m³.
inline TRekordBazyDanych ProfilMocny(std::string nazwa = "X") {
  return Profil(std::move(nazwa), 20, 1e-6, 1e-5, 227000, 0.041);
}

class RaportTestowy : public ::testing::Test {
 protected:
  // Runs one update cycle on the results page with these profiles ticked and
  // takes the report's data from it.
  TWynikAktualizacji Analizuj(const TArkuszeWejsciowe& arkusze,
                              TListaProfili lista = Lista({ProfilMocny()})) {
    cykl.ListaProfili = std::move(lista);
    cykl.Strona = kStronaWynikow;
    cykl.BlokadaStartowa = false;
    const TWynikAktualizacji w = cykl.Aktualizacja(arkusze);
    dane = DaneRaportu(cykl, 62);
    return w;
  }

  // Prints the report on a recording printer of `dpi` with an A4 printable
  // area of 200 × 287 mm.
  bool Drukuj(int dpi) {
    u = std::make_unique<TUrzadzenieZapisujace>(dpi, dpi, Punkty(200, dpi), Punkty(287, dpi));
    TRaport raport(*u, modul, dane, zasobnik);
    return raport.DrukujRaport();
  }

  // The text records of page `strona` whose top is at `y` dots.
  std::vector<std::string> WierszNa(std::size_t strona, int y) const {
    std::vector<std::string> w;
    for (const TZapisStrony& z : u->Teksty(strona))
      if (z.Pole.y1 == y) w.push_back(z.Tekst);
    return w;
  }

  TCyklAktualizacji cykl;
  TDaneRaportu dane;
  TZasobnikRoboczy zasobnik;
  TModulRysunku modul = TModulRysunku::Drukarki();
  std::unique_ptr<TUrzadzenieZapisujace> u;
};

// At 254 dpi a millimetre is exactly 10 dots.
inline constexpr int kDpiMm = 254;

}  // namespace travo::testy
