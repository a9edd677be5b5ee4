// The readable source of the profiles catalogue: one strut channel per line of a ";"-separated text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/katalog/Przekroj.h"

namespace travo {

// Partial factor that turns the yield strength into the allowable bending
// stress; no catalogue row may promise more than fy / γM0.
inline constexpr double kGammaM0 = 1.10;

// The header line every source must start with (after comments).
inline constexpr std::string_view kNaglowekCsv =
    "nazwa;b_mm;h_mm;t_mm;c_mm;d_mm;ceowniki;gatunek;fy_MPa;sigma_dop_MPa";

// One profile of the source.
struct TWierszKatalogu {
  std::string Nazwa;  // name shown in the profile list
  TGeometriaCeownika Geometria;
  std::string Gatunek;     // steel grade, e.g. S250GD
  double fy_MPa = 0;       // yield strength of the grade
  double NaprDop_MPa = 0;  // allowable bending stress
  int Linia = 0;           // line of the source, for messages
};

// Parses the source: "#" lines and empty lines are comments, then the header
// line, then one profile per line. Numbers take "." or "," as decimal
// separator. Every row is checked (unique names of at most 36 UTF-16 units
// without "|", sound geometry, 0 < allowable stress ≤ fy / γM0). On failure
// `blad` names the line and the reason, and `wiersze` is left unchanged.
bool CzytajKatalogCsv(std::string_view tekst, std::vector<TWierszKatalogu>& wiersze, std::string& blad);

}  // namespace travo
