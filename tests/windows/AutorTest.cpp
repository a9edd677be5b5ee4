// The About box: size, texts, the rights holder under translation and the
// mail link to the maker.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "AplikacjaOkien.h"
#include "windows/okna/Autor.h"
#include "windows/okna/KontaktAutora.h"

namespace travo {
namespace {

// Receives the links the About box asks the desktop to open.
class TOdbiorcaLinkow : public QObject {
  Q_OBJECT
 public:
  // URLs in the order the desktop handler delivered them.
  std::vector<QUrl> Linki;
 public slots:
  // Called by name through the slot registered with QDesktopServices. This needs Q_OBJECT and the
  // moc file included at the end.
  void Otworz(const QUrl& url) { Linki.push_back(url); }
};

class Autor : public ::testing::Test {
 protected:
  Autor() {
    AplikacjaOkien();
    wersja_.Info.fLegalCopyRight = "© 2026 TORVEN";
    wersja_.Info.fFileVersion = wersja_.WersjaPliku = "3.4.5.6";
    okno_ = std::make_unique<TAutorOkno>(wersja_, "konstruktor@torven.example");
    QDesktopServices::setUrlHandler("mailto", &odbiorca_, "Otworz");
  }
  // The handler is removed so that no later test calls a receiver that has been destroyed.
  ~Autor() override { QDesktopServices::unsetUrlHandler("mailto"); }

  QLabel* Etykieta(const char* nazwa) const { return okno_->findChild<QLabel*>(nazwa); }

