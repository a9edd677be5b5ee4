// The readable source of a language file and its conversion into records.
//
// A source is UTF-8 text, one entry per line, fields separated by tabs:
//   Polish text <TAB> translation <TAB> identifier
// The Polish text is the program's own text exactly as it shows it (spaces at
// either end count; accelerator marks "&" may be left out), the translation
// at most 64 UTF-16 code units (empty: the Polish text stays), the identifier
// names a control or catalogue entry that shows it and goes into the record's
// comment. Lines starting with "#" and empty lines are ignored. One line
//   @opis <TAB> description
// gives the language's description (its own name), shown by the language dialog.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "i18n/RekordSlownika.h"

namespace travo {

struct TWpisJezyka {
  std::string Polski;
  std::string Tlumaczenie;
  std::string Identyfikator;
  int Linia = 0;  // line in the source, for messages
};

struct TZrodloJezyka {
  std::string Opis;
  std::vector<TWpisJezyka> Wpisy;
};

// Reads a source. Fails with a message naming the line for a line that does
// not have three fields, a missing or repeated description, invalid UTF-8.
bool CzytajZrodloJezyka(std::string_view tekst, TZrodloJezyka& zrodlo, std::string& blad);

// The records of the language file: the header ("KEY"/"Comments"), the
// description (blank key, so no text ever looks it up), then one record per
// entry with the comment `prefiks` + identifier, then a record with an empty
// translation for every text of `stale` not among the entries (names that
// stay as they are in every language). Fails for a translation longer than
// 64 code units, a blank key, and two entries with the same key.
bool ZbudujRekordy(const TZrodloJezyka& zrodlo, const std::vector<std::string>& stale,
                   std::string_view prefiks, std::vector<TRekordSlownika>& rekordy, std::string& blad);

// The profile names of the profiles catalogue source (first field of each
// data line), which the profile list shows and translation looks up.
std::vector<std::string> NazwyProfili(std::string_view csv);

// Writes the records to a file through a temporary file renamed into place.
bool ZapiszPlikJezyka(const std::string& sciezka, const std::vector<TRekordSlownika>& rekordy,
                      std::string& blad);

}  // namespace travo
