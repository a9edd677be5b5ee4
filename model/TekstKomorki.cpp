// Text rules of the input cells.
#include "model/TekstKomorki.h"

namespace travo {

namespace {

// Blanks in the wide sense: the space and every control character, so a
// pasted tab or line end does not make a number unreadable.
bool JestOdstepem(char c) {
  return static_cast<unsigned char>(c) <= 0x20;
}

// Lower-case partner of a code point in the ranges the kind words can use.
char32_t MalaLitera(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;  // Latin-1 capitals
  if (c >= 0x100 && c <= 0x137) return c | 1;                // pairs: capital even
  if (c >= 0x139 && c <= 0x148) return (c & 1) ? c + 1 : c;  // pairs: capital odd (Ł, Ń)
  if (c >= 0x14A && c <= 0x177) return c | 1;
  if (c == 0x178) return 0xFF;
  if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c + 1 : c;  // Ź, Ż, Ž
  return c;
}

void DopiszUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else {  // the mapped ranges stay below U+0800: two bytes
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string_view Przytnij(std::string_view t) {
  while (!t.empty() && JestOdstepem(t.front())) t.remove_prefix(1);
  while (!t.empty() && JestOdstepem(t.back())) t.remove_suffix(1);
  return t;
}

std::size_t LiczbaZnakow(std::string_view t) {
  std::size_t n = 0;
  for (char c : t)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;  // continuation bytes do not start a character
  return n;
}

std::string MaleLitery(std::string_view t) {
  std::string wynik;
  wynik.reserve(t.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(t[i]);
    // Only two-byte sequences can hold letters that change; the rest is copied as is.
    if ((b0 & 0xE0) == 0xC0 && i + 1 < t.size() && (static_cast<unsigned char>(t[i + 1]) & 0xC0) == 0x80) {
      const char32_t c = (char32_t{b0 & 0x1Fu} << 6) | (static_cast<unsigned char>(t[i + 1]) & 0x3Fu);
      DopiszUtf8(wynik, MalaLitera(c));
      ++i;
    } else {
      wynik += b0 < 0x80 ? static_cast<char>(MalaLitera(b0)) : t[i];
    }
  }
  return wynik;
}

bool JestSlowem(std::string_view komorka, std::string_view slowo) {
  return MaleLitery(Przytnij(komorka)) == MaleLitery(slowo);
}

}  // namespace travo
