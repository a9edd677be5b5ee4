// The help window: which manual it loads, the notice when there is none, and
// the search with its options and messages.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include "AplikacjaOkien.h"
#include "i18n/Jezyk.h"
#include "windows/okna/OknoSzukania.h"
#include "windows/okna/WyswietlaniePomocy.h"

namespace travo {
namespace {

// Each test gets its own window, language and temporary directory. The search path is restricted
// to that directory, so only files a test writes can be found.
class Pomoc : public ::testing::Test {
 protected:
  // The notifications are replaced so the message and the signal are appended to zdarzenia_ in the
  // order they happen. The tests compare that sequence instead of facing a real box.
  Pomoc() {
    AplikacjaOkien();
    okno_ = std::make_unique<TFormPomoc>(jezyk_);
    okno_->UstawKatalogi({katalog_.path().toStdString()});
    okno_->UstawPowiadamianie({[this](const QString& t) { zdarzenia_.push_back("komunikat: " + t); },
                               [this] { zdarzenia_.push_back("sygnał"); }});
  }

  // The content is written as raw bytes, so a test chooses both the format (RTF or plain) and the
  // encoding.
  void Zapisz(const QString& nazwa, const QByteArray& tresc) {
    QFile f(katalog_.filePath(nazwa));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
  }

  // Controls are looked up by object name, so renaming one in the window breaks these lookups and
  // returns null.
  QTextBrowser* Tekst() const { return okno_->findChild<QTextBrowser*>("RichEditPomoc"); }
  TOknoSzukania* Dialog() const { return okno_->findChild<TOknoSzukania*>("FindDialogPomoc"); }

  // Sets the find dialog's text and options and presses its find button.
  void Znajdz(const QString& fraza, bool wielkoscLiter = false, bool caleWyrazy = false) {
    Dialog()->findChild<QLineEdit*>("EditSzukanaFraza")->setText(fraza);
    Dialog()->findChild<QCheckBox*>("CheckBoxWielkoscLiter")->setChecked(wielkoscLiter);
    Dialog()->findChild<QCheckBox*>("CheckBoxCaleWyrazy")->setChecked(caleWyrazy);
    // The button is clicked instead of a search function being called, so the dialog's own reading
    // of the options and text is what gets tested.
    QTest::mouseClick(Dialog()->findChild<QPushButton*>("ButtonZnajdzNastepny"), Qt::LeftButton);
  }

  QString Zaznaczenie() const { return Tekst()->textCursor().selectedText(); }
  int PoczatekZaznaczenia() const { return Tekst()->textCursor().selectionStart(); }

