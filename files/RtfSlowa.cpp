// Table of the RTF control words the reader acts upon; all others are passed over.
#include "files/RtfSlowa.h"

#include <unordered_map>

namespace travo {

namespace {

using S = TSlowoRtf;

// Destinations that hold no visible body text: document tables, metadata,
// pictures, objects, headers and footers, footnotes, field instructions,
// list definitions, bookmarks and index entries.
constexpr std::string_view kPominiete[] = {"stylesheet",
                                           "info",
                                           "pict",
                                           "object",
                                           "objdata",
                                           "objclass",
                                           "header",
                                           "headerl",
                                           "headerr",
                                           "headerf",
                                           "footer",
                                           "footerl",
                                           "footerr",
                                           "footerf",
                                           "footnote",
                                           "annotation",
                                           "atnid",
                                           "atnauthor",
                                           "atndate",
                                           "atnref",
                                           "fldinst",
                                           "listtable",
                                           "listoverridetable",
                                           "revtbl",
                                           "rsidtbl",
                                           "filetbl",
                                           "xmlnstbl",
                                           "generator",
                                           "pgdsctbl",
                                           "themedata",
                                           "colorschememapping",
                                           "datastore",
                                           "latentstyles",
                                           "bkmkstart",
                                           "bkmkend",
                                           "xe",
                                           "tc",
                                           "tcn",
                                           "txe",
                                           "shpinst",
                                           "nonshppict",
                                           "pn",
                                           "pntxta",
                                           "pntxtb",
                                           "template",
                                           "docvar",
                                           "userprops",
                                           "author",
                                           "operator",
                                           "title",
                                           "subject",
                                           "keywords",
                                           "comment",
                                           "doccomm",
                                           "company",
                                           "category",
                                           "manager",
                                           "hlinkbase",
                                           "fchars",
                                           "lchars",
                                           "falt",
                                           "panose",
                                           "mmathPr",
                                           "wgrffmtfilter",
                                           "ftnsep",
                                           "ftnsepc",
                                           "ftncn",
                                           "aftnsep",
                                           "aftnsepc",
                                           "aftncn",
                                           "do",
                                           "sp",
                                           "sn",
                                           "sv",
                                           "blipuid",
                                           "fontemb",
                                           "fontfile",
                                           "passwordhash",
                                           "protusertbl"};

// One row of the recognised-word table: the name as written after the backslash, its kind, and for
// kind Znak the Unicode code point the word stands for; znak stays 0 for every other kind.
struct TWpis {
  // Views a string literal, so it stays valid for the whole program and can serve directly as a
  // map key.
  std::string_view nazwa;
  TSlowoRtf slowo;
  char32_t znak = 0;
};

// Several names share one kind: every underline style becomes Podkreslenie, \sect, \row and
// \nestrow end a paragraph just like \par, and \cell and \nestcell act as a tab, so a table row
// reads as tab-separated cells followed by a paragraph end. Only the Znak entries carry a code
// point, e.g. \emdash gives U+2014 and \ldblquote gives U+201C.
constexpr TWpis kSlowa[] = {{"fonttbl", S::TabelaFontow},
                            {"colortbl", S::TabelaKolorow},
                            {"upr", S::TekstAnsi},
                            {"ud", S::TekstUnicode},
                            {"ansi", S::Ansi},
                            {"ansicpg", S::StronaKodowa},
                            {"deff", S::FontDomyslny},
                            {"fcharset", S::ZestawZnakow},
                            {"red", S::Czerwony},
                            {"green", S::Zielony},
                            {"blue", S::Niebieski},
                            {"u", S::Unicode},
                            {"uc", S::DlugoscZastepstwa},
                            {"plain", S::Bez},
                            {"f", S::Font},
                            {"fs", S::Rozmiar},
                            {"cf", S::Kolor},
                            {"b", S::Pogrubienie},
                            {"i", S::Kursywa},
                            {"ul", S::Podkreslenie},
                            {"uld", S::Podkreslenie},
                            {"uldb", S::Podkreslenie},
                            {"ulw", S::Podkreslenie},
                            {"ulth", S::Podkreslenie},
                            {"ulwave", S::Podkreslenie},
                            {"uldash", S::Podkreslenie},
                            {"ulnone", S::BezPodkreslenia},
                            {"strike", S::Przekreslenie},
                            {"striked", S::Przekreslenie},
                            {"v", S::Ukryty},
                            {"super", S::IndeksGorny},
                            {"sub", S::IndeksDolny},
                            {"nosupersub", S::BezIndeksu},
                            {"pard", S::Akapit},
                            {"ql", S::DoLewej},
                            {"qc", S::Srodek},
                            {"qr", S::DoPrawej},
                            {"qj", S::Wyjustowane},
                            {"li", S::WciecieLewe},
                            {"ri", S::WcieciePrawe},
                            {"fi", S::WciecieAkapitu},
                            {"sb", S::OdstepPrzed},
                            {"sa", S::OdstepPo},
                            {"par", S::KoniecAkapitu},
                            {"sect", S::KoniecAkapitu},
                            {"row", S::KoniecAkapitu},
                            {"nestrow", S::KoniecAkapitu},
                            {"line", S::KoniecWiersza},
                            {"tab", S::Tabulator},
                            {"cell", S::Tabulator},
                            {"nestcell", S::Tabulator},
                            {"page", S::KoniecStrony},
                            {"emdash", S::Znak, 0x2014},
                            {"endash", S::Znak, 0x2013},
                            {"bullet", S::Znak, 0x2022},
                            {"lquote", S::Znak, 0x2018},
                            {"rquote", S::Znak, 0x2019},
                            {"ldblquote", S::Znak, 0x201C},
                            {"rdblquote", S::Znak, 0x201D},
                            {"emspace", S::Znak, 0x2003},
                            {"enspace", S::Znak, 0x2002},
                            {"qmspace", S::Znak, 0x2005},
                            {"zwj", S::Znak, 0x200D},
                            {"zwnj", S::Znak, 0x200C},
                            {"ltrmark", S::Znak, 0x200E},
                            {"rtlmark", S::Znak, 0x200F}};

// Builds the name-to-description map on the first call only; a function-local static is
// initialised once even when several threads call at the same time. Every key is a view of a
// string literal, which lives for the whole program, so no key can dangle.
const std::unordered_map<std::string_view, TOpisSlowaRtf>& Slownik() {
  // The lambda fills a local map and returns it whole, so the static is constructed complete in
  // one step and no caller ever sees a half-filled table.
  static const std::unordered_map<std::string_view, TOpisSlowaRtf> slownik = [] {
    std::unordered_map<std::string_view, TOpisSlowaRtf> m;
    // Every skipped destination gets kind PominietyCel and character 0, so all of them answer the
    // lookup the same way whatever their name.
    for (const auto n : kPominiete) m[n] = {S::PominietyCel, 0};
    // Inserted after the skipped destinations, and operator[] overwrites, so a name listed in both
    // tables would take its kSlowa entry.
    for (const auto& w : kSlowa) m[w.nazwa] = {w.slowo, w.znak};
    return m;
  }();
  // The map is only read after construction, and concurrent const lookups on an unordered_map need
  // no locking.
  return slownik;
}

}  // namespace

// Exact, case-sensitive lookup of a name given without its backslash and without its numeric
// parameter: SlowoRtf("fs") gives {Rozmiar, 0}, SlowoRtf("rquote") gives {Znak, 0x2019} and
// SlowoRtf("pict") gives {PominietyCel, 0}, while "fs20" or "PAR" match nothing.
TOpisSlowaRtf SlowoRtf(std::string_view nazwa) {
  const auto& s = Slownik();
  // Average constant time per word whatever the table's size; the name is hashed as a view, so no
  // string is built for a lookup.
  const auto it = s.find(nazwa);
  // A miss yields the default description, kind Nieznane with character 0; a hit returns a copy of
  // the stored pair.
  return it == s.end() ? TOpisSlowaRtf{} : it->second;
}

}  // namespace travo
