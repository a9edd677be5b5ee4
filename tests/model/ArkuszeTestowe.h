// Building input tables for the model tests from rows of cell texts.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "model/AnalizaDanychArkuszy.h"

namespace travo::testy {

using Wiersz = std::vector<std::string>;

// A table with a heading row 0 followed by the given data rows.
inline TArkusz Tabela(int kolumny, std::initializer_list<Wiersz> wiersze) {
  TArkusz a(kolumny, 1);
  int w = 1;
  for (const Wiersz& wiersz : wiersze) {
    a.UstawLiczbeWierszy(w + 1);
    for (int k = 0; k < static_cast<int>(wiersz.size()); ++k) a.UstawKomorke(k, w, wiersz[k]);
    ++w;
  }
  return a;
}

// The length table: caption and length text in row 0.
inline TArkusz Dlugosc(const std::string& tekst) {
  TArkusz a(2, 1);
  a.UstawKomorke(0, 0, "L [mm] =");
  a.UstawKomorke(1, 0, tekst);
  return a;
}

// A model of the given length (read through the length table), ready for the table readers.
inline TAnalizaDanychArkuszy ModelODlugosci(const std::string& dlugosc) {
  TAnalizaDanychArkuszy m;
  TArkuszeWejsciowe a;
  a.StringGridDlugoscBelki = Dlugosc(dlugosc);
  TNota nota;
  m.AnalizujArkusze(a, false, nota, {});
  return m;
}

}  // namespace travo::testy
