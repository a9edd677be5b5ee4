// Running the built travo-cli and collecting its output and exit status.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "KatalogRoboczy.h"

namespace travo::testy {

struct TWynikProgramu {
  int Kod = -1;
  std::string Wyjscie;  // standard output
  std::string Bledy;    // standard error
};

// The text quoted for the shell.
inline std::string Cytat(const std::string& s) {
  std::string w = "'";
  for (const char c : s) w += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return w + "'";
}

// Runs a shell command in the given working folder.
inline TWynikProgramu UruchomPolecenie(const std::string& polecenie, const TKatalogRoboczy& katalog) {
  const std::string bledy = katalog.Plik("stderr.txt");
  const std::string calosc =
      "cd " + Cytat(katalog.Sciezka().string()) + " && " + polecenie + " 2>" + Cytat(bledy);
  TWynikProgramu w;
  FILE* p = ::popen(calosc.c_str(), "r");
  if (p == nullptr) return w;
  char bufor[4096];
  for (size_t n; (n = std::fread(bufor, 1, sizeof bufor, p)) > 0;) w.Wyjscie.append(bufor, n);
  const int status = ::pclose(p);
  w.Kod = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  w.Bledy = ZawartoscPliku(bledy);
  return w;
}

// Runs travo-cli with the arguments in the given working folder; `przedrostek`
// (when given) is a command the program is started through, such as one that
// changes the user.
inline TWynikProgramu UruchomCli(const std::vector<std::string>& argumenty, const TKatalogRoboczy& katalog,
                                 const std::string& przedrostek = "") {
  std::string polecenie = przedrostek + Cytat(TRAVO_CLI);
  for (const std::string& a : argumenty) polecenie += " " + Cytat(a);
  return UruchomPolecenie(polecenie, katalog);
}

}  // namespace travo::testy
