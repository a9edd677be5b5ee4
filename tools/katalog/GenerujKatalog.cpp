// Build tool: turns the readable profiles source into the program's ProfilesBase.DAT.
#include <iostream>
#include <string>

#include "tools/CzytanieTekstu.h"
#include "tools/katalog/ZapisBazy.h"

int main(int argc, char** argv) {
  // Exit code 2 marks wrong usage, and 1 marks a failure while reading, generating or writing.
  if (argc != 3) {
    std::cerr << "usage: travo_katalog <profiles.csv> <ProfilesBase.DAT>\n";
    return 2;
  }
  try {
    std::string csv, bajty, blad;
    // Receives the number of profiles from generation; ZapiszBazeProfili compares the read-back
    // count against it.
    int profile = 0;
    if (!travo::CzytajTekst(argv[1], csv)) {
      std::cerr << "travo_katalog: cannot read " << argv[1] << "\n";
      return 1;
    }
    // Short-circuit: nothing is written when generation fails.
    if (!travo::GenerujBazeProfili(csv, bajty, profile, blad) ||
        !travo::ZapiszBazeProfili(argv[2], bajty, profile, blad)) {
      std::cerr << "travo_katalog: " << argv[1] << ": " << blad << "\n";
      return 1;
    }
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "travo_katalog: " << e.what() << "\n";
    return 1;
  }
}
