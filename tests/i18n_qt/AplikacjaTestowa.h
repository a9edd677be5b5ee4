// One QApplication for the whole test program (offscreen), and language files
// written for a test into its own temporary folder.
#pragma once

#include <unistd.h>

#include <QApplication>
#include <QString>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/qt/CzcionkiQt.h"
#include "i18n/KluczTlumaczenia.h"
#include "i18n/RekordSlownika.h"
#include "tests/i18n/KatalogTymczasowy.h"

// Test failures show Qt texts as text.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace travo::test {

inline QApplication& AplikacjaTestowa() {
  static int argc = 1;
  static char nazwa[] = "test_i18n_qt";
  static char* argv[] = {nazwa, nullptr};
  // Lives until the process ends: Qt objects may still be destroyed after main.
  static QApplication* app = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The program's settings and working project go to folders of this run only.
    for (const char* zmienna : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
      char wzor[] = "/tmp/travo_i18n_qt_XXXXXX";
      if (const char* katalog = mkdtemp(wzor)) setenv(zmienna, katalog, 1);
    }
    auto* a = new QApplication(argc, argv);
    ZarejestrujCzcionkiTahoma();
    return a;
  }();
  return *app;
}

// One entry of a test language file: Polish source text (UTF-8) and translation.
struct TWpisTestowy {
  std::string polski;
  std::u16string tlumaczenie;
};

class KatalogJezykow : public KatalogTymczasowy {
 protected:
  // Before the members of a derived fixture, which may be widgets.
  KatalogJezykow() { AplikacjaTestowa(); }
  void SetUp() override {
    AplikacjaTestowa();
    KatalogTymczasowy::SetUp();
  }
  // A language file in the test folder, keys encoded as the program encodes them.
  void PlikJezyka(const std::string& nazwa, const std::u16string& opis,
                  const std::vector<TWpisTestowy>& wpisy) {
    std::vector<TRekordSlownika> r;
    for (const auto& w : wpisy) r.push_back({KluczTekstu(w.polski), w.tlumaczenie, ""});
    ZapiszSlownik(Sciezka(nazwa), opis, r);
  }
  // The records appended to a language file after its first `liczba` records.
  static std::vector<TRekordSlownika> Dopisane(const std::string& sciezka, std::size_t liczba) {
    std::vector<TRekordSlownika> r;
    CzytajRekordy(sciezka, r);
    if (r.size() <= liczba) return {};
    return {r.begin() + static_cast<std::ptrdiff_t>(liczba), r.end()};
  }
};

}  // namespace travo::test
