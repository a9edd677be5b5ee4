// Reading the options of travo-cli render: picture size, skin and the items of the three display lists.
#pragma once

#include <QString>

#include "cli/travo-cli/OpcjeCli.h"
#include "cli/travo-cli/OpcjeRysunkow.h"
#include "graphics/RysunekStrony.h"

namespace travo::cli {

struct TOpcjeRender {
  QString Wyjscie;  // PNG file written
  int Szerokosc = kDomyslnaSzerokosc;
  int Wysokosc = kDomyslnaWysokosc;
  QString Karnacja = QStringLiteral("Diamond");  // skin: sets the colour of lines and supports
  TListyWyswietlania Listy;                      // all items checked unless hidden
  QString Opisy;  // --labels: JSON file of the picture's labels, empty for none
};

// Reads the render options; the output file is the positional argument after
// the project. False with a message in `blad` for a bad value or an unknown item.
bool CzytajOpcjeRender(const TOpcjeCli& opcje, const TLiniaPolecen& parser, TOpcjeRender& render,
                       QString& blad);

// "WxH" with both sides 1 … kMaxBok.
bool CzytajRozmiar(const QString& tekst, int& szerokosc, int& wysokosc);

// Checks (widoczny) or unchecks the display item `nazwa` of the lists that the
// page `strona` shows: a name of the table in --help, "all", or a list and an
// index ("model:3", "elements:2", "descriptions:7"). False for an unknown item.
bool UstawElement(TListyWyswietlania& listy, int strona, const QString& nazwa, bool widoczny);

}  // namespace travo::cli
