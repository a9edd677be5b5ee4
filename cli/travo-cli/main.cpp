// travo-cli: runs TRAVO's update cycle on a project file without a window and
// prints the result. A plain C++ program: it loads no Qt library, and render
// and report are handed to travo-cli-rysunki (see ProgramRysunkow.cpp).
#include <string>
#include <vector>

#include "cli/travo-cli/Uruchomienie.h"

int main(int argc, char* argv[]) {
  // The C library keeps its "C" locale: the analysis echo files need its
  // decimal point, and nothing here takes the environment's locale from it
  // (the language comes from LC_ALL, LC_MESSAGES and LANG as they are).
  // Loading the environment's locale would cost a short run two dozen file
  // look-ups for nothing.
  const std::vector<std::string> argumenty(argv, argv + argc);
  return travo::cli::UruchomTravoCli(argumenty,
                                     travo::cli::KatalogProgramu(argc > 0 ? argumenty.front() : ""));
}
