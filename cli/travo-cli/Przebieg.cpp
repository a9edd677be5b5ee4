// Preparing and running the update cycle for travo-cli.
#include "cli/travo-cli/Przebieg.h"

#include <cstdio>

#include "app/cycle/KomunikatyOdczytu.h"
#include "files/TRekordBazyDanych.h"
#include "model/NotaModelu.h"

namespace travo::cli {

namespace {

// Two failures are kept apart: a file that cannot be read, and a catalogue that
// PrzeliczBazeProfili finds without any usable profile.
bool CzytajKatalog(const TOpcjeCli& opcje, TIObaza& baza, std::string& blad) {
  baza.SciezkaBazyProfili = opcje.Katalog;
  if (!baza.CzytajBazeProfili()) {
    blad = "cannot read the profiles catalogue '" + opcje.Katalog + "'";
    return false;
  }
  if (!baza.PrzeliczBazeProfili()) {
    blad = "the profiles catalogue '" + opcje.Katalog + "' holds no usable profile";
    return false;
  }
  return true;
}

// Every profile ticked, or exactly the named ones.
bool ZaznaczProfile(const std::vector<std::string>& nazwy, TListaProfili& lista, std::string& blad) {
  // An empty name list ticks every profile. Otherwise every tick is cleared first, so only the
  // named profiles end up ticked.
  for (TProfilNaLiscie& p : lista) p.Zaznaczony = nazwy.empty();
  for (const std::string& nazwa : nazwy) {
    bool jest = false;
    // No break: every catalogue entry carrying the name is ticked, and a name given twice is
    // harmless. The first unknown name returns false, leaving the ticks made so far in place.
    for (TProfilNaLiscie& p : lista) {
      if (p.Profil.NazwaProfila != nazwa) continue;
      p.Zaznaczony = true;
      jest = true;
    }
    if (!jest) {
      blad = "unknown profile '" + nazwa + "': not in the catalogue";
      return false;
    }
  }
  return true;
}

}  // namespace

// The order matters: the catalogue must be read before TabProfili can make the list, and the list
// must exist before ticking.
bool PrzygotujProfile(const TOpcjeCli& opcje, TIObaza& baza, TListaProfili& lista, std::string& blad) {
  if (!CzytajKatalog(opcje, baza, blad)) return false;
  lista = UtworzListeProfili(baza.TabProfili);
  return ZaznaczProfile(opcje.Profile, lista, blad);
}

TOpcjeObliczen OpcjeObliczen(const TOpcjeCli& opcje) {
  TOpcjeObliczen o;
  o.ObciazeniaZmienneNiezalezne = opcje.ObciazeniaZmienneNiezalezne;
  o.GranicaUgiecia = opcje.GranicaUgiecia;
  return o;
}

// The steps run in order: profiles, then the language file (only when one is named, otherwise the
// default one is used), then the project. Any failure returns null with `blad` set.
std::unique_ptr<TPrzebieg> UruchomCykl(const TOpcjeCli& opcje, std::string& blad, bool porownanie) {
  auto p = std::make_unique<TPrzebieg>();
  TListaProfili lista;
  if (!PrzygotujProfile(opcje, p->Baza, lista, blad)) return nullptr;
  if (!opcje.Jezyk.empty() && !p->Jezyk.Wczytaj(opcje.Jezyk, opcje.KatalogProgramu, blad)) return nullptr;

  const TPlikiProjektu pliki = TPlikiProjektu::Ustal(opcje.KatalogProgramu);
  TCyklAktualizacji& c = p->Cykl;
  // An empty project path is refused without calling CzytajProjekt.
  if (opcje.Projekt.empty() || !CzytajProjekt(opcje.Projekt, pliki, p->Projekt, &c.UwagiOdczytu)) {
    blad =
        "cannot read the project file '" + opcje.Projekt + "' (missing, unreadable or not a TRAVO project)";
    return nullptr;
  }
  // What the reading left out is said, but does not stop the run: the results are those of the rows kept.
  // It is said in the chosen language, as the note is.
  c.Zasobnik = &p->Jezyk.Zasobnik();
  // Zasobnik is set first so these warnings come out in the chosen language. ZglosBlad's returned
  // code is ignored, because warnings do not stop the run.
  for (const std::string& w : KomunikatyOdczytu(c.UwagiOdczytu, *c.Zasobnik)) ZglosBlad("warning: " + w, 0);

  // The list is moved into the cycle and is not used here afterwards.
  c.ListaProfili = std::move(lista);
  c.Strona = opcje.Strona;
  c.PelnaNota = opcje.PelnaNota;
  c.OpcjeObliczen = OpcjeObliczen(opcje);
  c.SeparatorDziesietny = opcje.Separator;
  c.Obliczenia.EchoObliczen = opcje.Echo;
  // Set when the caller fills the comparison next, so the search skips no ticked profile.
  c.Obliczenia.BezPrzesiewania = porownanie;
  c.BlokadaStartowa = false;

  p->Wynik = c.Aktualizacja(p->Projekt.Arkusze);
  // BrakProfili, Przerwana and Pominieta end the run with a message; Przerwana uses BladZapisu
  // when it holds one. Any other result hands back the whole run.
  switch (p->Wynik) {
    case TWynikAktualizacji::BrakProfili:
      blad = kKomunikatBrakProfili;
      return nullptr;
    case TWynikAktualizacji::Przerwana:
      blad = c.BladZapisu.empty() ? "the update cycle did not complete" : c.BladZapisu;
      return nullptr;
    case TWynikAktualizacji::Pominieta:
      blad = "the update cycle did not complete";
      return nullptr;
    default:
      return p;
  }
}

// The bytes are written unchanged, with no newline added and no flush.
void Wypisz(std::string_view tekst) {
  std::fwrite(tekst.data(), 1, tekst.size(), stdout);
}

// Returning `kod` lets a caller end with `return ZglosBlad(...)`. A code of 0 is used for
// warnings.
int ZglosBlad(std::string_view tekst, int kod) {
  std::string linia = "travo-cli: ";
  linia.append(tekst).append(1, '\n');
  std::fwrite(linia.data(), 1, linia.size(), stderr);
  return kod;
}

}  // namespace travo::cli
