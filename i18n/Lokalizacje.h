// Windows locale facts on a system that has none: a table mapping a locale
// (language, territory) to its Windows locale identifier, three-letter
// language abbreviation (the extension of the language file names) and names.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace travo {

struct TLokalizacja {
  const char* Jezyk;           // ISO 639 language code, lower case ("pl")
  const char* Terytorium;      // ISO 3166 territory code, upper case ("PL")
  const char* Odmiana;         // "latin" for the Latin-script variant of a language written in two scripts
  std::uint16_t LCID;          // Windows locale identifier (0x0415 for Polish)
  const char* Skrot;           // Windows three-letter language abbreviation ("PLK")
  const char* NazwaAngielska;  // display name in English
  const char* NazwaRodzima;    // display name in the language itself
};

// Every known locale, in ascending order of identifier: the list of
// "installed locales" the language dialog reports.
std::span<const TLokalizacja> ZainstalowaneLokalizacje();

// The locale named as in LANG ("pl_PL.UTF-8", "sr_RS@latin") or by Qt and
// BCP 47 ("de_DE", "pt-BR", "sr-Latn-RS"), case ignored. A language without
// a territory, or with a territory the table lacks, gives that language's
// main locale. Null when the language is unknown.
const TLokalizacja* ZnajdzLokalizacje(std::string_view nazwa);

// The locale with this identifier, or null.
const TLokalizacja* ZnajdzLokalizacjeLCID(std::uint32_t lcid);

// The ISO 639 code of the language a three-letter abbreviation (a language
// file's extension, with or without its dot, any case) stands for: "pl" for
// "PLK", "de" for ".deu"; empty when no locale has it.
std::string JezykSkrotu(std::string_view skrot);

// The locale that governs the program's messages: the first non-empty of
// LC_ALL, LC_MESSAGES and LANG (null counts as empty). The neutral "C" and
// "POSIX" locales, and no setting at all, give "en_US", the locale a system
// without a chosen language runs in.
std::string NazwaLokalizacjiSystemu(const char* lcAll, const char* lcMessages, const char* lang);
// The same for the environment of this process.
std::string NazwaLokalizacjiSystemu();

// Parts of a locale identifier and the script families the locale report names.
inline std::uint16_t PodstawowyJezykLCID(std::uint32_t lcid) {
  return lcid & 0x3FF;
}
inline std::uint16_t PodjezykLCID(std::uint32_t lcid) {
  return (lcid & 0xFFFF) >> 10;
}
bool JezykDalekiegoWschodu(std::uint32_t lcid);  // Chinese, Japanese, Korean
bool JezykBliskiegoWschodu(std::uint32_t lcid);  // Arabic, Hebrew, Persian, Urdu

}  // namespace travo
