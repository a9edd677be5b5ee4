// The report's tables as data, and their layout on pages: a table is a
// heading line and rows of cells; the layout starts a new page where the
// printable area ends and repeats the heading there, so no row is ever lost.
#pragma once

#include <string>
#include <vector>

namespace travo {

// One text of a row at its column [mm right of the text indent].
struct TKomorkaTabeli {
  double x = 0;
  std::string Tekst;
  bool operator==(const TKomorkaTabeli&) const = default;
};
using TWierszTabeli = std::vector<TKomorkaTabeli>;

struct TTabelaRaportu {
  // The heading line with the rule under it; a table without one is a block
  // of lines (the extremes).
  TWierszTabeli Naglowek;
  std::vector<TWierszTabeli> Wiersze;
  double OdstepWierszy = 3;  // from row to row [mm]
  double PodNaglowkiem = 4;  // from the heading to the rule and the first row [mm]
  double PoTabeli = 9;       // from the last row (or the rule) to what follows [mm]
};

// One text or rule of a page at (x, y) in the tables' millimetres.
struct TElementStrony {
  bool Kreska = false;
  double x = 0;
  double y = 0;
  std::string Tekst;
  bool operator==(const TElementStrony&) const = default;
};
using TStronaTabel = std::vector<TElementStrony>;

// The band of a page the tables may fill [mm, in the tables' coordinates]:
// rows start at Gora, and a row Wysokosc high must end by Dol.
struct TPasmoTabel {
  double Gora = 0;
  double Dol = 0;
  double WysokoscWiersza = 0;
};

// Lays the tables out one after another, each on from where the last one
// ended, over as many pages as they need: a heading only where at least one
// row fits under it, repeated at the top of each page a table continues on.
// Always at least one page.
std::vector<TStronaTabel> UlozTabele(const std::vector<TTabelaRaportu>& tabele, const TPasmoTabel& pasmo);

}  // namespace travo
