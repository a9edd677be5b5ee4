// travo-cli json: the results of the update cycle as one JSON object.
#include "cli/travo-cli/Polecenia.h"
#include "cli/travo-cli/Przebieg.h"
#include "cli/travo-cli/WynikJson.h"

namespace travo::cli {

int PolecenieJson(const TOpcjeCli& opcje, const TLiniaPolecen&) {
  std::string blad;
  const auto przebieg = UruchomCykl(opcje, blad, true);
  if (!przebieg) return ZglosBlad(blad, kKodBladDanych);
  przebieg->Cykl.UzupelnijPorownanie();
  Wypisz(WynikJakoJson(przebieg->Cykl));
  return kKodSukces;
}

}  // namespace travo::cli
