// Keyboard rules of the input tables: adding a row below data, walking with Enter,
// deleting and inserting rows, and the focus keys of the length table.
#pragma once

#include "model/EdycjaArkusza.h"
#include "model/TArkusz.h"

namespace travo {

// The current cell of a grid.
struct TKursor {
  int Kolumna = 1;
  int Wiersz = 1;

  bool operator==(const TKursor&) const = default;
};

// The keys the tables react to on key-down; every other key is Inny.
enum class TKlawisz { Inny, StrzalkaWDol, StrzalkaWGore, Enter, Delete, Insert };

struct TNacisniecie {
  TKlawisz Klawisz = TKlawisz::Inny;
  bool Ctrl = false;
};

// Where the keyboard focus is to go after a key in the length table.
enum class TCelFokusu {
  Brak,                                 // focus stays
  StringGridPodpory,                    // the supports table
  CheckListBoxModelWyswietlaneElementy  // the list of displayed model elements
};

// What a key-down did.
struct TSkutekKlawisza {
  TKursor Kursor;              // the cursor afterwards
  bool ZmianaArkusza = false;  // rows were added, removed or emptied
  bool Obsluzony = false;      // the rule acted; the grid must not handle the key itself as well
  TCelFokusu Fokus = TCelFokusu::Brak;
};

// One key-down in a table, dispatched by table kind. The cursor must lie on a
// data row of the grid; any other cursor leaves everything unchanged.
TSkutekKlawisza ObsluzKlawisz(TArkusz& arkusz, TRodzajTabeli rodzaj, TKursor kursor, TNacisniecie klawisz);

// Supports: Down or Enter on the last row appends a "przegub" row when its X holds
// text; Enter elsewhere moves one row down; Ctrl+Del, Ctrl+Ins.
TSkutekKlawisza KlawiszPodpor(TArkusz& arkusz, TKursor kursor, TNacisniecie klawisz);

// Point and distributed loads: Down on the last row appends a "stałe" row when a
// value cell holds text; Enter walks right, then to column 1 of the next row, and
// on the last cell of the table appends a row; Ctrl+Del, Ctrl+Ins.
TSkutekKlawisza KlawiszObciazen(TArkusz& arkusz, TRodzajTabeli rodzaj, TKursor kursor, TNacisniecie klawisz);

// The length table only passes the focus on: Enter or Down to the supports, Up to
// the list of displayed model elements.
TSkutekKlawisza KlawiszDlugosci(TKursor kursor, TNacisniecie klawisz);

// Deletes the cursor's row: the rows below move up and the last row is dropped,
// except that the only data row stays, emptied (kind included). The cursor keeps
// its row number, or goes to the new last row. False when the cursor is not on a data row.
bool UsunWiersz(TArkusz& arkusz, TRodzajTabeli rodzaj, TKursor& kursor);

// Deletes the data rows `od` to `do_` (both included, in any order) as Ctrl+Del
// would one by one from the first: the rows below move up, at least one data
// row stays. The cursor goes to the first deleted row, or to the new last row.
// False when a row of the range is not a data row.
bool UsunWiersze(TArkusz& arkusz, TRodzajTabeli rodzaj, int od, int do_, TKursor& kursor);

// Inserts an empty row with the kind of a new row before the cursor's row; the
// cursor stays on the same row number, now the new row. False when the cursor is
// not on a data row.
bool WstawWiersz(TArkusz& arkusz, TRodzajTabeli rodzaj, const TKursor& kursor);

// Appends an empty row with the kind of a new row; returns its row number.
int DodajWiersz(TArkusz& arkusz, TRodzajTabeli rodzaj);

// True when a value cell of the row holds something other than blanks.
bool WierszMaDane(const TArkusz& arkusz, TRodzajTabeli rodzaj, int wiersz);

}  // namespace travo
