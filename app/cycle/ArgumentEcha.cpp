// The echo switch read from the command line.
#include "app/cycle/ArgumentEcha.h"

#include <algorithm>

namespace travo {

namespace {

bool JestOdstepem(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

bool JestArgumentemEcha(std::string_view argument) {
  while (!argument.empty() && JestOdstepem(argument.front())) argument.remove_prefix(1);
  while (!argument.empty() && JestOdstepem(argument.back())) argument.remove_suffix(1);
  std::string slowo(argument);
  // Only ASCII letters can match, so an ASCII upper-casing is enough whatever the encoding.
  std::transform(slowo.begin(), slowo.end(), slowo.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return slowo == "ECHO" || slowo == "LOG";
}

bool EchoZArgumentow(const std::vector<std::string>& argumenty) {
  return std::any_of(argumenty.begin(), argumenty.end(),
                     [](const std::string& a) { return JestArgumentemEcha(a); });
}

}  // namespace travo
