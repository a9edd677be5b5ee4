// The message catalogue table with its Polish defaults.
#include "i18n/ZasobnikRoboczy.h"

#include <algorithm>

namespace travo {

namespace {
const std::string kPusty;

// Every entry with its default text. Kept in the order the working window lists them.
const TWpisZasobnika kDomyslne[] = {
    {"LabelDlugoscCalkowitaBelki", "Długość całkowita belki:", ""},
    {"LabelPODPORY", "PODPORY:", ""},
    {"LabelSilySkupione", "SIŁY SKUPIONE:", ""},
    {"LabelSilyRozlozone", "SIŁY ROZŁOŻONE:", ""},
    {"Labelutwierdzenie", "utwierdzenie", ""},
    {"LabelPodporaPrzegubowa", "podpora przegubowa", ""},
    {"Labelstale", "stałe", ""},
    {"Labelzmienne", "zmienne", ""},
    {"LabelXrownasie", "X=", ""},
    {"LabelPrownasie", "P=", ""},
    {"LabelWrownasie", "w=", ""},
};
}  // namespace

TZasobnikRoboczy::TZasobnikRoboczy() : wpisy_(std::begin(kDomyslne), std::end(kDomyslne)) {}

const std::string& TZasobnikRoboczy::Tekst(std::string_view nazwa) const {
  auto it = std::find_if(wpisy_.begin(), wpisy_.end(), [&](const auto& w) { return w.Nazwa == nazwa; });
  return it == wpisy_.end() ? kPusty : it->Tekst;
}

bool TZasobnikRoboczy::UstawTekst(std::string_view nazwa, std::string tekst) {
  auto it = std::find_if(wpisy_.begin(), wpisy_.end(), [&](const auto& w) { return w.Nazwa == nazwa; });
  if (it == wpisy_.end()) return false;
  it->Tekst = std::move(tekst);
  return true;
}

}  // namespace travo
