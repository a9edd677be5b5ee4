// Turning source texts into the single-byte keys and comments of language files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace travo {

// Longest key or comment a language file record holds, in bytes.
inline constexpr std::size_t kDlugoscKlucza = 64;

// Single-byte code of one character in Windows-1250, the code page of the
// program's Polish texts: ASCII keeps its code, the eighteen Polish letters
// get their Windows-1250 codes; a character the code page lacks becomes '?'.
unsigned char BajtZnaku(char32_t znak);

// The first `maks` characters of a UTF-8 text, each as its single-byte code.
std::string TekstJednobajtowy(std::string_view tekst, std::size_t maks);

// Lookup key of a source text: its first 64 characters in single bytes, with
// every "&" (accelerator mark) removed afterwards.
std::string KluczTekstu(std::string_view tekst);

// Comment field of a record: the first 64 characters in single bytes; "&" kept.
std::string KomentarzTekstu(std::string_view tekst);

// Single-byte key or comment back to UTF-8 (Windows-1250; the few bytes it
// leaves undefined give U+FFFD).
std::string JednobajtowyDoUtf8(std::string_view bajty);

// True when a key holds nothing but spaces (or nothing at all).
bool PustyKlucz(std::string_view klucz);

}  // namespace travo
