// The four input tables as edited by the user: their layout, the character filter,
// the kind words with their pictograms and the click that toggles a kind.
#pragma once

#include <array>
#include <string_view>

#include "model/TArkusz.h"

namespace travo {

// Which of the four input tables a grid is.
enum class TRodzajTabeli {
  Dlugosc,              // StringGridDlugoscBelki: caption and length, one row
  Podpory,              // StringGridPodpory: kind, X
  ObciazeniaSkupione,   // StringGridObciazenieSkupione: kind, X, P
  ObciazeniaRozlozone,  // StringGridObciazenieRozlozone: kind, X, P, w
};

// Kind words; the system writes only these Polish words into kind cells,
// whatever the interface language.
inline constexpr std::string_view kUtwierdzenie = "utwierdzenie";  // fixed support
inline constexpr std::string_view kPrzegub = "przegub";            // pinned support
inline constexpr std::string_view kStale = "stałe";                // permanent load
inline constexpr std::string_view kZmienne = "zmienne";            // variable load

// Layout and wording of one input table. Texts are the Polish design texts;
// the window passes them through its translation.
struct TOpisTabeli {
  TRodzajTabeli Rodzaj;
  int LiczbaKolumn;                          // columns, the fixed column 0 included
  int PierwszyWierszDanych;                  // 1 below the heading row; 0 for the length table
  int KolumnaSily;                           // the force column P, where "-" may be typed; -1: none
  std::array<std::string_view, 4> Naglowki;  // texts of the fixed cells of row 0, by column
  std::string_view Podpowiedz;               // hint of the grid; empty: none
  std::string_view SlowoWyroznione;          // kind that the exact word selects: fixed / permanent
  std::string_view SlowoZwykle;              // the other kind: pinned / variable
  std::string_view RodzajNowegoWiersza;      // kind written into an added or inserted row
  int SzerokoscKolumny;                      // default column width [px]
  int WysokoscWiersza;                       // row height [px]
};

// The description of a table kind; lives for the whole program.
const TOpisTabeli& OpisTabeli(TRodzajTabeli rodzaj);

// True for the cells the user types into: every column right of the fixed column 0.
bool JestKolumnaWartosci(TRodzajTabeli rodzaj, int kolumna);

// The three tables with kind words in column 0 (not the length table).
bool MaKolumneRodzaju(TRodzajTabeli rodzaj);

// A character typed into a grid: its code point, or one of the two editing keys
// (which arrive as U+0008 and U+000D from most keyboards, and count as well).
struct TWpisanyZnak {
  char32_t Kod = 0;
  bool Backspace = false;
  bool Enter = false;
};

// The character filter. In a value column only digits 0-9, Backspace and Enter
// pass, and "-" as well in the force column; anything else is rejected (the window
// beeps and discards it). Outside the value columns the cell has no editor, so the
// filter lets the character through to the grid.
bool ZnakDozwolony(TRodzajTabeli rodzaj, int kolumna, TWpisanyZnak znak);

// The pictogram drawn in a kind cell instead of its word.
enum class TPiktogramRodzaju {
  Brak,  // not a kind cell (length table)
  PodporaUtwierdzona,
  PodporaPrzegubowa,
  ObciazenieStale,
  ObciazenieZmienne,
};

// Chooses the pictogram from the cell text: trimmed and compared exactly (letter
// case counts), so only the system's own word shows the fixed or permanent picture.
TPiktogramRodzaju WybierzPiktogram(TRodzajTabeli rodzaj, std::string_view tekst);

// A click on cell (kolumna, wiersz): on a kind cell of a data row the kind flips,
// read case-blind after trimming ("utwierdzenie" -> "przegub", anything else ->
// "utwierdzenie"; "zmienne" -> "stałe", anything else -> "zmienne"). True when the
// kind was rewritten and the update cycle is to run.
bool PrzelaczRodzaj(TArkusz& arkusz, TRodzajTabeli rodzaj, int kolumna, int wiersz);

// A grid as the window starts with it: the heading row and one empty data row;
// the length table holds its caption "L [mm] =" and an empty length.
TArkusz NowyArkusz(TRodzajTabeli rodzaj);

// All four input tables in their starting state.
TArkuszeWejsciowe NoweArkuszeWejsciowe();

// Access to one of the four grids by its kind.
TArkusz& Arkusz(TArkuszeWejsciowe& arkusze, TRodzajTabeli rodzaj);
const TArkusz& Arkusz(const TArkuszeWejsciowe& arkusze, TRodzajTabeli rodzaj);

}  // namespace travo
