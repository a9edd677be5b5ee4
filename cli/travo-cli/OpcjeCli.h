// Options shared by every travo-cli subcommand and how they are read.
#pragma once

#include <string>
#include <vector>

#include "cli/travo-cli/LiniaPolecen.h"

namespace travo::cli {

// Exit statuses of travo-cli.
inline constexpr int kKodSukces = 0;         // the project was read and the cycle ran
inline constexpr int kKodBladDanych = 1;     // project, catalogue or named profile unusable
inline constexpr int kKodBladWywolania = 2;  // unknown command, missing argument, bad option value

// What the command line asks for. Texts are the arguments' bytes (UTF-8 on the systems the program runs on).
struct TOpcjeCli {
  std::string Polecenie;                     // subcommand name
  std::string Projekt;                       // project file (.TRV)
  std::vector<std::string> Argumenty;        // the command's positional arguments after the project
  std::string Katalog;                       // profiles catalogue file
  std::vector<std::string> Profile;          // profiles to tick; empty: every profile
  bool PelnaNota = false;                    // "Pełna nota"
  bool ObciazeniaZmienneNiezalezne = false;  // "Obciążenia zmienne niezależne"
  int GranicaUgiecia = 200;                  // x of the deflection limit l/x
  int Strona = 1;                            // 0 model page, 1 results page
  bool Echo = false;                         // write the analysis echo files into the current directory
  std::string Separator = ".";               // decimal separator of the note
  std::string Jezyk;                         // language of the texts: abbreviation or file; empty: Polish
  std::string KatalogProgramu;               // the program's folder: catalogue, languages, pictures
};

// Adds the shared options and the positional arguments to the parser.
void DodajOpcjeWspolne(TLiniaPolecen& parser);

// Reads the shared options of a parsed command line; `katalogProgramu` is the
// folder of the running program. Bare words ECHO or LOG among the positional
// arguments switch the echo files on and are removed. False with a message in
// `blad` for a missing argument or a bad value.
bool CzytajOpcje(const TLiniaPolecen& parser, const std::string& katalogProgramu, TOpcjeCli& opcje,
                 std::string& blad);

}  // namespace travo::cli
