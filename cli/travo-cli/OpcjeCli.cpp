// The shared options of travo-cli.
#include "cli/travo-cli/OpcjeCli.h"

#include "analysis/OpcjeObliczen.h"
#include "app/cycle/ArgumentEcha.h"
#include "cli/travo-cli/Polecenia.h"
#include "files/IObaza.h"

namespace travo::cli {

// Defines the positional arguments and options every travo-cli subcommand shares, and turns the
// parsed command line into TOpcjeCli. DodajOpcjeWspolne must run before TLiniaPolecen::Czytaj, and
// CzytajOpcje after it. CzytajOpcje checks the values in a fixed order and stops at the first bad
// one, with a message in `blad`. The positional words are split into echo words, the command, the
// project and extra arguments, and the command's TPolecenie entry sets how many extras are
// allowed. The defaults given here ("together", "200", "1", ".") are what Wartosc returns when an
// option is absent.
void DodajOpcjeWspolne(TLiniaPolecen& parser) {
  parser.DodajArgument("command", "Subcommand (see the list above).", "<command>");
  parser.DodajArgument("project", "Project file (.TRV) to analyse.", "<project.TRV>");
  parser.DodajOpcje({
      {{"catalogue"},
       "Profiles catalogue to read (default: ProfilesBase.DAT in the program's folder).",
       "file",
       {}},
      {{"profile"},
       "Tick the profile of this exact catalogue name; repeat for several, tried in catalogue "
       "order (default: every profile ticked).",
       "name",
       {}},
      {{"full"}, "Full calculation note: model summary and partial results.", "", {}},
      {{"variable-loads"},
       "How the variable loads combine: together (default; all present or all absent) or "
       "independent (each present or absent on its own, the envelopes of every pattern).",
       "together|independent",
       {"together"}},
      {{"deflection-limit"},
       "x of the deflection limit l/x every span and cantilever must reach, a whole number "
       "from 100 to 1000 (default 200).",
       "x",
       {"200"}},
      {{"page"},
       "Page of the cycle: 1 results (default), 0 model (summary only, no analysis). "
       "report: the pages printed, drawings, tables or both (default).",
       "0|1",
       {"1"}},
      {{"echo"},
       "Write the analysis echo files KontrolaStale.RMD/.Wyn and KontrolaZmienne.RMD/.Wyn "
       "into the current directory (the bare word ECHO or LOG does the same).",
       "",
       {}},
      {{"language"},
       "Language of the note, the drawings and the report: the abbreviation of a language "
       "file of the program's folder (PLK, ENU, DEU) or the path of a language file "
       "(default: the program's own Polish texts).",
       "ABC|file",
       {}},
      {{"decimal-separator"}, "Decimal separator of the note's numbers (default \".\").", "text", {"."}},
  });
}

bool CzytajOpcje(const TLiniaPolecen& parser, const std::string& katalogProgramu, TOpcjeCli& opcje,
                 std::string& blad) {
  std::vector<std::string> pozycyjne;
  opcje.Echo = parser.Ustawiona("echo");
  // Echo words are taken out wherever they stand, before the command is picked, so they never
  // count as the command or the project.
  for (const std::string& a : parser.Pozycyjne()) {
    if (JestArgumentemEcha(a))
      opcje.Echo = true;
    else
      pozycyjne.push_back(a);
  }
  if (pozycyjne.empty()) {
    blad = "no command given (try --help)";
    return false;
  }
  opcje.Polecenie = pozycyjne.front();
  pozycyjne.erase(pozycyjne.begin());
  const TPolecenie* polecenie = ZnajdzPolecenie(opcje.Polecenie);
  // An unknown command gets no extra arguments here. For one with ArgumentyPoProjekcie 1, "cmd
  // a.TRV x" passes but "cmd a.TRV x y" reports 'y'. Commands with WieleProjektow take any count.
  const std::size_t dodatkowe = polecenie ? static_cast<std::size_t>(polecenie->ArgumentyPoProjekcie) : 0;
  if (!(polecenie && polecenie->WieleProjektow) && pozycyjne.size() > 1 + dodatkowe) {
    blad = "unexpected argument '" + pozycyjne[1 + dodatkowe] + "'";
    return false;
  }
  // Tested after the surplus check, so "cmd" alone reports a missing project.
  if (pozycyjne.empty()) {
    blad = "no project file given";
    return false;
  }
  opcje.Projekt = pozycyjne.front();
  opcje.Argumenty.assign(pozycyjne.begin() + 1, pozycyjne.end());

  const std::string strona(BezBialychZnakow(parser.Wartosc("page")));
  // A command with its own page ignores --page entirely, even a value that would otherwise be
  // refused.
  if (polecenie && polecenie->WlasnaStrona) {
    opcje.Strona = 1;
  } else if (strona != "0" && strona != "1") {
    blad = "--page takes 0 or 1, not '" + strona + "'";
    return false;
  } else {
    opcje.Strona = strona == "1" ? 1 : 0;
  }
  const std::string zmienne(BezBialychZnakow(parser.Wartosc("variable-loads")));
  if (zmienne != "together" && zmienne != "independent") {
    blad = "--variable-loads takes together or independent, not '" + zmienne + "'";
    return false;
  }
  opcje.ObciazeniaZmienneNiezalezne = zmienne == "independent";
  const std::string granica(BezBialychZnakow(parser.Wartosc("deflection-limit")));
  // For example "+250" gives 250, while "99", "1001" or "150.5" are refused against the
  // kMinGranicaUgiecia..kMaxGranicaUgiecia range.
  long long x = 0;
  if (!CzytajCalkowita(granica, x) || x < kMinGranicaUgiecia || x > kMaxGranicaUgiecia) {
    blad = "--deflection-limit takes a whole number from " + std::to_string(kMinGranicaUgiecia) + " to " +
           std::to_string(kMaxGranicaUgiecia) + ", not '" + granica + "'";
    return false;
  }
  opcje.GranicaUgiecia = static_cast<int>(x);
  opcje.PelnaNota = parser.Ustawiona("full");
  opcje.Profile = parser.Wartosci("profile");
  opcje.Separator = parser.Wartosc("decimal-separator");
  opcje.Jezyk = BezBialychZnakow(parser.Wartosc("language"));
  // Only a given but blank value is refused. An absent option leaves Jezyk empty, which means the
  // program's own Polish texts.
  if (parser.Ustawiona("language") && opcje.Jezyk.empty()) {
    blad = "--language needs an abbreviation or a file";
    return false;
  }
  opcje.KatalogProgramu = katalogProgramu;
  // The default path is built from the program directory only when --catalogue is absent.
  opcje.Katalog = parser.Ustawiona("catalogue") ? parser.Wartosc("catalogue")
                                                : katalogProgramu + '/' + std::string(kNazwaPlikuBazy);
  return true;
}

}  // namespace travo::cli
