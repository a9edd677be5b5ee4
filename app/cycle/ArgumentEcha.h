// The command-line switch of the analysis echo files, shared by the window's start-up and travo-cli.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace travo {

// True for an argument that, trimmed of blanks and control characters at both
// ends and upper-cased, reads exactly "ECHO" or "LOG".
bool JestArgumentemEcha(std::string_view argument);

// True when any of the arguments (the program name not among them) is an echo argument.
bool EchoZArgumentow(const std::vector<std::string>& argumenty);

}  // namespace travo
