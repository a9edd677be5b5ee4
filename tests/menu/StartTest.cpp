// Start-up: the echo switch from the command line, the windows and their
// order, the first cycle on page 0 before the working window exists.
#include <gtest/gtest.h>

#include <QTabWidget>

#include "app/window/TFormRoboczy.h"
#include "i18n/qt/Jezyki.h"
#include "tests/menu/ProgramTestowy.h"
#include "windows/okna/Autor.h"
#include "windows/okna/WyswietlaniePomocy.h"

namespace travo::testy {
namespace {

using StartTest = ProgramTest;

TEST_F(StartTest, EchoSwitchFromTheCommandLine) {
  struct Przypadek {
    std::vector<std::string> argumenty;
    bool echo;
  };
  const Przypadek przypadki[] = {
      {{}, false},        {{"  echo  "}, true}, {{"LoG"}, true}, {{"cokolwiek", "ECHO"}, true},
      {{"ECHOX"}, false}, {{"EC HO"}, false},
  };
  for (const Przypadek& c : przypadki) {
    TProgram& p = Uruchom(c.argumenty);
    EXPECT_EQ(p.FormMain->Cykl.Obliczenia.EchoObliczen, c.echo) << c.argumenty.size();
  }
}

TEST_F(StartTest, FiveWindowsOnPageZeroWithTheirCaptions) {
  TProgram& p = Uruchom();
  ASSERT_FALSE(p.Zakonczono());
  EXPECT_EQ(p.FormMain->PageControl->currentIndex(), kStronaModelu);
  EXPECT_GE(p.FormMain->LiczbaCykli(), 1);
  EXPECT_EQ(p.FormMain->minimumSize(), QSize(1024, 720));
  EXPECT_EQ(p.FormMain->windowTitle(), QStringLiteral("TORVEN KALDEXION TRAVO"));
  EXPECT_EQ(p.FormRoboczy->windowTitle(), QStringLiteral("Okienko robocze"));
  // The first cycle ran before the working window: it showed no message.
  EXPECT_TRUE(rejestr_.Komunikaty.empty());
  // Only the main window ends the program when it closes.
  EXPECT_TRUE(p.FormMain->testAttribute(Qt::WA_QuitOnClose));
  EXPECT_FALSE(p.FormPomoc->testAttribute(Qt::WA_QuitOnClose));
  EXPECT_FALSE(p.FormRoboczy->testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(StartTest, UnreadableCatalogueEndsTheProgramWithTwoMessages) {
  QTemporaryDir pusty;
  ASSERT_TRUE(pusty.isValid());
  TParametryStartu parametry = Parametry();
  parametry.KatalogProgramu = pusty.path().toStdString();
  TProgram p(std::move(parametry));
  EXPECT_TRUE(p.Zakonczono());
  EXPECT_EQ(p.FormPomoc, nullptr);
  EXPECT_EQ(p.FormRoboczy, nullptr);
  ASSERT_EQ(rejestr_.Komunikaty.size(), 2u);
  EXPECT_EQ(rejestr_.Komunikaty[0], QStringLiteral("Nie odczytano poprawnie pliku bazy danych"));
  EXPECT_EQ(rejestr_.Komunikaty[1],
            QStringLiteral("W bazie danych musi być zdefiniowany przynajmniej jeden profil!"));
}

}  // namespace
}  // namespace travo::testy
