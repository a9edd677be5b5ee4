// The options of travo-cli render and report and the names of the display items.
#include "cli/travo-cli/OpcjeRysunkow.h"

#include <string>

namespace travo::cli {

namespace {

using enum TListaWyswietlania;

// Each entry pairs a name with its check list and index there. Names repeat across lists ("rail",
// "supports" and "dimensions" appear twice), so a name alone does not pick one entry and the
// list:index form does. Indices run 0 upward within each list, and table order is the order --help
// shows.
constexpr TElementListy kElementy[] = {
    {"rail", Model, 0},
    {"supports", Model, 1},
    {"point-loads", Model, 2},
    {"point-load-labels", Model, 3},
    {"distributed-loads", Model, 4},
    {"distributed-load-labels", Model, 5},
    {"dimensions", Model, 6},
    {"rail", Elementy, 0},
    {"loads", Elementy, 1},
    {"deflection", Elementy, 2},
    {"shear", Elementy, 3},
    {"moments", Elementy, 4},
    {"reactions", Elementy, 5},
    {"stresses", Elementy, 6},
    {"supports", Elementy, 7},
    {"dimensions", Opisy, 0},
    {"load-labels", Opisy, 1},
    {"deflection-labels", Opisy, 2},
    {"shear-labels", Opisy, 3},
    {"moment-labels", Opisy, 4},
    {"reaction-labels", Opisy, 5},
    {"stress-labels", Opisy, 6},
    {"relative-deflection-labels", Opisy, 7},
};

// Groups the entries by list into comma-separated "index=name" texts, e.g. model becomes "0=rail,
// 1=supports, 2=point-loads, ...". A group's first entry gets no leading comma because its text is
// still empty.
std::string OpisElementow() {
  std::string model, elementy, opisy;
  for (const TElementListy& e : kElementy) {
    // Any list that is neither Model nor Elementy falls to the descriptions text.
    std::string& cel = e.Lista == Model ? model : e.Lista == Elementy ? elementy : opisy;
    cel += (cel.empty() ? "" : ", ") + std::to_string(e.Indeks) + '=' + e.Nazwa;
  }
  return "uncheck a display item of the page drawn (repeatable; 'all' unchecks every item; --show is "
         "applied after --hide). Page 0, list 'model': " +
         model + ". Page 1, list 'elements': " + elementy + "; list 'descriptions': " + opisy +
         ". An item may also be named by list and index, e.g. model:3, elements:2, descriptions:7.";
}

}  // namespace

// A view over the static table, valid for the whole run of the program.
std::span<const TElementListy> ElementyList() {
  return kElementy;
}

// The default size text, "1014x270" from the two constants, serves both as the help wording and as
// the option's default value.
void DodajOpcjeRender(TLiniaPolecen& parser) {
  const std::string rozmiar = std::to_string(kDomyslnaSzerokosc) + 'x' + std::to_string(kDomyslnaWysokosc);
  parser.DodajOpcje({
      {{"size"},
       "render: picture size in pixels (default " + rozmiar + ", the drawing area of the window).",
       "WxH",
       {rozmiar}},
      {{"hide"}, "render: " + OpisElementow(), "item", {}},
      {{"show"}, "render: check a display item again (names as --hide).", "item", {}},
      {{"labels"},
       "render, report: also write every text label of the picture (of each drawing of the "
       "report) to this JSON file: text, rectangle in pixels (printer dots for the report), "
       "kind (load, reaction, diagram value, ratio, dimension, message) and whether it has a "
       "leader line.",
       "FILE.json",
       {}},
      {{"skin"},
       "render: skin whose line colour is used: black for Diamond (default), Metropolis UI "
       "Blue and Windows, white for Glossy and Obsidian.",
       "name",
       {"Diamond"}},
  });
}

// Only the help text and the default "600" are set here; the range 72 to 2400 is only stated in
// the help.
void DodajOpcjeReport(TLiniaPolecen& parser) {
  parser.DodajOpcje(
      {{{"dpi"},
        "report: printer resolution of the PDF in dots per inch, " + std::to_string(kMinDpiRaportu) + " to " +
            std::to_string(kMaxDpiRaportu) + " (default " + std::to_string(kDomyslneDpiRaportu) + ").",
        "N",
        {std::to_string(kDomyslneDpiRaportu)}}});
}

}  // namespace travo::cli
