// Where the texts a language file lacks are appended for a translator: the
// file itself in a program directory the user may write (a build tree, a
// personal installation), or a per-user file of the same name when the
// program directory is read-only (an installed package), so that the program
// never writes under /usr at run time.
#pragma once

#include <string>

namespace travo {

// True when the user may create and replace files in `katalog`. A folder
// under /usr never counts, even for the superuser: the file-system hierarchy
// keeps /usr read-only and the package manager owns what lies there.
bool KatalogZapisywalny(const std::string& katalog);

// The folder of the per-user language files within the user's data folder
// (KatalogDanychUzytkownika): "<dane>/Torven/Travo"; empty for an empty one.
std::string KatalogSlownikowUzytkownika(const std::string& katalogDanych);

// The file that the texts missing from the language file `sciezka` go to:
// `sciezka` when its folder is writable (`zapisywalny`), else the file of the
// same name in `katalogUzytkownika`; empty (nothing is appended) when that
// folder is not known or `sciezka` is empty.
std::string PlikBrakujacych(const std::string& sciezka, bool zapisywalny,
                            const std::string& katalogUzytkownika);

// Makes sure the per-user file `cel` exists before a first record is appended
// to it: its folder is created and the file starts with the two header
// records (key "KEY" and the language's description) of the installed file
// `zrodlo`, so it is a language file of its own that a translator can open.
// True when `cel` exists or was written.
bool ZalozPlikBrakujacych(const std::string& zrodlo, const std::string& cel);

}  // namespace travo
