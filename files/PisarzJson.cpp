// Writing JSON as it goes.
#include "files/PisarzJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace travo {

std::string LiczbaDokladna(double v) {
  if (!std::isfinite(v)) return {};
  char bufor[32];  // the longest shortest form of a double is 24 characters
  const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, v);
  return wynik.ec == std::errc{} ? std::string(bufor, wynik.ptr) : std::string();
}

std::string JsonLiczba(double v) {
  // A negative zero reads as zero in JSON readers anyway; it is written as 0.
  const std::string t = LiczbaDokladna(v == 0 ? 0.0 : v);
  return t.empty() ? "null" : t;
}

std::string JsonNapis(std::string_view s) {
  std::string q = "\"";
  q.reserve(s.size() + 2);
  for (const char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      q += '\\';
      q += c;
    } else if (u < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      q += "\\u00";
      q += kHex[u >> 4];
      q += kHex[u & 15];
    } else {
      q += c;
    }
  }
  return q + '"';
}

namespace {

// A comma, a line end and the indent of the first sixteen levels: the text
// before a value is a piece of it, written in one call instead of three. The
// node table of a beam of a few metres writes some twenty thousand keys.
constexpr std::size_t kMaxWciecie = 64;
constexpr std::string_view kOdstep =
    ",\n                                                                ";
static_assert(kOdstep.size() == 2 + kMaxWciecie);

}  // namespace

void TPisarzJson::Wciecie(bool przecinek) {
  const std::size_t wciecie = 4 * poziomy_.size();
  if (wciecie <= kMaxWciecie) {
    const std::size_t od = przecinek ? 0 : 1;
    s_.append(kOdstep.data() + od, 2 - od + wciecie);
    return;
  }
  if (przecinek) s_ += ',';
  s_ += '\n';
  s_.append(wciecie, ' ');
}

void TPisarzJson::Oddziel() {
  if (poKluczu_) {
    poKluczu_ = false;
    return;
  }
  if (poziomy_.empty()) return;
  TPoziom& p = poziomy_.back();
  const bool przecinek = !p.puste;
  p.puste = false;
  Wciecie(przecinek);
}

TPisarzJson& TPisarzJson::Otworz(char otwarcie, char zamkniecie) {
  Oddziel();
  s_ += otwarcie;
  poziomy_.push_back({zamkniecie});
  return *this;
}

TPisarzJson& TPisarzJson::Koniec() {
  if (poziomy_.empty()) return *this;
  const TPoziom p = poziomy_.back();
  poziomy_.pop_back();
  if (!p.puste) Wciecie(false);
  s_ += p.zamkniecie;
  if (poziomy_.empty()) s_ += '\n';
  return *this;
}

TPisarzJson& TPisarzJson::Klucz(std::string_view k) {
  Oddziel();
  // Keys are the program's own names; only they need no escaping. A short
  // one goes in with its quotes and colon in one append.
  const bool zwykly = std::all_of(k.begin(), k.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && c != '"' && c != '\\';
  });
  char bufor[64];
  if (zwykly && k.size() + 4 <= sizeof bufor) {
    bufor[0] = '"';
    std::copy(k.begin(), k.end(), bufor + 1);
    std::copy_n("\": ", 3, bufor + 1 + k.size());
    s_.append(bufor, k.size() + 4);
  } else {
    s_ += JsonNapis(k);
    s_ += ": ";
  }
  poKluczu_ = true;
  return *this;
}

TPisarzJson& TPisarzJson::Liczba(double v) {
  Oddziel();
  if (v == 0) v = 0.0;
  char bufor[32];
  const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, v);
  if (!std::isfinite(v) || wynik.ec != std::errc{})
    s_ += "null";
  else
    s_.append(bufor, wynik.ptr);
  return *this;
}

TPisarzJson& TPisarzJson::Wartosc(std::string_view tekst) {
  Oddziel();
  s_ += tekst;
  return *this;
}

}  // namespace travo