  TJezyk jezyk_;
  QTemporaryDir katalog_;
  std::unique_ptr<TFormPomoc> okno_;
  std::vector<QString> zdarzenia_;
};

TEST_F(Pomoc, SearchingTwiceSelectsBothOccurrencesThenReportsNotFound) {
  Zapisz("TORVENH.PLK",
         "{\\rtf1\\ansi\\ansicpg1250 Belka opiera si\\'ea na podporze.\\par "
         "Druga {\\b podpora} stoi dalej.\\par}");
  okno_->show();
  // Cursor positions count one step per character and one per block break, just as toPlainText
  // emits one '\n' per block, so indexOf positions can be compared with selectionStart.
  const QString tekst = Tekst()->toPlainText();
  // The second occurrence lies inside the bold group, so the search must reach text in a later
  // paragraph and a different run.
  const int pierwsze = tekst.indexOf("podpor"), drugie = tekst.indexOf("podpor", pierwsze + 1);

  Znajdz("podpor");
  EXPECT_EQ(PoczatekZaznaczenia(), pierwsze);
  EXPECT_EQ(Zaznaczenie(), "podpor");
  // The second search starts after the current selection, not at the beginning again.
  Znajdz("podpor");
  EXPECT_EQ(PoczatekZaznaczenia(), drugie);
  EXPECT_TRUE(zdarzenia_.empty());

  Znajdz("podpor");  // no wrapping to the beginning
  EXPECT_EQ(zdarzenia_,
            (std::vector<QString>{QString::fromUtf8("komunikat: Szukana fraza nie występuje w tekście."),
                                  QString::fromUtf8("sygnał")}));
  // A failed search keeps the previous selection rather than clearing it.
  EXPECT_EQ(PoczatekZaznaczenia(), drugie);
  EXPECT_EQ(Zaznaczenie(), "podpor");
}

TEST_F(Pomoc, MatchCaseAndWholeWordOptions) {
  // The content has no RTF header, so it is shown through the plain-text path as a single
  // paragraph.
  Zapisz("TORVENH.PLK", "Podpora, podpory i podporami; podpora.");
  okno_->show();
  const QString t = Tekst()->toPlainText();
  const struct {
    const char* fraza;
    bool wielkosc, cale;
    int pozycja;  // -1: not found
  } przypadki[] = {
      {"podpora", false, false, 0},                            // Podpora found without match case
      {"podpora", true, false, int(t.indexOf("podporami"))},   // part of a longer word
      {"podpora", true, true, int(t.lastIndexOf("podpora"))},  // both options
      {"podpora", false, true, 0},                             // whole word, any case
      {"podpory", false, true, int(t.indexOf("podpory"))},
      {"podpor", false, true, -1},  // never a whole word here
      {"PODPORA", true, false, -1},
  };
  for (const auto& p : przypadki) {
    Tekst()->moveCursor(QTextCursor::Start);  // nothing selected: the search starts at 0
    zdarzenia_.clear();
    Znajdz(p.fraza, p.wielkosc, p.cale);
    SCOPED_TRACE(std::string(p.fraza) + (p.wielkosc ? " match case" : "") + (p.cale ? " whole word" : ""));
    if (p.pozycja < 0) {
      // A miss produces exactly two events: the message, then the signal.
      EXPECT_EQ(zdarzenia_.size(), 2u);
      // Because the caret was moved to the start with no selection, a miss leaves nothing
      // selected.
      EXPECT_FALSE(Tekst()->textCursor().hasSelection());
    } else {
      EXPECT_TRUE(zdarzenia_.empty());
      EXPECT_EQ(PoczatekZaznaczenia(), p.pozycja);
      EXPECT_EQ(Zaznaczenie().size(), QString(p.fraza).size());
    }
  }
}

// Position 8 falls inside the second word. With no selection the search ignores the caret and
// begins at 0, so the first word is found.
TEST_F(Pomoc, ACaretWithoutSelectionStartsTheSearchAtTheBeginning) {
  Zapisz("TORVENH.PLK", "belka belka belka");
  okno_->show();
  QTextCursor k = Tekst()->textCursor();
  k.setPosition(8);
  Tekst()->setTextCursor(k);
  Znajdz("belka");
  EXPECT_EQ(PoczatekZaznaczenia(), 0);
}

// Without a manual the notice is the label's text, a newline and the expected file name, and the
// path stays empty.
TEST_F(Pomoc, MissingManualGivesTheTwoLineNotice) {
  okno_->show();
  EXPECT_EQ(Tekst()->toPlainText(), QString::fromUtf8("Brak pliku pomocy (instrukcji):\nTORVENH.PLK"));
  EXPECT_EQ(okno_->SciezkaPomocy(), "");
  // The notice follows the label's text, which translation changes.
  okno_->findChild<QLabel*>("LabelBrakPlikuPomocy")->setText("Missing help file:");
  // The manual is chosen again at each show, so hiding and showing picks up both the new label
  // text and the new language extension.
  jezyk_.RozszerzenieJezyka = ".ENU";
  okno_->hide();
  okno_->show();
  EXPECT_EQ(Tekst()->toPlainText(), "Missing help file:\nTORVENH.ENU");
}

TEST_F(Pomoc, TheManualFollowsTheLanguageAtEveryShowing) {
  Zapisz("TORVENH.PLK", "{\\rtf1 Instrukcja\\par}");
  Zapisz("TORVENH.ENU", "{\\rtf1 Manual\\par}");
  jezyk_.RozszerzenieJezyka = ".ENU";
  okno_->show();
  // PlikPomocy gives the bare file name, while SciezkaPomocy gives the full path.
  EXPECT_EQ(okno_->PlikPomocy(), "TORVENH.ENU");
  EXPECT_EQ(Tekst()->toPlainText(), "Manual");
  okno_->hide();
  jezyk_.RozszerzenieJezyka = ".PLK";
  okno_->show();
  EXPECT_EQ(okno_->PlikPomocy(), "TORVENH.PLK");
  EXPECT_EQ(Tekst()->toPlainText(), "Instrukcja");
}

TEST_F(Pomoc, PlainTextManualIsShownAsText) {
  // CRLF line ends become block breaks, and the final line end adds no empty paragraph. The
  // non-ASCII bytes come out as the expected text shows.
  Zapisz("TORVENH.PLK", "Pierwszy wiersz\r\nDrugi wiersz \xb3\xb9\x63znika\r\n");
  okno_->show();
  EXPECT_EQ(Tekst()->toPlainText(), QString::fromUtf8("Pierwszy wiersz\nDrugi wiersz łącznika"));
}

TEST_F(Pomoc, RtfFormattingIsShown) {
  // \fs32 is 32 half-points, so the run is expected at 16 pt.
  Zapisz("TORVENH.PLK", "{\\rtf1 zwyk\\'b3y {\\b\\fs32 pogrubiony}\\par}");
  okno_->show();
  const QTextBlock b = Tekst()->document()->firstBlock();
  bool pogrubiony = false;
  // Only the first block is scanned. The check passes only if some fragment's text is exactly
  // "pogrubiony", which means the bold run must stay separate from the preceding space.
  for (auto it = b.begin(); !it.atEnd(); ++it) {
    if (it.fragment().text() == "pogrubiony") {
      pogrubiony = it.fragment().charFormat().fontWeight() == QFont::Bold &&
                   it.fragment().charFormat().fontPointSize() == 16.0;
    }
  }
  EXPECT_TRUE(pogrubiony);
}

TEST_F(Pomoc, ShortcutsOpenTheFindDialogAtTheCentreAndHideTheWindow) {
  Zapisz("TORVENH.PLK", "tekst");
  okno_->show();
  okno_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(okno_.get()));  // shortcuts act in the active window
  QTest::keyClick(Tekst(), Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(Dialog()->isVisible());
  // The dialog's top-left corner is placed at the centre of the window's frame, not the dialog's
  // own centre.
  EXPECT_EQ(Dialog()->pos(), okno_->frameGeometry().center());
  EXPECT_FALSE(Dialog()->isModal());
  Dialog()->hide();

  okno_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(okno_.get()));
  // Ctrl+X hides the window without destroying it, so it can be shown again just below.
  QTest::keyClick(Tekst(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(okno_->isVisible());
  okno_->show();
  QTest::mouseClick(okno_->findChild<QPushButton*>("BitBtnZamknij"), Qt::LeftButton);
  EXPECT_FALSE(okno_->isVisible());
}

TEST_F(Pomoc, ControlsCarryTheirNamesTextsAndHints) {
  EXPECT_EQ(okno_->windowTitle(), "TORVEN KALDEXION TRAVO");
  EXPECT_GE(okno_->minimumWidth(), 600);
  EXPECT_GE(okno_->minimumHeight(), 400);
  // A hint "short|long" shows its short part as the tool tip and its long
  // part on the hint line; a hint without the bar shows whole in both.
  const struct {
    const char *nazwa, *tekst, *dymek, *pasek, *skrot;
  } kontrolki[] = {
      {"BitBtnSzukaj", "Szukaj", "Szukaj", "Szuka frazy w instrukcji obsługi programu.", ""},
      {"BitBtnZamknij", "Zamknij", "Zamknięcie okienka pomocy.", "Zamknięcie okienka pomocy.", ""},
      {"MenuItemZamknijPomoc", "Zamknij", "Zamyka okienko z pomocą.", "Zamyka okienko z pomocą.", "Ctrl+X"},
      {"MenuItemSzukajPomoc", "Szukaj", "Szukaj", "Szuka frazy w instrukcji obsługi programu.", "Ctrl+F"},
      {"SzukajWpomocy", "Szukaj", "Szukaj w pomocy.", "Szukaj w pomocy.", "Ctrl+F"},
      {"Zamknij1", "Zamknij", "Zamknięcie okienka.", "Zamknięcie okienka.", "Ctrl+X"},
      {"RichEditPomoc", "", "Instrukcja obsługi programu Pravex.", "Instrukcja obsługi programu Pravex.", ""},
  };
  for (const auto& k : kontrolki) {
    SCOPED_TRACE(k.nazwa);
    QObject* o = okno_->findChild<QObject*>(k.nazwa);
    ASSERT_NE(o, nullptr);
    // Menu items are actions and carry text, tips and a shortcut. Widgets carry only tips, and of
    // those only buttons also carry text.
    if (auto* a = qobject_cast<QAction*>(o)) {
      EXPECT_EQ(a->text(), QString::fromUtf8(k.tekst));
      EXPECT_EQ(a->toolTip(), QString::fromUtf8(k.dymek));
      EXPECT_EQ(a->statusTip(), QString::fromUtf8(k.pasek));
      // An action without a shortcut gives an empty string, which matches the "" entries.
      EXPECT_EQ(a->shortcut().toString(), k.skrot);
      continue;
    }
    auto* w = qobject_cast<QWidget*>(o);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->toolTip(), QString::fromUtf8(k.dymek));
    EXPECT_EQ(w->statusTip(), QString::fromUtf8(k.pasek));
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      EXPECT_EQ(b->text(), QString::fromUtf8(k.tekst));
    }
  }
  auto* brakPliku = okno_->findChild<QLabel*>("LabelBrakPlikuPomocy");
  auto* brakFrazy = okno_->findChild<QLabel*>("LabelBrakFrazy");
  ASSERT_NE(brakPliku, nullptr);
  ASSERT_NE(brakFrazy, nullptr);
  okno_->show();
  // Both labels only supply texts for messages, so they stay hidden while the window is shown.
  EXPECT_FALSE(brakPliku->isVisible());
  EXPECT_FALSE(brakFrazy->isVisible());
  EXPECT_TRUE(Tekst()->isReadOnly());
}

// An empty directory list makes the window fall back to the process's current directory, then to
// the program's directory. The test changes the current directory and restores it at the end.
TEST_F(Pomoc, ManualLooksInTheCurrentDirectoryThenInTheProgramsDirectory) {
  okno_->UstawKatalogi({});
  const QString poprzedni = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(katalog_.path()));
  okno_->show();  // the program's directory holds the shipped manual
  EXPECT_EQ(QString::fromStdString(okno_->SciezkaPomocy()),
            QDir(QCoreApplication::applicationDirPath()).filePath("TORVENH.PLK"));
  okno_->hide();
  // Once the current directory holds a manual, that manual takes precedence over the program's at
  // the next show.
  Zapisz("TORVENH.PLK", "lokalna");
  okno_->show();
  EXPECT_EQ(Tekst()->toPlainText(), "lokalna");
  // The current directory is restored so that later tests in the process are not affected. A
  // failed EXPECT above does not return early, so this line still runs.
  QDir::setCurrent(poprzedni);
}

