// The readable source of the profiles catalogue: one strut channel per line of a ";"-separated text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/katalog/Przekroj.h"

namespace travo {

// The program compares the bending stress under characteristic, unfactored
// loads with the allowable stress, so the allowable stress itself must carry
// the load factor: no row may promise more than fy / (γF · γM0), nor more than
// fy / 1.5 (γF = 1.5 on every load, γM0 = 1.0), whatever factors it records.
inline constexpr double kNajmniejszyWspolczynnikBezpieczenstwa = 1.5;

// The header line every source must start with (after comments).
inline constexpr std::string_view kNaglowekCsv =
    "nazwa;b_mm;h_mm;t_mm;c_mm;d_mm;ceowniki;gatunek;fy_MPa;gamma_F;gamma_M0;sigma_dop_MPa";

// One profile of the source.
struct TWierszKatalogu {
  std::string Nazwa;  // name shown in the profile list
  TGeometriaCeownika Geometria;
  std::string Gatunek;     // steel grade, e.g. S250GD
  double fy_MPa = 0;       // yield strength of the grade
  double GammaF = 0;       // load factor the allowable stress carries
  double GammaM0 = 0;      // partial factor of the section
  double NaprDop_MPa = 0;  // allowable bending stress
  int Linia = 0;           // line of the source, for messages
};

// Parses the source: "#" lines and empty lines are comments, then the header
// line, then one profile per line. Numbers take "." or "," as decimal
// separator. Every row is checked (unique names of at most 36 UTF-16 units
// without "|", sound geometry, factors of at least 1, 0 < allowable stress ≤
// fy / (γF · γM0) and ≤ fy / 1.5). On failure
// `blad` names the line and the reason, and `wiersze` is left unchanged.
bool CzytajKatalogCsv(std::string_view tekst, std::vector<TWierszKatalogu>& wiersze, std::string& blad);

}  // namespace travo
