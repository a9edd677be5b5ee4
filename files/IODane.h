// Project file (.TRV): the user's input — description fields and the four
// input tables — as a list of text lines inside an RTF document.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/TArkusz.h"

namespace travo {

// First line of every project file.
inline constexpr std::string_view kNaglowekProjektu = "PLIK DANYCH DLA PROGRAMU TORVEN TRAVO";
// Name of both the start file and the working file.
inline constexpr std::string_view kNazwaPlikuProjektu = "TorvenTravo.TRV";
// Row counts read from a file are cut to this many data rows: far more than
// any beam carries, and it keeps a corrupted count from building huge grids.
inline constexpr int kMaxWierszyDanych = 10000;
// Lines of the object description kept from a file; the rest is left out. A
// description is a few lines, and a field of millions would keep the window
// busy for minutes.
inline constexpr int kMaxWierszyOpisu = 10000;

// The input that travels in a project file, as the main window holds it.
struct TProjekt {
  // Date and time of the calculation as shown (short date, long time, the
  // time left out at midnight). Written to the file, never read back.
  std::string Data;
  std::string Autor;         // author of the calculation
  std::string NazwaPodpory;  // name of the designed support
  // Cell texts as typed. Row 0 of the three load and support grids is their
  // heading; the length sits in column 1 of row 0 of its grid.
  TArkuszeWejsciowe Arkusze;
  std::vector<std::string> Obiekt;  // object description, one entry per line

  bool operator==(const TProjekt&) const = default;
};

// What a reading left out or could not read, so that the user can be told:
// the cells keep what was read, and the results are those of the cells.
struct TUwagiOdczytu {
  // Per table (supports, point loads, distributed loads): data rows past
  // kMaxWierszyDanych passed over, and whether the row count was a text that
  // is not a whole number (it then counts as 0 and the lines after it are
  // read in a shifted order).
  int PominieteWiersze[3] = {};
  bool NieczytelnaLiczba[3] = {};
  int PominieteWierszeOpisu = 0;  // description lines past kMaxWierszyOpisu

  bool Puste() const { return *this == TUwagiOdczytu{}; }
  bool operator==(const TUwagiOdczytu&) const = default;
};

// The lines of a loaded text, handed out in order. They are found as they are
// asked for, so that lines passed over cost neither memory nor copies.
class TListaWierszy {
 public:
  // Lines end at CR LF, LF or CR; a final line end does not start another line.
  explicit TListaWierszy(std::string_view tekst) : tekst_(tekst) {}
  // The next line, or the empty text once the list is exhausted.
  std::string KolejnyWiersz();
  // Passes over `n` lines (or to the end of the list).
  void Pomin(size_t n);
  bool Wyczerpana() const { return poz_ >= tekst_.size(); }

 private:
  std::string_view Nastepny();
  std::string_view tekst_;
  size_t poz_ = 0;
};

// A decimal integer, blanks at both ends ignored; 0 for any other text
// (also for numbers outside the 32-bit range).
int LiczbaCalkowita(std::string_view tekst);
// The same, telling whether the text was such an integer (or blank).
bool LiczbaCalkowitaCzytelna(std::string_view tekst, int& wynik);

// The line list of a project.
std::vector<std::string> WierszeProjektu(const TProjekt& projekt);

// Sets the project's author, support name, tables and description from the
// text of a project file; the date is kept. False, with `projekt` unchanged,
// when the first line is not the header. Lines past the end read as empty
// texts. `uwagi`, when given, receives what was left out or unreadable.
bool ProjektZTekstu(std::string_view tekst, TProjekt& projekt, TUwagiOdczytu* uwagi = nullptr);
// The same from a line list (lines without line ends).
bool ProjektZWierszy(const std::vector<std::string>& wiersze, TProjekt& projekt,
                     TUwagiOdczytu* uwagi = nullptr);

// The start file (template for a new project) in the program directory.
std::string PlikStartowy(const std::string& katalogProgramu);
// The working file in the user's data folder ($XDG_DATA_HOME, else
// ~/.local/share); the program directory when neither is known.
std::string PlikRoboczy(const std::string& katalogProgramu);
// The same from given values of XDG_DATA_HOME and HOME (either may be null).
std::string PlikRoboczy(const std::string& katalogProgramu, const char* xdgDataHome, const char* home);

// The two fixed project files of an installation.
struct TPlikiProjektu {
  std::string Startowy;
  std::string Roboczy;

  static TPlikiProjektu Ustal(const std::string& katalogProgramu) {
    return {PlikStartowy(katalogProgramu), PlikRoboczy(katalogProgramu)};
  }
};

// The path a project is saved under: its extension replaced by ".TRV".
std::string SciezkaProjektu(const std::string& sciezka);
// The backup beside a saved project: its extension replaced by ".BAK".
std::string SciezkaKopii(const std::string& sciezka);

// Loads a project file into `projekt` (the date is kept). An empty path
// means the working file when it exists, otherwise the start file. False,
// with `projekt` unchanged, when the file cannot be read or lacks the header.
// `uwagi`, when given, receives what the reading left out or could not read.
bool CzytajProjekt(const std::string& sciezka, const TPlikiProjektu& pliki, TProjekt& projekt,
                   TUwagiOdczytu* uwagi = nullptr);

// Saves a project; an empty path means the working file (its folder is
// created when missing). The extension becomes ".TRV"; a file already there
// is kept as the ".BAK" backup. False when the file could not be written, in
// which case the existing project and backup are as they were.
bool ZapiszProjekt(const std::string& sciezka, const TPlikiProjektu& pliki, const TProjekt& projekt);

}  // namespace travo
