// Copy and paste of input-table cells as spreadsheet text: rows of fields
// separated by tabs (or semicolons), one row per line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/EdycjaArkusza.h"
#include "model/EdycjaWierszy.h"
#include "model/TArkusz.h"

namespace travo {

// A rectangle of cells of one grid, corners included, in the grid's own rows
// (row 0 being the heading row where the table has one).
struct TZakresKomorek {
  int Kolumna1 = 1;
  int Wiersz1 = 1;
  int Kolumna2 = 1;
  int Wiersz2 = 1;
};

// The system's kind word for a kind text in any letter case, blanks around
// allowed: the Polish words, the note's "podpora przegubowa", and the English
// and German words of the shipped languages. Nothing for any other text.
std::optional<std::string_view> SlowoRodzaju(TRodzajTabeli rodzaj, std::string_view tekst);

// The cells of the rectangle as tab-separated lines, each ending in a line
// feed. A rectangle over every value column is whole rows: the kind column
// comes first, as the word of the kind the row counts as (a kind cell holding
// "UTWIERDZENIE " copies as "utwierdzenie", an empty one as "przegub"). Cell
// texts are copied as they stand; a tab or line end inside one becomes a blank.
std::string TekstZaznaczenia(const TArkusz& arkusz, TRodzajTabeli rodzaj, TZakresKomorek zakres);

// What a paste did.
struct TWynikWklejenia {
  int Wiersze = 0;      // rows written
  int Pominiete = 0;    // fields left out: not a number in a number column, no kind
                        // word in the kind column, beyond the last column or row
  bool Zmiana = false;  // the grid changed
};

// Most lines one paste takes; the rest are left out and counted.
inline constexpr int kMaxWierszyWklejenia = 1000;

// Pastes spreadsheet text into a grid from the cursor's cell. Fields are
// split at tabs, or at semicolons when the text has no tab; fields in double
// quotes lose them. A block as wide as a table with a kind column fills whole
// rows from column 0; any other block starts at the cursor's column. Rows are
// appended as needed with the kind of a new row (the length table keeps its
// one row). A first line whose number fields are all words is a heading and
// is skipped. Numbers take "," or "." as decimal separator; positions, widths
// and the length are written rounded to whole millimetres, halves to even, as
// the reading would round them; a force keeps its text, shortened to the
// cell's six characters when longer. A field that is not a number leaves its
// number cell empty; a kind word sets the system's word; both others count as
// left out.
TWynikWklejenia Wklej(TArkusz& arkusz, TRodzajTabeli rodzaj, TKursor kursor, std::string_view tekst);

}  // namespace travo
