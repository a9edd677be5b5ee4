// Writing the comparison of the ticked profiles as JSON.
#include "cli/travo-cli/PorownanieJson.h"

namespace travo::cli {

// Writes an array with one object per row, in the comparison's order; an empty comparison gives an
// empty array. Keys are written alphabetically by hand. Each Obiekt is closed by its own Koniec,
// and the final Koniec closes the array.
void PorownanieJakoJson(TPisarzJson& j, const TPorownanieProfili& porownanie) {
  j.Tablica();
  for (const TPorownanieProfilu& r : porownanie) {
    j.Obiekt();
    j.Klucz("MasaBelki_kg").Liczba(r.MasaBelki_kg);
    j.Klucz("MaxNaprezenieObl").Liczba(r.MaxNaprezenieObl);
    j.Klucz("MinUgiecieWzgledne").Liczba(r.MinUgiecieWzgledne);
    j.Klucz("NaprezeniaOk").Logiczna(r.NaprezeniaOk);
    j.Klucz("NazwaProfila").Napis(r.NazwaProfila);
    j.Klucz("UgieciaOk").Logiczna(r.UgieciaOk);
    j.Klucz("Wykorzystanie").Liczba(r.Wykorzystanie);
    j.Klucz("WykorzystanieNaprezen").Liczba(r.WykorzystanieNaprezen);
    j.Klucz("WykorzystanieUgiec").Liczba(r.WykorzystanieUgiec);
    j.Koniec();
  }
  j.Koniec();
}

}  // namespace travo::cli
