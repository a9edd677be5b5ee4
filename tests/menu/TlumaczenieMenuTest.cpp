// The idle re-translation reaches the menu strip: its text and its hit test
// follow the chosen language.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenu>

#include "app/window/MenuGlowne.h"
#include "app/window/TFormRoboczy.h"
#include "app/window/TPasekTekstowy.h"
#include "tests/menu/ProgramTestowy.h"

namespace travo::testy {
namespace {

using TlumaczenieMenuTest = ProgramTest;

TEST_F(TlumaczenieMenuTest, IdleTranslationChangesTheMenuTextAndItsBoundaries) {
  // A program directory of its own: translation appends missing keys to the language file.
  QDir katalog(katalog_.path());
  ASSERT_TRUE(katalog.mkpath(QStringLiteral("program")));
  const QString program = katalog.filePath(QStringLiteral("program"));
  for (const char* plik : {"ProfilesBase.DAT", "TorvenTravo.TRV", "TORVENL.ENU"}) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(TRAVO_BIN_DIR "/") + plik, program + QLatin1Char('/') + plik));
  }
  TParametryStartu parametry = Parametry();
  parametry.KatalogProgramu = program.toStdString();
  program_ = std::make_unique<TProgram>(std::move(parametry));
  TProgram& p = *program_;
  ASSERT_FALSE(p.Zakonczono());

  // No language chosen: the attempt fails and the Polish text stays.
  p.ApplicationEvents1Idle();
  EXPECT_TRUE(p.Jezyk.TlumaczenieOczekuje);
  EXPECT_EQ(p.FormMain->NapisMenu, QStringLiteral("  Plik   Konfiguracja   Koszulka   Pomoc"));

  p.Jezyk.PlikJezyka = "TORVENL.ENU";
  p.ApplicationEvents1Idle();
  EXPECT_FALSE(p.Jezyk.TlumaczenieOczekuje);
  const QString angielski = QStringLiteral("  File   Configuration   Skin   Help");
  EXPECT_EQ(p.FormMain->NapisMenu, angielski);
  EXPECT_EQ(p.FormMain->StatusBarMenu->Tekst(), angielski);

  // "Skin" now begins left of where "Koszulka" did: the boundaries follow the text.
  const TGraniceMenu g = GraniceMenu(angielski, p.FormMain->StatusBarMenu->CzcionkaPaska());
  EXPECT_EQ(p.Polecenia->MenuDlaKlikniecia(g.w2), TMenuPaska::Koszulka);
  EXPECT_EQ(p.Polecenia->MenuDlaKlikniecia(g.w3 + 1), TMenuPaska::Pomoc);
  EXPECT_EQ(p.Polecenia->MenuDlaKlikniecia(g.w1 + 1), TMenuPaska::Konfiguracja);
}

}  // namespace
}  // namespace travo::testy
