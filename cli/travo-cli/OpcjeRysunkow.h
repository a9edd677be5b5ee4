// The options of travo-cli render and report, defined where every command's
// options are (--help lists them whichever program reads them) and read by
// the drawing program.
#pragma once

#include <span>

#include "cli/travo-cli/LiniaPolecen.h"

namespace travo::cli {

// The drawing area of the main window at its design size.
inline constexpr int kDomyslnaSzerokosc = 1014;
inline constexpr int kDomyslnaWysokosc = 270;
// Larger pictures are refused rather than allocated.
inline constexpr int kMaxBok = 16384;

// The report's printer resolutions offered [dots per inch]; the drawing
// program checks them against the ones its printing accepts.
inline constexpr int kDomyslneDpiRaportu = 600;
inline constexpr int kMinDpiRaportu = 72;
inline constexpr int kMaxDpiRaportu = 2400;

// The window's three check lists of display items.
enum class TListaWyswietlania { Model, Elementy, Opisy };

struct TElementListy {
  const char* Nazwa;
  TListaWyswietlania Lista;
  int Indeks;  // the index that carries the item's meaning in its list
};

// Every display item by name, in the order --help lists them.
std::span<const TElementListy> ElementyList();

void DodajOpcjeRender(TLiniaPolecen& parser);
void DodajOpcjeReport(TLiniaPolecen& parser);

}  // namespace travo::cli
