// Reading language sources and building language files from them.
#include "tools/jezyki/ZrodloJezyka.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "files/Kodowanie.h"
#include "i18n/KluczTlumaczenia.h"

namespace travo {

namespace {

// Splits on every tab without trimming, so "a\t\tb" gives three fields with an empty middle one. A
// line with no tab gives one field, so the result is never empty and pola[0] can always be read.
std::vector<std::string_view> Pola(std::string_view linia) {
  std::vector<std::string_view> pola;
  std::size_t p = 0;
  for (;;) {
    const auto t = linia.find('\t', p);
    pola.push_back(linia.substr(p, t == std::string_view::npos ? std::string_view::npos : t - p));
    if (t == std::string_view::npos) return pola;
    p = t + 1;
  }
}

std::string Linia(int nr) {
  return "line " + std::to_string(nr) + ": ";
}

}  // namespace

bool CzytajZrodloJezyka(std::string_view tekst, TZrodloJezyka& zrodlo, std::string& blad) {
  TZrodloJezyka z;
  bool zOpisem = false;
  // Counts every physical line, comments and blank lines included, so messages match the line
  // numbers an editor shows.
  int nr = 0;
  while (!tekst.empty()) {
    ++nr;
    const auto koniec = tekst.find('\n');
    std::string_view linia = tekst.substr(0, koniec);
    // Drops the line together with its newline; a last line without a newline takes the rest of
    // the text.
    tekst.remove_prefix(koniec == std::string_view::npos ? tekst.size() : koniec + 1);
    // Strips the carriage return of CRLF files, so Windows line endings do not end up in the last
    // field.
    if (!linia.empty() && linia.back() == '\r') linia.remove_suffix(1);
    // Comment and blank lines are skipped before the UTF-8 check, so only entry and description
    // lines are checked.
    if (linia.empty() || linia.front() == '#') continue;
    if (!PoprawnyUtf8(linia)) {
      blad = Linia(nr) + "not valid UTF-8";
      return false;
    }
    const auto pola = Pola(linia);
    if (pola[0] == "@opis") {
      // A second "@opis" line fails, and so do "@opis" with an empty text or extra fields.
      if (zOpisem || pola.size() != 2 || pola[1].empty()) {
        blad = Linia(nr) + "one description \"@opis<TAB>text\" is needed";
        return false;
      }
      z.Opis = pola[1];
      zOpisem = true;
      continue;
    }
    // An empty middle field passes here, which is how an entry keeps the Polish text untranslated.
    if (pola.size() != 3) {
      blad = Linia(nr) + "expected \"Polish<TAB>translation<TAB>identifier\"";
      return false;
    }
    // The line number is kept so that ZbudujRekordy can name the line of a bad entry.
    z.Wpisy.push_back({std::string(pola[0]), std::string(pola[1]), std::string(pola[2]), nr});
  }
  if (!zOpisem) {
    blad = "the description \"@opis<TAB>text\" is missing";
    return false;
  }
  // The output is replaced only on success, so `zrodlo` is left unchanged after any failure.
  zrodlo = std::move(z);
  return true;
}

bool ZbudujRekordy(const TZrodloJezyka& zrodlo, const std::vector<std::string>& stale,
                   std::string_view prefiks, std::vector<TRekordSlownika>& rekordy, std::string& blad) {
  std::vector<TRekordSlownika> r;
  r.push_back({"KEY", u"", "Comments"});
  r.push_back({"", Utf8DoUtf16(zrodlo.Opis), ""});
  if (r.back().Tlumaczenie.size() > kDlugoscTlumaczenia) {
    blad = "the description is longer than 64 UTF-16 code units";
    return false;
  }
  std::map<std::string, int> linie;  // key -> line of its entry
  for (const TWpisJezyka& w : zrodlo.Wpisy) {
    const std::string klucz = KluczTekstu(w.Polski);
    const std::u16string t = Utf8DoUtf16(w.Tlumaczenie);
    if (PustyKlucz(klucz)) {
      blad = Linia(w.Linia) + "blank Polish text";
      return false;
    }
    if (t.size() > kDlugoscTlumaczenia) {
      blad =
          Linia(w.Linia) + "translation longer than 64 UTF-16 code units (" + std::to_string(t.size()) + ")";
      return false;
    }
    // On a repeat, emplace keeps the first entry, so it->second is the line of the earlier entry
    // with that key.
    if (const auto [it, nowy] = linie.emplace(klucz, w.Linia); !nowy) {
      blad = Linia(w.Linia) + "same key as line " + std::to_string(it->second);
      return false;
    }
    r.push_back({klucz, t, KomentarzTekstu(std::string(prefiks) + w.Identyfikator)});
  }
  // A name whose key is blank, already belongs to an entry, or repeats an earlier name fails the
  // emplace and is skipped without an error.
  for (const std::string& s : stale) {
    const std::string klucz = KluczTekstu(s);
    if (PustyKlucz(klucz) || !linie.emplace(klucz, 0).second) continue;
    r.push_back({klucz, u"", KomentarzTekstu(std::string(prefiks) + "CheckListBoxSzynyMontazowe")});
  }
  // The output is replaced only when every entry passed.
  rekordy = std::move(r);
  return true;
}

std::vector<std::string> NazwyProfili(std::string_view csv) {
  std::vector<std::string> nazwy;
  // The first line that is neither empty nor a "#" comment is taken as the column names and
  // skipped.
  bool naglowek = true;
  while (!csv.empty()) {
    const auto koniec = csv.find('\n');
    std::string_view linia = csv.substr(0, koniec);
    csv.remove_prefix(koniec == std::string_view::npos ? csv.size() : koniec + 1);
    if (!linia.empty() && linia.back() == '\r') linia.remove_suffix(1);
    // An empty text, as when no profiles file is given, yields no names.
    if (linia.empty() || linia.front() == '#') continue;
    if (naglowek) {  // the column names
      naglowek = false;
      continue;
    }
    // Keeps everything before the first ";" without trimming, or the whole line when there is no
    // ";".
    nazwy.emplace_back(linia.substr(0, linia.find(';')));
  }
  return nazwy;
}

bool ZapiszPlikJezyka(const std::string& sciezka, const std::vector<TRekordSlownika>& rekordy,
                      std::string& blad) {
  // The records go to a side file first, so the target is replaced only by a complete file.
  const std::string tymczasowy = sciezka + ".tmp";
  {
    // trunc overwrites any side file left by an earlier run.
    std::ofstream plik(tymczasowy, std::ios::binary | std::ios::trunc);
    for (const auto& r : rekordy) {
      const TBajtyRekordu b = ZakodujRekord(r);
      plik.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    // Closing flushes the buffer, so a failed open, write or flush all show in the stream state
    // checked next.
    plik.close();
    if (!plik) {
      blad = "cannot write " + tymczasowy;
      std::remove(tymczasowy.c_str());
      return false;
    }
  }
  std::error_code ec;
  // The error_code overload reports failure through `ec` instead of throwing.
  std::filesystem::rename(tymczasowy, sciezka, ec);
  if (ec) {
    blad = "cannot rename " + tymczasowy + ": " + ec.message();
    // Removes the side file so a failed run leaves nothing behind.
    std::remove(tymczasowy.c_str());
    return false;
  }
  return true;
}

}  // namespace travo
