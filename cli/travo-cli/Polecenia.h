// The subcommands of travo-cli: one entry per command, each implemented in a file of its own.
#pragma once

#include <span>
#include <string_view>

#include "cli/travo-cli/OpcjeCli.h"

namespace travo::cli {

struct TPolecenie {
  const char* Nazwa;  // the word on the command line
  const char* Opis;   // one line for --help
  // Runs the command on the parsed command line; returns the exit status.
  int (*Uruchom)(const TOpcjeCli& opcje, const TLiniaPolecen& parser);
  // Adds the command's own options, if it has any (may be null).
  void (*DodajOpcje)(TLiniaPolecen& parser);
  // Positional arguments the command takes after the project file.
  int ArgumentyPoProjekcie = 0;
  // --page means the command's own pages; the cycle runs on the results page.
  bool WlasnaStrona = false;
  // Any number of project files or folders instead of one project.
  bool WieleProjektow = false;
};

int PolecenieNote(const TOpcjeCli& opcje, const TLiniaPolecen& parser);
int PolecenieJson(const TOpcjeCli& opcje, const TLiniaPolecen& parser);
int PolecenieCompare(const TOpcjeCli& opcje, const TLiniaPolecen& parser);
int PolecenieRender(const TOpcjeCli& opcje, const TLiniaPolecen& parser);
int PolecenieBatch(const TOpcjeCli& opcje, const TLiniaPolecen& parser);
int PolecenieReport(const TOpcjeCli& opcje, const TLiniaPolecen& parser);

// Every command, in the order --help lists them.
std::span<const TPolecenie> Polecenia();

// The command of that name, or null.
const TPolecenie* ZnajdzPolecenie(std::string_view nazwa);

}  // namespace travo::cli
