// The user's data folder, where the per-user files of the program live.
#pragma once

#include <string>

namespace travo {

// $XDG_DATA_HOME when it is an absolute path (a relative one is invalid and
// ignored), else ~/.local/share from HOME; empty when neither is known.
std::string KatalogDanychUzytkownika(const char* xdgDataHome, const char* home);
// The same from the environment of the process.
std::string KatalogDanychUzytkownika();

}  // namespace travo
