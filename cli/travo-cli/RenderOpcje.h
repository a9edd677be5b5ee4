// Options of travo-cli render: picture size, skin and the items of the three display lists.
#pragma once

#include <QCommandLineParser>
#include <QString>

#include "cli/travo-cli/OpcjeCli.h"
#include "graphics/RysunekStrony.h"

namespace travo::cli {

// The drawing area of the main window at its design size.
inline constexpr int kDomyslnaSzerokosc = 1014;
inline constexpr int kDomyslnaWysokosc = 270;
// Larger pictures are refused rather than allocated.
inline constexpr int kMaxBok = 16384;

struct TOpcjeRender {
  QString Wyjscie;  // PNG file written
  int Szerokosc = kDomyslnaSzerokosc;
  int Wysokosc = kDomyslnaWysokosc;
  QString Karnacja = QStringLiteral("Diamond");  // skin: sets the colour of lines and supports
  TListyWyswietlania Listy;                      // all items checked unless hidden
  QString Opisy;  // --labels: JSON file of the picture's labels, empty for none
};

void DodajOpcjeRender(QCommandLineParser& parser);

// Reads the render options; the output file is the positional argument after
// the project. False with a message in `blad` for a bad value or an unknown item.
bool CzytajOpcjeRender(const TOpcjeCli& opcje, const QCommandLineParser& parser, TOpcjeRender& render,
                       QString& blad);

// "WxH" with both sides 1 … kMaxBok.
bool CzytajRozmiar(const QString& tekst, int& szerokosc, int& wysokosc);

// Checks (widoczny) or unchecks the display item `nazwa` of the lists that the
// page `strona` shows: a name of the table in --help, "all", or a list and an
// index ("model:3", "elements:2", "descriptions:7"). False for an unknown item.
bool UstawElement(TListyWyswietlania& listy, int strona, const QString& nazwa, bool widoczny);

}  // namespace travo::cli
