// Reading Rich Text Format: runs of text with their character and paragraph
// state, reported to a consumer that turns them into plain or formatted text.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "files/Kodowanie.h"

namespace travo {

// Character formatting in force for a run of text.
struct TStanZnakow {
  int Font = 0;               // number of the font-table entry (\f)
  int RozmiarPolpunkty = 24;  // size in half-points (\fs); 24 = 12 pt
  int Kolor = 0;              // index into the colour table (\cf); 0 = automatic
  bool Pogrubienie = false;
  bool Kursywa = false;
  bool Podkreslenie = false;
  bool Przekreslenie = false;
  bool Ukryty = false;  // hidden text (\v), not meant to be shown
  int Indeks = 0;       // +1 superscript, -1 subscript, 0 on the line

  bool operator==(const TStanZnakow&) const = default;
};

enum class TWyrownanie { DoLewej, Srodek, DoPrawej, Wyjustowane };

// Paragraph formatting in force; indents in twips (1/1440 inch).
struct TStanAkapitu {
  TWyrownanie Wyrownanie = TWyrownanie::DoLewej;
  int WciecieLewe = 0;
  int WcieciePrawe = 0;
  int WciecieAkapitu = 0;  // of the first line, relative to the left indent
  int OdstepPrzed = 0;     // space before the paragraph (\sb)
  int OdstepPo = 0;        // space after the paragraph (\sa)

  bool operator==(const TStanAkapitu&) const = default;
};

// One entry of the font table.
struct TFontRtf {
  int Numer = 0;
  std::string Nazwa;      // UTF-8, without the closing ';'
  int ZestawZnakow = -1;  // \fcharset, -1 when not given
};

// One entry of the colour table; an entry without components is "automatic".
struct TKolorRtf {
  bool Automatyczny = true;
  int Czerwony = 0, Zielony = 0, Niebieski = 0;
};

// Document-wide data gathered while reading.
struct TNaglowekRtf {
  std::vector<TFontRtf> Fonty;
  std::vector<TKolorRtf> Kolory;
  int FontDomyslny = 0;                                     // \deff
  TStronaKodowa StronaKodowa = TStronaKodowa::Windows1252;  // \ansicpg; RTF's default is 1252
  bool StronaZadeklarowana = false;                         // the document named its code page with \ansicpg

  // The first entry with the given number, or null. Found through an index of
  // the entries added so far: text may change its font at every character.
  const TFontRtf* Font(int numer) const;

 private:
  mutable std::unordered_map<int, size_t> indeksFontow_;  // number → position of its first entry
  mutable size_t zaindeksowane_ = 0;                      // entries of Fonty in the index
};

// Receives the document's content in reading order.
class TOdbiorcaRtf {
 public:
  virtual ~TOdbiorcaRtf() = default;
  // A run of text (UTF-8, never empty) in one character and paragraph state.
  virtual void Tekst(std::string_view tekst, const TStanZnakow& znaki, const TStanAkapitu& akapit) = 0;
  // End of a paragraph (\par, \sect, \row); `akapit` is the state it was set in.
  virtual void KoniecAkapitu(const TStanAkapitu& akapit) = 0;
  // A line break inside a paragraph (\line).
  virtual void KoniecWiersza() = 0;
  // A tab stop (\tab, a table cell boundary).
  virtual void Tabulator(const TStanZnakow& znaki) = 0;
  virtual void KoniecStrony() {}
  // Called whenever the font or colour table has been read.
  virtual void Tabele(const TNaglowekRtf&) {}
};

// True when the bytes begin like an RTF document ("{\rtf", after an optional
// UTF-8 byte-order mark and blanks).
bool JestRtf(std::string_view bajty);

// Reads an RTF document and reports its visible content to `odbiorca`.
// Everything the reader does not understand is passed over; damaged input
// (truncated, unbalanced braces, binary garbage, absurd parameters) yields
// what could be read, with no recursion and in time linear in its size.
// Returns false only when the bytes are not RTF at all (JestRtf).
bool CzytajRtf(std::string_view rtf, TOdbiorcaRtf& odbiorca, TNaglowekRtf* naglowek = nullptr);

}  // namespace travo
