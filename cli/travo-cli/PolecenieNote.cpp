// travo-cli note: the calculation note the window would show.
#include "cli/travo-cli/Polecenia.h"
#include "cli/travo-cli/Przebieg.h"

namespace travo::cli {

int PolecenieNote(const TOpcjeCli& opcje, const TLiniaPolecen&) {
  std::string blad;
  const auto przebieg = UruchomCykl(opcje, blad);
  if (!przebieg) return ZglosBlad(blad, kKodBladDanych);
  std::string tekst;
  for (const std::string& wiersz : przebieg->Cykl.Nota) tekst.append(wiersz).append(1, '\n');
  Wypisz(tekst);
  return kKodSukces;
}

}  // namespace travo::cli
