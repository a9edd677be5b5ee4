// The language of travo-cli's texts (note, drawings, report): a language file
// of the program directory named by its abbreviation, or a path.
#pragma once

#include <string>
#include <string_view>

#include "i18n/Jezyk.h"
#include "i18n/ZasobnikRoboczy.h"

namespace travo::cli {

class TJezykCli {
 public:
  // Polish, as the program's own texts are written.
  TJezykCli() = default;

  // `wartosc` of three letters or digits names TORVENL.<ABC> in `katalogProgramu`
  // (any case); anything else is a path. False with a message for a file that
  // cannot be read as a language file.
  bool Wczytaj(const std::string& wartosc, const std::string& katalogProgramu, std::string& blad);

  // The message catalogue in this language.
  const TZasobnikRoboczy& Zasobnik() const { return zasobnik_; }
  // A window text in this language; the Polish text itself when the file has no translation.
  std::string Tlumacz(std::string_view tekst) const;

 private:
  TJezyk jezyk_;
  TZasobnikRoboczy zasobnik_;
};

}  // namespace travo::cli
