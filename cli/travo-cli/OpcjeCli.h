// Options shared by every travo-cli subcommand and how they are read.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace travo::cli {

// Exit statuses of travo-cli.
inline constexpr int kKodSukces = 0;         // the project was read and the cycle ran
inline constexpr int kKodBladDanych = 1;     // project, catalogue or named profile unusable
inline constexpr int kKodBladWywolania = 2;  // unknown command, missing argument, bad option value

// What the command line asks for.
struct TOpcjeCli {
  QString Polecenie;                        // subcommand name
  QString Projekt;                          // project file (.TRV)
  QStringList Argumenty;                    // the command's positional arguments after the project
  QString Katalog;                          // profiles catalogue file
  QStringList Profile;                      // profiles to tick; empty: every profile
  bool PelnaNota = false;                   // "Pełna nota"
  bool ObciazeniaZmienneNiezalezne = false;  // "Obciążenia zmienne niezależne"
  int GranicaUgiecia = 200;                  // x of the deflection limit l/x
  int Strona = 1;                           // 0 model page, 1 results page
  bool Echo = false;                        // write the analysis echo files into the current directory
  QString Separator = QStringLiteral(".");  // decimal separator of the note
  QString Jezyk;                            // language of the texts: abbreviation or file; empty: Polish
};

// Adds the shared options and the positional arguments to the parser.
void DodajOpcjeWspolne(QCommandLineParser& parser);

// Reads the shared options of a parsed command line. Bare words ECHO or LOG
// among the positional arguments switch the echo files on and are removed.
// False with a message in `blad` for a missing argument or a bad value.
bool CzytajOpcje(const QCommandLineParser& parser, TOpcjeCli& opcje, QString& blad);

}  // namespace travo::cli
