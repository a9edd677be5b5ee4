// The whole run of travo-cli after the process has started: the command
// line read, --help or the command carried out. Shared by travo-cli and the
// drawing program travo-cli-rysunki, so that both read every option alike.
#pragma once

#include <string>
#include <vector>

namespace travo::cli {

// Runs travo-cli with these arguments (the first is the program's name, as
// --help shows it) from the program folder `katalogProgramu`; returns the exit status.
int UruchomTravoCli(const std::vector<std::string>& argumenty, const std::string& katalogProgramu);

// The folder of the running executable, links resolved; empty when it cannot be told.
std::string KatalogProgramu();

}  // namespace travo::cli
