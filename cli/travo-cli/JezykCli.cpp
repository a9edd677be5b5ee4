// Loading a language for travo-cli.
#include "cli/travo-cli/JezykCli.h"

#include <algorithm>

namespace travo::cli {

namespace {

bool LiteraLubCyfra(char z) {
  return (z >= 'A' && z <= 'Z') || (z >= 'a' && z <= 'z') || (z >= '0' && z <= '9');
}

bool JestSkrotem(const std::string& wartosc) {
  return wartosc.size() == 3 && std::all_of(wartosc.begin(), wartosc.end(), LiteraLubCyfra);
}

}  // namespace

bool TJezykCli::Wczytaj(const std::string& wartosc, const std::string& katalogProgramu, std::string& blad) {
  std::string sciezka = wartosc;
  if (JestSkrotem(wartosc)) {
    sciezka = katalogProgramu + '/' + std::string(kPrzedrostekSlownika);
    for (char z : wartosc) sciezka += z >= 'a' && z <= 'z' ? static_cast<char>(z - 'a' + 'A') : z;
  }
  jezyk_.UstawStartowo("travo-cli", "");
  if (!jezyk_.WczytajSlownik(sciezka)) {
    jezyk_.TabTlumaczen.clear();
    blad = "cannot read the language file '" + sciezka + "'";
    return false;
  }
  // A command-line run only reads language files: a text a file lacks is not
  // appended to it, as the window does for its translators.
  jezyk_.PlikDopisywania.clear();
  zasobnik_.Przetlumacz(jezyk_);
  return true;
}

std::string TJezykCli::Tlumacz(std::string_view tekst) const {
  const TWynikTlumaczenia w = jezyk_.Przetlumacz(tekst, "travo-cli");
  return w.Tekst.empty() ? std::string(tekst) : w.Tekst;
}

}  // namespace travo::cli
