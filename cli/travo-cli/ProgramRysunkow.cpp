// travo-cli without any Qt library: render and report are carried out by
// travo-cli-rysunki from the program's own folder, started in this process's
// place with the same arguments, so its output and exit status are travo-cli's.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/travo-cli/Polecenia.h"
#include "cli/travo-cli/Przebieg.h"

namespace travo::cli {

namespace {

// The program is looked for only beside this one (the folder of the running
// executable, never the PATH or the working folder).
int UruchomProgramRysunkow(const TOpcjeCli& opcje, const TLiniaPolecen& parser) {
  const std::string program = opcje.KatalogProgramu + "/travo-cli-rysunki";
  std::vector<std::string> argumenty = parser.Argumenty();
  if (argumenty.empty()) argumenty.emplace_back();
  argumenty.front() = program;
  std::vector<char*> argv;
  for (std::string& a : argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::fflush(stdout);
  ::execv(program.c_str(), argv.data());
  const int blad = errno;
  return ZglosBlad("cannot start " + program + ": " + std::strerror(blad), kKodBladDanych);
}

}  // namespace

int PolecenieRender(const TOpcjeCli& opcje, const TLiniaPolecen& parser) {
  return UruchomProgramRysunkow(opcje, parser);
}

int PolecenieReport(const TOpcjeCli& opcje, const TLiniaPolecen& parser) {
  return UruchomProgramRysunkow(opcje, parser);
}

}  // namespace travo::cli
