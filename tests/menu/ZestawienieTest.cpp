// Plik → "Zestawienie projektów...": a folder of three projects becomes three
// rows, the columns sort, "Zapisz CSV" writes both files and a row opens its project.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "app/window/TFormZestawienie.h"
#include "files/IODane.h"
#include "tests/menu/ProgramTestowy.h"

namespace travo::testy {
namespace {

// Example projects sit two folders above the test data folder; the macro is a string literal, so
// it joins the path at compile time.
const QString kPrzyklady = QStringLiteral(TRAVO_TEST_DATA "/../../data/examples/");

// Looks the action up by its exact menu text in the File menu and returns nullptr when no action
// has that text; the first test checks this before calling trigger().
QAction* Zestawienie(TProgram& p) {
  for (QAction* a : p.Polecenia->PopupMenuPlik->actions())
    if (a->text() == QStringLiteral("Zestawienie projektów...")) return a;
  return nullptr;
}

// Joins column k's cell texts in displayed row order with '|' so a whole sort order compares as
// one string, e.g. "450|1200|2400"; every row needs an item in column k.
QString Kolumna(const QTableWidget& t, int k) {
  QStringList w;
  for (int r = 0; r < t.rowCount(); ++r) w << t.item(r, k)->text();
  return w.join(QLatin1Char('|'));
}

class ZestawienieTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // Each test gets a "projekty" subfolder holding copies of exactly three example projects, and
    // the registry's summary folder points at it, so the dialog lists three rows.
    ASSERT_TRUE(QDir(katalog_.path()).mkpath(QStringLiteral("projekty")));
    for (const char* plik : {"PipeRack.TRV", "Cantilever.TRV", "ContinuousRail.TRV"})
      ASSERT_TRUE(QFile::copy(kPrzyklady + QLatin1String(plik), Plik("projekty/") + QLatin1String(plik)));
    rejestr_.KatalogZestawienia = Plik("projekty");
  }
};

TEST_F(ZestawienieTest, FolderOfThreeProjectsGivesThreeRowsAndTheCsvFiles) {
  TProgram& p = Uruchom();
  rejestr_.PlikCsv = Plik("zestawienie.csv");
  int wiersze = -1;
  QString pliki, dlugosciPosortowane;
  // The hook runs while the dialog is modal, so results go into captured locals and are checked
  // once trigger() returns; an ASSERT here only leaves the lambda.
  rejestr_.PrzyModalnym = [&](QDialog& d) {
    auto& f = dynamic_cast<TFormZestawienie&>(d);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    wiersze = f.TabelaProjektow->rowCount();
    pliki = Kolumna(*f.TabelaProjektow, 0);
    // A click on the length heading sorts by the number, not by its text.
    const QHeaderView* naglowek = f.TabelaProjektow->horizontalHeader();
    // Clicks 5 px inside the third section (index 2) at half the header height; text order would
    // give "1200|2400|450", numeric order gives "450|1200|2400".
    QTest::mouseClick(naglowek->viewport(), Qt::LeftButton, {},
                      QPoint(naglowek->sectionViewportPosition(2) + 5, naglowek->height() / 2));
    dlugosciPosortowane = Kolumna(*f.TabelaProjektow, 2);
    // Saving writes zestawienie.csv and a second zestawienie-bom.csv next to it; both are read
    // after the dialog is gone.
    QTest::mouseClick(f.ButtonZapiszCsv, Qt::LeftButton);
  };
  ASSERT_NE(Zestawienie(p), nullptr);
  Zestawienie(p)->trigger();
  // Exactly one modal dialog must have been shown, or the values captured by the hook would be
  // unset, e.g. wiersze still -1.
  ASSERT_EQ(rejestr_.Modalne.size(), 1u);
  EXPECT_EQ(wiersze, 3);
  // Before any click the rows are in file-name order.
  EXPECT_EQ(pliki, QStringLiteral("Cantilever.TRV|ContinuousRail.TRV|PipeRack.TRV"));
  EXPECT_EQ(dlugosciPosortowane, QStringLiteral("450|1200|2400"));
  QFile csv(Plik("zestawienie.csv")), bom(Plik("zestawienie-bom.csv"));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  ASSERT_TRUE(bom.open(QIODevice::ReadOnly));
  EXPECT_EQ(csv.readAll().count("\r\n"), 4);  // the heading and three projects
  EXPECT_TRUE(bom.readAll().startsWith("Rodzaj,NazwaProfila,"));
  // An empty message list means neither the reading nor the saving reported anything.
  EXPECT_TRUE(rejestr_.Komunikaty.empty());
}

TEST_F(ZestawienieTest, ActivatedRowOpensItsProject) {
  TProgram& p = Uruchom();
  rejestr_.PrzyModalnym = [](QDialog& d) {
    auto& f = dynamic_cast<TFormZestawienie&>(d);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTableWidget* t = f.TabelaProjektow;
    // Descending order puts PipeRack.TRV first although it is last by name, so opening it shows
    // that activation follows the shown row and not the loading index.
    t->sortByColumn(0, Qt::DescendingOrder);  // the row opened is the row shown, whatever the order
    ASSERT_EQ(t->item(0, 0)->text(), QStringLiteral("PipeRack.TRV"));
    const QRect komorka = t->visualItemRect(t->item(0, 0));
    // A click to select and then a double-click on the same cell centre activate the row.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, komorka.center());
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, komorka.center());
  };
  Zestawienie(p)->trigger();
  // Activation loads the project as the current file; its length appears in the length table at
  // column 1, row 0.
  EXPECT_EQ(p.Polecenia->BiezacyPlik(), Plik("projekty/PipeRack.TRV").toStdString());
  EXPECT_EQ(p.FormMain->Projekt().Arkusze.StringGridDlugoscBelki.Komorka(1, 0), "1200");
}

TEST_F(ZestawienieTest, FolderWithoutProjectsSaysSoAndShowsNoDialog) {
  TProgram& p = Uruchom();
  // An empty subfolder replaces the folder set up in SetUp.
  rejestr_.KatalogZestawienia = katalog_.path() + QStringLiteral("/pusty");
  ASSERT_TRUE(QDir().mkpath(rejestr_.KatalogZestawienia));
  Zestawienie(p)->trigger();
  // With no projects no dialog opens and exactly one message explains why.
  EXPECT_TRUE(rejestr_.Modalne.empty());
  ASSERT_EQ(rejestr_.Komunikaty.size(), 1u);
  EXPECT_TRUE(
      rejestr_.Komunikaty[0].startsWith(QStringLiteral("W wybranym folderze nie ma plików projektów")));
}

}  // namespace
}  // namespace travo::testy
