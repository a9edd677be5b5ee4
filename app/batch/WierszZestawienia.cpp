// Designing one project of a batch with the window's own update cycle.
#include "app/batch/WierszZestawienia.h"

#include <filesystem>

#include "app/cycle/KomunikatyOdczytu.h"
#include "app/cycle/NotaWynikow.h"
#include "files/IODane.h"
#include "model/NotaModelu.h"

namespace travo {

namespace {

namespace fs = std::filesystem;

TPowodNieczytelnosci CzytajDoWiersza(const std::string& sciezka, TProjekt& projekt, TUwagiOdczytu& uwagi) {
  std::error_code blad;
  if (!fs::exists(sciezka, blad)) return TPowodNieczytelnosci::NieZnaleziono;
  // A folder or a device would be read by the project reader as an empty or endless text.
  if (!fs::is_regular_file(sciezka, blad)) return TPowodNieczytelnosci::NieProjekt;
  if (!CzytajProjekt(sciezka, TPlikiProjektu{}, projekt, &uwagi)) return TPowodNieczytelnosci::NieProjekt;
  return TPowodNieczytelnosci::Brak;
}

// Only support nodes carry a reaction; they lie in position order in the table.
std::vector<TReakcjaPodpory> Reakcje(const TObliczenia_TabObl& t) {
  std::vector<TReakcjaPodpory> r;
  for (std::size_t x = 0; x < t.size(); ++x)
    if (t[x] != nullptr && t[x]->podpora)
      r.push_back({static_cast<std::int32_t>(x), t[x]->MaxReakcja, t[x]->MinReakcja});
  return r;
}

void WynikiZnalezionego(const TCyklAktualizacji& c, TWierszZestawienia& w) {
  const TRekordBazyDanych& p = c.ParametrySzyny;
  const TWynikiOceny& o = c.Obliczenia.Wyniki;
  w.Status = TStatusProjektu::Ok;
  w.IndeksProfilu = c.Wybor.Indeks;
  // Stresses are held in kPa and shown in MPa, as the note does.
  w.Naprezenie_MPa = o.MaxNaprezenieObl / 1000;
  w.WykorzystanieNaprezen = o.MaxNaprezenieObl / p.MaxNapr_kPa;
  w.MinUgiecieWzgledne = o.MinUgiecieWzgledne;
  w.Masa_kg = p.Masa_N_m / kNewtonowNaKilogram * c.AnalizaDanychArkuszy.DlugoscBelki / 1000;
  w.Reakcje = Reakcje(c.Obliczenia.TabObl);
}

void Zaprojektuj(TCyklAktualizacji& c, const TProjekt& projekt, TWierszZestawienia& w) {
  const TWynikAktualizacji wynik = c.Aktualizacja(projekt.Arkusze);
  if (!projekt.Obiekt.empty()) w.Opis = projekt.Obiekt.front();
  w.DlugoscBelki_mm = c.AnalizaDanychArkuszy.DlugoscBelki;
  w.LiczbaPodpor = static_cast<int>(c.AnalizaDanychArkuszy.TabPodpor.size());
  if (wynik != TWynikAktualizacji::RysujWyniki && wynik != TWynikAktualizacji::BladGeometrii) {
    w.Powod = TPowodNieczytelnosci::Cykl;
    return;
  }
  // The profile, or the note's words for why there is none.
  const TZasobnikRoboczy& z = c.Zasobnik ? *c.Zasobnik : ZasobnikDomyslny();
  if (wynik == TWynikAktualizacji::BladGeometrii) {
    w.Status = TStatusProjektu::Geometria;
    w.Profil = z.Tekst("LabelNieprawidlowaGeometria");
  } else if (c.Wybor.Znaleziony) {
    w.Profil = c.ParametrySzyny.NazwaProfila;
    WynikiZnalezionego(c, w);
  } else {
    w.Status = TStatusProjektu::BrakProfilu;
    TNota brak;
    DopiszBrakSzyny(brak, z);
    w.Profil = brak.front();
  }
}

}  // namespace

void PrzygotujCykl(TCyklAktualizacji& cykl, const TUstawieniaZestawienia& u) {
  cykl.ListaProfili = u.ListaProfili;
  cykl.Zasobnik = u.Zasobnik;
  cykl.OpcjeObliczen = u.OpcjeObliczen;
  cykl.Strona = kStronaWynikow;
  cykl.PelnaNota = false;
  // Parallel projects would write the same four files of the current folder.
  cykl.Obliczenia.EchoObliczen = false;
  cykl.BlokadaStartowa = false;
}

TWierszZestawienia ZaprojektujProjekt(TCyklAktualizacji& c, const std::string& sciezka,
                                      const std::string& plik) {
  TWierszZestawienia w;
  w.Plik = plik;
  w.Sciezka = sciezka;
  try {
    TProjekt projekt;
    c.UwagiOdczytu = {};
    w.Powod = CzytajDoWiersza(sciezka, projekt, c.UwagiOdczytu);
    if (w.Powod != TPowodNieczytelnosci::Brak) return w;
    w.UwagiOdczytu = KomunikatyOdczytu(c.UwagiOdczytu, c.Zasobnik ? *c.Zasobnik : ZasobnikDomyslny());
    Zaprojektuj(c, projekt, w);
  } catch (...) {  // a worker thread must not end the program: the project is a row with its reason
    w = TWierszZestawienia{};
    w.Plik = plik;
    w.Sciezka = sciezka;
    w.Powod = TPowodNieczytelnosci::Cykl;
  }
  return w;
}

}  // namespace travo
