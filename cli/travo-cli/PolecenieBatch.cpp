// travo-cli batch: many projects designed in one process, the design table and the bill of materials.
#include "app/batch/ZapisZestawienia.h"
#include "cli/travo-cli/BatchOpcje.h"
#include "cli/travo-cli/Polecenia.h"
#include "cli/travo-cli/Przebieg.h"

namespace travo::cli {

namespace {

// What the reading of a project left out is said per file; the row holds the results of the rows kept.
void Ostrzezenia(const TZestawienie& z) {
  for (const TWierszZestawienia& w : z.Projekty)
    for (const std::string& u : w.UwagiOdczytu) ZglosBlad("warning: " + w.Plik + ": " + u, 0);
}

}  // namespace

int PolecenieBatch(const TOpcjeCli& opcje, const TLiniaPolecen& parser) {
  TOpcjeBatch batch;
  std::string blad;
  if (!CzytajOpcjeBatch(opcje, parser, batch, blad)) return ZglosBlad(blad, kKodBladWywolania);

  // The catalogue and the language are read once; every thread reads the same copy.
  TIObaza baza{""};
  TJezykCli jezyk;
  TUstawieniaZestawienia u;
  if (!PrzygotujProfile(opcje, baza, u.ListaProfili, blad)) return ZglosBlad(blad, kKodBladDanych);
  if (!opcje.Jezyk.empty() && !jezyk.Wczytaj(opcje.Jezyk, opcje.KatalogProgramu, blad))
    return ZglosBlad(blad, kKodBladDanych);
  u.Zasobnik = &jezyk.Zasobnik();
  u.OpcjeObliczen = OpcjeObliczen(opcje);

  std::vector<std::string> sciezki{opcje.Projekt};
  sciezki.insert(sciezki.end(), opcje.Argumenty.begin(), opcje.Argumenty.end());
  TZestawienie z;
  z.Projekty = ZaprojektujProjekty(ZnajdzProjekty(sciezki), u, batch.Watki);
  z.Materialy = ZestawMaterialy(z.Projekty, u.ListaProfili);

  Ostrzezenia(z);
  if (z.Projekty.empty()) return ZglosBlad("no project file (.TRV) found", kKodZestawieniaNieczytelne);
  if (!batch.Csv.empty()) {
    const std::string niezapisany = ZapiszCsvZestawienia(batch.Csv, z);
    if (!niezapisany.empty())
      return ZglosBlad("cannot write the CSV file '" + niezapisany + "'", kKodBladDanych);
  }
  Wypisz(batch.Json ? ZestawienieJakoJson(z) : ZestawienieJakoTekst(z));
  return KodZestawienia(z.Projekty);
}

}  // namespace travo::cli
