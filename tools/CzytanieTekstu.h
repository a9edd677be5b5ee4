// The build tools read their sources whole, byte for byte.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace travo {

// The whole file at `sciezka`; false when it cannot be opened or read.
inline bool CzytajTekst(const char* sciezka, std::string& tekst) {
  std::ifstream plik(sciezka, std::ios::binary);
  if (!plik) return false;
  std::ostringstream bufor;
  bufor << plik.rdbuf();
  tekst = bufor.str();
  return !plik.bad();
}

}  // namespace travo
