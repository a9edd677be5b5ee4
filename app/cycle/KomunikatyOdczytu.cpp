// Messages about the parts of a project file that were left out or unreadable.
#include "app/cycle/KomunikatyOdczytu.h"

namespace travo {

namespace {

// Catalogue entries per table: supports, point loads, distributed loads.
constexpr const char* kNieczytelnaLiczba[3] = {
    "LabelNieczytelnaLiczbaPodpor", "LabelNieczytelnaLiczbaSkupionych", "LabelNieczytelnaLiczbaRozlozonych"};
constexpr const char* kPominieteWiersze[3] = {"LabelPominietoPodpory", "LabelPominietoSkupione",
                                              "LabelPominietoRozlozone"};

// The entry's text with its "%1" replaced by the count.
std::string ZLiczba(const std::string& wzor, int liczba) {
  std::string w = wzor;
  const size_t p = w.find("%1");
  if (p != std::string::npos) w.replace(p, 2, std::to_string(liczba));
  return w;
}

}  // namespace

std::vector<std::string> KomunikatyOdczytu(const TUwagiOdczytu& uwagi, const TZasobnikRoboczy& teksty) {
  std::vector<std::string> w;
  for (int t = 0; t < 3; ++t) {
    if (uwagi.NieczytelnaLiczba[t]) w.push_back(teksty.Tekst(kNieczytelnaLiczba[t]));
    if (uwagi.PominieteWiersze[t] > 0)
      w.push_back(ZLiczba(teksty.Tekst(kPominieteWiersze[t]), uwagi.PominieteWiersze[t]));
  }
  if (uwagi.PominieteWierszeOpisu > 0)
    w.push_back(ZLiczba(teksty.Tekst("LabelPominietoOpis"), uwagi.PominieteWierszeOpisu));
  return w;
}

}  // namespace travo