// PokazKomunikat blocks while its box is open. The timer fires every 10 ms, returns until a modal
// message box is active, then records that box's state and clicks OK to end the wait.
TEST(PokazKomunikat, ModalBoxWithTheProgramsCaptionAndOneOkButton) {
  AplikacjaOkien();
  QString tytul, tekst;
  int przyciski = -1;
  bool modalne = false;
  QTimer zamykanie;
  QObject::connect(&zamykanie, &QTimer::timeout, [&] {
    auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (okno == nullptr) return;
    tytul = okno->windowTitle();
    tekst = okno->text();
    przyciski = int(okno->buttons().size());
    modalne = okno->windowModality() == Qt::ApplicationModal;
    okno->button(QMessageBox::Ok)->click();
  });
  zamykanie.start(10);
  // The expected text shows that '\r' in the message becomes '\n'.
  PokazKomunikat("Startowy plik konfiguracyjny:\r/opt/travo/TorvenTravo.TRV");
  EXPECT_EQ(tytul, "TORVEN KALDEXION TRAVO");
  EXPECT_EQ(tekst, "Startowy plik konfiguracyjny:\n/opt/travo/TorvenTravo.TRV");
  EXPECT_EQ(przyciski, 1);
  EXPECT_TRUE(modalne);

  // A box with a short text is at least as wide as its caption.
  auto szerokosc = [](bool dopasowane) {
    QMessageBox okno(QMessageBox::NoIcon, QString::fromUtf8(kTytulKomunikatu), QStringLiteral("OK"),
                     QMessageBox::Ok);
    if (dopasowane) DopasujDoTytulu(okno);
    return okno.sizeHint().width();
  };
  QFont pogrubiona = QApplication::font();
  pogrubiona.setBold(true);
  // The caption is measured in a bold version of the application font. An unadjusted box stays
  // narrower than that width plus 100, while the adjusted box must reach it.
  const int tytulu = QFontMetrics(pogrubiona).horizontalAdvance(QString::fromUtf8(kTytulKomunikatu));
  EXPECT_LT(szerokosc(false), tytulu + 100);
  EXPECT_GE(szerokosc(true), tytulu + 100);
}

}  // namespace
}  // namespace travo
