// The main window's choices that survive between runs, as plain data.
#pragma once

#include <string>
#include <vector>

#include "files/TRekordBazyDanych.h"

namespace travo {

// Items of the three display lists, in list order: an item's index is its meaning.
inline constexpr int LiczbaModelWyswietlaneElementy = 7;
inline constexpr int LiczbaObliczeniaWyswietlaneElementy = 8;
inline constexpr int LiczbaObliczeniaWyswietlaneOpisy = 8;

// The language choice, owned by the language dialog but kept in the same section.
struct TUstawieniaJezyka {
  std::string Slownik;       // language file name, e.g. "TORVENL.ENU"; empty: none chosen
  bool JezykWindows = true;  // follow the system language
};

// Everything the main window stores. Default values are the controls' design
// states, which are also the defaults for values missing from the store.
struct TStanUstawien {
  std::string Koszulka = "Windows";    // name of the active skin
  bool PelnaNotaObliczeniowa = false;  // full calculation note
  bool DrukujWykresy = true;           // print the drawings page
  bool DrukujTabele = true;            // print the tables page
  bool Optymalizacja = false;          // hidden switch, only persisted
  bool ObciazeniaZmienneNiezalezne = false;  // each variable load acts on its own
  int UgiecieDopuszczalne = 200;             // x of the deflection limit l/x, 100 … 1000
  TListaProfili Profile;               // the profiles to try, catalogue order, with their ticks
  std::vector<bool> ModelWyswietlaneElementy = std::vector<bool>(LiczbaModelWyswietlaneElementy, true);
  std::vector<bool> ObliczeniaWyswietlaneElementy =
      std::vector<bool>(LiczbaObliczeniaWyswietlaneElementy, true);
  std::vector<bool> ObliczeniaWyswietlaneOpisy = std::vector<bool>(LiczbaObliczeniaWyswietlaneOpisy, true);
};

// Ticks every item of a check list.
void ZaznaczWszystkie(std::vector<bool>& lista);

// "|" + name₁ + "|" + name₂ + "|" … of the ticked profiles in list order; the
// empty text when none is ticked (a bare "|" is never produced).
std::string TekstAktywnychProfili(const TListaProfili& profile);

// Restores ticks from a stored text. A non-empty text ticks exactly the items
// whose "|" + name + "|" it contains (case-sensitive, so a name that merely
// begins another stored name stays unticked); an empty text ticks the last item
// and leaves the others as they are.
void ZaznaczAktywneProfile(TListaProfili& profile, const std::string& tekst);

}  // namespace travo