  TWersjaExe wersja_;
  TOdbiorcaLinkow odbiorca_;
  std::unique_ptr<TAutorOkno> okno_;
};

// Equal minimum and maximum sizes make the dialog fixed at 499 × 154.
TEST_F(Autor, FixedSizeCaptionAndTexts) {
  okno_->show();
  EXPECT_EQ(okno_->size(), QSize(499, 154));
  EXPECT_EQ(okno_->minimumSize(), okno_->maximumSize());
  EXPECT_EQ(okno_->windowTitle(), "O programie TORVEN KALDEXION");
  EXPECT_EQ(Etykieta("Version")->text(), "Wersja: ");
  EXPECT_EQ(Etykieta("VersionVal")->text(), "3.4.5.6");
  EXPECT_EQ(Etykieta("Copyright")->text(), "Prawa autorskie:");
  EXPECT_EQ(Etykieta("CopyrightVal")->text(), QString::fromUtf8("© 2026 TORVEN"));
  EXPECT_EQ(Etykieta("Comments")->text(),
            QString::fromUtf8("Program do obliczeń podpór dla rurociągów i kanałów."));
  EXPECT_EQ(okno_->findChild<QPushButton*>("BitBtnOK")->text(), "Zamknij");
  auto* panel = okno_->findChild<QWidget*>("PanelAutor");
  EXPECT_EQ(panel->toolTip(),
            QString::fromUtf8("Wyślij e-mail do TORVEN KALDEXION (konstruktor@torven.example)."));
  EXPECT_EQ(panel->statusTip(), panel->toolTip());
  EXPECT_EQ(Etykieta("ProgramIcon")->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_FALSE(Etykieta("ProgramIcon")->pixmap().isNull());
}

// Every label's text is replaced through the dictionary, the rights holder's included. After
// showing, the captions are translated but the rights holder still reads as set.
TEST_F(Autor, TranslationChangesCaptionsButNeverTheRightsHolder) {
  // A translation pass sets every label's text from its dictionary, the
  // rights holder's included when the dictionary happens to hold it.
  const std::map<QString, QString> slownik = {{"Wersja: ", "Version: "},
                                              {"Prawa autorskie:", "Copyright:"},
                                              {QString::fromUtf8("© 2026 TORVEN"), "(c) someone else"}};
  for (QLabel* l : okno_->findChildren<QLabel*>()) {
    if (auto it = slownik.find(l->text()); it != slownik.end()) l->setText(it->second);
  }
  okno_->show();
  EXPECT_EQ(Etykieta("Version")->text(), "Version: ");
  EXPECT_EQ(Etykieta("Copyright")->text(), "Copyright:");
  EXPECT_EQ(Etykieta("CopyrightVal")->text(), QString::fromUtf8("© 2026 TORVEN"));
}

// A left click on the logo sends one mail link to the contact address, and a click near the
// panel's bottom-right corner sends a second. Clicks on the comment text and right clicks send
// none.
TEST_F(Autor, ClickOnTheLogoOrThePanelWritesToTheMaker) {
  okno_->show();
  QTest::mouseClick(Etykieta("ProgramIcon"), Qt::LeftButton);
  ASSERT_EQ(odbiorca_.Linki.size(), 1u);
  EXPECT_EQ(odbiorca_.Linki[0], QUrl("mailto:konstruktor@torven.example"));

  auto* panel = okno_->findChild<QWidget*>("PanelAutor");
  QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(panel->width() - 4, panel->height() - 4));
  EXPECT_EQ(odbiorca_.Linki.size(), 2u);
  QTest::mouseClick(Etykieta("Comments"), Qt::LeftButton);  // the texts do nothing
  QTest::mouseClick(Etykieta("ProgramIcon"), Qt::RightButton);
  EXPECT_EQ(odbiorca_.Linki.size(), 2u);
}

// The close button hides the dialog with the Accepted result.
TEST_F(Autor, CloseButtonEndsTheDialog) {
  okno_->show();
  QTest::mouseClick(okno_->findChild<QPushButton*>("BitBtnOK"), Qt::LeftButton);
  EXPECT_FALSE(okno_->isVisible());
  EXPECT_EQ(okno_->result(), QDialog::Accepted);
}

// The version and rights labels come straight from the program's own version record.
TEST_F(Autor, TheProgramsVersionIsShownFromTheVersionRecord) {
  const TWersjaExe programu = WersjaProgramu();
  TAutorOkno okno(programu, AdresKontaktowy());
  EXPECT_EQ(okno.findChild<QLabel*>("VersionVal")->text(), QString::fromStdString(programu.WersjaPliku));
  EXPECT_EQ(okno.findChild<QLabel*>("CopyrightVal")->text(),
            QString::fromStdString(programu.Info.fLegalCopyRight));
}

// The default address is used when the setting is missing or blank. A plain address, including
// '+', '.' and '-', replaces it.
TEST(KontaktAutora, SettingOverridesTheDefaultAddress) {
  AplikacjaOkien();
  QTemporaryDir katalog;
  QSettings ustawienia(katalog.filePath("Travo.conf"), QSettings::IniFormat);
  EXPECT_EQ(AdresKontaktowy(ustawienia), "biuro@torven.example");
  ustawienia.setValue("Konfiguracja/KontaktEmail", "  ");
  EXPECT_EQ(AdresKontaktowy(ustawienia), "biuro@torven.example");
  ustawienia.setValue("Konfiguracja/KontaktEmail", "serwis@torven.example");
  EXPECT_EQ(AdresKontaktowy(ustawienia), "serwis@torven.example");
  ustawienia.setValue("Konfiguracja/KontaktEmail", "jan.kowalski+travo@torven-serwis.example");
  EXPECT_EQ(AdresKontaktowy(ustawienia), "jan.kowalski+travo@torven-serwis.example");
  // Anything that could add a part to the mailto: link is not used.
  for (const char* zly : {"serwis@torven.example?attach=/etc/passwd", "a@b&body=x", "a b@c", "a@b@c",
                          "serwis", "<a@b>", "a@b%0Acc", "łódź@torven.example"}) {
    ustawienia.setValue("Konfiguracja/KontaktEmail", QString::fromUtf8(zly));
    EXPECT_EQ(AdresKontaktowy(ustawienia), "biuro@torven.example") << zly;
  }
}

}  // namespace
}  // namespace travo

#include "AutorTest.moc"
