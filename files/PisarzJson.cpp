// Writing JSON as it goes.
#include "files/PisarzJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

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
// before a value is a piece of it, written in one copy of a fixed length
// instead of three (the node table of a beam of a few metres writes some
// twenty thousand keys). One space more than the deepest indent, so that the
// piece after the comma has as many characters to copy as the piece with it.
constexpr std::size_t kMaxWciecie = 64;
constexpr std::string_view kOdstep = ",\n                                                                 ";
static_assert(kOdstep.size() == 2 + kMaxWciecie + 1);

// The room made at a time: a text grows by a few kilobytes between checks.
constexpr std::size_t kZapas = 16384;

}  // namespace

TPisarzJson::~TPisarzJson() {
  if (s_.size() > dl_) s_.resize(dl_);
}

char* TPisarzJson::Miejsce(std::size_t n) {
  if (s_.size() < dl_ + n) s_.resize(dl_ + n + kZapas);
  return s_.data() + dl_;
}

void TPisarzJson::Dopisz(std::string_view tekst) {
  std::memcpy(Miejsce(tekst.size()), tekst.data(), tekst.size());
  dl_ += tekst.size();
}

void TPisarzJson::Wciecie(bool przecinek) {
  const std::size_t wciecie = 4 * poziomy_.size();
  if (wciecie <= kMaxWciecie) {
    // As many characters as the longest piece, from the comma or from the line end.
    const std::size_t od = przecinek ? 0 : 1;
    std::memcpy(Miejsce(kOdstep.size()), kOdstep.data() + od, kOdstep.size() - 1);
    dl_ += 2 - od + wciecie;
    return;
  }
  if (przecinek) Dopisz(",");
  Dopisz("\n");
  std::memset(Miejsce(wciecie), ' ', wciecie);
  dl_ += wciecie;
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
  Dopisz(std::string_view(&otwarcie, 1));
  poziomy_.push_back({zamkniecie});
  return *this;
}

TPisarzJson& TPisarzJson::Koniec() {
  if (poziomy_.empty()) return *this;
  const TPoziom p = poziomy_.back();
  poziomy_.pop_back();
  if (!p.puste) Wciecie(false);
  Dopisz(std::string_view(&p.zamkniecie, 1));
  if (poziomy_.empty()) {
    Dopisz("\n");
    s_.resize(dl_);
  }
  return *this;
}

TPisarzJson& TPisarzJson::Klucz(std::string_view k) {
  Oddziel();
  // Keys are the program's own names; only they need no escaping.
  const bool zwykly = std::all_of(k.begin(), k.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && c != '"' && c != '\\';
  });
  if (zwykly) {
    char* p = Miejsce(k.size() + 4);
    p[0] = '"';
    std::memcpy(p + 1, k.data(), k.size());
    std::memcpy(p + 1 + k.size(), "\": ", 3);
    dl_ += k.size() + 4;
  } else {
    Dopisz(JsonNapis(k));
    Dopisz(": ");
  }
  poKluczu_ = true;
  return *this;
}

TPisarzJson& TPisarzJson::Liczba(double v) {
  Oddziel();
  if (v == 0) v = 0.0;
  // The shortest form of a double is at most 24 characters.
  char* p = Miejsce(32);
  const auto wynik = std::to_chars(p, p + 32, v);
  if (!std::isfinite(v) || wynik.ec != std::errc{})
    Dopisz("null");
  else
    dl_ += static_cast<std::size_t>(wynik.ptr - p);
  return *this;
}

TPisarzJson& TPisarzJson::Calkowita(long long v) {
  Oddziel();
  char* p = Miejsce(24);
  dl_ += static_cast<std::size_t>(std::to_chars(p, p + 24, v).ptr - p);
  return *this;
}

TPisarzJson& TPisarzJson::Wartosc(std::string_view tekst) {
  Oddziel();
  Dopisz(tekst);
  return *this;
}

}  // namespace travo
