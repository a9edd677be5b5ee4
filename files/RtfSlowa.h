// The control words the RTF reader acts upon, looked up by name.
#pragma once

#include <string_view>

namespace travo {

enum class TSlowoRtf {
  Nieznane,
  // Destinations
  TabelaFontow,
  TabelaKolorow,
  PominietyCel,  // content that is not part of the visible text
  TekstAnsi,     // \upr: an ANSI copy of the Unicode text in \ud
  TekstUnicode,  // \ud
  // Document
  Ansi,
  StronaKodowa,  // \ansicpg
  FontDomyslny,  // \deff
  ZestawZnakow,  // \fcharset
  Czerwony,
  Zielony,
  Niebieski,
  // Characters
  Unicode,            // \u
  DlugoscZastepstwa,  // \uc
  Znak,               // a word that stands for one character (\emdash ...)
  Bez,                // \plain
  Font,
  Rozmiar,
  Kolor,
  Pogrubienie,
  Kursywa,
  Podkreslenie,
  BezPodkreslenia,
  Przekreslenie,
  Ukryty,
  IndeksGorny,
  IndeksDolny,
  BezIndeksu,
  // Paragraphs and breaks
  Akapit,  // \pard
  DoLewej,
  Srodek,
  DoPrawej,
  Wyjustowane,
  WciecieLewe,
  WcieciePrawe,
  WciecieAkapitu,
  OdstepPrzed,  // \sb
  OdstepPo,     // \sa
  KoniecAkapitu,  // \par, \sect, \row
  KoniecWiersza,  // \line
  Tabulator,      // \tab, \cell
  KoniecStrony,
};

struct TOpisSlowaRtf {
  TSlowoRtf Slowo = TSlowoRtf::Nieznane;
  char32_t Znak = 0;  // for TSlowoRtf::Znak
};

TOpisSlowaRtf SlowoRtf(std::string_view nazwa);

}  // namespace travo
