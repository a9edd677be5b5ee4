// What the system reports about its locales, as the lines the language dialog shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace travo {

// The locale report for the system locale named as in LANG ("pl_PL.UTF-8").
// The installed locales are the locale table; a locale the table lacks has
// identifier 0 and no "Languages." lines of its own. Identifier texts are
// eight upper-case hexadecimal digits, names the English display names.
std::vector<std::string> RaportJezykow(std::string_view nazwaLokalizacji);

// The language files of a directory as the language list shows them: for every
// file named "TORVENL." + three characters (letter case ignored) with a
// description, sorted by file name, "ABC description" with the extension in
// upper case. Backups ("BAK") are never listed.
std::vector<std::string> OpisyJezykow(const std::string& katalog);

}  // namespace travo
