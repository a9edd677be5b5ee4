// Reading the options of travo-cli report: the PDF file, its resolution and the pages.
#pragma once

#include <QString>

#include "app/report/DrukowanieRaportu.h"
#include "cli/travo-cli/OpcjeCli.h"

namespace travo::cli {

struct TOpcjeReport {
  QString Wyjscie;            // PDF file written
  int Dpi = kDomyslneDpiPdf;  // printer resolution of the report [dots per inch]
  bool Wykresy = true;        // the drawings page ("Drukuj wykresy")
  bool Tabele = true;         // the tables page ("Drukuj tabele")
  QString Opisy;              // --labels: JSON file of the drawings' labels, empty for none
};

// Reads the report options; the output file is the positional argument after
// the project, --page names the pages (drawings, tables or both). False with
// a message in `blad` for a bad value.
bool CzytajOpcjeReport(const TOpcjeCli& opcje, const TLiniaPolecen& parser, TOpcjeReport& report,
                       QString& blad);

}  // namespace travo::cli
