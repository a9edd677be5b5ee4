// Input tables for tests built from rows of cell texts.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "model/TArkusz.h"

namespace travo::testy {

using Wiersz = std::vector<std::string>;

// A table with a heading row 0 followed by the given data rows, and at least
// `minimumWierszy` rows counting the heading row.
inline TArkusz TabelaWierszy(int kolumny, std::initializer_list<Wiersz> wiersze, int minimumWierszy = 1) {
  TArkusz a(kolumny, 1);
  int w = 1;
  for (const Wiersz& wiersz : wiersze) {
    a.UstawLiczbeWierszy(w + 1);
    for (int k = 0; k < static_cast<int>(wiersz.size()); ++k) a.UstawKomorke(k, w, wiersz[k]);
    ++w;
  }
  if (a.LiczbaWierszy() < minimumWierszy) a.UstawLiczbeWierszy(minimumWierszy);
  return a;
}

// The length table: caption and length text in row 0.
inline TArkusz Dlugosc(const std::string& tekst) {
  TArkusz a(2, 1);
  a.UstawKomorke(0, 0, "L [mm] =");
  a.UstawKomorke(1, 0, tekst);
  return a;
}

}  // namespace travo::testy
