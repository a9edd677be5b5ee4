// Number texts: the general decimal form and whole numbers.
#include "graphics/FormatLiczb.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace travo {

namespace {

constexpr int kCyfry = 15;

}  // namespace

std::string FormatOgolny(double wartosc, std::string_view separator) {
  if (std::isnan(wartosc)) return "NAN";
  if (std::isinf(wartosc)) return wartosc < 0 ? "-INF" : "INF";
  if (wartosc == 0) return "0";

  // Fifteen significant digits in scientific notation: "d.dddddddddddddde±XX".
  char bufor[40];
  std::snprintf(bufor, sizeof bufor, "%.*e", kCyfry - 1, std::fabs(wartosc));
  std::string cyfry;
  const char* p = bufor;
  for (; *p != 'e'; ++p) {
    if (*p != '.') cyfry += *p;
  }
  const int wykladnik = std::atoi(p + 1);
  while (cyfry.size() > 1 && cyfry.back() == '0') cyfry.pop_back();

  std::string wynik = wartosc < 0 ? "-" : "";
  if (wykladnik < -5 || wykladnik >= kCyfry) {
    wynik += cyfry[0];
    if (cyfry.size() > 1) wynik += std::string(separator) + cyfry.substr(1);
    return wynik + "E" + std::to_string(wykladnik);
  }
  if (wykladnik < 0) return wynik + "0" + std::string(separator) + std::string(-wykladnik - 1, '0') + cyfry;

  const size_t calkowite = static_cast<size_t>(wykladnik) + 1;
  if (cyfry.size() <= calkowite) return wynik + cyfry + std::string(calkowite - cyfry.size(), '0');
  return wynik + cyfry.substr(0, calkowite) + std::string(separator) + cyfry.substr(calkowite);
}

std::string FormatCalkowity(double wartosc) {
  if (std::isnan(wartosc)) return "0";
  // 2^63 is exactly representable; anything at or beyond it is clamped.
  constexpr double kGranica = 9223372036854775808.0;
  if (wartosc >= kGranica) return std::to_string(INT64_MAX);
  if (wartosc < -kGranica) return std::to_string(INT64_MIN);
  return std::to_string(static_cast<long long>(std::nearbyint(wartosc)));
}

std::string FormatStaly(double wartosc, int miejsca, std::string_view separator) {
  if (std::isnan(wartosc)) return "NAN";
  if (std::isinf(wartosc)) return wartosc < 0 ? "-INF" : "INF";
  // Room for every finite double in fixed notation (309 digits) and its decimals.
  char bufor[400];
  miejsca = miejsca < 0 ? 0 : (miejsca > 20 ? 20 : miejsca);
  // std::to_chars rounds exactly and ignores the process locale, which a Qt
  // program sets from the environment.
  const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, wartosc, std::chars_format::fixed, miejsca);
  if (wynik.ec != std::errc{}) return "0";
  std::string tekst(bufor, wynik.ptr);
  if (tekst.front() == '-' && tekst.find_first_not_of("-0.") == std::string::npos) tekst.erase(0, 1);
  if (const auto kropka = tekst.find('.'); kropka != std::string::npos) tekst.replace(kropka, 1, separator);
  return tekst;
}

}  // namespace travo
