// Single-byte keys and comments of language file records.
#include "i18n/KluczTlumaczenia.h"

#include <algorithm>

#include "files/Kodowanie.h"

namespace travo {

unsigned char BajtZnaku(char32_t znak) {
  const int b = BajtStronyKodowej(znak, TStronaKodowa::Windows1250);
  return static_cast<unsigned char>(b < 0 ? '?' : b);
}

std::string TekstJednobajtowy(std::string_view tekst, std::size_t maks) {
  std::string w;
  std::size_t p = 0;
  while (p < tekst.size() && w.size() < maks) w += static_cast<char>(BajtZnaku(NastepnyZnakUtf8(tekst, p)));
  return w;
}

std::string KluczTekstu(std::string_view tekst) {
  // The cut comes before the removal, so a long caption with an accelerator
  // gives a key shorter than 64 bytes.
  std::string k = TekstJednobajtowy(tekst, kDlugoscKlucza);
  std::erase(k, '&');
  return k;
}

std::string KomentarzTekstu(std::string_view tekst) {
  return TekstJednobajtowy(tekst, kDlugoscKlucza);
}

std::string JednobajtowyDoUtf8(std::string_view bajty) {
  return Cp1250DoUtf8(bajty);
}

bool PustyKlucz(std::string_view klucz) {
  return std::all_of(klucz.begin(), klucz.end(), [](char c) { return c == ' '; });
}

}  // namespace travo
