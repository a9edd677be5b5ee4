// Reading a number from an input cell, and the half-to-even rounding of
// positions, widths and the length.
#include <charconv>
#include <cmath>

#include "model/AnalizaDanychArkuszy.h"
#include "model/TekstKomorki.h"

namespace travo {

namespace {

// Cells are narrow: longer texts are taken as "very large" instead of being read.
constexpr std::size_t kMaxZnakow = 6;
constexpr double kWartoscZaDluga = 999999;

bool Cyfra(char c) {
  return c >= '0' && c <= '9';
}

// True when the whole text has the form [sign] digits [. [digits]] [e [sign] digits],
// or [sign] . digits [e ...]: at least one mantissa digit, nothing else.
bool JestLiczbaDziesietna(std::string_view t) {
  std::size_t i = 0;
  const auto cyfry = [&] {
    const std::size_t start = i;
    while (i < t.size() && Cyfra(t[i])) ++i;
    return i - start;
  };
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t mantysa = cyfry();
  if (i < t.size() && t[i] == '.') {
    ++i;
    mantysa += cyfry();
  }
  if (mantysa == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (cyfry() == 0) return false;
  }
  return i == t.size();
}

}  // namespace

std::optional<double> LiczbaZTekstu(std::string_view tekst) {
  const std::string_view t = Przytnij(tekst);
  if (t.empty()) return std::nullopt;
  std::string liczba(t);
  for (char& c : liczba)
    if (c == ',') c = '.';
  if (!JestLiczbaDziesietna(liczba)) return std::nullopt;

  // from_chars is locale-independent; it takes no leading '+'.
  const char* poczatek = liczba.data() + (liczba.front() == '+' ? 1 : 0);
  const char* koniec = liczba.data() + liczba.size();
  double v = 0;
  const auto [ptr, ec] = std::from_chars(poczatek, koniec, v, std::chars_format::general);
  if (ec != std::errc{} || ptr != koniec || !std::isfinite(v)) return std::nullopt;
  return v;
}

double WartoscKomorki(const std::string& tekst) {
  const std::string_view t = Przytnij(tekst);
  if (t.empty()) return 0;
  if (LiczbaZnakow(t) > kMaxZnakow) return t.front() == '-' ? -kWartoscZaDluga : kWartoscZaDluga;
  return LiczbaZTekstu(t).value_or(0);
}

double ZaokraglijParzyscie(double x) {
  if (!std::isfinite(x)) return x;
  double r = std::round(x);  // halves away from zero ...
  // ... except exact halves (x - trunc(x) is exact), which go to the even neighbour.
  if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x / 2.0);
  return r + 0.0;  // -0 becomes +0, so a position never prints as "-0"
}

bool ZaokraglijDoCalkowitej(double x, double& wynik) {
  constexpr double k2do63 = 9223372036854775808.0;
  if (!(std::fabs(x) < k2do63)) return false;  // NaN fails too
  wynik = ZaokraglijParzyscie(x);
  return true;
}

}  // namespace travo
