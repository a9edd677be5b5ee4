// Creating and closing the main window: catalogue, profile list, settings,
// working project, the first update cycle, and what closing keeps.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>

#include "app/settings/KoloryKoszulki.h"
#include "files/IODane.h"
#include "tests/window/OknoTestowe.h"

namespace travo::testy {
namespace {

using Start = Okno;

// Flags for a check list with all n items ticked.
std::vector<bool> Wszystkie(int n) {
  return std::vector<bool>(static_cast<size_t>(n), true);
}

// On a first run, with both folders emptied by the fixture, no message is shown. The profile list
// follows the catalogue's order, the skin is "Windows", only the last profile is ticked and every
// display item is ticked.
TEST_F(Start, FirstRunGivesTheDefaultsOfEverySetting) {
  TFormMain& o = Utworz();
  EXPECT_TRUE(komunikaty.isEmpty());
  // At least two profiles are needed for "only the last ticked" to differ from "all ticked".
  ASSERT_GT(o.CheckListBoxSzynyMontazowe->count(), 1);
  EXPECT_EQ(o.CheckListBoxSzynyMontazowe->count(), static_cast<int>(o.Baza.TabProfili.size()));
  EXPECT_EQ(o.CheckListBoxSzynyMontazowe->item(0)->text().toStdString(), o.Baza.TabProfili[0].NazwaProfila);

  const TStanUstawien s = o.StanUstawien();
  EXPECT_EQ(s.Koszulka, "Windows");
  EXPECT_EQ(o.AktywnaKoszulka(), "Windows");
  EXPECT_FALSE(s.PelnaNotaObliczeniowa);
  EXPECT_TRUE(s.DrukujWykresy);
  EXPECT_TRUE(s.DrukujTabele);
  EXPECT_FALSE(s.Optymalizacja);
  std::vector<bool> profile;
  for (const TProfilNaLiscie& p : s.Profile) profile.push_back(p.Zaznaczony);
  std::vector<bool> tylkoOstatni(profile.size(), false);
  tylkoOstatni.back() = true;
  EXPECT_EQ(profile, tylkoOstatni);
  EXPECT_EQ(s.ModelWyswietlaneElementy, Wszystkie(7));
  EXPECT_EQ(s.ObliczeniaWyswietlaneElementy, Wszystkie(8));
  EXPECT_EQ(s.ObliczeniaWyswietlaneOpisy, Wszystkie(8));
}

// The first window is built and destroyed inside the block, and its destruction writes the
// settings. A second window must read all of them back.
TEST_F(Start, ChoicesSurviveClosingAndOpeningAgain) {
  {
    TFormMain& o = Utworz();
    Zaznacz(o.CheckListBoxSzynyMontazowe, {0, 2});
    Zaznacz(o.CheckListBoxModelWyswietlaneElementy, {1, 6});
    Zaznacz(o.CheckListBoxObliczeniaWyswietlaneElementy, {0});
    Zaznacz(o.CheckListBoxObliczeniaWyswietlaneOpisy, {});
    o.CheckBoxPelnaNotaObliczeniowa->setChecked(true);
    o.CheckBoxDrukujTabele->setChecked(false);
    o.CheckBoxOptymalizacja->setChecked(true);
    o.UstawKoszulke("Glossy");
    okno.reset();  // destroying the window stores its settings
  }
  // The settings store is opened as an ini file under the test configuration folder.
  QSettings zapisane(Foldery().Konfiguracja.path() + "/Torven/Travo.conf", QSettings::IniFormat);
  TFormMain& o = Utworz();
  // Active profiles are stored as names each followed by '|' after a leading '|', e.g. "|A|C|" for
  // profiles 0 and 2.
  const std::string aktywne =
      "|" + o.Baza.TabProfili[0].NazwaProfila + "|" + o.Baza.TabProfili[2].NazwaProfila + "|";
  EXPECT_EQ(zapisane.value("Konfiguracja/AktywneProfile").toString().toStdString(), aktywne);
  EXPECT_EQ(zapisane.value("Konfiguracja/Koszulka").toString(), "Glossy");

  const TStanUstawien s = o.StanUstawien();
  EXPECT_EQ(s.Koszulka, "Glossy");
  EXPECT_TRUE(s.PelnaNotaObliczeniowa);
  EXPECT_TRUE(s.DrukujWykresy);
  EXPECT_FALSE(s.DrukujTabele);
  EXPECT_TRUE(s.Optymalizacja);
  ASSERT_GT(s.Profile.size(), 3u);
  EXPECT_TRUE(s.Profile[0].Zaznaczony);
  EXPECT_FALSE(s.Profile[1].Zaznaczony);
  EXPECT_TRUE(s.Profile[2].Zaznaczony);
  EXPECT_FALSE(s.Profile.back().Zaznaczony);
  EXPECT_EQ(s.ModelWyswietlaneElementy, (std::vector<bool>{false, true, false, false, false, false, true}));
  EXPECT_EQ(s.ObliczeniaWyswietlaneElementy,
            (std::vector<bool>{true, false, false, false, false, false, false, false}));
  EXPECT_EQ(s.ObliczeniaWyswietlaneOpisy, std::vector<bool>(8, false));
  // The skin is put back because the skins object and the application are shared by every test in
  // the process.
  o.UstawKoszulke("Windows");
}

// With no profile ticked, an empty string is stored, and the next start ticks the last profile
// alone, as on a first run.
TEST_F(Start, NoTickedProfileIsStoredEmptyAndTicksTheLastOneNextTime) {
  Zaznacz(Utworz().CheckListBoxSzynyMontazowe, {});
  okno.reset();
  QSettings zapisane(Foldery().Konfiguracja.path() + "/Torven/Travo.conf", QSettings::IniFormat);
  EXPECT_EQ(zapisane.value("Konfiguracja/AktywneProfile").toString(), "");
  TFormMain& o = Utworz();
  const std::vector<bool> z = o.StanUstawien().Profile.empty() ? std::vector<bool>() : [&] {
    std::vector<bool> v;
    for (const TProfilNaLiscie& p : o.StanUstawien().Profile) v.push_back(p.Zaznaczony);
    return v;
  }();
  ASSERT_FALSE(z.empty());
  EXPECT_TRUE(z.back());
  EXPECT_EQ(std::count(z.begin(), z.end(), true), 1);
}

// A working project is written into the program folder's project files before the window exists.
// The new window must show its sheets, author, support name and object lines joined by a newline.
// Its first cycle must run once on page 0 with the startup lock released.
TEST_F(Start, WorkingProjectIsReadAndTheFirstCycleRunsOnTheModelPage) {
  TProjekt p;
  p.Autor = "Jan Kowalski";
  p.NazwaPodpory = "P-1";
  // Headings are added so the comparison with the window's sheets, which carry them in row 0, can
  // match.
  p.Arkusze = ZNaglowkami(Belka("1500", {{"utwierdzenie", "0"}}, {{"zmienne", "1500", "250"}}));
  p.Obiekt = {"Hala", "oś 4"};
  ASSERT_TRUE(travo::ZapiszProjekt("", TPlikiProjektu::Ustal(TRAVO_BIN_DIR), p));

  TFormMain& o = Utworz();
  EXPECT_EQ(o.Arkusze, p.Arkusze);
  EXPECT_EQ(o.EditAutor->text(), "Jan Kowalski");
  EXPECT_EQ(o.EditNazwaPodpory->text(), "P-1");
  EXPECT_EQ(o.RichEditObiekt->toPlainText(), "Hala\noś 4");
  // Sheet cell (2, 1) is the force of the first point load, shown in widget row 0, column 2.
  EXPECT_EQ(Komorka(o.StringGridObciazenieSkupione, 2, 1), "250");
  EXPECT_EQ(o.StringGridObciazenieSkupione->item(0, 2)->text(), "250");

  EXPECT_EQ(o.PageControl->currentIndex(), 0);
  EXPECT_FALSE(o.Cykl.BlokadaStartowa);
  EXPECT_EQ(o.LiczbaCykli(), 1);
  EXPECT_DOUBLE_EQ(o.Cykl.AnalizaDanychArkuszy.DlugoscBelki, 1500);
  EXPECT_FALSE(o.LabeledEditSzyna->isVisibleTo(&o));
}

// With the data folder emptied, the window's sheets equal those read from the start file in the
// program folder onto new sheets.
TEST_F(Start, WithoutAWorkingProjectTheStartFileIsRead) {
  TFormMain& o = Utworz();
  TProjekt startowy;
  startowy.Arkusze = NoweArkuszeWejsciowe();
  ASSERT_TRUE(travo::CzytajProjekt(std::string(TRAVO_BIN_DIR) + "/TorvenTravo.TRV", {}, startowy));
  EXPECT_EQ(o.Arkusze, startowy.Arkusze);
}

// Closing writes the working project file, and reading it back gives the window's sheets and
// author.
TEST_F(Start, ClosingSavesTheInputToTheWorkingProject) {
  TFormMain& o = Utworz();
  UstawBelke(Belka("2400", {{"przegub", "0"}, {"przegub", "2400"}}));
  o.EditAutor->setText("Anna Nowak");
  EXPECT_TRUE(o.close());
  TProjekt zapisany;
  zapisany.Arkusze = NoweArkuszeWejsciowe();
  const TPlikiProjektu pliki = TPlikiProjektu::Ustal(TRAVO_BIN_DIR);
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pliki.Roboczy)));
  ASSERT_TRUE(travo::CzytajProjekt(pliki.Roboczy, pliki, zapisany));
  EXPECT_EQ(zapisany.Arkusze, o.Arkusze);
  EXPECT_EQ(zapisany.Autor, "Anna Nowak");
}

