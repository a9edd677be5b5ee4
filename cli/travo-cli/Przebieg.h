// One run of the update cycle for travo-cli: catalogue, project, ticks, cycle.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/cycle/CyklAktualizacji.h"
#include "cli/travo-cli/JezykCli.h"
#include "cli/travo-cli/OpcjeCli.h"
#include "files/IODane.h"
#include "files/IObaza.h"

namespace travo::cli {

// Everything one cycle read and left, as the window would hold it before drawing.
struct TPrzebieg {
  TIObaza Baza{""};
  TJezykCli Jezyk;  // the cycle reads its note texts from this language's catalogue
  TProjekt Projekt;
  TCyklAktualizacji Cykl;
  TWynikAktualizacji Wynik = TWynikAktualizacji::Pominieta;
};

// Reads the catalogue of the options into `baza` and makes the profile list
// with the profiles the options tick. False with a one-line message in `blad`
// when the catalogue cannot be read, holds no profile or lacks a named profile.
bool PrzygotujProfile(const TOpcjeCli& opcje, TIObaza& baza, TListaProfili& lista, std::string& blad);

// How the options ask the analysis to be made.
TOpcjeObliczen OpcjeObliczen(const TOpcjeCli& opcje);

// Reads the catalogue and the project, ticks the profiles and runs one update
// cycle. Null with a one-line message in `blad` when the catalogue, the
// language file or the project cannot be read, a named profile does not exist or the cycle fails.
// `porownanie`: the caller fills the comparison of every ticked profile next,
// so the search passes over none of them.
std::unique_ptr<TPrzebieg> UruchomCykl(const TOpcjeCli& opcje, std::string& blad, bool porownanie = false);

// Text on standard output, UTF-8, as it is.
void Wypisz(std::string_view tekst);

// "travo-cli: <tekst>" as a line on standard error; returns `kod`.
int ZglosBlad(std::string_view tekst, int kod);

}  // namespace travo::cli
