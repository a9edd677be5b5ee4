// The print command: the report printed through the print dialog for the main
// window, or written to a PDF file without any dialog.
#pragma once

#include <QString>
#include <functional>

#include "app/cycle/CyklAktualizacji.h"
#include "graphics/ModulRysunku.h"
#include "graphics/RaportDane.h"
#include "i18n/ZasobnikRoboczy.h"

class QPrinter;
class QWidget;

namespace travo {

class TUrzadzenieDrukarki;

enum class TWynikWydruku {
  Wydrukowano,  // the document was printed (or written)
  BrakProfilu,  // no profile selected: nothing printed
  Anulowano,    // the print dialog was cancelled
  Blad,         // the printer or the file failed
};

// Name of every print job.
inline constexpr const char* kNazwaDokumentu = "TorvenTravo";
// Resolution of a PDF report when none is asked for [dpi].
inline constexpr int kDomyslneDpiPdf = 600;
// Resolutions a PDF report accepts [dpi]: finer ones need print images too large to allocate.
inline constexpr int kMinDpiPdf = 72;
inline constexpr int kMaxDpiPdf = 2400;

// The report's data from the state an update cycle left: model, node table,
// profile, caption, decimal separator, and the program's version. The caller
// adds the description fields, the window's captions, the project file's
// name and the page switches. The cycle must
// outlive the data and must have run on the results page.
TDaneRaportu DaneRaportu(TCyklAktualizacji& cykl, double maxWysokoscProfilu);

// The header pictures' folder of a program directory.
QString KatalogObrazkow(const QString& katalogProgramu);

// Prints the report's pages on a page device the caller has set up.
// `modulDrukarki` is the print module, which keeps the font size of the last job.
TWynikWydruku DrukujNaUrzadzeniu(TUrzadzenieDrukarki& urzadzenie, TDaneRaportu& dane,
                                 TModulRysunku& modulDrukarki, const TZasobnikRoboczy& zasobnik);

// Prints the report's pages on a printer the caller has set up. `drukarka`
// is the print module, which keeps the font size of the last job.
TWynikWydruku DrukujNaDrukarce(QPrinter& drukarka, TDaneRaportu& dane, TModulRysunku& modulDrukarki,
                               const TZasobnikRoboczy& zasobnik, const QString& katalogObrazkow);

// Writes the report as a PDF file (A4) at `dpi` dots per inch. The file
// appears only when the whole report was written; a file already there stays
// as it was otherwise.
TWynikWydruku DrukujRaportDoPdf(const QString& plik, int dpi, TDaneRaportu& dane,
                                TModulRysunku& modulDrukarki, const TZasobnikRoboczy& zasobnik,
                                const QString& katalogObrazkow);

// The window's dialogs, replaceable (tests drive them without a user).
struct TOknaWydruku {
  // A plain message box with the window's caption and an OK button.
  std::function<void(const QString&)> Komunikat;
  // The print dialog on the printer; false when cancelled.
  std::function<bool(QPrinter&)> Dialog;
};

// The print command of the main window; run the update cycle on the results
// page first. Without a selected profile shows Label_PoprawnyProfil; shows the
// print dialog (cancel ends silently) and prints; any failure shows
// Label_Blad_Drukarki.
TWynikWydruku DrukujRaportZOknem(QWidget* rodzic, TDaneRaportu& dane, TModulRysunku& modulDrukarki,
                                 const TZasobnikRoboczy& zasobnik, const QString& katalogProgramu,
                                 TOknaWydruku okna = {});

}  // namespace travo
