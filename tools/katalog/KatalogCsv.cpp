// Parsing and checking of the profiles catalogue source.
#include "tools/katalog/KatalogCsv.h"

#include <charconv>
#include <set>

#include "files/IObaza.h"
#include "files/Kodowanie.h"

namespace travo {

namespace {

// One field per name of kNaglowekCsv, which has 12.
constexpr std::size_t kPolCsv = 12;

// Trims spaces and tabs at both ends, but a carriage return only at the end, so CRLF line ends
// disappear.
std::string_view Przytnij(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Every field is trimmed, and a trailing separator adds an empty field: "a; b ;" gives "a", "b"
// and "".
std::vector<std::string_view> Podziel(std::string_view linia, char separator) {
  std::vector<std::string_view> pola;
  for (;;) {
    const std::size_t p = linia.find(separator);
    pola.push_back(Przytnij(linia.substr(0, p)));
    if (p == std::string_view::npos) return pola;
    linia.remove_prefix(p + 1);
  }
}

// Always returns false, so callers can write "return Blad(...)".
bool Blad(std::string& blad, int linia, const std::string& powod) {
  blad = "line " + std::to_string(linia) + ": " + powod;
  return false;
}

// Text of a limit for messages, e.g. "166.67".
std::string Mpa(double v) {
  char bufor[64];
  // Two decimals, e.g. 250 / 1.5 gives "166.67". On a to_chars failure the result is an empty
  // string.
  const auto [koniec, blad] = std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::fixed, 2);
  return blad == std::errc{} ? std::string(bufor, koniec) : std::string();
}

// The allowable stress is compared with the stress under unfactored loads, so
// it must hold the load factor and the section factor both.
bool SprawdzNaprezenieDopuszczalne(const TWierszKatalogu& w, std::string& powod) {
  // The negated form also rejects NaN, which fails every comparison.
  if (!(w.fy_MPa > 0) || !(w.NaprDop_MPa > 0)) {
    powod = "fy and the allowable stress must be positive";
    return false;
  }
  if (!(w.GammaF >= 1) || !(w.GammaM0 >= 1)) {
    powod = "gamma_F and gamma_M0 must be at least 1";
    return false;
  }
  // Example: fy 250, γF 1.5, γM0 1.0 gives 166.67, so an allowable stress of 170 fails.
  const double zCzynnikami = w.fy_MPa / (w.GammaF * w.GammaM0);
  // The 1e-9 slack keeps a value equal to the computed quotient from failing through rounding.
  if (w.NaprDop_MPa > zCzynnikami + 1e-9) {
    powod = "allowable stress " + Mpa(w.NaprDop_MPa) + " MPa is above fy / (gamma_F * gamma_M0) = " +
            Mpa(zCzynnikami) + " MPa";
    return false;
  }
  // This check ignores the recorded factors. With fy 250, γF 1.0, γM0 1.0 and an allowable stress
  // of 200, the first check passes (limit 250) but this one fails (limit 166.67).
  const double granica = w.fy_MPa / kNajmniejszyWspolczynnikBezpieczenstwa;
  if (w.NaprDop_MPa > granica + 1e-9) {
    powod = "allowable stress " + Mpa(w.NaprDop_MPa) + " MPa is above fy / 1.5 = " + Mpa(granica) +
            " MPa: the program checks stresses under characteristic (unfactored) loads, so the allowable "
            "stress must carry the load factor 1.5 as well as gamma_M0";
    return false;
  }
  return true;
}

// The rules every profile of the source must keep.
bool SprawdzWiersz(const TWierszKatalogu& w, std::string& powod) {
  if (w.Nazwa.empty()) {
    powod = "empty name";
    return false;
  }
  // The length is counted in UTF-16 code units after conversion, the unit the file's fields are
  // sized in.
  if (!PoprawnyUtf8(w.Nazwa) || Utf8DoUtf16(w.Nazwa).size() > kZnakowPolaBazy) {
    powod = "name must be UTF-8 of at most " + std::to_string(kZnakowPolaBazy) + " UTF-16 units";
    return false;
  }
  if (w.Nazwa.find('|') != std::string::npos) {
    powod = "name must not contain \"|\" (it separates the marked profiles in the settings)";
    return false;
  }
  if (w.Gatunek.empty()) {
    powod = "empty steel grade";
    return false;
  }
  // Geometry is checked first, and the reason of the first failure is the one reported.
  if (!SprawdzGeometrie(w.Geometria, powod)) return false;
  return SprawdzNaprezenieDopuszczalne(w, powod);
}

// Reads one data line into `w`; false with the reason in `powod`.
bool CzytajWiersz(const std::vector<std::string_view>& pola, TWierszKatalogu& w, std::string& powod) {
  if (pola.size() != kPolCsv) {
    powod = "expected " + std::to_string(kPolCsv) + " fields, found " + std::to_string(pola.size());
    return false;
  }
  double liczby[kPolCsv] = {};
  // Fields 0 (name) and 7 (grade) are text; all others must be numbers. The message numbers fields
  // from 1, so k = 2 (h_mm) is reported as "field 3".
  for (const std::size_t k : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11}) {
    if (!LiczbaPola(pola[k], liczby[k])) {
      powod = "field " + std::to_string(k + 1) + " is not a number: \"" + std::string(pola[k]) + "\"";
      return false;
    }
  }
  w.Nazwa = std::string(pola[0]);
  w.Gatunek = std::string(pola[7]);
  auto& g = w.Geometria;
  g.b_mm = liczby[1], g.h_mm = liczby[2], g.t_mm = liczby[3], g.c_mm = liczby[4], g.d_mm = liczby[5];
  // Any value other than exactly 1 or 2 becomes 0, which SprawdzGeometrie rejects; e.g. 1.5
  // becomes 0.
  g.LiczbaCeownikow = liczby[6] == 1 ? 1 : liczby[6] == 2 ? 2 : 0;
  w.fy_MPa = liczby[8];
  w.GammaF = liczby[9];
  w.GammaM0 = liczby[10];
  w.NaprDop_MPa = liczby[11];
  // `w` is filled before the checks, so it holds the data even on failure; the caller discards it
  // then.
  return SprawdzWiersz(w, powod);
}

}  // namespace

