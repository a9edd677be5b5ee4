// The picture of the drawing area after an update cycle: the model view on the
// model page, the result diagrams or the length message on the results page.
// The window and travo-cli draw through this one function.
#pragma once

#include <string>
#include <vector>

#include "analysis/TabObl.h"
#include "files/TRekordBazyDanych.h"
#include "graphics/ModulRysunku.h"
#include "graphics/TekstyRysunku.h"
#include "model/AnalizaDanychArkuszy.h"

namespace travo {

// What an update cycle leaves for the drawing area.
enum class TZadanieRysunku {
  Brak,               // nothing new: the last picture stays
  Model,              // the model page: the model view
  KomunikatDlugosci,  // the results page with a length out of range: the message over the last picture
  Wyniki,             // the results page after an analysis: the result diagrams
};

// The drawing task of a cycle's outcome: the page drawn, whether the analysis
// ran (the results page only), and whether the beam length was out of range
// (the results page with a usable support arrangement only).
TZadanieRysunku ZadanieRysunku(int strona, bool analizaWykonana, bool dlugoscPozaZakresem);

// The three display check lists of the main window, item i checked or not
// (model elements, result elements, result descriptions); all checked at first.
struct TListyWyswietlania {
  std::vector<bool> ElementyModelu = std::vector<bool>(7, true);
  std::vector<bool> ElementyWynikow = std::vector<bool>(8, true);
  std::vector<bool> OpisyWynikow = std::vector<bool>(8, true);
};

// Everything a page drawing reads. The node table is written to: the result
// diagrams widen its envelopes.
struct TDaneRysunku {
  const TAnalizaDanychArkuszy* Model = nullptr;
  TObliczenia_TabObl* TabObl = nullptr;
  TRekordBazyDanych Profil;        // the profile last evaluated (its section modulus labels the diagrams)
  double MaxWysokoscProfilu = 20;  // tallest catalogue profile [mm]
  std::string Separator = ".";     // the locale's decimal separator for the load values
  TTekstyRysunku Teksty;           // the length messages in the current language
  TListyWyswietlania Listy;
};

// Draws the task onto `obraz` with the screen module `ekran`, which keeps its
// colours and, for the length message, the layout of its previous drawing.
// The canvas is not kept. False (nothing drawn) when data the task needs is missing.
bool RysujStrone(TModulRysunku& ekran, TPlotno& obraz, TZadanieRysunku zadanie, const TDaneRysunku& dane);

}  // namespace travo
