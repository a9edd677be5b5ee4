// Build tool: turns a readable language source into a shipped language file.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/jezyki/ZrodloJezyka.h"

namespace {

bool CzytajTekst(const char* sciezka, std::string& tekst) {
  std::ifstream plik(sciezka, std::ios::binary);
  if (!plik) return false;
  std::ostringstream bufor;
  bufor << plik.rdbuf();
  tekst = bufor.str();
  return !plik.bad();
}

// Comments of the shipped records read like those the program appends.
constexpr const char* kPrefiks = "TRAVO; ";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: travo_jezyki <source.txt> <TORVENL.XXX> [profiles.csv]\n";
    return 2;
  }
  try {
    std::string tekst, csv, blad;
    travo::TZrodloJezyka zrodlo;
    std::vector<travo::TRekordSlownika> rekordy;
    if (!CzytajTekst(argv[1], tekst) || (argc == 4 && !CzytajTekst(argv[3], csv))) {
      std::cerr << "travo_jezyki: cannot read " << (argc == 4 ? argv[3] : argv[1]) << "\n";
      return 1;
    }
    if (!travo::CzytajZrodloJezyka(tekst, zrodlo, blad) ||
        !travo::ZbudujRekordy(zrodlo, travo::NazwyProfili(csv), kPrefiks, rekordy, blad)) {
      std::cerr << argv[1] << ": " << blad << "\n";
      return 1;
    }
    if (!travo::ZapiszPlikJezyka(argv[2], rekordy, blad)) {
      std::cerr << "travo_jezyki: " << blad << "\n";
      return 1;
    }
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "travo_jezyki: " << e.what() << "\n";
    return 1;
  }
}
