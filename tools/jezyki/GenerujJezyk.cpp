// Build tool: turns a readable language source into a shipped language file.
#include <iostream>
#include <string>

#include "tools/CzytanieTekstu.h"
#include "tools/jezyki/ZrodloJezyka.h"

namespace {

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
    if (!travo::CzytajTekst(argv[1], tekst) || (argc == 4 && !travo::CzytajTekst(argv[3], csv))) {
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
