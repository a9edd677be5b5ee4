// Writing ProfilesBase.DAT: catalogue rows as fixed records of UTF-16LE fields.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/IObaza.h"
#include "tools/katalog/KatalogCsv.h"
#include "tools/katalog/Przekroj.h"

namespace travo {

// Columns the program does not read but the tool writes, so that every row
// shows the basis of its allowable stress.
inline constexpr std::size_t kKolumnaFy = 18;       // yield strength [MPa]
inline constexpr std::size_t kKolumnaGammaF = 22;   // load factor in the allowable stress
inline constexpr std::size_t kKolumnaGammaM0 = 23;  // partial factor of the section

// One catalogue row: the texts of its 30 columns (UTF-8).
using TWierszBazy = std::array<std::string, kLiczbaKolumnBazy>;

// Row 0 of the catalogue: the column titles.
TWierszBazy TytulyKolumn();

// The catalogue row of one profile: name, mass [kg/m], area [cm²], Jx [cm⁴],
// Wx [cm³], height [mm] and allowable stress [MPa] in the columns the program
// reads, the geometry and the other section properties in the rest.
TWierszBazy WierszProfilu(const TWierszKatalogu& w, const TWlasciwosciPrzekroju& p);

// One 72-byte field: the text as UTF-16LE, zero-padded; false when it needs more than 36 code units.
bool ZapiszPole(std::string_view tekst, std::span<char, kRozmiarPolaBazy> pole);

// The whole file: header record, then one record per row (titles first).
// False when a text does not fit its field or the row count is outside 2 … 255.
bool ObrazBazy(const std::vector<TWierszBazy>& wiersze, std::string& bajty, std::string& blad);

// True when `nastepny` may follow `poprzedni` in the catalogue: it is heavier
// per metre (masses compared as the catalogue prints them, to the gram), or as
// heavy and no stiffer (Jx).
bool LzejszyNaPrzod(const TWlasciwosciPrzekroju& poprzedni, const TWlasciwosciPrzekroju& nastepny);

// From source text to file bytes: parses the source, computes every section,
// checks that rows run from the lightest to the heaviest (LzejszyNaPrzod), and
// lays out the file; `profile` is the number of profiles.
bool GenerujBazeProfili(std::string_view csv, std::string& bajty, int& profile, std::string& blad);

// Writes the bytes next to `sciezka`, reads them back with the program's own
// reader, demands that every one of `profile` rows is accepted, and only then
// renames the file into place.
bool ZapiszBazeProfili(const std::string& sciezka, const std::string& bajty, int profile, std::string& blad);

}  // namespace travo
