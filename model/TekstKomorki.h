// Small text rules shared by the readings of the input cells: trimming,
// character counting and the case-blind comparison of kind words.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace travo {

// The text without blanks and control characters at either end.
std::string_view Przytnij(std::string_view tekst);

// Number of characters (code points) of a UTF-8 text.
std::size_t LiczbaZnakow(std::string_view tekst);

// Lower-case form of a UTF-8 text: ASCII and the Latin letters of U+00C0…U+017F
// (the Polish ones among them), everything else unchanged.
std::string MaleLitery(std::string_view tekst);

// True when the trimmed cell text equals the word, letter case ignored.
bool JestSlowem(std::string_view komorka, std::string_view slowo);

// The number a text holds when the whole trimmed text is one decimal number
// ("," or "." as separator, any length, finite); nothing otherwise.
std::optional<double> LiczbaZTekstu(std::string_view tekst);

}  // namespace travo
