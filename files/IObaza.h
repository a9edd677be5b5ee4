// Profiles catalogue: reads ProfilesBase.DAT and converts its rows into profile records.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/TRekordBazyDanych.h"

namespace travo {

// Layout of ProfilesBase.DAT: fixed records of 30 fields, each field 36
// UTF-16LE code units, zero-terminated when shorter.
inline constexpr std::size_t kLiczbaKolumnBazy = 30;
inline constexpr std::size_t kZnakowPolaBazy = 36;
inline constexpr std::size_t kRozmiarPolaBazy = 2 * kZnakowPolaBazy;                      // bytes
inline constexpr std::size_t kRozmiarRekorduBazy = kLiczbaKolumnBazy * kRozmiarPolaBazy;  // bytes
inline constexpr int kMinWierszyBazy = 2;    // the titles row and at least one profile
inline constexpr int kMaxWierszyBazy = 255;  // catalogue rows, titles included
inline constexpr const char* kNazwaPlikuBazy = "ProfilesBase.DAT";
inline constexpr const char* kSygnaturaBazy = "TORVEN KALDEXION";

// Catalogue columns that the conversion reads.
inline constexpr std::size_t kKolumnaNazwa = 0;      // profile name
inline constexpr std::size_t kKolumnaMasa = 1;       // mass per metre [kg/m]
inline constexpr std::size_t kKolumnaPrzekroj = 2;   // cross-section area [cm²]
inline constexpr std::size_t kKolumnaJx = 3;         // second moment of area [cm⁴]
inline constexpr std::size_t kKolumnaWx = 5;         // elastic section modulus [cm³]
inline constexpr std::size_t kKolumnaWysokosc = 11;  // profile height [mm]
inline constexpr std::size_t kKolumnaNapr = 16;      // allowable stress [MPa]

// The drawing scale never assumes a rail lower than this [mm].
inline constexpr double kMinMaxWysokoscProfilu = 20;

// Catalogue texts as read: SurowaBaza[k][r] is column k of catalogue row r (row 0 holds the titles).
using TSurowaBaza = std::array<std::vector<std::string>, kLiczbaKolumnBazy>;

// The catalogue module. The application owns one instance, made with the
// program directory; tests make their own.
class TIObaza {
 public:
  explicit TIObaza(std::string_view KatalogProgramu);

  // Reads SciezkaBazyProfili into SurowaBaza and LiczbaWierszyBazy. On any
  // failure (missing file, wrong header, short or malformed file) nothing of
  // the module state changes and the result is false.
  bool CzytajBazeProfili();

  // Converts catalogue rows 1 … n − 1 into TabProfili, keeping only rows
  // whose values lie in their plausible ranges. True when at least one profile was accepted.
  bool PrzeliczBazeProfili();

  std::string SciezkaBazyProfili;                      // program directory + "ProfilesBase.DAT"
  TSurowaBaza SurowaBaza;                              // catalogue texts as read (UTF-8)
  int LiczbaWierszyBazy = 0;                           // n from the header, 0 before a successful reading
  std::vector<TRekordBazyDanych> TabProfili;           // accepted profiles, in file order
  int LiczbaProfili = 0;                               // number of accepted profiles
  double MaxWysokoscProfilu = kMinMaxWysokoscProfilu;  // tallest catalogue row [mm], at least 20
};

// The active profile list for TabProfili: one line per profile, in the same order, all unmarked.
TListaProfili UtworzListeProfili(const std::vector<TRekordBazyDanych>& TabProfili);

// Text of one 72-byte field: UTF-16LE code units up to the first zero unit (36 at most), as UTF-8.
std::string TekstPola(std::span<const char, kRozmiarPolaBazy> pole);

// Number of a catalogue text: blanks trimmed, "," read as ".", then a complete
// decimal floating-point number (sign, digits, fraction, exponent); anything else,
// overflow included, gives 0. No length limit.
double WartoscPola(std::string_view tekst);

// The same reading, telling whether the text was a number: false (and `wynik` untouched) otherwise.
bool LiczbaPola(std::string_view tekst, double& wynik);

}  // namespace travo
