// The table of travo-cli subcommands.
#include "cli/travo-cli/Polecenia.h"

#include "cli/travo-cli/BatchOpcje.h"
#include "cli/travo-cli/OpcjeRysunkow.h"

namespace travo::cli {

namespace {

// Fields not written take their defaults. note, json and compare take no argument after the
// project and no own options; render and report take one (the output file); report alone sets
// WlasnaStrona; batch alone sets WieleProjektow.
constexpr TPolecenie kPolecenia[] = {
    {"note", "print the calculation note, one line per note line (UTF-8)", PolecenieNote, nullptr},
    {"json", "print the results of the cycle as one JSON object", PolecenieJson, nullptr},
    {"compare",
     "print every ticked profile on the beam as a table: stress, span ratio, their shares of the limits, "
     "mass, pass or fail (the selected one marked *)",
     PolecenieCompare, nullptr},
    {"render",
     "draw the page the window shows into a PNG file, background transparent: render <project.TRV> <out.png> "
     "[--labels FILE.json]",
     PolecenieRender, DodajOpcjeRender, 1},
    {"report",
     "write the printed report as a PDF file: report <project.TRV> <out.pdf> [--dpi N] "
     "[--page drawings|tables|both] [--labels FILE.json]",
     PolecenieReport, DodajOpcjeReport, 1, true},
    {"batch",
     "design every project given or found under the folders given, in parallel, and print the design table "
     "and the bill of materials: batch <PATH>... [--threads N] [--csv FILE] [--json]",
     PolecenieBatch, DodajOpcjeBatch, 0, false, true},
};

}  // namespace

std::span<const TPolecenie> Polecenia() {
  return kPolecenia;
}

// Linear search with an exact, case-sensitive comparison. It returns the first match, or null for
// an unknown word.
const TPolecenie* ZnajdzPolecenie(std::string_view nazwa) {
  for (const TPolecenie& p : kPolecenia)
    if (nazwa == p.Nazwa) return &p;
  return nullptr;
}

}  // namespace travo::cli
