// The language dialog: the list of language files, the preselection of the
// system language, the system-language box, OK and Anuluj, the stored choice
// and the locale report.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <cstdlib>
#include <functional>
#include <optional>

#include "AplikacjaTestowa.h"
#include "i18n/Jezyk.h"
#include "i18n/Lokalizacje.h"
#include "i18n/qt/Jezyki.h"
#include "i18n/qt/RaportJezykow.h"

namespace travo {
namespace {

// Sets one environment variable for the life of the object.
class TZmiennaSrodowiska {
 public:
  // The old value, or its absence, is saved before the change so the destructor can put back
  // exactly that; a null wartosc removes the variable.
  TZmiennaSrodowiska(const char* nazwa, const char* wartosc) : nazwa_(nazwa) {
    if (const char* s = std::getenv(nazwa)) stara_ = s;
    if (wartosc)
      setenv(nazwa, wartosc, 1);
    else
      unsetenv(nazwa);
  }
  ~TZmiennaSrodowiska() {
    if (stara_)
      setenv(nazwa_, stara_->c_str(), 1);
    else
      unsetenv(nazwa_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the fixture passes string
  // literals.
  const char* nazwa_;
  std::optional<std::string> stara_;
};

// Each test gets a temporary folder holding Polish and English language files and its own settings
// file. The variable members are built before SetUp, so NazwaLokalizacjiSystemu sees LANG set to
// Polish with LC_ALL and LC_MESSAGES removed. They are restored after jezyk_ is destroyed.
class WyborJezyka : public test::KatalogJezykow {
 protected:
  void SetUp() override {
    KatalogJezykow::SetUp();
    ustawienia_ = QString::fromStdString(Sciezka("Travo.conf"));
    PlikJezyka("TORVENL.PLK", u"Polski", {});
    PlikJezyka("TORVENL.ENU", u"English", {});
    // The system reports Polish.
    jezyk_.UstawStartowo("/opt/travo/travo", NazwaLokalizacjiSystemu());
  }
  // Building the dialog reads the settings file and destroying it writes the choice back (see
  // WyborZapamietany), so each call starts from the stored state.
  std::unique_ptr<TFormWyborJezyka> Dialog() {
    return std::make_unique<TFormWyborJezyka>(jezyk_, QString::fromStdString(Katalog()), nullptr,
                                              ustawienia_);
  }
  std::vector<QString> Pozycje(const TFormWyborJezyka& d) const {
    std::vector<QString> r;
    for (int i = 0; i < d.ComboBoxJezyk->count(); ++i) r.push_back(d.ComboBoxJezyk->itemText(i));
    return r;
  }

  TZmiennaSrodowiska lcAll_{"LC_ALL", nullptr};
  TZmiennaSrodowiska lcMessages_{"LC_MESSAGES", nullptr};
  TZmiennaSrodowiska lang_{"LANG", "pl_PL.UTF-8"};
  TJezyk jezyk_;
  QString ustawienia_;
};

// Opening preselects the system's language; only OK makes it the program's.
TEST_F(WyborJezyka, SystemPreselectsButAnulujEscAndCloseChooseNothing) {
  EXPECT_EQ(jezyk_.SkrotJezykaWindows, "PLK");
  auto d = Dialog();
  // This is set after construction, so the checks below show that opening and preselecting never
  // touch PlikJezyka.
  jezyk_.PlikJezyka = "TORVENL.ENU";
  d->show();
  // The items are sorted, ENU English before PLK Polski, and show each file's description.
  EXPECT_EQ(Pozycje(*d), (std::vector<QString>{"English", "Polski"}));
  EXPECT_EQ(d->ComboBoxJezyk->currentText(), "Polski");
  EXPECT_EQ(d->WybranySkrot(), "PLK");
  EXPECT_EQ(jezyk_.PlikJezyka, "TORVENL.ENU");
  EXPECT_EQ(d->ComboBoxJezyk->toolTip(), "PLK polski (Polska) (WIN)");
  d->BitBtn1Anuluj->click();
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(jezyk_.PlikJezyka, "TORVENL.ENU");
  EXPECT_TRUE(jezyk_.TlumaczenieOczekuje);  // as set at start-up, not by the dialog

  // Escape and closing the window act like Anuluj: the cleared box is checked again and the
  // changed list item is not taken.
  for (const auto& zamknij : std::vector<std::function<void()>>{
           [&] { QTest::keyClick(d.get(), Qt::Key_Escape); }, [&] { d->close(); }}) {
    d->show();
    d->CheckBoxJezykSystemuOperacyjnego->setChecked(false);
    d->ComboBoxJezyk->setCurrentIndex(1);
    zamknij();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(jezyk_.PlikJezyka, "TORVENL.ENU");
    EXPECT_TRUE(d->CheckBoxJezykSystemuOperacyjnego->isChecked());
  }
  EXPECT_FALSE(QFile::exists(ustawienia_));  // nothing stored before OK
  d->show();
  d->BitBtnOK->click();
  QSettings s(ustawienia_, QSettings::IniFormat);
  // OK stores the file name of the selected item under Konfiguracja/Slownik.
  EXPECT_EQ(s.value("Konfiguracja/Slownik").toString(), "TORVENL.PLK");
}

// Only files named TORVENL plus a three-letter extension count, in any letter case. A .BAK file, a
// file with only one empty record, a longer extension and another base name are all left out.
// OpisyJezykow gives sorted "EXT description" strings with the extension in upper case.
TEST_F(WyborJezyka, ListaPlikowJezykow) {
  PlikJezyka("torvenl.deu", u"Deutsch", {});                    // letter case of the name ignored
  PlikJezyka("TORVENL.BAK", u"Kopia", {});                      // a backup is never listed
  Zapisz(Sciezka("TORVENL.FRA"), BajtyRekordu({"", u"", ""}));  // no header: no description
  PlikJezyka("TORVENL.ENUX", u"Za długie", {});
  PlikJezyka("INNY.ENU", u"Inny", {});
  EXPECT_EQ(OpisyJezykow(Katalog()), (std::vector<std::string>{"DEU Deutsch", "ENU English", "PLK Polski"}));
  auto d = Dialog();
  d->show();
  EXPECT_EQ(Pozycje(*d), (std::vector<QString>{"Deutsch", "English", "Polski"}));
  EXPECT_EQ(d->TabOpisow(), (std::vector<QString>{"DEU Deutsch", "ENU English", "PLK Polski"}));
  EXPECT_EQ(d->WybranySkrot(), "PLK");
}

// A French system has no language file here, so the first item, English, is selected; the tooltip
// still names French.
TEST_F(WyborJezyka, BezPlikuJezykaSystemuPierwszaPozycja) {
  jezyk_.UstawStartowo("/opt/travo/travo", "fr_FR.UTF-8");
  jezyk_.PlikJezyka = "TORVENL.DEU";
  auto d = Dialog();
  d->show();
  EXPECT_EQ(d->ComboBoxJezyk->currentIndex(), 0);
  EXPECT_EQ(d->WybranySkrot(), "ENU");
  EXPECT_EQ(jezyk_.PlikJezyka, "TORVENL.DEU");  // nothing chosen yet
  EXPECT_EQ(d->ComboBoxJezyk->toolTip(), "FRA français (France) (WIN)");
}

// While the box is checked, the list and its label are disabled. Anuluj returns the box to the
// state it had when the dialog was shown.
TEST_F(WyborJezyka, PoleJezykaSystemuWylaczaListe) {
  auto d = Dialog();
  d->show();
  ASSERT_TRUE(d->CheckBoxJezykSystemuOperacyjnego->isChecked());  // its design state
  EXPECT_FALSE(d->ComboBoxJezyk->isEnabled());
  EXPECT_FALSE(d->LabelWersjaJezykowa->isEnabled());
  d->CheckBoxJezykSystemuOperacyjnego->click();
  EXPECT_TRUE(d->ComboBoxJezyk->isEnabled());
  EXPECT_TRUE(d->LabelWersjaJezykowa->isEnabled());
  d->BitBtn1Anuluj->click();
  EXPECT_TRUE(d->CheckBoxJezykSystemuOperacyjnego->isChecked());
  EXPECT_FALSE(d->ComboBoxJezyk->isEnabled());

  // Opened again with the box cleared, Esc puts it back cleared.
  d->CheckBoxJezykSystemuOperacyjnego->setChecked(false);
  d->show();
  EXPECT_TRUE(d->ComboBoxJezyk->isEnabled());
  d->CheckBoxJezykSystemuOperacyjnego->click();
  QTest::keyClick(d.get(), Qt::Key_Escape);
  EXPECT_FALSE(d->isVisible());
  EXPECT_FALSE(d->CheckBoxJezykSystemuOperacyjnego->isChecked());
}

// OK asks for translation every time, even when the same item (index 1 twice) is confirmed again,
// and Zatwierdzono carries the chosen extension each time.
TEST_F(WyborJezyka, OKZawszeZadaTlumaczenia) {
  auto d = Dialog();
  QSignalSpy zatwierdzono(d.get(), &TFormWyborJezyka::Zatwierdzono);
  for (int i : {0, 1, 1}) {
    jezyk_.TlumaczenieOczekuje = false;
    d->show();
    d->CheckBoxJezykSystemuOperacyjnego->setChecked(false);
    d->ComboBoxJezyk->setCurrentIndex(i);
    d->BitBtnOK->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(jezyk_.TlumaczenieOczekuje);
    EXPECT_EQ(jezyk_.PlikJezyka, i == 0 ? "TORVENL.ENU" : "TORVENL.PLK");
  }
  ASSERT_EQ(zatwierdzono.count(), 3);
  EXPECT_EQ(zatwierdzono[0][0].toString(), "ENU");
  EXPECT_EQ(zatwierdzono[2][0].toString(), "PLK");
}

// With no language files the list is empty; OK still stores a name built with an empty extension
// and asks for translation.
TEST_F(WyborJezyka, PustyKatalog) {
  std::filesystem::remove(Sciezka("TORVENL.PLK"));
  std::filesystem::remove(Sciezka("TORVENL.ENU"));
  auto d = Dialog();
  d->show();
  EXPECT_EQ(d->ComboBoxJezyk->count(), 0);
  d->BitBtnOK->click();
  EXPECT_EQ(jezyk_.PlikJezyka, "TORVENL.");
  EXPECT_TRUE(jezyk_.TlumaczenieOczekuje);
}

// Settings are written before the dialog exists. A stored path keeps only its file-name part, and
// JezykWindows "0" leaves the system-language box cleared.
TEST_F(WyborJezyka, WyborZapamietany) {
  {
    QSettings s(ustawienia_, QSettings::IniFormat);
    s.setValue("Konfiguracja/Slownik", "../../etc/TORVENL.ENU");
    s.setValue("Konfiguracja/JezykWindows", "0");
  }
  {
    auto d = Dialog();
    EXPECT_EQ(jezyk_.PlikJezyka, "TORVENL.ENU");  // the file-name part only
    EXPECT_FALSE(d->CheckBoxJezykSystemuOperacyjnego->isChecked());
    d->CheckBoxJezykSystemuOperacyjnego->setChecked(true);
    jezyk_.PlikJezyka = "TORVENL.DEU";
  }
  QSettings s(ustawienia_, QSettings::IniFormat);
  EXPECT_EQ(s.value("Konfiguracja/Slownik").toString(), "TORVENL.DEU");
  EXPECT_EQ(s.value("Konfiguracja/JezykWindows").toString(), "1");
}

// With no settings file the constructor leaves PlikJezyka as it was and the box in its checked
// design state.
TEST_F(WyborJezyka, BrakUstawienZostawiaStanPoczatkowy) {
  jezyk_.PlikJezyka = "";
  auto d = Dialog();
  EXPECT_EQ(jezyk_.PlikJezyka, "");
  EXPECT_TRUE(d->CheckBoxJezykSystemuOperacyjnego->isChecked());
}

// The report's text colour depends on the skin: Glossy takes the system palette's Base colour, the
// other skins its Text colour.
TEST_F(WyborJezyka, KolorRaportuZaKoszulka) {
  auto d = Dialog();
  QPalette systemowa;
  systemowa.setColor(QPalette::Text, QColor(0x10, 0x20, 0x30));
  systemowa.setColor(QPalette::Base, QColor(0xF0, 0xE0, 0xD0));
  d->UstawKoszulke("Glossy", systemowa);
  d->show();
  EXPECT_EQ(d->RichEditJezyki->palette().color(QPalette::Text), QColor(0xF0, 0xE0, 0xD0));
  for (const char* k : {"Windows", "Diamond", "Obsidian", "Metropolis UI Blue"}) {
    d->UstawKoszulke(k, systemowa);
    EXPECT_EQ(d->RichEditJezyki->palette().color(QPalette::Text), QColor(0x10, 0x20, 0x30)) << k;
  }
  EXPECT_TRUE(d->RichEditJezyki->toPlainText().startsWith("SysLocale.DefaultLCID: 1045\n"));
}

// Twelve fixed lines come first, then one line per installed locale. An LCID holds the sublanguage
// above the primary language's ten bits: 1 * 1024 + 21 = 1045, which is 0x415, shown as ID
// 00000415.
TEST(RaportJezykow, PolskiSystem) {
  const auto r = RaportJezykow("pl_PL.UTF-8");
  const auto n = ZainstalowaneLokalizacje().size();
  ASSERT_EQ(r.size(), 12 + n);
  const std::vector<std::string> poczatek = {
      "SysLocale.DefaultLCID: 1045",
      "  SysLocale.PriLangID: 21",
      "  SysLocale.SubLangID: 1",
      "    SysLocale.FarEast: False",
      " SysLocale.MiddleEast: False",
      "",
      "      Languages.Count: " + std::to_string(n),
      "        Languages.Ext: PLK",
      "       Languages.Name: Polish (Poland)",
      "         Languages.ID: 00000415",
      "",
      "EXT  ID         LCID       NAME",
  };
  EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 12), poczatek);
  // Each table row gives the extension, the ID in eight hex digits, the decimal LCID and the
  // English name; German's 0x407 is 1031.
  EXPECT_NE(std::find(r.begin(), r.end(), "PLK  00000415  1045 Polish (Poland)"), r.end());
  EXPECT_NE(std::find(r.begin(), r.end(), "DEU  00000407  1031 German (Germany)"), r.end());
}

// Japanese sets FarEast and Arabic sets MiddleEast. An unknown locale gives LCID 0 and loses the
// three lines naming the system language (Ext, Name, ID), so the table header moves from index 11
// to 8.
TEST(RaportJezykow, PismaIJezykNieznany) {
  EXPECT_EQ(RaportJezykow("ja_JP.UTF-8")[3], "    SysLocale.FarEast: True");
  EXPECT_EQ(RaportJezykow("ar_SA")[4], " SysLocale.MiddleEast: True");
  const auto r = RaportJezykow("xx_YY");
  EXPECT_EQ(r[0], "SysLocale.DefaultLCID: 0");
  EXPECT_EQ(r[7], "");  // no "Languages." lines of its own
  EXPECT_EQ(r[8], "EXT  ID         LCID       NAME");
}

}  // namespace
}  // namespace travo
