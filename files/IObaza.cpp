// Profiles catalogue: defensive reading of ProfilesBase.DAT and conversion of its rows to SI records.
#include "files/IObaza.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "files/Kodowanie.h"

namespace travo {

namespace {

using TRekordPliku = std::array<char, kRozmiarRekorduBazy>;

bool Pusty(char z) {
  return static_cast<unsigned char>(z) <= ' ';
}

std::string_view Przytnij(std::string_view s) {
  while (!s.empty() && Pusty(s.front())) s.remove_prefix(1);
  while (!s.empty() && Pusty(s.back())) s.remove_suffix(1);
  return s;
}

bool Cyfra(char z) {
  return z >= '0' && z <= '9';
}

// Optional sign, digits with an optional fraction (at least one digit in all),
// optional exponent with at least one digit; nothing else.
bool LiczbaDziesietna(std::string_view s) {
  std::size_t i = 0, cyfry = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  for (; i < s.size() && Cyfra(s[i]); ++i) ++cyfry;
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && Cyfra(s[i]); ++i) ++cyfry;
  }
  if (cyfry == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t poczatek = i;
    while (i < s.size() && Cyfra(s[i])) ++i;
    if (i == poczatek) return false;
  }
  return i == s.size();
}

// Header counts: a decimal integer, blanks around it allowed.
bool LiczbaCalkowita(std::string_view s, int& wynik) {
  s = Przytnij(s);
  const bool plus = !s.empty() && s.front() == '+';
  if (plus) s.remove_prefix(1);
  if (s.empty() || (plus && !Cyfra(s.front()))) return false;
  const auto [koniec, blad] = std::from_chars(s.data(), s.data() + s.size(), wynik);
  return blad == std::errc{} && koniec == s.data() + s.size();
}

std::span<const char, kRozmiarPolaBazy> Pole(const TRekordPliku& rekord, std::size_t k) {
  return std::span<const char, kRozmiarPolaBazy>(rekord.data() + k * kRozmiarPolaBazy, kRozmiarPolaBazy);
}

bool CzytajRekord(std::ifstream& plik, TRekordPliku& rekord) {
  plik.read(rekord.data(), static_cast<std::streamsize>(rekord.size()));
  return plik.gcount() == static_cast<std::streamsize>(rekord.size());
}

// Header record: signature, file name, column count 30 and row count n within 2 … 255.
bool NaglowekPoprawny(const TRekordPliku& naglowek, int& n) {
  if (TekstPola(Pole(naglowek, 0)) != kSygnaturaBazy) return false;
  if (TekstPola(Pole(naglowek, 1)) != kNazwaPlikuBazy) return false;
  int kolumny = 0;
  if (!LiczbaCalkowita(TekstPola(Pole(naglowek, 2)), kolumny)) return false;
  if (!LiczbaCalkowita(TekstPola(Pole(naglowek, 3)), n)) return false;
  return kolumny == static_cast<int>(kLiczbaKolumnBazy) && n >= kMinWierszyBazy && n <= kMaxWierszyBazy;
}

bool CzytajPlik(const std::string& sciezka, TSurowaBaza& baza, int& n) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(std::filesystem::path(sciezka), ec)) return false;
  std::ifstream plik(sciezka, std::ios::binary);
  if (!plik) return false;
  TRekordPliku rekord;
  if (!CzytajRekord(plik, rekord) || !NaglowekPoprawny(rekord, n)) return false;
  for (auto& kolumna : baza) kolumna.reserve(static_cast<std::size_t>(n));
  for (int r = 0; r < n; ++r) {
    if (!CzytajRekord(plik, rekord)) return false;
    for (std::size_t k = 0; k < kLiczbaKolumnBazy; ++k) baza[k].push_back(TekstPola(Pole(rekord, k)));
  }
  plik.close();
  return !plik.fail();
}

