// One profile of the mounting-rail catalogue, in SI units, and the active profile list.
#pragma once

#include <string>
#include <vector>

namespace travo {

// One catalogue profile as the analysis uses it.
struct TRekordBazyDanych {
  std::string NazwaProfila;   // profile name (UTF-8)
  double Masa_N_m = 0;        // weight per metre [N/m]
  double Przekroj_m2 = 0;     // cross-section area [m²]
  double MomentJx_m4 = 0;     // second moment of area about the bending axis [m⁴]
  double WskaznikWx_m3 = 0;   // elastic section modulus [m³]
  double H_m = 0;             // profile height [m]
  double MaxNapr_kPa = 0;     // allowable bending stress [kPa]
};

// One line of the "Szyna montażowa" list: a catalogue profile with its check mark.
struct TProfilNaLiscie {
  TRekordBazyDanych Profil;
  bool Zaznaczony = false;
};

// The active profile list, in catalogue order (position i is TabProfili entry i).
using TListaProfili = std::vector<TProfilNaLiscie>;

}  // namespace travo
