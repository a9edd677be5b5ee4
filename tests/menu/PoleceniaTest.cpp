// The file commands, printing, closing, configuration files, skins, the web
// site and the working window, driven through the menus with recorded dialogs.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "app/window/TFormRoboczy.h"
#include "files/IODane.h"
#include "i18n/qt/Jezyki.h"
#include "tests/menu/ProgramTestowy.h"
#include "windows/okna/Autor.h"
#include "windows/okna/WyswietlaniePomocy.h"

namespace travo::testy {

// Stands in for the print dialog. Every call is counted in DialogiWydruku, cancelled ones too.
// When PlikPdf is set, the printer is switched to PDF output into that file at 150 dpi, so the
// printed report can be checked as a file on disk. Returning false is the cancel answer the print
// command sees.
bool ProgramTest::DialogWydruku(QPrinter& drukarka) {
  ++rejestr_.DialogiWydruku;
  if (rejestr_.PlikPdf.isEmpty()) return false;
  drukarka.setOutputFormat(QPrinter::PdfFormat);
  drukarka.setOutputFileName(rejestr_.PlikPdf);
  drukarka.setResolution(150);
  return true;
}

namespace {

// Finds a menu item by its whole displayed text, converted from UTF-8 so Polish letters match. An
// item that is not there records a non-fatal failure naming the text and yields nullptr.
QAction* Pozycja(QMenu* menu, const char* tekst) {
  for (QAction* a : menu->actions())
    if (a->text() == QString::fromUtf8(tekst)) return a;
  ADD_FAILURE() << tekst;
  return nullptr;
}

// A file that cannot be opened reads as an empty array, so it fails every startsWith or content
// check below.
QByteArray Zawartosc(const QString& plik) {
  QFile f(plik);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opened and every byte of the buffer was written. Used to prepare files
// that already exist before a command runs.
bool Zapisz(const QString& plik, const QByteArray& dane) {
  QFile f(plik);
  return f.open(QIODevice::WriteOnly) && f.write(dane) == dane.size();
}

using PoleceniaTest = ProgramTest;

// Zapisz with a file that already exists writes straight over it. No question is recorded, and the
// old "stary" content gives way to a project file that begins with an RTF header.
TEST_F(PoleceniaTest, SaveOverwritesWithoutAQuestion) {
  TProgram& p = Uruchom();
  rejestr_.PlikZapisu = Plik("istniejacy.TRV");
  ASSERT_TRUE(Zapisz(rejestr_.PlikZapisu, "stary"));
  Pozycja(p.Polecenia->PopupMenuPlik, "Zapisz")->trigger();
  EXPECT_TRUE(rejestr_.Pytania.empty());
  EXPECT_TRUE(Zawartosc(rejestr_.PlikZapisu).startsWith("{\\rtf"));
}

TEST_F(PoleceniaTest, SaveAsAsksBeforeOverwritingAndWritesNothingOnNo) {
  TProgram& p = Uruchom();
  rejestr_.PlikZapisu = Plik("istniejacy.TRV");
  ASSERT_TRUE(Zapisz(rejestr_.PlikZapisu, "stary"));
  rejestr_.OdpowiedzTak = false;
  Pozycja(p.Polecenia->PopupMenuPlik, "Zapisz jako...")->trigger();
  ASSERT_EQ(rejestr_.Pytania.size(), 1u);
  // The question quotes the full path between "Plik:" and the overwrite question, with five spaces
  // before the line break, and is titled "Zapytanie".
  EXPECT_EQ(rejestr_.Pytania[0].first, QStringLiteral("Plik:\n") + rejestr_.PlikZapisu +
                                           QStringLiteral("     \njuż istnieje. Czy nadpisać?"));
  EXPECT_EQ(rejestr_.Pytania[0].second, QStringLiteral("Zapytanie"));
  // Answering No leaves the file byte for byte as it was.
  EXPECT_EQ(Zawartosc(rejestr_.PlikZapisu), QByteArray("stary"));

  rejestr_.OdpowiedzTak = true;
  Pozycja(p.Polecenia->PopupMenuPlik, "Zapisz jako...")->trigger();
  EXPECT_TRUE(Zawartosc(rejestr_.PlikZapisu).startsWith("{\\rtf"));

  // A new file is written without a question.
  rejestr_.Pytania.clear();
  rejestr_.PlikZapisu = Plik("nowy.TRV");
  Pozycja(p.Polecenia->PopupMenuPlik, "Zapisz jako...")->trigger();
  EXPECT_TRUE(rejestr_.Pytania.empty());
  EXPECT_TRUE(QFile::exists(rejestr_.PlikZapisu));
}

// PlikOtwarcia and PlikZapisu start empty, so both recorded file dialogs answer as if cancelled.
TEST_F(PoleceniaTest, CancelledDialogsReadAndWriteNothing) {
  TProgram& p = Uruchom();
  TFormMain& o = *p.FormMain;
  o.PageControl->setCurrentIndex(kStronaWynikow);
  const TProjekt przed = o.Projekt();
  // Open switches from the results page to the model page before the dialog, and that switch is
  // kept after the cancel.
  o.ActionOtworz->trigger();
  EXPECT_EQ(o.PageControl->currentIndex(), kStronaModelu);  // the switch stays
  EXPECT_EQ(o.Projekt(), przed);
  o.ActionZapisz->trigger();  // no file chosen
  EXPECT_TRUE(rejestr_.Komunikaty.empty());
}

// The file is written with the same file set (PlikiProjektu) the window reads with. So the author
// and the beam length cell read back through o.Projekt() prove that Open loaded it.
TEST_F(PoleceniaTest, OpenReadsTheChosenFile) {
  TProgram& p = Uruchom();
  TFormMain& o = *p.FormMain;
  TProjekt projekt = o.Projekt();
  projekt.Autor = "Inny autor";
  // Column 1, row 0: the cell holding the beam length.
  projekt.Arkusze.StringGridDlugoscBelki.UstawKomorke(1, 0, "1234");
  rejestr_.PlikOtwarcia = Plik("otwarty.TRV");
  ASSERT_TRUE(ZapiszProjekt(rejestr_.PlikOtwarcia.toStdString(), o.PlikiProjektu, projekt));
  Pozycja(p.Polecenia->PopupMenuPlik, "Otwórz")->trigger();
  EXPECT_EQ(o.Projekt().Autor, "Inny autor");
  EXPECT_EQ(o.Projekt().Arkusze.StringGridDlugoscBelki.Komorka(1, 0), "1234");
}

// A plain text file is refused with exactly one message, naming the file after "Nieprawidłowy plik
// projektu:".
TEST_F(PoleceniaTest, OpeningAFileThatIsNoProjectSaysSoAndKeepsTheProject) {
  TProgram& p = Uruchom();
  TFormMain& o = *p.FormMain;
  const TProjekt przed = o.Projekt();
  rejestr_.PlikOtwarcia = Plik("notatki.txt");
  ASSERT_TRUE(Zapisz(rejestr_.PlikOtwarcia, "zakupy: mleko, chleb\n"));
  Pozycja(p.Polecenia->PopupMenuPlik, "Otwórz")->trigger();
  ASSERT_EQ(rejestr_.Komunikaty.size(), 1u);
  EXPECT_EQ(rejestr_.Komunikaty[0], QStringLiteral("Nieprawidłowy plik projektu:\n") + rejestr_.PlikOtwarcia);
  TProjekt po = o.Projekt();
  // Data is copied over from the earlier project so that only the other fields are compared.
  po.Data = przed.Data;
  EXPECT_EQ(po, przed);
}

// Every open and save dialog reports its starting folder in KatalogiDialogow, and Zapisz shows the
// save dialog each time it runs.
TEST_F(PoleceniaTest, FileDialogsStartInTheFolderLastUsedAlsoInTheNextRun) {
  Uruchom();
  auto polecenie = [this](const char* pozycja) {
    Pozycja(program_->Polecenia->PopupMenuPlik, pozycja)->trigger();
  };
  rejestr_.PlikZapisu = Plik("pierwszy.TRV");
  polecenie("Zapisz");
  polecenie("Otwórz");  // cancelled: nothing remembered changes
  ASSERT_TRUE(QDir(katalog_.path()).mkdir(QStringLiteral("inny")));
  rejestr_.PlikZapisu = Plik("inny/drugi.TRV");
  polecenie("Zapisz jako...");
  // An empty answer cancels this second Zapisz, but its dialog still records the folder it started
  // in.
  rejestr_.PlikZapisu.clear();
  polecenie("Zapisz");
  // Destroying the program ends the first run. The second Uruchom must then find the last folder
  // without help from this object.
  program_.reset();

  Uruchom();
  polecenie("Otwórz");
  // Traced: first save starts in "" (nothing used yet); the cancelled Open starts in the temp dir
  // where pierwszy.TRV went; Save As starts there too and writes into "inny"; the cancelled Zapisz
  // then starts in "inny"; the next run's Open starts in "inny" as well.
  const std::vector<QString> oczekiwane = {"", katalog_.path(), katalog_.path(), Plik("inny"), Plik("inny")};
  EXPECT_EQ(rejestr_.KatalogiDialogow, oczekiwane);
}

// The commands' keys reach them from the window, wherever the focus is, and the menus show them.
TEST_F(PoleceniaTest, ShortcutKeysRunTheirCommands) {
  TProgram& p = Uruchom();
  TFormMain& o = *p.FormMain;
  o.show();
  o.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
  // Focus sits in a grid, so the keys below must reach the commands through the window and not
  // through a focused button.
  o.StringGridPodpory->setFocus();

  rejestr_.PlikZapisu = Plik("klawisz.TRV");
  QTest::keyClick(&o, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(QFile::exists(rejestr_.PlikZapisu));

  rejestr_.PlikPdf = Plik("klawisz.pdf");
  // Every item of CheckListBoxSzynyMontazowe is checked, as the printing tests below also do
  // before they print.
  for (int i = 0; i < o.CheckListBoxSzynyMontazowe->count(); ++i)
    o.CheckListBoxSzynyMontazowe->item(i)->setCheckState(Qt::Checked);
  QTest::keyClick(&o, Qt::Key_P, Qt::ControlModifier);
  // One recorded print dialog shows Ctrl+P reached the print command.
  EXPECT_EQ(rejestr_.DialogiWydruku, 1);

  TProjekt projekt = o.Projekt();
  projekt.Autor = "Z klawiatury";
  rejestr_.PlikOtwarcia = Plik("klawisz-otwarty.TRV");
  ASSERT_TRUE(ZapiszProjekt(rejestr_.PlikOtwarcia.toStdString(), o.PlikiProjektu, projekt));
  QTest::keyClick(&o, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(o.Projekt().Autor, "Z klawiatury");

  const std::pair<const char*, QKeySequence> skroty[] = {
      {"Nowy", QKeySequence(Qt::CTRL | Qt::Key_N)},       {"Otwórz", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"Zapisz", QKeySequence(Qt::CTRL | Qt::Key_S)},     {"Zapisz jako...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {"Drukuj", QKeySequence(Qt::CTRL | Qt::Key_P)},     {"Koniec", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"Cofnij", QKeySequence(Qt::CTRL | Qt::Key_Z)},     {"Ponów", QKeySequence(Qt::CTRL | Qt::Key_Y)}};
  // Each File menu item must carry exactly its listed key sequence, so the menus show the same
  // keys that run the commands.
  for (const auto& [pozycja, skrot] : skroty) EXPECT_EQ(Pozycja(p.Polecenia->PopupMenuPlik, pozycja)->shortcut(), skrot);
  EXPECT_EQ(Pozycja(p.Polecenia->PopupMenuPomoc, "Pomoc")->shortcut(), QKeySequence(Qt::Key_F1));
}

// F10 opens the first menu of the strip; Left and Right walk the menus around.
TEST_F(PoleceniaTest, F10OpensTheFileMenuAndArrowsMoveAlongTheStrip) {
  TProgram& p = Uruchom();
  TFormMain& o = *p.FormMain;
  o.show();
  o.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
  TPoleceniaOkna& pol = *p.Polecenia;
  QTest::keyClick(&o, Qt::Key_F10);
  QTRY_VERIFY(pol.PopupMenuPlik->isVisible());
  QTest::keyClick(pol.PopupMenuPlik, Qt::Key_Right);
  QTRY_VERIFY(pol.PopupMenuKonfiguracja->isVisible());
  EXPECT_FALSE(pol.PopupMenuPlik->isVisible());
  QTest::keyClick(pol.PopupMenuKonfiguracja, Qt::Key_Left);
  QTRY_VERIFY(pol.PopupMenuPlik->isVisible());
  QTest::keyClick(pol.PopupMenuPlik, Qt::Key_Left);  // round to the last one
  QTRY_VERIFY(pol.PopupMenuPomoc->isVisible());
  EXPECT_FALSE(pol.PopupMenuPlik->isVisible());
  pol.PopupMenuPomoc->hide();

  // Alt+letter opens each menu, Konfiguracja and Koszulka by different letters.
  const std::pair<char, QMenu*> mnemoniki[] = {{'P', pol.PopupMenuPlik},
                                               {'K', pol.PopupMenuKonfiguracja},
                                               {'O', pol.PopupMenuKoszulka},
                                               {'M', pol.PopupMenuPomoc}};
  for (const auto& [litera, menu] : mnemoniki) {
    // The cast works because Qt::Key codes for A–Z equal the ASCII codes of the upper-case
    // letters.
    QTest::keyClick(&o, static_cast<Qt::Key>(litera), Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
  }
}

TEST_F(PoleceniaTest, TheReportFooterNamesTheFileLastOpenedOrSaved) {
  TProgram& p = Uruchom();
  TFormMain& o = *p.FormMain;
  EXPECT_EQ(p.Polecenia->BiezacyPlik(), "") << "the working file is no file of the user's";
  rejestr_.PlikOtwarcia = Plik("otwarty.TRV");
  ASSERT_TRUE(ZapiszProjekt(rejestr_.PlikOtwarcia.toStdString(), o.PlikiProjektu, o.Projekt()));
  Pozycja(p.Polecenia->PopupMenuPlik, "Otwórz")->trigger();
  EXPECT_EQ(p.Polecenia->BiezacyPlik(), rejestr_.PlikOtwarcia.toStdString());
  // Saved under ".TRV" whatever extension was typed.
  rejestr_.PlikZapisu = Plik("zapisany.txt");
  Pozycja(p.Polecenia->PopupMenuPlik, "Zapisz")->trigger();
  // The typed ".txt" is replaced, so the footer names "zapisany.TRV".
  EXPECT_EQ(p.Polecenia->BiezacyPlik(), Plik("zapisany.TRV").toStdString());
  // New clears the current file back to the empty name.
  Pozycja(p.Polecenia->PopupMenuPlik, "Nowy")->trigger();
  EXPECT_EQ(p.Polecenia->BiezacyPlik(), "");
}

TEST_F(PoleceniaTest, NewLoadsTheStartFileAndKeepsTheObjectData) {
  TProgram& p = Uruchom();
  TFormMain& o = *p.FormMain;
  // Author, support name and object lines are set through their edit fields; New must keep these.
  o.EditAutor->setText(QStringLiteral("Jan Kowalski"));
  o.EditNazwaPodpory->setText(QStringLiteral("P-7"));
  o.RichEditObiekt->setPlainText(QStringLiteral("Hala 3\nRząd B"));
  TProjekt zmieniony = o.Projekt();
  zmieniony.Arkusze.StringGridDlugoscBelki.UstawKomorke(1, 0, "777");
  // A changed beam length goes in through UstawProjekt; New must throw it away.
  o.UstawProjekt(zmieniony);
  o.PageControl->setCurrentIndex(kStronaWynikow);

  Pozycja(p.Polecenia->PopupMenuPlik, "Nowy")->trigger();

  TProjekt szablon;
  ASSERT_TRUE(CzytajProjekt(o.PlikiProjektu.Startowy, o.PlikiProjektu, szablon));
  const TProjekt po = o.Projekt();
  EXPECT_EQ(o.PageControl->currentIndex(), kStronaModelu);
  // Each pair is {the sheet after New, the same sheet read from the start file}.
  const TArkusz* pary[][2] = {
      {&po.Arkusze.StringGridDlugoscBelki, &szablon.Arkusze.StringGridDlugoscBelki},
      {&po.Arkusze.StringGridPodpory, &szablon.Arkusze.StringGridPodpory},
      {&po.Arkusze.StringGridObciazenieSkupione, &szablon.Arkusze.StringGridObciazenieSkupione},
      {&po.Arkusze.StringGridObciazenieRozlozone, &szablon.Arkusze.StringGridObciazenieRozlozone}};
  // Bounds come from the template sheet, so every template cell below the heading row must match.
  for (const auto& para : pary) {
    // Row 0 holds headings; the length sits in its column 1.
    for (int w = 1; w < para[1]->LiczbaWierszy(); ++w)
      for (int k = 0; k < para[1]->LiczbaKolumn(); ++k)
        EXPECT_EQ(para[0]->Komorka(k, w), para[1]->Komorka(k, w)) << k << "," << w;
  }
  EXPECT_EQ(po.Arkusze.StringGridDlugoscBelki.Komorka(1, 0),
            szablon.Arkusze.StringGridDlugoscBelki.Komorka(1, 0));
  // Guards the check above: it only proves a reset if the start file's length is not the "777" set
  // before.
  EXPECT_NE(po.Arkusze.StringGridDlugoscBelki.Komorka(1, 0), "777");
  EXPECT_EQ(po.Autor, "Jan Kowalski");
  EXPECT_EQ(po.NazwaPodpory, "P-7");
  EXPECT_EQ(po.Obiekt, (std::vector<std::string>{"Hala 3", "Rząd B"}));
  // The new form is where undoing stops.
  Pozycja(p.Polecenia->PopupMenuPlik, "Cofnij")->trigger();
  // Undo right after New changes nothing.
  EXPECT_EQ(o.Projekt(), po);
}

TEST_F(PoleceniaTest, PrintingWithBothPagesClearedChecksBothThenPrints) {
  TProgram& p = Uruchom();
  TFormMain& o = *p.FormMain;
  // Every item of CheckListBoxSzynyMontazowe is checked before printing.
  for (int i = 0; i < o.CheckListBoxSzynyMontazowe->count(); ++i)
    o.CheckListBoxSzynyMontazowe->item(i)->setCheckState(Qt::Checked);
  o.CheckBoxDrukujWykresy->setChecked(false);
  o.CheckBoxDrukujTabele->setChecked(false);
  rejestr_.PlikPdf = Plik("raport.pdf");
  Pozycja(p.Polecenia->PopupMenuPlik, "Drukuj")->trigger();
  // With both print choices cleared, the command checks both boxes and then prints.
  EXPECT_TRUE(o.CheckBoxDrukujWykresy->isChecked());
  EXPECT_TRUE(o.CheckBoxDrukujTabele->isChecked());
  EXPECT_EQ(rejestr_.DialogiWydruku, 1);
  EXPECT_EQ(p.Polecenia->OstatniWydruk(), TWynikWydruku::Wydrukowano);
  // "%PDF" at the start shows the recorded printer really wrote a PDF.
  EXPECT_TRUE(Zawartosc(rejestr_.PlikPdf).startsWith("%PDF"));
  EXPECT_TRUE(rejestr_.Komunikaty.empty());

  // One page chosen: the choice stays; a cancelled dialog prints nothing.
  o.CheckBoxDrukujWykresy->setChecked(false);
  rejestr_.PlikPdf.clear();
  // The toolbar button runs the same print command as the menu item.
  o.ToolButtonDrukuj->click();
  EXPECT_FALSE(o.CheckBoxDrukujWykresy->isChecked());
  EXPECT_TRUE(o.CheckBoxDrukujTabele->isChecked());
  // An empty PlikPdf cancels the dialog, and OstatniWydruk reports Anulowano.
  EXPECT_EQ(p.Polecenia->OstatniWydruk(), TWynikWydruku::Anulowano);
}

TEST_F(PoleceniaTest, ClosingAsksAndOnYesWritesTheWorkingProjectAndTheSettings) {
  TProgram& p = Uruchom();
  TFormMain& o = *p.FormMain;
  const QString roboczy = QString::fromStdString(o.PlikiProjektu.Roboczy);
  // The working file is removed so that its later existence proves the close wrote it.
  QFile::remove(roboczy);
  o.EditAutor->setText(QStringLiteral("Zamykający"));
  o.show();

  rejestr_.OdpowiedzTak = false;
  // With the answer No, close() is refused: the window stays and the working file is not written.
  EXPECT_FALSE(o.close());
  ASSERT_EQ(rejestr_.Pytania.size(), 1u);
  EXPECT_EQ(rejestr_.Pytania[0].first, QStringLiteral("Zakończyć pracę programu?"));
  EXPECT_EQ(rejestr_.Pytania[0].second, QStringLiteral("Zapytanie"));
  EXPECT_FALSE(QFile::exists(roboczy));

  rejestr_.OdpowiedzTak = true;
  // With Yes, Koniec closes the window and writes the working project, including the author typed
  // above.
  Pozycja(p.Polecenia->PopupMenuPlik, "Koniec")->trigger();
  EXPECT_FALSE(o.isVisible());
  TProjekt zapisany;
  ASSERT_TRUE(CzytajProjekt(roboczy.toStdString(), o.PlikiProjektu, zapisany));
  EXPECT_EQ(zapisany.Autor, "Zamykający");

  Pozycja(p.Polecenia->PopupMenuKoszulka, "Obsidian")->trigger();
  program_.reset();  // destroying the window saves the settings
  QSettings ustawienia(QStringLiteral("Torven"), QStringLiteral("Travo"));
  // sync() re-reads the store that the destroyed window wrote the skin into.
  ustawienia.sync();
  EXPECT_EQ(ustawienia.value(QStringLiteral("Konfiguracja/Koszulka")).toString(), QStringLiteral("Obsidian"));
}

TEST_F(PoleceniaTest, ConfigurationFilesShowsBothPathsSeparatedByCarriageReturns) {
  TProgram& p = Uruchom();
  TFormMain& o = *p.FormMain;
  Pozycja(p.Polecenia->PopupMenuKonfiguracja, "Pliki konfiguracyjne")->trigger();
  ASSERT_EQ(rejestr_.Komunikaty.size(), 1u);
  // The two paths are joined with carriage returns only: one after each heading and two between
  // the entries.
  EXPECT_EQ(rejestr_.Komunikaty[0], QStringLiteral("Startowy plik konfiguracyjny:\r") +
                                        QString::fromStdString(o.PlikiProjektu.Startowy) +
                                        QStringLiteral("\r\rRoboczy plik konfiguracyjny:\r") +
                                        QString::fromStdString(o.PlikiProjektu.Roboczy));
}

TEST_F(PoleceniaTest, SkinItemsApplyTheirSkin) {
  TProgram& p = Uruchom();
  const std::pair<const char*, const char*> skorki[] = {{"Diamond", "Diamond"},
                                                        {"Glossy", "Glossy"},
                                                        {"Metropolis UI Blue", "Metropolis UI Blue"},
                                                        {"Windows", "Windows"},
                                                        {"Obsidian", "Obsidian"}};
  for (const auto& [pozycja, skorka] : skorki) {
    Pozycja(p.Polecenia->PopupMenuKoszulka, pozycja)->trigger();
    // Each item's text is the name of the skin it applies. Obsidian comes last.
    EXPECT_EQ(p.FormMain->AktywnaKoszulka(), skorka);
  }
}

// Pixels of exactly this colour in the drawing.
int Piksele(const QImage& obraz, QRgb kolor) {
  int n = 0;
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x) n += (obraz.pixel(x, y) | 0xFF000000u) == (kolor | 0xFF000000u);
  return n;
}

// A skin changes the drawing's line colour and the caption's pass colour at
// once, without waiting for the next key.
TEST_F(PoleceniaTest, SkinChangeAloneRedrawsThePictureAndRecoloursTheCaption) {
  TProgram& p = Uruchom();
  TFormMain& o = *p.FormMain;
  // Every item of CheckListBoxSzynyMontazowe is checked, and the results page is shown, before the
  // drawing is counted.
  for (int i = 0; i < o.CheckListBoxSzynyMontazowe->count(); ++i)
    o.CheckListBoxSzynyMontazowe->item(i)->setCheckState(Qt::Checked);
  o.PageControl->setCurrentIndex(kStronaWynikow);
  // The caption starts in its pass colour, so the test follows KolorSzynyZgodnej across the skins.
  ASSERT_EQ(o.Cykl.Napis.Kolor, TKolorNapisu::Zgodny);
  const QRgb bialy = qRgb(255, 255, 255), czarny = qRgb(0, 0, 0);

  // Some elements keep their own black or white; the rail, supports and
  // labels move from one to the other with the skin.
  Pozycja(p.Polecenia->PopupMenuKoszulka, "Windows")->trigger();
  // Baseline black and white counts under the light Windows skin.
  const int czarneJasnej = Piksele(o.Image, czarny), bialeJasnej = Piksele(o.Image, bialy);
  const int cykle = o.LiczbaCykli();
  Pozycja(p.Polecenia->PopupMenuKoszulka, "Obsidian")->trigger();  // a dark skin draws in white
  // A higher cycle count shows the skin change alone started a new calculation and redraw.
  EXPECT_GT(o.LiczbaCykli(), cykle);
  const int czarneCiemnej = Piksele(o.Image, czarny), bialeCiemnej = Piksele(o.Image, bialy);
  // A margin of 500 pixels each way separates a real change of line colour from noise.
  EXPECT_GT(bialeCiemnej, bialeJasnej + 500);
  EXPECT_LT(czarneCiemnej + 500, czarneJasnej);
  // After the change, the caption's text colour is the pass colour of the skin now in force.
  EXPECT_EQ(o.LabeledEditSzyna->palette().color(QPalette::Text), o.Kolory.KolorSzynyZgodnej);

  Pozycja(p.Polecenia->PopupMenuKoszulka, "Diamond")->trigger();  // a light one in black again
  // Diamond draws exactly the same black and white counts as Windows did.
  EXPECT_EQ(Piksele(o.Image, czarny), czarneJasnej);
  EXPECT_EQ(Piksele(o.Image, bialy), bialeJasnej);
  EXPECT_EQ(o.LabeledEditSzyna->palette().color(QPalette::Text), o.Kolory.KolorSzynyZgodnej);
}

TEST_F(PoleceniaTest, HelpAboutAndLanguage) {
  TProgram& p = Uruchom();
  Pozycja(p.Polecenia->PopupMenuPomoc, "Pomoc")->trigger();
  // The help window is still visible after the command returns.
  EXPECT_TRUE(p.FormPomoc->isVisible());  // not modal: the command returned with it open
  Pozycja(p.Polecenia->PopupMenuPomoc, "O programie")->trigger();
  // The About window goes through the recorded Modalnie hook, so its pointer is the first modal
  // one.
  ASSERT_EQ(rejestr_.Modalne.size(), 1u);
  EXPECT_EQ(rejestr_.Modalne[0], static_cast<QDialog*>(p.AutorOkno.get()));
  Pozycja(p.Polecenia->PopupMenuKonfiguracja, "Zmiana wersji językowej")->trigger();
  EXPECT_FALSE(p.FormPomoc->isVisible());  // the help window is closed first
  ASSERT_EQ(rejestr_.Modalne.size(), 2u);
  // The language dialog is the second modal window, shown after the help window was hidden.
  EXPECT_EQ(rejestr_.Modalne[1], static_cast<QDialog*>(p.FormWyborJezyka.get()));
}

TEST_F(PoleceniaTest, LogoOpensTheMakersWebSiteFromTheSetting) {
  TProgram& p = Uruchom();
  QSettings ustawienia(QStringLiteral("Torven"), QStringLiteral("Travo"));
  ustawienia.remove(QStringLiteral("Konfiguracja/AdresWWW"));
  ustawienia.sync();
  // With the key removed, the light logo opens the default address, which is the first recorded
  // one.
  QTest::mouseClick(p.FormMain->ImageLogoNaJasnaKoszulke, Qt::LeftButton, {}, QPoint(4, 4));
  ustawienia.setValue(QStringLiteral("Konfiguracja/AdresWWW"), QStringLiteral("https://example.org/travo"));
  ustawienia.sync();
  // The dark logo reads the same setting, so it opens the address just stored.
  QTest::mouseClick(p.FormMain->ImageLogoNaCiemnaKoszulke, Qt::LeftButton, {}, QPoint(4, 4));
  // Anything but a web address is never handed to the desktop.
  ustawienia.setValue(QStringLiteral("Konfiguracja/AdresWWW"), QStringLiteral("file:///bin/sh"));
  ustawienia.sync();
  QTest::mouseClick(p.FormMain->ImageLogoNaJasnaKoszulke, Qt::LeftButton, {}, QPoint(4, 4));
  // The key is removed again, leaving the shared settings without it. Only the two web addresses
  // were recorded; the file URL was not.
  ustawienia.remove(QStringLiteral("Konfiguracja/AdresWWW"));
  ASSERT_EQ(rejestr_.Adresy.size(), 2u);
  EXPECT_EQ(rejestr_.Adresy[0], QUrl(QStringLiteral("https://www.torven.example")));
  EXPECT_EQ(rejestr_.Adresy[1], QUrl(QStringLiteral("https://example.org/travo")));
}

TEST_F(PoleceniaTest, DoubleClickOnTheToolPanelShowsTheCatalogue) {
  TProgram& p = Uruchom();
  // A double click on the tool panel shows the working window, titled "Okienko robocze".
  QTest::mouseDClick(p.FormMain->PanelNarzedzia, Qt::LeftButton, {}, QPoint(4, 4));
  ASSERT_TRUE(p.FormRoboczy->isVisible());
  EXPECT_EQ(p.FormRoboczy->windowTitle(), QStringLiteral("Okienko robocze"));
  const QTableWidget* lista = p.FormRoboczy->ListaWpisow;
  // One table row per entry of Zasobnik.
  ASSERT_EQ(lista->rowCount(), static_cast<int>(p.Zasobnik.Wpisy().size()));
  bool znaleziony = false;
  for (int i = 0; i < lista->rowCount(); ++i) {
    if (lista->item(i, 0)->text() == QStringLiteral("LabelZapytanie")) {
      // Column 0 holds an entry's key and column 1 its text; the row keyed "LabelZapytanie" must
      // read "Zapytanie".
      znaleziony = lista->item(i, 1)->text() == QStringLiteral("Zapytanie");
    }
  }
  EXPECT_TRUE(znaleziony);
}

}  // namespace
}  // namespace travo::testy