// One catalogue row in SI units; true when every value lies strictly within its range.
// The bounds are compared in the file's own units (kg/m, cm², cm⁴, cm³, mm, MPa):
// the same conditions as on the SI values, but a text written exactly at a bound
// stays exactly at it instead of landing one rounding step inside after the unit change.
bool ProfilZWiersza(const TSurowaBaza& baza, std::size_t r, TRekordBazyDanych& p) {
  const double masa = WartoscPola(baza[kKolumnaMasa][r]);
  const double przekroj = WartoscPola(baza[kKolumnaPrzekroj][r]);
  const double jx = WartoscPola(baza[kKolumnaJx][r]);
  const double wx = WartoscPola(baza[kKolumnaWx][r]);
  const double wysokosc = WartoscPola(baza[kKolumnaWysokosc][r]);
  const double napr = WartoscPola(baza[kKolumnaNapr][r]);
  p.NazwaProfila = std::string(Przytnij(baza[kKolumnaNazwa][r]));
  p.Masa_N_m = masa * 10;
  p.Przekroj_m2 = przekroj / 1e4;
  p.MomentJx_m4 = jx / 1e8;
  p.WskaznikWx_m3 = wx / 1e6;
  p.H_m = wysokosc / 1000;
  p.MaxNapr_kPa = napr * 1000;
  auto wZakresie = [](double v, double od, double doo) { return od < v && v < doo; };
  return !p.NazwaProfila.empty() && wZakresie(masa, 0.1, 20) &&  // 1 … 200 N/m
         wZakresie(przekroj, 0.1, 100) &&                        // 1e-5 … 0.01 m²
         wZakresie(jx, 0.1, 1000) &&                             // 1e-9 … 1e-5 m⁴
         wZakresie(wx, 0.1, 100) &&                              // 1e-7 … 1e-4 m³
         wZakresie(wysokosc, 10, 200) &&                         // 0.01 … 0.2 m
         wZakresie(napr, 80, 600);                               // 80 000 … 600 000 kPa
}

}  // namespace

TIObaza::TIObaza(std::string_view KatalogProgramu) : SciezkaBazyProfili(KatalogProgramu) {
  if (!SciezkaBazyProfili.empty() && SciezkaBazyProfili.back() != '/') SciezkaBazyProfili += '/';
  SciezkaBazyProfili += kNazwaPlikuBazy;
}

bool TIObaza::CzytajBazeProfili() {
  try {
    TSurowaBaza baza;
    int n = 0;
    if (!CzytajPlik(SciezkaBazyProfili, baza, n)) return false;
    SurowaBaza = std::move(baza);
    LiczbaWierszyBazy = n;
    // Profiles of an earlier reading no longer match the texts.
    TabProfili.clear();
    LiczbaProfili = 0;
    return true;
  } catch (...) {
    return false;
  }
}

bool TIObaza::PrzeliczBazeProfili() {
  std::vector<TRekordBazyDanych> profile;
  double maxWysokosc = kMinMaxWysokoscProfilu;
  try {
    // Guard against texts shorter than the row count the header announced.
    std::size_t wiersze = static_cast<std::size_t>(std::max(LiczbaWierszyBazy, 0));
    for (const auto& kolumna : SurowaBaza) wiersze = std::min(wiersze, kolumna.size());
    for (std::size_t r = 1; r < wiersze; ++r) {
      // The drawing must fit every catalogue rail, even one the ranges reject.
      maxWysokosc = std::max(maxWysokosc, WartoscPola(SurowaBaza[kKolumnaWysokosc][r]));
      TRekordBazyDanych p;
      if (ProfilZWiersza(SurowaBaza, r, p)) profile.push_back(std::move(p));
    }
  } catch (...) {
    profile.clear();
  }
  TabProfili = std::move(profile);
  LiczbaProfili = static_cast<int>(TabProfili.size());
  MaxWysokoscProfilu = maxWysokosc;
  return LiczbaProfili > 0;
}

TListaProfili UtworzListeProfili(const std::vector<TRekordBazyDanych>& TabProfili) {
  TListaProfili lista;
  lista.reserve(TabProfili.size());
  for (const auto& p : TabProfili) lista.push_back({p, false});
  return lista;
}

std::string TekstPola(std::span<const char, kRozmiarPolaBazy> pole) {
  std::u16string tekst;
  for (std::size_t i = 0; i < kZnakowPolaBazy; ++i) {
    const auto lo = static_cast<unsigned char>(pole[2 * i]);
    const auto hi = static_cast<unsigned char>(pole[2 * i + 1]);
    const auto znak = static_cast<char16_t>(lo | (hi << 8));
    if (znak == 0) break;
    tekst += znak;
  }
  return Utf16DoUtf8(tekst);
}

double WartoscPola(std::string_view tekst) {
  double v = 0;
  return LiczbaPola(tekst, v) ? v : 0;
}

bool LiczbaPola(std::string_view tekst, double& wynik) {
  std::string s(Przytnij(tekst));
  std::replace(s.begin(), s.end(), ',', '.');
  if (!LiczbaDziesietna(s)) return false;
  // from_chars takes no leading "+".
  const std::size_t start = (s.front() == '+') ? 1 : 0;
  double v = 0;
  const auto [koniec, blad] = std::from_chars(s.data() + start, s.data() + s.size(), v);
  if (blad != std::errc{} || koniec != s.data() + s.size() || !std::isfinite(v)) return false;
  wynik = v;
  return true;
}

}  // namespace travo
