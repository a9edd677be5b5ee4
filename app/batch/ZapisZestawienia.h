// The batch written out: an aligned text table, RFC 4180 CSV and JSON. Numbers
// are formatted by std::to_chars, never by the process locale, so the output
// is the same in any environment; CSV and JSON numbers read back to the same double.
#pragma once

#include <string>

#include "app/batch/Zestawienie.h"
#include "files/PisarzJson.h"

namespace travo {

// Fixed words of the machine-readable outputs: "ok", "no profile", "geometry", "unreadable".
const char* NazwaStatusu(TStatusProjektu s);
// "file not found", "not a TRAVO project", "update cycle failed"; empty when the project was read.
const char* NazwaPowodu(TPowodNieczytelnosci p);


// The reactions of a row as "x:max/min" pairs separated by blanks, with `liczba` formatting each force.
std::string ReakcjeJakoTekst(const TWierszZestawienia& w, std::string (*liczba)(double));

// The design table and the bill as aligned text columns (UTF-8), each line ended by LF.
std::string ZestawienieJakoTekst(const TZestawienie& z);

// The design table as CSV: a heading line of the JSON keys, one line per
// project, CR LF line ends, UTF-8.
std::string ProjektyJakoCsv(const TZestawienie& z);
// The bill as CSV: Rodzaj ("profile", "largest downward", "largest uplift"), NazwaProfila,
// LiczbaSzyn, DlugoscCalkowita_m, MasaCalkowita_kg, Reakcja_N, x_mm, Plik; the
// columns a line has no value for are empty.
std::string MaterialyJakoCsv(const TZestawienie& z);
// The second file's name: "-bom" before the extension of `plik` (or at its end).
std::string PlikMaterialowCsv(const std::string& plik);

// Writes the design table to `plik` and the bill to PlikMaterialowCsv(plik),
// each whole or not at all. Empty on success, else the file that could not be written.
std::string ZapiszCsvZestawienia(const std::string& plik, const TZestawienie& z);

// {"Projekty": [...], "Zestawienie": {...}}, indented, ended by LF.
std::string ZestawienieJakoJson(const TZestawienie& z);

}  // namespace travo
