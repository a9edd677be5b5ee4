// A whole program (five windows) with every dialog replaced by a recorder, so
// that the commands run without a user at the screen.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/window/StartProgramu.h"
#include "app/window/TFormMain.h"
#include "tests/window/OknoTestowe.h"

namespace travo::testy {

// What the replaced dialogs were asked, and what they answer.
struct TRejestrDialogow {
  bool OdpowiedzTak = true;
  QString PlikZapisu;
  std::vector<QString> KatalogiDialogow;  // the folder each open or save dialog started in
  QString PlikOtwarcia;
  std::vector<std::pair<QString, QString>> Pytania;  // text, title
  std::vector<QString> Komunikaty;
  std::vector<QUrl> Adresy;
  std::vector<QDialog*> Modalne;
  int DialogiWydruku = 0;
  QString PlikPdf;             // the print dialog's printer writes here; empty: cancel
  QString KatalogZestawienia;  // the folder of a project batch; empty: cancel
  QString PlikCsv;             // the batch's CSV file; empty: cancel
  // Runs while a modal window is shown, to work it as a user would.
  std::function<void(QDialog&)> PrzyModalnym;
  std::vector<std::pair<QString, QString>> DialogiGranicy;  // the deflection limit dialog: title, label
  std::vector<int> GraniceNaWejsciu;                        // the x it was shown
  int OdpowiedzGranica = 0;                                 // x answered; 0: cancel
};

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Aplikacja();
    ASSERT_TRUE(katalog_.isValid());
  }

  TParametryStartu Parametry(std::vector<std::string> argumenty = {}) {
    TParametryStartu p;
    p.KatalogProgramu = TRAVO_BIN_DIR;
    p.Argumenty = std::move(argumenty);
    p.PlikUstawienJezyka = katalog_.filePath(QStringLiteral("jezyk.ini"));
    p.Komunikat = [this](const QString& t) { rejestr_.Komunikaty.push_back(t); };
    TDialogiPolecen& d = p.Dialogi;
    d.Pytanie = [this](const QString& tekst, const QString& tytul) {
      rejestr_.Pytania.emplace_back(tekst, tytul);
      return rejestr_.OdpowiedzTak;
    };
    d.PlikDoZapisu = [this](const QString& katalog) {
      rejestr_.KatalogiDialogow.push_back(katalog);
      return rejestr_.PlikZapisu;
    };
    d.PlikDoOtwarcia = [this](const QString& katalog) {
      rejestr_.KatalogiDialogow.push_back(katalog);
      return rejestr_.PlikOtwarcia;
    };
    d.Komunikat = p.Komunikat;
    d.Wydruk.Komunikat = p.Komunikat;
    d.Wydruk.Dialog = [this](QPrinter& drukarka) { return DialogWydruku(drukarka); };
    d.OtworzAdres = [this](const QUrl& u) { rejestr_.Adresy.push_back(u); };
    d.Modalnie = [this](QDialog& okno) {
      rejestr_.Modalne.push_back(&okno);
      if (rejestr_.PrzyModalnym) rejestr_.PrzyModalnym(okno);
    };
    d.KatalogZestawienia = [this](const QString&) { return rejestr_.KatalogZestawienia; };
    d.PlikCsvDoZapisu = [this](const QString&) { return rejestr_.PlikCsv; };
    d.GranicaUgiecia = [this](const QString& tytul, const QString& etykieta, int& x) {
      rejestr_.DialogiGranicy.emplace_back(tytul, etykieta);
      rejestr_.GraniceNaWejsciu.push_back(x);
      if (rejestr_.OdpowiedzGranica == 0) return false;
      x = rejestr_.OdpowiedzGranica;
      return true;
    };
    return p;
  }

  TProgram& Uruchom(std::vector<std::string> argumenty = {}) {
    program_ = std::make_unique<TProgram>(Parametry(std::move(argumenty)));
    return *program_;
  }

  QString Plik(const char* nazwa) const { return katalog_.filePath(QString::fromUtf8(nazwa)); }

  bool DialogWydruku(QPrinter& drukarka);

  QTemporaryDir katalog_;
  TRejestrDialogow rejestr_;
  std::unique_ptr<TProgram> program_;
};

}  // namespace travo::testy
