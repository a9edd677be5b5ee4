// Fuzz harness of the number readers: cell texts, catalogue fields and the
// project file's integers, each against the rules every text must obey.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/IODane.h"
#include "files/IObaza.h"
#include "files/Kodowanie.h"
#include "fuzz/Wymagaj.h"
#include "model/AnalizaDanychArkuszy.h"

namespace travo {
namespace {

bool Odstep(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

std::string_view Przytnij(std::string_view t) {
  while (!t.empty() && Odstep(t.front())) t.remove_prefix(1);
  while (!t.empty() && Odstep(t.back())) t.remove_suffix(1);
  return t;
}

size_t ZnakiUtf8(std::string_view t) {
  size_t n = 0, p = 0;
  while (p < t.size()) {
    NastepnyZnakUtf8(t, p);
    ++n;
  }
  return n;
}

std::string Zamien(std::string t, char z, char na) {
  for (char& c : t)
    if (c == z) c = na;
  return t;
}

// The integer of a text by its plain definition: optional sign and decimal
// digits, blanks around, within the 32-bit range; 0 otherwise.
int CalkowitaWzorcowa(std::string_view t) {
  t = Przytnij(t);
  bool ujemna = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    ujemna = t[0] == '-';
    t.remove_prefix(1);
  }
  if (t.empty() || t.find_first_not_of("0123456789") != std::string_view::npos) return 0;
  while (t.size() > 1 && t.front() == '0') t.remove_prefix(1);
  if (t.size() > 11) return 0;
  long long w = 0;
  for (const char c : t) w = w * 10 + (c - '0');
  if (ujemna) w = -w;
  return w < INT32_MIN || w > INT32_MAX ? 0 : static_cast<int>(w);
}

}  // namespace
}  // namespace travo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  using namespace travo;
  const std::string tekst(reinterpret_cast<const char*>(dane), rozmiar);
  const std::string_view przyciety = Przytnij(tekst);

  // A cell: always finite; blanks around and the decimal separator do not matter;
  // a text longer than six characters is "very large" with the sign of its first character.
  const double komorka = WartoscKomorki(tekst);
  TRAVO_WYMAGAJ(std::isfinite(komorka));
  TRAVO_WYMAGAJ(WartoscKomorki(" " + tekst + "\t") == komorka);
  TRAVO_WYMAGAJ(WartoscKomorki(Zamien(tekst, ',', '.')) == komorka);
  if (PoprawnyUtf8(przyciety) && ZnakiUtf8(przyciety) > 6)
    TRAVO_WYMAGAJ(komorka == (przyciety.front() == '-' ? -999999 : 999999));

  // A catalogue field: finite, the same rules for blanks and separators, no length limit;
  // a short text reads as the same number in a cell and in a field.
  double pole = 0;
  const bool liczba = LiczbaPola(tekst, pole);
  TRAVO_WYMAGAJ(WartoscPola(tekst) == (liczba ? pole : 0.0));
  TRAVO_WYMAGAJ(std::isfinite(WartoscPola(tekst)));
  TRAVO_WYMAGAJ(WartoscPola(Zamien(tekst, '.', ',')) == WartoscPola(tekst));
  TRAVO_WYMAGAJ(WartoscPola(" " + tekst + " ") == WartoscPola(tekst));
  if (!przyciety.empty() && PoprawnyUtf8(przyciety) && ZnakiUtf8(przyciety) <= 6)
    TRAVO_WYMAGAJ(WartoscPola(tekst) == komorka);

  // A count in a project file.
  TRAVO_WYMAGAJ(LiczbaCalkowita(tekst) == CalkowitaWzorcowa(tekst));

  // Rounding: whole, finite, within half of the value.
  double calkowita = 0;
  if (ZaokraglijDoCalkowitej(komorka, calkowita)) {
    TRAVO_WYMAGAJ(calkowita == std::trunc(calkowita) && std::fabs(calkowita - komorka) <= 0.5);
    TRAVO_WYMAGAJ(std::fabs(calkowita - komorka) < 0.5 || std::fmod(calkowita, 2) == 0);
  }
  return 0;
}
