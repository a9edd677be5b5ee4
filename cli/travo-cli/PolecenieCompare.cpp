// travo-cli compare: every ticked profile on the beam as an aligned text table.
#include "app/cycle/TabelaPorownania.h"
#include "cli/travo-cli/Polecenia.h"
#include "cli/travo-cli/Przebieg.h"

namespace travo::cli {

int PolecenieCompare(const TOpcjeCli& opcje, const TLiniaPolecen&) {
  std::string blad;
  const auto przebieg = UruchomCykl(opcje, blad, true);
  if (!przebieg) return ZglosBlad(blad, kKodBladDanych);
  TCyklAktualizacji& c = przebieg->Cykl;
  std::string tekst;
  // A beam the search could not take has nothing to compare: its note says why.
  if (!c.GeometriaPoprawna) {
    for (const std::string& l : c.Nota) tekst.append(l).append(1, '\n');
    Wypisz(tekst);
    return kKodSukces;
  }
  c.UzupelnijPorownanie();
  const TZasobnikRoboczy& z = *c.Zasobnik;
  const int wybrany = c.Wybor.Znaleziony ? c.Wybor.Indeks : -1;
  tekst.append(z.Tekst("LabelPorownanieProfili")).append(1, '\n');
  for (const std::string& l :
       LinieTabeliPorownania(TabelaPorownania(c.Porownanie, wybrany, z, c.SeparatorDziesietny)))
    tekst.append(l).append(1, '\n');
  Wypisz(tekst);
  return kKodSukces;
}

}  // namespace travo::cli
