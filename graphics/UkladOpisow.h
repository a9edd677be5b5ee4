// Label layout of one picture: every label asks for its usual place, and the
// labels are placed together at the end of the drawing so that none covers
// another and none leaves the picture.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "graphics/Plotno.h"

namespace travo {

// What a label tells; it decides the order of placement and what may give way.
enum class TRodzajOpisu {
  Komunikat,       // a message over the picture (the length check)
  Wymiar,          // a dimension text: fixed on its row
  WartoscWykresu,  // an extreme of a diagram
  Stosunek,        // a span's deflection ratio "l/…"
  Reakcja,         // a support reaction or support moment
  Obciazenie,      // a load value: may be merged with its equal neighbours or left out when no room is left
};

// A box in pixels covering columns x1 … x2 − 1 and rows y1 … y2 − 1.
struct TProstokat {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  int Szerokosc() const { return x2 - x1; }
  int Wysokosc() const { return y2 - y1; }
  TProstokat Przesuniety(int dx, int dy) const { return {x1 + dx, y1 + dy, x2 + dx, y2 + dy}; }
  bool operator==(const TProstokat&) const = default;
};

// True when the two boxes share a pixel; boxes that only touch do not.
bool Przecinaja(const TProstokat& a, const TProstokat& b);
// True when `a` lies wholly inside `b`.
bool Zawiera(const TProstokat& b, const TProstokat& a);

// One label as a painter asks for it.
struct TZadanieOpisu {
  std::string Tekst;  // padded as drawn (" text ")
  TRodzajOpisu Rodzaj = TRodzajOpisu::Komunikat;
  TPunkt Odniesienie;  // the text's reference corner at the usual place
  int SzerokoscTekstu = 0;
  bool Obrocony = false;  // turned text reading upwards, no frame; moves sideways first
  TProstokat Pole;        // everything the label covers at the usual place: text cell and frame
  TPunkt Kotwica;         // the point the label describes: a leader line runs to it when the label moved far
  int Strona = 0;         // loads: the side of the beam (-1 above, +1 below); merged only with the same side
  bool WGore = false;     // ties of equal distance are broken upwards (leftwards when turned)
};

// One label as placed.
struct TOpisUmieszczony {
  std::size_t Zadanie = 0;  // index of the request
  std::string Tekst;        // padded as drawn: the request's text, or " n× text " for merged loads
  TRodzajOpisu Rodzaj = TRodzajOpisu::Komunikat;
  TProstokat Pole;     // what it covers
  TPunkt Odniesienie;  // the text's reference corner
  int SzerokoscTekstu = 0;
  bool Linia = false;  // moved further than its own size: drawn with a leader line to its anchor
};

// The labels of one finished picture, as the label listing writes them.
struct TOpisyObrazu {
  std::string Nazwa;  // which picture (the report names its drawings), empty for the drawing area
  int Szerokosc = 0;
  int Wysokosc = 0;
  std::vector<TOpisUmieszczony> Opisy;
};

// Pixel width of a padded text in the picture's font.
using TMiaraTekstu = std::function<int(const std::string&)>;

// Places the labels of a picture of szerokosc × wysokosc pixels. Dimension
// texts keep their rows. Every other label whose usual box lies inside the
// picture and meets no other label's usual box stays exactly there; the rest
// are placed in the order reactions, diagram values and ratios (the values a
// design is judged by), then loads, each at the nearest free place
// along its natural direction (up or down for level texts, sideways for
// turned ones), else (not loads) the nearest one across it. Neighbouring
// loads of equal text that find no room near their arrows become one label
// "n× text"; a load label with no room above or below its place is left out. A value label with no room
// anywhere keeps its usual place, moved inside the picture. The result is in
// the order of the requests.
std::vector<TOpisUmieszczony> RozmiescOpisy(const std::vector<TZadanieOpisu>& zadania, int szerokosc,
                                            int wysokosc, const TMiaraTekstu& miara);

// The trimmed text of a padded label.
std::string TekstBezOdstepow(const std::string& tekst);

}  // namespace travo
