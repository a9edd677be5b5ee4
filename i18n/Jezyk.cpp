// Loading language files, looking texts up and appending missing keys.
#include "i18n/Jezyk.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "files/Kodowanie.h"
#include "i18n/KluczTlumaczenia.h"
#include "i18n/Lokalizacje.h"
#include "i18n/PlikBrakujacych.h"
#include "i18n/RekordSlownika.h"

namespace travo {

namespace {

// Texts made only of these are numbers, dates or punctuation: never looked up.
constexpr std::string_view kZnakiBezTlumaczenia = " \"&,-./0123456789;<>?\\_";

// True also for an empty key, but Przetlumacz rejects blank keys first. For example, "12,5 / 3"
// needs no translation, while "A1" does.
bool BezTlumaczenia(std::string_view klucz) {
  return std::all_of(klucz.begin(), klucz.end(),
                     [](char c) { return kZnakiBezTlumaczenia.find(c) != std::string_view::npos; });
}

// Only ASCII a–z are raised, so Windows-1250 or UTF-8 letter bytes pass unchanged and name
// comparisons ignore case only for ASCII.
std::string WielkieAscii(std::string_view s) {
  std::string w(s);
  for (char& c : w)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return w;
}

// Splits at the last '/' or '\', so both separators work on any platform: "C:\prog\TORVENL.ENU"
// gives "TORVENL.ENU".
std::string_view NazwaPliku(std::string_view sciezka) {
  const auto p = sciezka.find_last_of("/\\");
  return p == std::string_view::npos ? sciezka : sciezka.substr(p + 1);
}

// Trims every byte up to and including ' ', control characters too.
std::string_view BezSpacji(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

// Appends a record for an already encoded key unless the file holds it. A
// file that cannot be read whole is left alone.
bool DopiszKlucz(const std::string& sciezka, const std::string& klucz, std::string_view tlumaczenie,
                 std::string_view komentarz) {
  if (PustyKlucz(klucz)) return true;
  std::vector<TRekordSlownika> rekordy;
  // A file that cannot be read gives false and gets no record, so a damaged file is never
  // extended.
  if (!CzytajRekordy(sciezka, rekordy)) return false;
  for (const auto& r : rekordy)
    if (r.Klucz == klucz) return true;
  // The translation is stored as UTF-16, and the comment is cut to 64 single-byte characters.
  return DopiszRekord(sciezka, {klucz, Utf8DoUtf16(tlumaczenie), KomentarzTekstu(komentarz)});
}

}  // namespace

void TJezyk::UstawStartowo(std::string_view sciezkaProgramu, std::string_view nazwaLokalizacji) {
  RozszerzenieJezyka = ".PLK";
  const TLokalizacja* l = ZnajdzLokalizacje(nazwaLokalizacji);
  SkrotJezykaWindows = l ? l->Skrot : "000";
  NazwaJezykaWindows = l ? l->NazwaRodzima : "";
  // A program path "/opt/bin/travo" gives the prefix "TRAVO; ".
  PrefiksKomentarza = WielkieAscii(NazwaPliku(sciezkaProgramu)) + "; ";
  TabTlumaczen.clear();
  TlumaczenieOczekuje = true;
}

bool TJezyk::WczytajSlownik(const std::string& sciezka) {
  OtwartyPlikJezyka = sciezka;
  // Cleared before anything can fail, so an empty or failed load leaves no file to append to.
  PlikDopisywania.clear();
  if (sciezka.empty()) return false;
  try {
    const std::string katalog = std::filesystem::path(sciezka).parent_path().string();
    PlikDopisywania = PlikBrakujacych(sciezka, Zapisywalny(katalog), KatalogUzytkownika);
    std::vector<TRekordSlownika> rekordy;
    // Only the installed file decides success; the per-user file's result is ignored.
    const bool dobrze = CzytajRekordy(sciezka, rekordy);
    // The user's own additions only extend the table: the installed records
    // come first, so they win, and a damaged per-user file fails nothing.
    if (PlikDopisywania != sciezka) CzytajRekordy(PlikDopisywania, rekordy);
    // The table is replaced only after reading, so an exception thrown while reading keeps the
    // previous table.
    TabTlumaczen.clear();
    TabTlumaczen.reserve(rekordy.size());
    for (auto& r : rekordy) TabTlumaczen.push_back({std::move(r.Klucz), Utf16DoUtf8(r.Tlumaczenie)});
    return dobrze;
  } catch (const std::exception&) {
    return false;
  }
}

bool TJezyk::WczytajWybranySlownik(std::string_view katalogProgramu) {
  return WczytajSlownik(SciezkaSlownika(katalogProgramu, PlikJezyka));
}

TWynikTlumaczenia TJezyk::Przetlumacz(std::string_view tekst, std::string_view identyfikator) const {
  TWynikTlumaczenia w;
  const std::string klucz = KluczTekstu(tekst);
  if (PustyKlucz(klucz)) return w;
  if (klucz == "-" || BezTlumaczenia(klucz)) {
    w.Tekst = klucz;  // ASCII only, so the bytes are already UTF-8
    return w;
  }
  // Linear search where the first match wins, so installed records shadow per-user ones with the
  // same key.
  for (const auto& t : TabTlumaczen) {
    if (t.Key == klucz) {
      w.Tekst = t.Trn;
      return w;
    }
  }
  // Set before appending, so the result says "not found" even when the append fails.
  w.Znaleziony = false;
  try {
    std::string komentarz = PrefiksKomentarza;
    komentarz += identyfikator;
    // A failure only means no record for a translator.
    if (PlikDopisywania.empty()) return w;
    if (PlikDopisywania != OtwartyPlikJezyka && !ZalozPlikBrakujacych(OtwartyPlikJezyka, PlikDopisywania))
      return w;
    // The method is const and the table stays unchanged. The next lookup of the same key misses
    // again, but DopiszKlucz finds the record already in the file and adds no duplicate.
    DopiszKlucz(PlikDopisywania, klucz, "", komentarz);
  } catch (const std::exception&) {
  }
  return w;
}

void TJezyk::UstawRozszerzenie() {
  RozszerzenieJezyka = RozszerzenieNazwy(PlikJezyka);
}

bool DopiszBrakujacy(const std::string& sciezka, std::string_view klucz, std::string_view tlumaczenie,
                     std::string_view komentarz) {
  try {
    // Unlike KluczTekstu, this encoding keeps every '&' in the key.
    return DopiszKlucz(sciezka, TekstJednobajtowy(klucz, kDlugoscKlucza), tlumaczenie, komentarz);
  } catch (const std::exception&) {
    return false;
  }
}

std::string OpisSlownika(const std::string& sciezka) {
  try {
    std::vector<TRekordSlownika> r;
    CzytajRekordy(sciezka, r, 2);
    if (r.size() < 2) return {};
    // Both header fields are compared after trimming, so padded "KEY" and "Comments" still match.
    if (BezSpacji(r[0].Klucz) != "KEY" || BezSpacji(r[0].Komentarz) != "Comments") return {};
    return Utf16DoUtf8(r[1].Tlumaczenie);
  } catch (const std::exception&) {
    return {};
  }
}

std::string RozszerzenieNazwy(std::string_view nazwa) {
  const std::string_view plik = NazwaPliku(nazwa);
  const auto kropka = plik.rfind('.');
  // Only a dot in the file-name part counts: "dir.x/TORVENL" gives "", and "TORVENL.ENU" gives
  // ".ENU".
  return kropka == std::string_view::npos ? std::string() : std::string(plik.substr(kropka));
}

std::string SciezkaSlownika(std::string_view katalogProgramu, std::string_view zapisanaNazwa) {
  namespace fs = std::filesystem;
  try {
    const std::string nazwa(NazwaPliku(zapisanaNazwa));
    // rfind at position 0 is a starts-with test on the upper-cased name.
    if (WielkieAscii(nazwa).rfind(kPrzedrostekSlownika, 0) != 0) return {};
    const fs::path katalog(katalogProgramu);
    std::error_code ec;
    if (fs::exists(katalog / nazwa, ec)) return (katalog / nazwa).string();
    const std::string szukana = WielkieAscii(nazwa);
    // A directory that cannot be listed sets ec and ends the loop without throwing.
    for (fs::directory_iterator it(katalog, ec), koniec; !ec && it != koniec; it.increment(ec)) {
      const std::string inna = it->path().filename().string();
      if (WielkieAscii(inna) == szukana) return (katalog / inna).string();
    }
    // When no name matches, the exact-case path is returned even though the file may not exist.
    return (katalog / nazwa).string();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace travo
