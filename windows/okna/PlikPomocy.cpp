// Resolving the bare help file name in a list of directories.
#include "windows/okna/PlikPomocy.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace travo {

namespace {

namespace fs = std::filesystem;

// The compare is byte by byte through std::toupper. Under the default C locale only ASCII letters
// fold. The cast to unsigned char keeps bytes above 127 out of toupper's negative range. Names of
// different length are never equal.
bool RowneBezWielkosci(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// The error_code overload turns a missing or unreadable path into false instead of throwing.
bool ZwyklyPlik(const fs::path& p) {
  std::error_code blad;
  return fs::is_regular_file(p, blad);
}

// The exact name costs one check. Only when it fails is the directory listed, and the listing
// stops at its first error. Listing order is unspecified, so of two names differing only in case,
// either may be returned.
std::string ZnajdzWKatalogu(const std::string& nazwa, const std::string& katalog) {
  const fs::path dokladna = fs::path(katalog) / nazwa;
  if (ZwyklyPlik(dokladna)) return dokladna.string();
  std::error_code blad;
  for (fs::directory_iterator it(katalog, blad), koniec; !blad && it != koniec; it.increment(blad)) {
    const std::string n = it->path().filename().string();
    if (RowneBezWielkosci(n, nazwa) && ZwyklyPlik(it->path())) return it->path().string();
  }
  return {};
}

}  // namespace

// Example: "lang/.ENU" is cut after the last "/" or "\", giving "TORVENH.ENU".
std::string NazwaPlikuPomocy(std::string_view rozszerzenie) {
  const auto ukosnik = rozszerzenie.find_last_of("/\\");
  if (ukosnik != std::string_view::npos) rozszerzenie.remove_prefix(ukosnik + 1);
  return std::string(kPrzedrostekPomocy) + std::string(rozszerzenie);
}

std::string ZnajdzPlikPomocy(std::string_view nazwa, const std::vector<std::string>& katalogi) {
  try {
    const std::string n(nazwa);
    // An empty name, or one holding a separator, is refused, so the result always lies directly in
    // one of the listed directories.
    if (n.empty() || n.find_first_of("/\\") != std::string::npos) return {};
    for (const auto& k : katalogi) {
      // An empty entry is skipped; joined with the name it would be a path relative to the current
      // directory.
      if (k.empty()) continue;
      if (std::string p = ZnajdzWKatalogu(n, k); !p.empty()) return p;
    }
  } catch (...) {
    // A directory that cannot be listed simply does not hold the manual.
  }
  return {};
}

}  // namespace travo
