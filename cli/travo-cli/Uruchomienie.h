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

// The folder of the running executable, links resolved: from /proc/self/exe,
// or where there is no /proc from the program's name `argv0` (a path, or a
// name looked up in PATH). Empty when it cannot be told.
std::string KatalogProgramu(const std::string& argv0);

// The folder of the program named `argv0` as a shell would start it: a path
// (absolute or from the working folder) or a name looked up in PATH, links
// resolved. Empty when there is no such file.
std::string KatalogProgramuZNazwy(const std::string& argv0);

}  // namespace travo::cli