bool CzytajKatalogCsv(std::string_view tekst, std::vector<TWierszKatalogu>& wiersze, std::string& blad) {
  // The UTF-8 byte-order mark is removed only at the very start of the text.
  if (tekst.substr(0, 3) == "\xEF\xBB\xBF") tekst.remove_prefix(3);  // byte-order mark
  std::vector<TWierszKatalogu> nowe;
  std::set<std::string> nazwy;
  bool naglowek = false;
  // Counts every line, comments and blank lines included, for the messages.
  int nr = 0;
  while (!tekst.empty()) {
    const std::size_t koniec = tekst.find('\n');
    // The whole line is trimmed first, so an indented "#" line is still a comment and the header
    // matches despite surrounding blanks.
    const std::string_view linia = Przytnij(tekst.substr(0, koniec));
    tekst.remove_prefix(koniec == std::string_view::npos ? tekst.size() : koniec + 1);
    ++nr;
    if (linia.empty() || linia.front() == '#') continue;
    if (!naglowek) {
      // The header must match exactly after trimming, in case, spelling and field order.
      if (linia != kNaglowekCsv) return Blad(blad, nr, "header must read " + std::string(kNaglowekCsv));
      naglowek = true;
      continue;
    }
    TWierszKatalogu w;
    w.Linia = nr;
    std::string powod;
    if (!CzytajWiersz(Podziel(linia, ';'), w, powod)) return Blad(blad, nr, powod);
    // Names are compared byte for byte after trimming.
    if (!nazwy.insert(w.Nazwa).second) return Blad(blad, nr, "duplicate name " + w.Nazwa);
    nowe.push_back(std::move(w));
  }
  if (!naglowek) return Blad(blad, nr, "no header line");
  if (nowe.empty()) return Blad(blad, nr, "no profiles");
  // The output is replaced only on success.
  wiersze = std::move(nowe);
  return true;
}

}  // namespace travo
