// Conversions between the text encodings met in TRAVO's files.
// Inside the program every text is UTF-8 in a std::string.
#pragma once

#include <string>
#include <string_view>

namespace travo {

// UTF-16 code units to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16DoUtf8(std::u16string_view tekst);

// UTF-8 to UTF-16 code units; invalid bytes become U+FFFD.
std::u16string Utf8DoUtf16(std::string_view tekst);

// True when the bytes form valid UTF-8 (no overlongs, no surrogates).
bool PoprawnyUtf8(std::string_view bajty);

// Decodes one code point at `poz` (advancing it); invalid bytes give U+FFFD
// and advance by one byte.
char32_t NastepnyZnakUtf8(std::string_view tekst, size_t& poz);

// Appends the UTF-8 form of one code point.
void DopiszUtf8(std::string& cel, char32_t znak);

}  // namespace travo
