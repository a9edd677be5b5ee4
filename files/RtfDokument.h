// A formatted document as paragraphs of styled text runs, read from RTF or
// from plain text, for any front end that shows formatted text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/RtfCzytnik.h"

namespace travo {

// A run of visible text in one character state. "\t" is a tab stop and "\n"
// a line break inside the paragraph.
struct TFragmentDokumentu {
  std::string Tekst;  // UTF-8, never empty
  TStanZnakow Znaki;
};

struct TAkapitDokumentu {
  TStanAkapitu Akapit;
  std::vector<TFragmentDokumentu> Fragmenty;  // empty for an empty paragraph
};

struct TDokumentRtf {
  TNaglowekRtf Naglowek;  // font and colour tables; empty for plain text
  std::vector<TAkapitDokumentu> Akapity;

  // The colour-table entry of a run, or null for "automatic" (index 0, an
  // automatic entry or an index past the table).
  const TKolorRtf* Kolor(int indeks) const;
  // The face name of a run's font, or "" when the table has no such entry.
  std::string NazwaFontu(int numer) const;
  // The visible text, paragraphs separated by "\n".
  std::string Tekst() const;
};

// Reads an RTF document; false (and `dokument` untouched) when the bytes are
// not RTF. Hidden text is left out.
bool CzytajDokumentRtf(std::string_view rtf, TDokumentRtf& dokument);

// Plain text (UTF-8, UTF-16 with its byte-order mark, or Windows-1250), one
// paragraph per line, in the default character state.
TDokumentRtf DokumentZwykly(std::string_view bajty);

// A document file: RTF when it begins like RTF, plain text otherwise. False
// when the file cannot be read (missing, not a regular file, too large).
bool WczytajDokument(const std::string& sciezka, TDokumentRtf& dokument);

}  // namespace travo
