// The comparison of the ticked profiles as a table of texts: the same cells
// for travo-cli compare, the printed report and the window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/PorownanieProfili.h"
#include "i18n/ZasobnikRoboczy.h"

namespace travo {

struct TTabelaPorownania {
  std::vector<std::string> Naglowki;              // one per column
  std::vector<std::vector<std::string>> Wiersze;  // one per ticked profile, in list order
  int WierszWybranego = -1;                       // the selected profile's row, -1 when none
};

// Columns: profile, σ [MPa], σ/σdop, l/f, f/fdop (the limit's share used),
// utilisation (the larger share), beam mass [kg], and "spełnia" or "nie
// spełnia". Figures an analysis could not give are "—"; a beam with no span
// that deflects has l/f "—" and f/fdop 0. `wybrany` is the list position of
// the selected profile (-1: none).
TTabelaPorownania TabelaPorownania(const TPorownanieProfili& porownanie, int wybrany,
                                   const TZasobnikRoboczy& z, std::string_view separator = ".");

// The table as lines of text, columns padded to their widest cell (counted
// in characters), two blanks between columns, the selected row marked "*"
// in a first column of its own.
std::vector<std::string> LinieTabeliPorownania(const TTabelaPorownania& t);

}  // namespace travo
