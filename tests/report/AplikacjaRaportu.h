// One QGuiApplication for the whole test program, on the offscreen platform,
// and running the poppler tools on the PDF files the tests write.
#pragma once

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace travo::testy {

inline QGuiApplication& AplikacjaRaportu() {
  static int argc = 1;
  static char nazwa[] = "test_report";
  static char* argv[] = {nazwa, nullptr};
  // Lives until the process ends: Qt objects may still be destroyed after main.
  static QGuiApplication* app = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return new QGuiApplication(argc, argv);
  }();
  return *app;
}

// Standard output of a shell command, empty when it cannot run.
inline std::string WyjsciePolecenia(const std::string& polecenie) {
  std::string w;
  FILE* p = ::popen(polecenie.c_str(), "r");
  if (p == nullptr) return w;
  char bufor[4096];
  for (size_t n; (n = std::fread(bufor, 1, sizeof bufor, p)) > 0;) w.append(bufor, n);
  ::pclose(p);
  return w;
}

// The report's font sets "fi" and "fl" as ligatures, which pdftotext hands
// out as single characters; the tests read them as the letters.
inline std::string BezLigatur(std::string tekst) {
  for (const auto& [ligatura, litery] : {std::pair{"ﬁ", "fi"}, std::pair{"ﬂ", "fl"}})
    for (std::size_t i; (i = tekst.find(ligatura)) != std::string::npos;)
      tekst.replace(i, std::string_view(ligatura).size(), litery);
  return tekst;
}

// True when the poppler tools (Debian package poppler-utils) are installed.
inline bool SaNarzedziaPdf() {
  return std::system("pdftotext -v >/dev/null 2>&1") == 0 && std::system("pdfinfo -v >/dev/null 2>&1") == 0;
}

}  // namespace travo::testy
