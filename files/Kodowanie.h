// Conversions between the text encodings met in TRAVO's files: UTF-8, UTF-16
// and the Windows code pages 1250 and 1252. Inside the program every text is
// UTF-8 in a std::string.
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

// The single-byte Windows code pages TRAVO reads and writes: 1250 for the
// Polish texts, 1252 for files written on western systems.
enum class TStronaKodowa { Windows1250 = 1250, Windows1252 = 1252 };

// The character U+FFFD: the decoding of a byte that the code page leaves
// undefined (1250: 81 83 88 90 98; 1252: 81 8D 8F 90 9D).
inline constexpr char32_t kZnakZastepczy = 0xFFFD;

// The code page with the given number, or false when it is not one of ours.
bool StronaKodowaONumerze(int numer, TStronaKodowa& strona);

// The Unicode character of one byte; undefined bytes give kZnakZastepczy.
char32_t ZnakStronyKodowej(unsigned char bajt, TStronaKodowa strona);

// The byte that encodes `znak`, or -1 when the code page cannot hold it.
int BajtStronyKodowej(char32_t znak, TStronaKodowa strona);

// Bytes of the code page to UTF-8.
std::string StronaKodowaDoUtf8(std::string_view bajty, TStronaKodowa strona);

// UTF-8 to bytes of the code page; characters it cannot hold (and invalid
// UTF-8) become '?'.
std::string Utf8DoStronyKodowej(std::string_view tekst, TStronaKodowa strona);

inline std::string Cp1250DoUtf8(std::string_view b) {
  return StronaKodowaDoUtf8(b, TStronaKodowa::Windows1250);
}
inline std::string Cp1252DoUtf8(std::string_view b) {
  return StronaKodowaDoUtf8(b, TStronaKodowa::Windows1252);
}
inline std::string Utf8DoCp1250(std::string_view t) {
  return Utf8DoStronyKodowej(t, TStronaKodowa::Windows1250);
}
inline std::string Utf8DoCp1252(std::string_view t) {
  return Utf8DoStronyKodowej(t, TStronaKodowa::Windows1252);
}

}  // namespace travo
