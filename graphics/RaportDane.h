// Everything the printed report reads, as plain data: the last update cycle's
// model and results, the profile caption, the description fields and the
// captions of the main window.
#pragma once

#include <string>
#include <vector>

#include "analysis/TabObl.h"
#include "analysis/WynikiOceny.h"
#include "files/TRekordBazyDanych.h"
#include "model/AnalizaDanychArkuszy.h"

namespace travo {

// The description fields of the main window.
struct TOpisProjektu {
  std::string Data;                 // date of the calculation, already in the locale's short date format
  std::vector<std::string> Obiekt;  // object description, one entry per line
  std::string NazwaPodpory;         // name of the designed support
  std::string Autor;                // author of the calculation
};

// Captions of the main window's labels and group boxes that head the report's
// lines and tables (translated with the window).
struct TNapisyOkna {
  std::string LabelObiekt = "Obiekt: ";
  std::string LabelNazwaPodpory = "Nazwa: ";
  std::string LabelAutor = "Autor: ";
  std::string GroupBoxPodpory = " Podpory: ";
  std::string GroupBoxObciazeniaSkupione = " Obciążenia skupione: ";
  std::string GroupBoxObciazeniaRozlozone = " Obciążenia rozłożone: ";
};

struct TDaneRaportu {
  // The beam model of the last cycle (length, tables, rail height).
  const TAnalizaDanychArkuszy* Model = nullptr;
  // The node table of the last evaluation; the printed diagrams widen its envelopes.
  TObliczenia_TabObl* TabObl = nullptr;
  TRekordBazyDanych ParametrySzyny;  // the profile last evaluated
  TWynikiOceny Wyniki;               // its stress and span ratio, as the checks found them
  double MaxWysokoscProfilu = 20;    // tallest catalogue profile [mm]

  // The profile caption: its text and whether its style is exactly bold (a
  // profile was selected), and whether the last cycle could analyse the beam.
  std::string NapisSzyny;
  bool NapisPogrubiony = false;
  bool GeometriaPoprawna = false;
  // The envelopes treat each variable load as acting on its own; the header says so.
  bool ObciazeniaZmienneNiezalezne = false;
  double GranicaUgiecia = 200;  // x of the deflection limit l/x the search used
  // The comparison of the ticked profiles as texts, printed after the checks:
  // its title, the column headings and one row of cells per profile, the
  // selected one marked. No rows: no comparison is printed.
  std::string TytulPorownania;
  std::vector<std::string> NaglowkiPorownania;
  std::vector<std::vector<std::string>> WierszePorownania;

  TOpisProjektu Opis;
  TNapisyOkna Napisy;

  // The footer: the program's name and version, and the project file's name
  // (empty for a project never opened or saved).
  std::string WersjaProgramu;
  std::string PlikProjektu;

  bool DrukujWykresy = true;    // "Drukuj wykresy": the drawings page
  bool DrukujTabele = true;     // "Drukuj tabele": the tables page
  std::string Separator = ".";  // the locale's decimal separator
};

// A report is printed only for a selected profile: the caption bold. The
// geometry test is asked too, because a cycle that stops there keeps the bold
// style of an earlier search while its results no longer match the model.
inline bool MoznaDrukowac(const TDaneRaportu& dane) {
  return dane.NapisPogrubiony && dane.GeometriaPoprawna && dane.Model != nullptr && dane.TabObl != nullptr;
}

// The print command with both page switches cleared prints both pages.
inline void ZaznaczStronyDoDruku(bool& wykresy, bool& tabele) {
  if (!wykresy && !tabele) wykresy = tabele = true;
}

}  // namespace travo
