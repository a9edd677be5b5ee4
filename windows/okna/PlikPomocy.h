// The name of the manual of the current language and where it is looked for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace travo {

// Start of every help file name; the language file's extension follows.
inline constexpr std::string_view kPrzedrostekPomocy = "TORVENH";

// "TORVENH" + the current language's extension, dot included ("TORVENH.ENU").
// Only the file-name part of the extension is used: the name carries no directory.
std::string NazwaPlikuPomocy(std::string_view rozszerzenieJezyka);

// The path of the help file `nazwa` in the first of `katalogi` that holds it:
// the exact name first, then a regular file whose name differs only in
// letter case (language extensions are written in upper case, files on this
// system may not be). Empty when no directory holds it.
std::string ZnajdzPlikPomocy(std::string_view nazwa, const std::vector<std::string>& katalogi);

}  // namespace travo
