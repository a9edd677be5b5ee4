// The program's own windows translated: every text they show has an entry in
// every shipped language file, and switching languages changes them all.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "ProgramNaKopii.h"
#include "app/window/StartProgramu.h"
#include "app/window/TFormMain.h"
#include "app/window/TPasekTekstowy.h"
#include "app/window/TSiatkaArkusza.h"
#include "i18n/qt/Jezyki.h"
#include "i18n/qt/TlumaczenieOkien.h"
#include "windows/okna/Autor.h"
#include "windows/okna/WyswietlaniePomocy.h"

namespace travo {
namespace {

TEST_F(OknaProgramu, KazdyTekstMaWpisWKazdymJezyku) {
  for (const char* plik : {"TORVENL.ENU", "TORVENL.DEU", "TORVENL.PLK"})
    EXPECT_EQ(Brakujace(plik), "") << plik << ": texts without an entry";
}

// Installed as a package, the program directory may not be written: the texts
// a language file lacks go to the user's own file of the same name, read with
// it at the next pass, and the installed file stays as it was.
TEST_F(OknaProgramu, TylkoDoOdczytuBrakiWPlikuUzytkownika) {
  TProgram& p = *program_;
  const std::string uzytkownika = std::string(std::getenv("XDG_DATA_HOME")) + "/Torven/Travo";
  EXPECT_EQ(p.Jezyk.KatalogUzytkownika, uzytkownika);
  PlikJezyka("TORVENL.XYZ", u"Test", {{"Model obliczeniowy", u"Model XYZ"}});
  const std::string przed = Bajty(Sciezka("TORVENL.XYZ"));
  p.Jezyk.Zapisywalny = [](const std::string&) { return false; };
  p.Jezyk.PlikJezyka = "TORVENL.XYZ";
  ASSERT_TRUE(p.Tlumaczenie->PrzetlumaczOkna());
  EXPECT_EQ(p.FormMain->PageControl->tabText(0), "Model XYZ");
  EXPECT_EQ(Bajty(Sciezka("TORVENL.XYZ")), przed);

  const std::string plik = uzytkownika + "/TORVENL.XYZ";
  const auto dopisane = Dopisane(plik, 2);
  EXPECT_GT(dopisane.size(), 100u);
  EXPECT_TRUE(std::any_of(dopisane.begin(), dopisane.end(), [](const TRekordSlownika& r) {
    return r.Klucz == "Dob\xF3r profili" && r.Komentarz.rfind("TRAVO; ", 0) == 0;
  }));
  // The next pass finds every text in one of the two files: nothing more is added.
  ASSERT_TRUE(p.Tlumaczenie->PrzetlumaczOkna());
  EXPECT_EQ(Dopisane(plik, 2).size(), dopisane.size());
  std::filesystem::remove(plik);
}

// What the windows show in one language.
struct TTekstyOkien {
  const char* plik;
  QString zakladka, menu, naglowek, pelnaNota, pozycjaMenu, wersja, oknoJezyka, szukaj, geometria;
};

TEST_F(OknaProgramu, ZmianaJezykaZmieniaWszystkieOkna) {
  TProgram& p = *program_;
  const QString prawa = Kontrolka<QLabel>(p.AutorOkno.get(), "CopyrightVal")->text();
  const TTekstyOkien jezyki[] = {
      {"TORVENL.ENU", "Calculation model", "  File   Configuration   Skin   Help", "Kind", "Full note",
       "Save as...", "Version: ", "TORVEN KALDEXION LANGUAGE", "Search", "Invalid geometry!"},
      {"TORVENL.DEU", "Rechenmodell", "  Datei   Konfiguration   Design   Hilfe", "Art", "Voller Bericht",
       "Speichern unter...", "Version: ", "TORVEN KALDEXION SPRACHE", "Suchen", "Ungültige Geometrie!"},
      {"TORVENL.PLK", "Model obliczeniowy", "  Plik   Konfiguracja   Koszulka   Pomoc", "Rodzaj",
       "Pełna nota", "Zapisz jako...", "Wersja: ", "TORVEN KALDEXION WYBÓR JĘZYKA", "Szukaj",
       "Nieprawidłowa geometria!"},
  };
  for (const TTekstyOkien& j : jezyki) {
    SCOPED_TRACE(j.plik);
    p.Jezyk.PlikJezyka = j.plik;
    ASSERT_TRUE(p.Tlumaczenie->PrzetlumaczOkna());
    TFormMain& o = *p.FormMain;
    o.StringGridPodpory->Odswiez();  // a refresh keeps the translated headings
    EXPECT_EQ(o.PageControl->tabText(0), j.zakladka);
    EXPECT_EQ(o.StatusBarMenu->Tekst(), j.menu);
    EXPECT_EQ(o.NapisMenu, j.menu);
    EXPECT_EQ(o.StringGridPodpory->horizontalHeaderItem(0)->text(), j.naglowek);
    EXPECT_EQ(o.CheckBoxPelnaNotaObliczeniowa->text(), j.pelnaNota);
    EXPECT_EQ(Kontrolka<QAction>(&o, "Zapiszjako")->text(), j.pozycjaMenu);
    EXPECT_EQ(Kontrolka<QLabel>(p.AutorOkno.get(), "Version")->text(), j.wersja);
    EXPECT_EQ(Kontrolka<QLabel>(p.AutorOkno.get(), "CopyrightVal")->text(), prawa);
    EXPECT_EQ(p.FormWyborJezyka->windowTitle(), j.oknoJezyka);
    EXPECT_EQ(Kontrolka<QPushButton>(p.FormPomoc.get(), "BitBtnSzukaj")->text(), j.szukaj);
    EXPECT_EQ(QString::fromStdString(p.Zasobnik.Tekst("LabelNieprawidlowaGeometria")), j.geometria);
    EXPECT_EQ(p.Jezyk.RozszerzenieJezyka, std::string(j.plik).substr(7));
  }
}

// The toolkit's own buttons and dialogs speak the program's language.
TEST_F(OknaProgramu, OknaZestawuNarzedziWJezykuProgramu) {
  TProgram& p = *program_;
  auto tak = [] {
    QMessageBox pytanie(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
    return pytanie.button(QMessageBox::Yes)->text();
  };
  EXPECT_EQ(tak(), "&Tak");  // Polish from the start, before any language file is loaded
  const std::pair<const char*, const char*> jezyki[] = {
      {"TORVENL.DEU", "&Ja"}, {"TORVENL.ENU", "&Yes"}, {"TORVENL.PLK", "&Tak"}};
  for (const auto& [plik, przycisk] : jezyki) {
    p.Jezyk.PlikJezyka = plik;
    ASSERT_TRUE(p.Tlumaczenie->PrzetlumaczOkna());
    EXPECT_EQ(tak(), przycisk) << plik;
  }
  p.Jezyk.PlikJezyka = "TORVENL.DEU";
  ASSERT_TRUE(p.Tlumaczenie->PrzetlumaczOkna());
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "&Öffnen");
}

TEST_F(OknaProgramu, AnulujPoWyborzeInnegoJezykaNiczegoNieZmienia) {
  TProgram& p = *program_;
  p.Jezyk.PlikJezyka = "TORVENL.ENU";
  ASSERT_TRUE(p.Tlumaczenie->PrzetlumaczOkna());
  p.Jezyk.SkrotJezykaWindows = "DEU";  // the system would preselect German
  const QString ustawienia = QString::fromStdString(Sciezka("jezyk.ini"));
  const bool bylyUstawienia = QFile::exists(ustawienia);

  p.FormWyborJezyka->show();
  EXPECT_EQ(p.FormWyborJezyka->ComboBoxJezyk->currentText(), "Deutsch");
  p.FormWyborJezyka->CheckBoxJezykSystemuOperacyjnego->setChecked(false);
  p.FormWyborJezyka->ComboBoxJezyk->setCurrentIndex(p.FormWyborJezyka->ComboBoxJezyk->findText("Polski"));
  p.FormWyborJezyka->BitBtn1Anuluj->click();
  QTest::qWait(50);  // idle moments pass: no translation was asked for
  EXPECT_EQ(p.Jezyk.PlikJezyka, "TORVENL.ENU");
  EXPECT_EQ(p.FormMain->PageControl->tabText(0), "Calculation model");
  EXPECT_EQ(p.Zasobnik.Tekst("LabelNieprawidlowaGeometria"), "Invalid geometry!");
  EXPECT_TRUE(p.FormWyborJezyka->CheckBoxJezykSystemuOperacyjnego->isChecked());
  EXPECT_EQ(QFile::exists(ustawienia), bylyUstawienia);
}

TEST_F(OknaProgramu, OKWOknieJezykaTlumaczyPrzyBezczynnosci) {
  TProgram& p = *program_;
  QTest::qWait(20);  // the first idle moment: no language chosen yet, nothing changes
  EXPECT_EQ(p.FormMain->PageControl->tabText(0), "Model obliczeniowy");
  EXPECT_TRUE(p.Jezyk.TlumaczenieOczekuje);

  p.FormMain->PageControl->setCurrentIndex(1);
  p.FormWyborJezyka->show();
  p.FormWyborJezyka->CheckBoxJezykSystemuOperacyjnego->setChecked(false);
  p.FormWyborJezyka->ComboBoxJezyk->setCurrentIndex(p.FormWyborJezyka->ComboBoxJezyk->findText("English"));
  p.FormWyborJezyka->BitBtnOK->click();
  EXPECT_EQ(p.FormMain->PageControl->currentIndex(), 0);
  EXPECT_TRUE(p.Jezyk.TlumaczenieOczekuje);
  QTRY_COMPARE(p.FormMain->PageControl->tabText(0), QStringLiteral("Calculation model"));
  EXPECT_FALSE(p.Jezyk.TlumaczenieOczekuje);
  EXPECT_EQ(p.FormMain->NapisMenu, QStringLiteral("  File   Configuration   Skin   Help"));
}

}  // namespace
}  // namespace travo
