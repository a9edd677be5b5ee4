// The drawing state of one drawing module and its display options.
#pragma once

#include "files/TRekordBazyDanych.h"
#include "graphics/Plotno.h"

namespace travo {

// Layout and scales of the picture being drawn; valid from one initialisation
// to the next. All lengths are pixels unless stated.
struct TStanRysunku {
  TPlotno* Obraz = nullptr;         // the canvas drawn on, bound by the drawing driver
  TRekordBazyDanych ProfilRysunku;  // profile handed to the result drivers (its section modulus)
  int WysokoscTekstu = 0;           // height of "Oj" in the drawing font, made even
  int WysokoscWiersza = 0;          // RoundEven(1.2 × WysokoscTekstu), made even: one text row
  int KrokOpisu = 16;               // WysokoscWiersza + 4
  int Szerokosc = 0;                // image size
  int Wysokosc = 0;
  int WysokoscRobocza = 0;   // usable height H′ for loads and diagrams
  int SzerokoscRobocza = 0;  // usable width W′ for the beam
  int Os = 0;                // y of the beam axis
  int WierszDlugosci = 0;    // y of the four dimension rows, 0 when none are reserved
  int WierszPodpor = 0;
  int WierszSkupionych = 0;
  int WierszRozlozonych = 0;
  int PasmoGorneOd = 0;  // y band above the beam for labels of downward point loads
  int PasmoGorneDo = 0;
  int PasmoDolneOd = 0;  // y band below the beam for labels of upward point loads
  int PasmoDolneDo = 0;
  double Skala = 1;              // px per mm, both directions
  double SkalaSkupionych = 0;    // point-load arrow length per newton [px/N]
  int DlugoscMinSkupionych = 0;  // arrow length for a vanishing force
  double SkalaRozlozonych = 0;   // distributed-load bracket height per newton [px/N]
};

// Yes/no display options, set by the driver from the window's check lists.
struct TOpcjeRysunku {
  bool PokazSzyne = false;
  bool PokazPodpory = false;
  bool PokazSkupione = false;
  bool OpisySkupionych = false;
  bool PokazRozlozone = false;
  bool OpisyRozlozonych = false;
  bool PokazWymiary = false;
  bool PokazUgiecie = false;
  bool PokazPoprzeczne = false;
  bool PokazMomenty = false;
  bool PokazReakcje = false;
  bool PokazNaprezenia = false;
  bool OpisyUgiecia = false;
  bool OpisyPoprzecznych = false;
  bool OpisyMomentow = false;
  bool OpisyReakcji = false;
  bool OpisyNaprezen = false;
  bool OpisyUgieciaWzglednego = false;

  static TOpcjeRysunku Wszystkie();
  bool operator==(const TOpcjeRysunku&) const = default;
};

inline TOpcjeRysunku TOpcjeRysunku::Wszystkie() {
  return {true, true, true, true, true, true, true, true, true,
          true, true, true, true, true, true, true, true, true};
}

}  // namespace travo
