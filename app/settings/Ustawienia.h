// Loading and saving the main window's choices and the language choice in the
// per-user settings store: INI file "Torven/Travo.conf" under $XDG_CONFIG_HOME.
#pragma once

#include <string>
#include <vector>

#include "app/settings/StanUstawien.h"

class QSettings;

namespace travo {

// Settings are a few short words: a longer value, or a store file larger than
// this, was not written by the program and would only cost time at start-up.
inline constexpr int kMaxDlugoscUstawienia = 4096;         // characters of one value
inline constexpr long long kMaxRozmiarUstawien = 1 << 20;  // bytes of the store file

// What a reading of the store ignored, so that the user can be told.
struct TUwagiUstawien {
  bool ZaDuzyPlik = false;            // the store file was not read at all: every default applies
  std::vector<std::string> ZaDlugie;  // names of values left at their defaults for their length
};

// Layout of the store. Every value is a string: integers as decimal text,
// Booleans as "0"/"1". Section "Konfiguracja" holds "Koszulka",
// "PelnaNotaObliczeniowa", "WydrukWykresow", "WydrukTabel", "Optymalizacja",
// "ObciazeniaZmienneNiezalezne", "UgiecieDopuszczalne" (x of l/x, a whole number
// from 100 to 1000; anything else reads as 200), "AktywneProfile", the three item counts (written only),
// "Slownik" and "JezykWindows"; the sections "ModelWyswietlaneElementy", "ObliczeniaWyswietlaneElementy" and
// "ObliczeniaWyswietlaneOpisy" hold item i of their list as the Boolean value "i".

// Restores the window's choices into `stan`, whose current values are the
// defaults of missing ones (the controls' design states): the display lists
// are ticked entirely first, the skin defaults to "Windows", an empty or
// missing "AktywneProfile" ticks the last profile. A store that cannot be read
// gives false and leaves every default in place, as does a store file larger
// than kMaxRozmiarUstawien; a value longer than kMaxDlugoscUstawienia counts as
// missing. `uwagi`, when given, receives what was ignored. The skin name is
// only recorded; the window applies it.
bool WczytajUstawienia(TStanUstawien& stan, TUwagiUstawien* uwagi = nullptr);
bool WczytajUstawienia(QSettings& magazyn, TStanUstawien& stan, TUwagiUstawien* uwagi = nullptr);

// Stores the window's choices (not the language choice, which the language
// dialog stores itself so that neither overwrites the other's newer value).
// A store file too large to be read is first moved aside to "Travo.conf.BAK",
// so that the next start reads the new one. False when the store could not be written.
bool ZapiszUstawienia(const TStanUstawien& stan);
bool ZapiszUstawienia(QSettings& magazyn, const TStanUstawien& stan);

// The language dialog's values "Slownik" and "JezykWindows"; `jezyk` holds the
// defaults of missing values (and of values ignored as above).
bool WczytajUstawieniaJezyka(TUstawieniaJezyka& jezyk);
bool WczytajUstawieniaJezyka(QSettings& magazyn, TUstawieniaJezyka& jezyk);
bool ZapiszUstawieniaJezyka(const TUstawieniaJezyka& jezyk);
bool ZapiszUstawieniaJezyka(QSettings& magazyn, const TUstawieniaJezyka& jezyk);

}  // namespace travo