// The stored profile setting is written first. On an empty program folder, the window reports the
// two catalogue messages and ends the program. Updates then run no cycle, closing is accepted, the
// stored setting stays as written and no working project is created.
TEST_F(Start, AnEmptyCatalogueEndsTheProgramAndKeepsTheStoredSettings) {
  {
    // The settings object is scoped so it is destroyed, and so written to disk, before the window
    // reads the store.
    QSettings s(Foldery().Konfiguracja.path() + "/Torven/Travo.conf", QSettings::IniFormat);
    s.setValue("Konfiguracja/AktywneProfile", "|C 41x41x2,5|");
  }
  // An empty temporary folder as the program folder means there is no catalogue to read.
  QTemporaryDir pusty;
  TFormMain& o = Utworz(pusty.path().toStdString());
  EXPECT_EQ(komunikaty, (QStringList{"Nie odczytano poprawnie pliku bazy danych",
                                     "W bazie danych musi być zdefiniowany przynajmniej jeden profil!"}));
  EXPECT_TRUE(o.ZakonczonoProgram());
  // Nothing runs any more.
  const int cykle = o.LiczbaCykli();
  o.Aktualizacja();
  EXPECT_EQ(o.LiczbaCykli(), cykle);
  EXPECT_TRUE(o.close());
  okno.reset();
  QSettings s(Foldery().Konfiguracja.path() + "/Torven/Travo.conf", QSettings::IniFormat);
  EXPECT_EQ(s.value("Konfiguracja/AktywneProfile").toString(), "|C 41x41x2,5|");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(PlikRoboczy(TRAVO_BIN_DIR))));
}

// The six labels hold the window's texts, stay hidden, and each can be found by its object name.
TEST_F(Start, SixHiddenLabelsCarryTheWindowsTexts) {
  TFormMain& o = Utworz();
  const std::pair<QLabel*, const char*> etykiety[] = {
      {o.LabelStartowaKonfiguracja, "Startowy plik konfiguracyjny:"},
      {o.LabelRoboczaKonfiguracja, "Roboczy plik konfiguracyjny:"},
      {o.LabelCzyZakonczyc, "Zakończyć pracę programu?"},
      {o.LabelZapytanie, "Zapytanie"},
      {o.LabelDlugoscBelkiMniejsza100mm, "Długość belki jest mniejsza od 100mm!"},
      {o.LabelDlugoscBelkiWieksza16m, "Długość belki jest większa od 16m!"},
  };
  for (const auto& [etykieta, tekst] : etykiety) {
    EXPECT_EQ(etykieta->text(), QString::fromUtf8(tekst));
    EXPECT_FALSE(etykieta->isVisibleTo(&o));
    EXPECT_EQ(o.findChild<QLabel*>(etykieta->objectName()), etykieta);
  }
}

}  // namespace
}  // namespace travo::testy
