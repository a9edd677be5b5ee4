// Translation tables and language files: loading a language file, looking
// texts up, appending the texts a file lacks, and the language state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "i18n/PlikBrakujacych.h"
#include "i18n/StosNapisow.h"

namespace travo {

// One record of a loaded language file.
struct TTlumaczenie {
  std::string Key;  // lookup key, single-byte (Windows-1250), at most 64 bytes
  std::string Trn;  // the translation (UTF-8), possibly empty
};

// Records in file order, the two header records included.
using TTabTlumaczen = std::vector<TTlumaczenie>;

// Result of a lookup. `Tekst` empty means "keep the untranslated text".
struct TWynikTlumaczenia {
  std::string Tekst;
  bool Znaleziony = true;  // false when the key had no record (and was appended)
};

// Start of every language file name; the three-letter abbreviation follows.
inline constexpr std::string_view kPrzedrostekSlownika = "TORVENL.";

// The language state of the program, owned once by the application.
struct TJezyk {
  std::string PlikJezyka;                   // chosen language file, file name only ("TORVENL.ENU")
  std::string OtwartyPlikJezyka;            // file of the latest load attempt
  std::string PrefiksKomentarza;            // upper-case program file name + "; "
  std::string SkrotJezykaWindows = "000";   // abbreviation of the system language, "000" if unknown
  std::string NazwaJezykaWindows;           // display name of the system language, empty if unknown
  std::string RozszerzenieJezyka = ".PLK";  // extension of the current language, dot included
  bool TlumaczenieOczekuje = true;          // a re-translation of all windows is due at the next idle moment
  TTabTlumaczen TabTlumaczen;               // filled only during a translation pass
  TStosNapisow Stos;                        // untranslated window texts, in visiting order
  // Where missing keys go (PlikBrakujacych): OtwartyPlikJezyka in a writable
  // program directory, else its namesake in KatalogUzytkownika; empty: nowhere.
  std::string PlikDopisywania;
  std::string KatalogUzytkownika;  // folder of the per-user language files; empty: none
  // Whether a folder may be written (KatalogZapisywalny); tests replace it.
  bool (*Zapisywalny)(const std::string& katalog) = KatalogZapisywalny;

  // Load-time set-up: extension ".PLK", the system language from the locale
  // name (as from NazwaLokalizacjiSystemu), the comment prefix from the
  // program's path, an empty table, a re-translation due.
  void UstawStartowo(std::string_view sciezkaProgramu, std::string_view nazwaLokalizacji);

  // Loads the table from a language file (a path). Fails for an empty name,
  // an unreadable file or one that ends with a partial record; a failed load
  // keeps the records read before the failure. Sets PlikDopisywania; when that
  // is a per-user file, its records follow the file's own in the table, so a
  // text appended there once is found and a translation filled in is used.
  bool WczytajSlownik(const std::string& sciezka);

  // Loads PlikJezyka resolved in the program's directory (SciezkaSlownika).
  bool WczytajWybranySlownik(std::string_view katalogProgramu);

  // Looks a source text up in the table. Blank texts, "-" and texts made only
  // of digits and " \"&,-./;<>?\\_" are never looked up. A key without a
  // record is appended to PlikDopisywania (a per-user file is first made
  // from the header records of OtwartyPlikJezyka) with the comment
  // PrefiksKomentarza + identyfikator.
  TWynikTlumaczenia Przetlumacz(std::string_view tekst, std::string_view identyfikator) const;

  // RozszerzenieJezyka := extension of PlikJezyka, dot included.
  void UstawRozszerzenie();
};

// Appends one record (key, translation, comment) to an existing language
// file unless a record with the same key is there. A blank key succeeds
// without touching the file. Errors give false; the file is never left with
// a partial record.
bool DopiszBrakujacy(const std::string& sciezka, std::string_view klucz, std::string_view tlumaczenie,
                     std::string_view komentarz);

// The description of a language file (translation of its second record),
// or empty when the file has no "KEY"/"Comments" header or no description.
std::string OpisSlownika(const std::string& sciezka);

// The path of a stored language file name: only its file-name part is kept
// and placed in the program's directory, so a stored value can never point
// the program at a file elsewhere. Empty (nothing to open) unless the name
// starts with "TORVENL." (case ignored): the program appends records only
// to language files. On a case-sensitive file system an existing file whose
// name differs only in letter case is found too.
std::string SciezkaSlownika(std::string_view katalogProgramu, std::string_view zapisanaNazwa);

// The extension of a file name's file-name part, dot included ("" if none).
std::string RozszerzenieNazwy(std::string_view nazwa);

}  // namespace travo
