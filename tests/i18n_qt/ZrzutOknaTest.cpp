// The picture of the window in German for the README, made from the real
// program on the offscreen platform:
//   test_i18n_qt --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_ZrzutNiemiecki'
// writes docs/okno-de.png; '*DISABLED_ZrzutPorownania' writes
// docs/okno-porownanie.png, the results page with the comparison of the profiles.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include "ProgramNaKopii.h"
#include "app/window/TFormMain.h"
#include "files/IODane.h"

namespace travo {
namespace {

TEST_F(OknaProgramu, DISABLED_ZrzutNiemiecki) {
  TProgram& p = *program_;
  TFormMain& o = *p.FormMain;
  p.Jezyk.PlikJezyka = "TORVENL.DEU";
  ASSERT_TRUE(p.Tlumaczenie->PrzetlumaczOkna());
  TProjekt projekt;
  ASSERT_TRUE(CzytajProjekt(std::string(TRAVO_TEST_DATA) + "/../../data/examples/ContinuousRail.TRV",
                            o.PlikiProjektu, projekt));
  o.UstawProjekt(projekt);
  QListWidget* szyny = o.CheckListBoxSzynyMontazowe;
  for (int i = 0; i < szyny->count(); ++i) szyny->item(i)->setCheckState(Qt::Checked);
  o.CheckBoxPelnaNotaObliczeniowa->setChecked(true);
  o.resize(1280, 800);
  o.show();
  o.PageControl->setCurrentIndex(kStronaWynikow);
  o.Aktualizacja();
  QTest::qWait(200);
  ASSERT_TRUE(o.grab().save(QStringLiteral(TRAVO_TEST_DATA "/../../docs/okno-de.png")));
}

TEST_F(OknaProgramu, DISABLED_ZrzutPorownania) {
  TProgram& p = *program_;
  TFormMain& o = *p.FormMain;
  TProjekt projekt;
  ASSERT_TRUE(CzytajProjekt(std::string(TRAVO_TEST_DATA) + "/../../data/examples/PipeRack.TRV",
                            o.PlikiProjektu, projekt));
  o.UstawProjekt(projekt);
  QListWidget* szyny = o.CheckListBoxSzynyMontazowe;
  for (int i = 0; i < szyny->count(); ++i) szyny->item(i)->setCheckState(Qt::Checked);
  o.resize(1280, 860);
  o.show();
  o.PageControl->setCurrentIndex(kStronaWynikow);
  o.Aktualizacja();
  QTest::qWait(300);
  ASSERT_TRUE(o.grab().save(QStringLiteral(TRAVO_TEST_DATA "/../../docs/okno-porownanie.png")));
}

}  // namespace
}  // namespace travo
