// One QApplication per test program with its settings and data folders in a
// fresh temporary place, and a fixture that builds a main window on the
// shipped catalogue.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "app/settings/Koszulki.h"
#include "app/window/TFormMain.h"
#include "app/window/TSiatkaArkusza.h"
#include "graphics/qt/CzcionkiQt.h"
#include "tests/cycle/CyklTestowy.h"

namespace travo::testy {

// Folders of the settings store and of the working project, set before
// anything reads them.
struct TFolderyTestowe {
  QTemporaryDir Konfiguracja;
  QTemporaryDir Dane;
};

inline TFolderyTestowe& Foldery() {
  static TFolderyTestowe* f = [] {
    auto* foldery = new TFolderyTestowe;
    setenv("XDG_CONFIG_HOME", foldery->Konfiguracja.path().toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", foldery->Dane.path().toLocal8Bit().constData(), 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return foldery;
  }();
  return *f;
}

inline QApplication& Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "test_window";
  static char* argv[] = {nazwa, nullptr};
  // Lives until the process ends: Qt objects may still be destroyed after main.
  static QApplication* app = [] {
    Foldery();
    auto* a = new QApplication(argc, argv);
    ZarejestrujCzcionkiTahoma();
    return a;
  }();
  return *app;
}

// The skins of the test program: made once, after the application and before any skin.
inline TKoszulki& Koszulki() {
  static TKoszulki* k = [] {
    Aplikacja();
    return new TKoszulki;
  }();
  return *k;
}

// Empties a folder of everything the previous window left there.
inline void Wyczysc(const QString& folder) {
  QDir d(folder);
  for (const QString& plik : d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFileInfo(d.filePath(plik)).isDir() ? QDir(d.filePath(plik)).removeRecursively() : d.remove(plik);
  }
}

// A beam of the cycle tests with the headings the window's tables carry in row 0.
inline TArkuszeWejsciowe ZNaglowkami(TArkuszeWejsciowe a) {
  const TArkuszeWejsciowe nowe = NoweArkuszeWejsciowe();
  for (TRodzajTabeli r :
       {TRodzajTabeli::Podpory, TRodzajTabeli::ObciazeniaSkupione, TRodzajTabeli::ObciazeniaRozlozone}) {
    for (int k = 0; k < Arkusz(nowe, r).LiczbaKolumn(); ++k)
      Arkusz(a, r).UstawKomorke(k, 0, Arkusz(nowe, r).Komorka(k, 0));
  }
  return a;
}

class Okno : public ::testing::Test {
 protected:
  void SetUp() override {
    Aplikacja();
    // Every test starts as a first run: no settings, no working project.
    Wyczysc(Foldery().Konfiguracja.path());
    Wyczysc(Foldery().Dane.path());
  }
  void TearDown() override { okno.reset(); }

  // A window on the catalogue of the program folder (or another folder).
  TFormMain& Utworz(const std::string& katalog = TRAVO_BIN_DIR) {
    TSrodowiskoOkna s;
    s.KatalogProgramu = katalog;
    s.Koszulki = &Koszulki();
    s.Komunikat = [this](const QString& tekst) { komunikaty << tekst; };
    okno = std::make_unique<TFormMain>(std::move(s));
    return *okno;
  }

  // The window shown and active, so that keys reach the focused control.
  void Pokaz() {
    okno->show();
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
  }

  // A beam put into the tables directly, the cycle run once.
  void UstawBelke(const TArkuszeWejsciowe& arkusze) {
    TProjekt p = okno->Projekt();
    p.Arkusze = ZNaglowkami(arkusze);
    okno->UstawProjekt(p);
    okno->Aktualizacja();
  }

  void Strona(int strona) { okno->PageControl->setCurrentIndex(strona); }

  // The note as shown, one entry per line (none when it is empty).
  QStringList Nota() const {
    const QString tekst = okno->RichEditNotaObliczeniowa->toPlainText();
    return tekst.isEmpty() ? QStringList() : tekst.split(QLatin1Char('\n'));
  }

  // Types the text into the focused control, one key press and release per character.
  static void Wpisz(const QString& tekst) {
    for (QChar c : tekst) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  }
  static void Klawisz(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, m);
  }
  // Puts the cursor on a cell of the texts and the focus on the grid.
  static void Idz(TSiatkaArkusza* s, int kolumna, int wiersz) {
    s->setFocus(Qt::OtherFocusReason);
    s->UstawKursor({kolumna, wiersz});
  }
  static std::string Komorka(const TSiatkaArkusza* s, int kolumna, int wiersz) {
    return s->Arkusz().Komorka(kolumna, wiersz);
  }
  // Ticks exactly the listed items of a check list.
  static void Zaznacz(QListWidget* lista, std::initializer_list<int> pozycje) {
    std::vector<bool> z(static_cast<size_t>(lista->count()), false);
    for (int i : pozycje) z[static_cast<size_t>(i)] = true;
    for (int i = 0; i < lista->count(); ++i) {
      lista->item(i)->setCheckState(z[static_cast<size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    }
  }

  std::unique_ptr<TFormMain> okno;
  QStringList komunikaty;
};

}  // namespace travo::testy

namespace travo {
// Readable grids in failure messages.
inline void PrintTo(const TArkusz& a, std::ostream* os) {
  for (int w = 0; w < a.LiczbaWierszy(); ++w) {
    *os << "\n    ";
    for (int k = 0; k < a.LiczbaKolumn(); ++k) *os << "[" << a.Komorka(k, w) << "]";
  }
}
inline void PrintTo(const TArkuszeWejsciowe& a, std::ostream* os) {
  for (const TArkusz* t : {&a.StringGridDlugoscBelki, &a.StringGridPodpory, &a.StringGridObciazenieSkupione,
                           &a.StringGridObciazenieRozlozone}) {
    PrintTo(*t, os);
    *os << "\n";
  }
}
}  // namespace travo
