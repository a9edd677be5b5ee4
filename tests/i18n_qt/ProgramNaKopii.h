// The whole program started on a copy of the shipped files (catalogue,
// language files, manuals, pictures), so that texts appended to a language
// file land in the copy; its print dialog writes a PDF the test names.
#pragma once

#include <QDialog>
#include <QPrinter>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AplikacjaTestowa.h"
#include "app/window/StartProgramu.h"
#include "i18n/qt/TlumaczenieOkien.h"

namespace travo {

class OknaProgramu : public test::KatalogJezykow {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    KatalogJezykow::SetUp();
    for (const auto& e : fs::directory_iterator(TRAVO_BIN_DIR)) {
      const std::string n = e.path().filename().string();
      if (e.is_directory() || n.rfind("TORVEN", 0) == 0 || n == "ProfilesBase.DAT")
        fs::copy(e.path(), Sciezka(n), fs::copy_options::recursive);
    }
    TParametryStartu p;
    p.KatalogProgramu = Katalog();
    p.PlikUstawienJezyka = QString::fromStdString(Sciezka("jezyk.ini"));
    p.Komunikat = [](const QString&) {};
    p.Dialogi.Modalnie = [](QDialog&) {};
    p.Dialogi.Wydruk.Komunikat = [this](const QString& t) { komunikaty_.push_back(t); };
    p.Dialogi.Wydruk.Dialog = [this](QPrinter& drukarka) {
      if (pdf_.empty()) return false;
      drukarka.setOutputFormat(QPrinter::PdfFormat);
      drukarka.setOutputFileName(QString::fromStdString(pdf_));
      drukarka.setResolution(150);
      return true;
    };
    program_ = std::make_unique<TProgram>(std::move(p));
    ASSERT_FALSE(program_->Zakonczono());
  }
  void TearDown() override {
    program_.reset();
    KatalogJezykow::TearDown();
  }

  // Texts the file lacks: what one pass over all windows appended to it.
  std::string Brakujace(const std::string& plik) {
    std::vector<TRekordSlownika> przed;
    CzytajRekordy(Sciezka(plik), przed);
    program_->Jezyk.PlikJezyka = plik;
    EXPECT_TRUE(program_->Tlumaczenie->PrzetlumaczOkna()) << plik;
    std::string lista;
    for (const auto& r : Dopisane(Sciezka(plik), przed.size()))
      lista += "\n  \"" + JednobajtowyDoUtf8(r.Klucz) + "\"  (" + JednobajtowyDoUtf8(r.Komentarz) + ")";
    return lista;
  }

  template <class T>
  T* Kontrolka(QWidget* okno, const char* nazwa) {
    T* k = okno->findChild<T*>(QString::fromLatin1(nazwa));
    EXPECT_NE(k, nullptr) << nazwa;
    return k;
  }

  std::unique_ptr<TProgram> program_;
  std::string pdf_;                   // where the print dialog sends the report; empty: cancel
  std::vector<QString> komunikaty_;  // messages of the print command
};

}  // namespace travo
