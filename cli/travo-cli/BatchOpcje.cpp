// The options of travo-cli batch.
#include "cli/travo-cli/BatchOpcje.h"

#include "app/batch/Zestawienie.h"

namespace travo::cli {

// Registers the batch subcommand's three options on the shared parser and, after parsing, turns
// them into TOpcjeBatch. CzytajOpcjeBatch needs the shared options already read into TOpcjeCli: it
// refuses echo and the model page first, then checks --threads and --csv. On failure it returns
// false with a message in `blad`, possibly after Watki has been set.
void DodajOpcjeBatch(TLiniaPolecen& parser) {
  parser.DodajOpcje({
      {{"threads"},
       "batch: projects designed at once, 1 to " + std::to_string(kMaxWatkow) + " (default: one per core).",
       "N",
       {}},
      {{"csv"},
       "batch: also write the design table as CSV to FILE and the bill of materials to FILE "
       "with -bom before the extension.",
       "FILE",
       {}},
      {{"json"}, "batch: print one JSON object instead of the text table.", "", {}},
  });
}

bool CzytajOpcjeBatch(const TOpcjeCli& opcje, const TLiniaPolecen& parser, TOpcjeBatch& batch,
                      std::string& blad) {
  if (opcje.Echo) {
    blad = "batch writes no echo files: projects designed at once would overwrite them";
    return false;
  }
  if (opcje.Strona != kStronaWynikow) {
    blad = "batch designs on the results page; --page 0 does not apply";
    return false;
  }
  // Set before the check, so without --threads the count comes from DomyslnaLiczbaWatkow.
  batch.Watki = DomyslnaLiczbaWatkow();
  if (parser.Ustawiona("threads")) {
    // Blanks, Unicode spaces included, are trimmed first, so " 8 " gives 8, while "0", "300" or
    // "eight" are refused.
    const std::string tekst(BezBialychZnakow(parser.Wartosc("threads")));
    long long n = 0;
    if (!CzytajCalkowita(tekst, n) || n < 1 || n > kMaxWatkow) {
      blad =
          "--threads takes a whole number from 1 to " + std::to_string(kMaxWatkow) + ", not '" + tekst + "'";
      return false;
    }
    batch.Watki = static_cast<unsigned>(n);
  }
  // Catches an explicitly empty value such as "--csv="; with no defaults, an absent option also
  // reads as empty, which means no CSV.
  if (parser.Ustawiona("csv") && parser.Wartosc("csv").empty()) {
    blad = "--csv needs a file name";
    return false;
  }
  batch.Csv = parser.Wartosc("csv");
  batch.Json = parser.Ustawiona("json");
  return true;
}

}  // namespace travo::cli
