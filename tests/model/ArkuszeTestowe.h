// Building input tables for the model tests from rows of cell texts.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "model/AnalizaDanychArkuszy.h"
#include "model/EdycjaArkusza.h"
#include "tests/common/TabeleTestowe.h"

namespace travo::testy {

// A table with a heading row 0 followed by the given data rows; without rows
// the heading row alone, as the table readers may meet it.
inline TArkusz Tabela(int kolumny, std::initializer_list<Wiersz> wiersze) {
  return TabelaWierszy(kolumny, wiersze);
}

// A table of the given kind with its headings and these data rows.
inline TArkusz Tabela(TRodzajTabeli rodzaj, const std::vector<std::vector<std::string>>& dane) {
  TArkusz a = NowyArkusz(rodzaj);
  a.UstawLiczbeWierszy(1 + static_cast<int>(dane.size()));
  for (int w = 0; w < static_cast<int>(dane.size()); ++w)
    for (int k = 0; k < static_cast<int>(dane[w].size()); ++k) a.UstawKomorke(k, w + 1, dane[w][k]);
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
