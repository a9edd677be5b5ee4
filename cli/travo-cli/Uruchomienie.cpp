// Reading travo-cli's command line and dispatching to the command.
#include "cli/travo-cli/Uruchomienie.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "cli/travo-cli/LiniaPolecen.h"
#include "cli/travo-cli/OpcjeCli.h"
#include "cli/travo-cli/Polecenia.h"
#include "cli/travo-cli/Przebieg.h"

namespace travo::cli {

namespace {

// The help text: the cycle's description, one line per command, then the JSON keys, the echo words
// and the exit statuses.
std::string Opis() {
  std::string t =
      "Runs the update cycle of TRAVO on a project file (.TRV), exactly as the window does after\n"
      "every change: reads the input tables into the beam model, tests the supports and the\n"
      "length (100 to 16000 mm), tries the ticked profiles in catalogue order and selects the\n"
      "first one that passes the bending-stress and the deflection (l/200, or --deflection-limit)\n"
      "checks.\n\nCommands:\n";
  for (const TPolecenie& p : Polecenia()) {
    std::string nazwa = p.Nazwa;
    // Names are padded to seven characters so the descriptions line up: "batch" gets two spaces,
    // and a longer name is kept whole and pushes its description right.
    nazwa.resize(std::max<std::size_t>(nazwa.size(), 7), ' ');
    t += "  " + nazwa + "  " + p.Opis + '\n';
  }
  t += "\n"
       "json keys: DlugoscBelki, GeometriaPoprawna (supports and length usable), GranicaUgiecia (x of\n"
       "the deflection limit l/x), Znaleziono (a ticked\n"
       "profile passed), NaprezeniaOk and UgieciaOk (flags of the last evaluation), ParametrySzyny (the\n"
       "profile last evaluated), MaxNaprezenieObl [kPa], MinUgiecieWzgledne (1e200 when no span\n"
       "deflects), EkstremalneUgiecie [mm], CiezarCalkowityBelki, SumaObciazenStalych,\n"
       "SumaObciazenZmiennych [N], LiczbaWezlowObl and TabObl (node records in position order, each\n"
       "with x_mm; empty when the geometry is not usable), Porownanie (one object per ticked profile:\n"
       "NazwaProfila, MaxNaprezenieObl, WykorzystanieNaprezen, MinUgiecieWzgledne, WykorzystanieUgiec,\n"
       "Wykorzystanie, MasaBelki_kg, NaprezeniaOk, UgieciaOk). Numbers read back to the same double; a\n"
       "value that is not finite has no JSON form and is written as null.\n"
       "\n"
       "The bare word ECHO or LOG (any case) among the arguments acts as --echo.\n"
       "\n"
       "Exit status: 0 the project was read and the cycle ran, whatever it found; 1 the project or\n"
       "the catalogue cannot be read, the catalogue holds no profile or a --profile name is not in\n"
       "it; 2 wrong usage. batch: 0 every project designed and a profile found, 3 some were not\n"
       "(no profile, geometry not usable, file unreadable), 1 no project could be read, 2 wrong usage.";
  return t;
}

}  // namespace

// Every command's options are registered before parsing, so the parser accepts any of them
// whatever command is named; the command itself is only known after CzytajOpcje.
int UruchomTravoCli(const std::vector<std::string>& argumenty, const std::string& katalogProgramu) {
  TLiniaPolecen parser;
  parser.UstawOpis(Opis());
  parser.DodajPomoc();
  DodajOpcjeWspolne(parser);
  for (const TPolecenie& p : Polecenia())
    if (p.DodajOpcje) p.DodajOpcje(parser);

  if (!parser.Czytaj(argumenty)) return ZglosBlad(parser.Blad(), kKodBladWywolania);
  // --help is answered before CzytajOpcje checks the options, so it needs no project or command.
  if (parser.PomocWywolana()) {
    Wypisz(parser.Pomoc());
    return kKodSukces;
  }

  TOpcjeCli opcje;
  std::string blad;
  if (!CzytajOpcje(parser, katalogProgramu, opcje, blad)) return ZglosBlad(blad, kKodBladWywolania);
  // An unknown command name returns the same usage status as a bad option.
  const TPolecenie* polecenie = ZnajdzPolecenie(opcje.Polecenie);
  if (!polecenie)
    return ZglosBlad("unknown command '" + opcje.Polecenie + "' (try --help)", kKodBladWywolania);
  return polecenie->Uruchom(opcje, parser);
}

std::string KatalogProgramuZNazwy(const std::string& argv0) {
  namespace fs = std::filesystem;
  fs::path sciezka;
  // A name with a slash is taken as a path, relative to the working folder when not absolute; PATH
  // is searched only for a bare name.
  if (argv0.find('/') != std::string::npos) {
    sciezka = argv0;
  } else if (const char* path = std::getenv("PATH"); path != nullptr && !argv0.empty()) {
    const std::string_view lista = path;
    // The test poczatek <= size gives the entry after the last colon its turn: for "/usr/bin:/bin"
    // the candidates are /usr/bin/<name> then /bin/<name>, and an empty entry, as from a trailing
    // colon, tries the bare name in the working folder.
    for (std::size_t poczatek = 0; poczatek <= lista.size();) {
      const std::size_t koniec = std::min(lista.find(':', poczatek), lista.size());
      const fs::path kandydat = fs::path(lista.substr(poczatek, koniec - poczatek)) / argv0;
      // The first entry holding an executable regular file wins, as in a shell's lookup.
      if (::access(kandydat.c_str(), X_OK) == 0 && fs::is_regular_file(kandydat)) {
        sciezka = kandydat;
        break;
      }
      poczatek = koniec + 1;
    }
  }
  std::error_code blad;
  // canonical resolves links and fails for a missing file; that failure, or no path found, gives
  // an empty string.
  const fs::path pelna = sciezka.empty() ? fs::path() : fs::canonical(sciezka, blad);
  return sciezka.empty() || blad ? std::string() : pelna.parent_path().string();
}

std::string KatalogProgramu(const std::string& argv0) {
  // The kernel gives the executable's path with every link already resolved.
  std::error_code blad;
  // An error, as where there is no /proc, or a path with no slash falls back to the lookup by
  // name.
  const std::string sciezka = std::filesystem::read_symlink("/proc/self/exe", blad).string();
  const std::size_t ukosnik = sciezka.rfind('/');
  if (blad || ukosnik == std::string::npos) return KatalogProgramuZNazwy(argv0);
  // A program right under the root, "/travo-cli", gives "/" rather than an empty folder.
  return ukosnik == 0 ? "/" : sciezka.substr(0, ukosnik);
}

}  // namespace travo::cli
