// travo-cli: runs TRAVO's update cycle on a project file without a window and
// prints the result. A plain C++ program: it loads no Qt library, and render
// and report are handed to travo-cli-rysunki (see ProgramRysunkow.cpp).
#include <clocale>
#include <string>
#include <vector>

#include "cli/travo-cli/Uruchomienie.h"

int main(int argc, char* argv[]) {
  // The environment's locale, as the window adopts it, but the C decimal
  // point: the analysis echo files are formatted by the C library.
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  const std::vector<std::string> argumenty(argv, argv + argc);
  return travo::cli::UruchomTravoCli(argumenty,
                                     travo::cli::KatalogProgramu(argc > 0 ? argumenty.front() : ""));
}
