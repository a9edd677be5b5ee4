// Wrapping of page texts into a column: a text too wide for its column is
// broken into lines, between words where it can be, inside a word where a
// single word is wider than the column.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace travo {

// Says whether a line fits the column.
using TMiesciSie = std::function<bool(const std::string&)>;

// The text's lines, each as long as fits; the blanks at a break are dropped.
// Every character of the text other than those blanks is in exactly one line.
// An empty text gives one empty line.
std::vector<std::string> ZawinTekst(const std::string& tekst, const TMiesciSie& miesci);

// Pieces packed in order into as few lines as fit, each piece whole where it
// fits alone (the report's support positions, each with its ", ").
std::vector<std::string> PakujKawalki(const std::vector<std::string>& kawalki, const TMiesciSie& miesci);

// A text that does not fit, cut by whole characters at its end (Koniec) or
// its start (Poczatek) and marked there with "…" until it fits; a text that
// fits stays as it is. Left with nothing but the mark when nothing else fits.
std::string SkrocKoniec(const std::string& tekst, const TMiesciSie& miesci);
std::string SkrocPoczatek(const std::string& tekst, const TMiesciSie& miesci);

}  // namespace travo
