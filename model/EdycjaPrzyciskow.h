// Buttons that change a whole input table at once: set or swap every kind, clear a table.
#pragma once

#include <span>
#include <string_view>

#include "model/EdycjaArkusza.h"
#include "model/TArkusz.h"

namespace travo {

// Writes the word into the kind cell of every data row.
void UstawRodzajWszystkich(TArkusz& arkusz, TRodzajTabeli rodzaj, std::string_view slowo);

// Swaps every kind: the exact stored word "utwierdzenie" ("stałe") becomes
// "przegub" ("zmienne"); any other text, other letter case or blanks included,
// becomes "utwierdzenie" ("stałe").
void ZamienRodzaje(TArkusz& arkusz, TRodzajTabeli rodzaj);

// Empties the table down to one empty data row with the kind of a new row; the
// heading row stays.
void WyczyscTabele(TArkusz& arkusz, TRodzajTabeli rodzaj);

// Empties the length cell; the caption stays.
void WyczyscDlugosc(TArkusz& arkusz);

// The bulk buttons beside the input tables, named after their controls.
enum class TPrzyciskTabel {
  SpeedButtonWszystkiePodporyUtwierdzone,
  SpeedButtonZmianaPrzeguboweUtwierdzonePodpory,
  SpeedButtonWszystkiePodporyPrzegubowe,
  SpeedButtonKasujPodpory,
  SpeedButtonWszystkieStaleSkupione,
  SpeedButtonZmianaSkupionychStaleZmienne,
  SpeedButton1WszystkieZmienneSkupione,
  SpeedButtonKasujObciazeniaSkupione,
  SpeedButtonWszystkieRozlozoneStale,
  SpeedButtonZmianaRozlozoneStaleZmienne,
  SpeedButtonWszystkieRozlozoneZmienne,
  SpeedButtonKasujObciazeniaZmienne,  // clears the distributed loads
  SpeedButtonKasujDlugosc,
};

struct TOpisPrzycisku {
  TPrzyciskTabel Przycisk;
  std::string_view Nazwa;       // the control's name
  TRodzajTabeli Tabela;         // the table it changes
  std::string_view Podpowiedz;  // hint; empty: none
};

// Every bulk button, in the order of the enumeration.
std::span<const TOpisPrzycisku> PrzyciskiTabel();

const TOpisPrzycisku& OpisPrzycisku(TPrzyciskTabel przycisk);

// Carries out a button on the input tables. The update cycle runs after every one of them.
void WykonajPrzycisk(TArkuszeWejsciowe& arkusze, TPrzyciskTabel przycisk);

}  // namespace travo
