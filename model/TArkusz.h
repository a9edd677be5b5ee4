// A grid of cell texts, the plain form in which the input tables reach the model.
#pragma once

#include <string>
#include <vector>

namespace travo {

// Cell texts addressed by (column, row), row 0 being the heading row where a
// table has one. Reading outside the grid gives the empty text.
class TArkusz {
 public:
  TArkusz() = default;
  TArkusz(int kolumny, int wiersze);

  int LiczbaKolumn() const { return kolumny_; }
  int LiczbaWierszy() const { return wiersze_; }

  const std::string& Komorka(int kolumna, int wiersz) const;
  // Writes a cell, growing the grid when the address lies outside it.
  void UstawKomorke(int kolumna, int wiersz, std::string tekst);
  // Sets the number of rows; new rows are empty, rows beyond the count are dropped.
  void UstawLiczbeWierszy(int wiersze);
  void UstawLiczbeKolumn(int kolumny);

  bool operator==(const TArkusz&) const = default;

 private:
  int kolumny_ = 0;
  int wiersze_ = 0;
  std::vector<std::string> komorki_;  // row-major
};

// The four input tables of the main window, named after their grids.
struct TArkuszeWejsciowe {
  TArkusz StringGridDlugoscBelki;         // 2 columns, row 0: caption, length
  TArkusz StringGridPodpory;              // kind, X [mm]
  TArkusz StringGridObciazenieSkupione;   // kind, X [mm], P [N]
  TArkusz StringGridObciazenieRozlozone;  // kind, X [mm], P [N], w [mm]

  bool operator==(const TArkuszeWejsciowe&) const = default;
};

// The calculation note as a list of lines (UTF-8), appended to during a cycle.
using TNota = std::vector<std::string>;

}  // namespace travo
