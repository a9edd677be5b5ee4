// Translating a window: the visiting order, the text steps of every kind of
// control, recording and replay of the design texts, switching languages.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <functional>

#include "AplikacjaTestowa.h"
#include "OknoTestowe.h"
#include "i18n/Jezyk.h"
#include "i18n/qt/PodpowiedzKontrolki.h"
#include "i18n/qt/TlumaczKontrolek.h"

namespace travo {
namespace {

using test::TWpisTestowy;

// Pairs of Polish key and UTF-16 translation. An empty translation leaves the text as it is: the
// status strip keeps "TORVEN KALDEXION" in English. "X [mm]" and "Momenty" have no entry, so a
// pass appends them, as BrakujaceTekstyDopisaneRazZIdentyfikatorem expects.
const std::vector<TWpisTestowy> kAngielski = {
    {"TORVEN KALDEXION", u""},
    {std::string(kDomyslnyNapisMenu), u"  File   Configuration   Skin   Help"},
    {"Plik", u"&File"},
    {"Etykieta|Długa podpowiedź etykiety", u"Label|Long label hint"},
    {"Szyna", u"Rail"},
    {" Podpory: ", u" Supports: "},
    {"Edycja podpór.", u"Editing supports."},
    {"Rodzaj", u"Kind"},
    {"L [mm] =", u""},
    {"Dane", u"Data"},
    {"Strona danych", u"Data page"},
    {"Pełna nota", u"Full note"},
    {"Pełna nota obliczeniowa", u"Full calculation note"},
    {"Podpory", u"Supports"},
    {"Lista", u"List"},
    {"Wyniki", u"Results"},
    {"Nota obliczeniowa", u"Calculation note"},
    {"Panel opisu", u"Description panel"},
    {"Zamknij", u"Close"},
    {"Zamknięcie okienka.", u"Closes the window."},
    {"Drukuj", u"Print"},
    {"Kasuj", u"Clear"},
    {"Nowa podpora", u"New support"},
    {"Utworzenie pustego formularza.", u"Creates an empty form."},
    {"Nowy", u"New"},
    {"Zapisz jako...", u"Save as..."},
    {"Zapisuje projekt", u"Saves the project"},
    {"Okno testowe", u"Test window"},
    {"Okno do prób", u"Window for trials"},
    {"Znajdź", u"Find"},
    {"Znajdź:", u"Find:"},
    {"Znajdź następny", u"Find next"},
};

// German has only some of the texts; the others stay Polish.
const std::vector<TWpisTestowy> kNiemiecki = {
    {std::string(kDomyslnyNapisMenu), u"  Datei   Konfiguration   Design   Hilfe"},
    {"Plik", u"&Datei"},
    {"Rodzaj", u"Art"},
    {"Podpory", u"Auflager"},
    {"Zamknij", u"Schließen"},
    {"Nowa podpora", u"Neues Auflager"},
    {"Nowy", u"Neu"},
    {"Okno testowe", u"Testfenster"},
};

// Each test starts with freshly written English, German and Polish files, the Polish one with no
// entries, and a new test window.
class TlumaczKontrolek : public test::KatalogJezykow {
 protected:
  void SetUp() override {
    KatalogJezykow::SetUp();
    PlikJezyka("TORVENL.ENU", u"English", kAngielski);
    PlikJezyka("TORVENL.DEU", u"Deutsch", kNiemiecki);
    PlikJezyka("TORVENL.PLK", u"Polski", {});
    jezyk_.UstawStartowo("/opt/travo/travo", "pl_PL.UTF-8");
    o_ = test::NoweOknoTestowe();
  }

  // One pass as the re-translation of all windows makes it, for this window alone.
  void Przetlumacz(const std::string& plik, QWidget* okno = nullptr) {
    // The dictionary is loaded and the store rewound before the pass, so replay starts at the
    // first recorded text. After the first call PierwszyPrzebieg is false, and later passes replay
    // the recorded Polish texts instead of reading the controls. That is why German after English
    // finds "Plik" rather than "&File".
    jezyk_.PlikJezyka = plik;
    ASSERT_TRUE(jezyk_.WczytajWybranySlownik(Katalog()));
    jezyk_.Stos.Przewin();
    PrzetlumaczFormularz(okno ? okno : o_.Okno.get(), jezyk_, stan_);
    stan_.PierwszyPrzebieg = false;
    jezyk_.Stos.Przewin();
    jezyk_.TabTlumaczen.clear();
  }

  // Walks from Dno along the poprzedni links until a null link. The result comes out in the order
  // the texts were recorded.
  std::vector<std::string> Zapisane() const {
    std::vector<std::string> r;
    for (const TElementStosu* e = jezyk_.Stos.Dno(); e; e = e->poprzedni) r.push_back(e->napis);
    return r;
  }

  TJezyk jezyk_;
  TStanTlumaczenia stan_;
  test::TOknoTestowe o_;
};

// One slot is recorded for every text a control has, including an empty hint. Skipped controls
// record nothing.
TEST_F(TlumaczKontrolek, PierwszyPrzebiegZapisujeTekstyWKolejnosciSkladnikow) {
  Przetlumacz("TORVENL.ENU");
  const std::vector<std::string> oczekiwane = {
      "",  // PanelGlowny: hint
      std::string(kDomyslnyNapisMenu),
      "&Plik",
      "Etykieta|Długa podpowiedź etykiety",
      "&12.5/3",
      "",
      // LabelSzyna is visited through its edit; EditAutor is a plain edit
      "Szyna",
      "",
      " Podpory: ",
      "",
      "Edycja podpór.",
      "Rodzaj",
      "X [mm]",
      "",
      "L [mm] =",
      "",  // the length cell beside the caption holds data
      "Dane",
      "Strona danych",
      "Pełna nota",
      "Pełna nota obliczeniowa",
      "Podpory",
      "Momenty",
      "Lista",
      "Wyniki",
      "",
      "Nota obliczeniowa",
      "Panel opisu",
      "Zamknij",
      "Zamknięcie okienka.",
      // ToolButtonDrukuj (caption "ToolButton…") and SpeedButtonKasuj: nothing
      "Nowa podpora",
      "Utworzenie pustego formularza.",
      "TORVEN KALDEXION",  // the hint line, built last
      // ActionNowy is no menu item; the menu's own action neither
      "Nowy",
      "",
      "Zapisz jako...",
      "Zapisuje projekt",
      "Znajdź",  // the dialog the window owns, then its controls
      "",
      "Znajdź:",
      "",
      "Znajdź następny",
      "",
      "Okno testowe",
      "Okno do prób",
  };
  EXPECT_EQ(Zapisane(), oczekiwane);
}

// What a control shows, in Polish, English and German.
struct TTekst {
  const char* opis;
  // Reads one displayed text from a window built by NoweOknoTestowe.
  std::function<QString(const test::TOknoTestowe&)> czytaj;
  QString pl, en, de;
};

// Where kNiemiecki has no entry, the German column repeats the Polish text. For example, the
// label's tool tip stays "Etykieta".
std::vector<TTekst> Teksty() {
  using O = const test::TOknoTestowe&;
  return {
      {"status strip", [](O o) { return test::TekstPaska(o.StatusBar); }, "TORVEN KALDEXION",
       "TORVEN KALDEXION", "TORVEN KALDEXION"},
      {"label", [](O o) { return o.LabelPlik->text(); }, "&Plik", "&File", "&Datei"},
      {"label tool tip", [](O o) { return o.LabelPlik->toolTip(); }, "Etykieta", "Label", "Etykieta"},
      {"label status tip", [](O o) { return o.LabelPlik->statusTip(); }, "Długa podpowiedź etykiety",
       "Long label hint", "Długa podpowiedź etykiety"},
      {"digits label", [](O o) { return o.LabelLiczba->text(); }, "12.5/3", "12.5/3", "12.5/3"},
      {"labelled edit's label", [](O o) { return o.LabelSzyna->text(); }, "Szyna", "Rail", "Szyna"},
      {"labelled edit's text", [](O o) { return o.LabeledEditSzyna->text(); }, "PROFIL", "PROFIL", "PROFIL"},
      {"labelled edit's hint", [](O o) { return o.LabeledEditSzyna->toolTip(); }, "Profil", "Profil",
       "Profil"},
      {"plain edit", [](O o) { return o.EditAutor->text(); }, "Jan Kowalski", "Jan Kowalski", "Jan Kowalski"},
      {"group box", [](O o) { return o.GroupBoxPodpory->title(); },
       " Podpory: ", " Supports: ", " Podpory: "},
      {"grid hint", [](O o) { return o.StringGridPodpory->toolTip(); }, "Edycja podpór.", "Editing supports.",
       "Edycja podpór."},
      {"grid heading 0", [](O o) { return o.StringGridPodpory->horizontalHeaderItem(0)->text(); }, "Rodzaj",
       "Kind", "Art"},
      {"grid heading 1", [](O o) { return o.StringGridPodpory->horizontalHeaderItem(1)->text(); }, "X [mm]",
       "X [mm]", "X [mm]"},
      {"grid data", [](O o) { return o.StringGridPodpory->item(0, 0)->text(); }, "przegub", "przegub",
       "przegub"},
      {"grid data value", [](O o) { return o.StringGridPodpory->item(0, 1)->text(); }, "250", "250", "250"},
      {"tab caption", [](O o) { return o.PageControl->tabText(0); }, "Dane", "Data", "Dane"},
      {"tab hint", [](O o) { return o.PageControl->tabToolTip(0); }, "Strona danych", "Data page",
       "Strona danych"},
      {"check box", [](O o) { return o.CheckBoxPelnaNota->text(); }, "Pełna nota", "Full note", "Pełna nota"},
      {"check list item 0", [](O o) { return o.CheckListBoxElementy->item(0)->text(); }, "Podpory",
       "Supports", "Auflager"},
      {"check list item 1", [](O o) { return o.CheckListBoxElementy->item(1)->text(); }, "Momenty", "Momenty",
       "Momenty"},
      {"check list hint", [](O o) { return o.CheckListBoxElementy->toolTip(); }, "Lista", "List", "Lista"},
      {"rich edit hint", [](O o) { return o.RichEditNota->toolTip(); }, "Nota obliczeniowa",
       "Calculation note", "Nota obliczeniowa"},
      {"rich edit content", [](O o) { return o.RichEditNota->toPlainText(); }, "Treść noty", "Treść noty",
       "Treść noty"},
      {"panel hint", [](O o) { return o.PanelOpis->toolTip(); }, "Panel opisu", "Description panel",
       "Panel opisu"},
      {"push button", [](O o) { return o.BitBtnZamknij->text(); }, "Zamknij", "Close", "Schließen"},
      {"picture tool button", [](O o) { return o.ToolButtonDrukuj->text(); }, "ToolButtonDrukuj",
       "ToolButtonDrukuj", "ToolButtonDrukuj"},
      {"picture tool button hint", [](O o) { return o.ToolButtonDrukuj->toolTip(); }, "Drukuj", "Drukuj",
       "Drukuj"},
      {"speed button hint", [](O o) { return o.SpeedButtonKasuj->toolTip(); }, "Kasuj", "Kasuj", "Kasuj"},
      {"action's tool button", [](O o) { return o.ToolButtonNowy->text(); }, "Nowa podpora", "New support",
       "Neues Auflager"},
      {"action's tool button hint", [](O o) { return o.ToolButtonNowy->statusTip(); },
       "Utworzenie pustego formularza.", "Creates an empty form.", "Utworzenie pustego formularza."},
      {"menu item", [](O o) { return o.MenuNowy->text(); }, "Nowy", "New", "Neu"},
      {"menu item hint", [](O o) { return o.MenuZapiszJako->statusTip(); }, "Zapisuje projekt",
       "Saves the project", "Zapisuje projekt"},
      {"owned dialog's caption", [](O o) { return o.FindDialogTestowy->windowTitle(); }, "Znajdź", "Find",
       "Znajdź"},
      {"owned dialog's label", [](O o) { return o.LabelSzukaj->text(); }, "Znajdź:", "Find:", "Znajdź:"},
      {"window caption", [](O o) { return o.Okno->windowTitle(); }, "Okno testowe", "Test window",
       "Testfenster"},
      {"window hint", [](O o) { return o.Okno->toolTip(); }, "Okno do prób", "Window for trials",
       "Okno do prób"},
  };
}

enum class TJezykTestu { PL, EN, DE };

// Picks the pl, en or de column for j and compares each text, naming the failing one by its opis.
void SprawdzTeksty(const test::TOknoTestowe& o, TJezykTestu j) {
  for (const TTekst& t : Teksty()) {
    const QString& oczekiwany = j == TJezykTestu::PL ? t.pl : j == TJezykTestu::EN ? t.en : t.de;
    EXPECT_EQ(t.czytaj(o), oczekiwany) << t.opis;
  }
}

// Cycles through the languages and back. Each pass starts from the recorded Polish texts, so
// English after Polish matches English after nothing.
TEST_F(TlumaczKontrolek, ZmianaJezykowNigdyNieTlumaczyTlumaczenia) {
  EXPECT_EQ(o_.LabelLiczba->text(), "&12.5/3");  // ampersands go with the first pass
  Przetlumacz("TORVENL.ENU");
  SprawdzTeksty(o_, TJezykTestu::EN);
  Przetlumacz("TORVENL.DEU");
  SprawdzTeksty(o_, TJezykTestu::DE);
  Przetlumacz("TORVENL.PLK");
  SprawdzTeksty(o_, TJezykTestu::PL);
  Przetlumacz("TORVENL.ENU");
  SprawdzTeksty(o_, TJezykTestu::EN);
}

// NapisMenu starts at the default, follows each language, is copied to StatusBarMenu, and returns
// to the default for Polish.
TEST_F(TlumaczKontrolek, NapisMenuZaPaskiemMenu) {
  EXPECT_EQ(stan_.NapisMenu, kDomyslnyNapisMenu);
  Przetlumacz("TORVENL.ENU");
  EXPECT_EQ(stan_.NapisMenu, "  File   Configuration   Skin   Help");
  EXPECT_EQ(test::TekstPaska(o_.StatusBarMenu), "  File   Configuration   Skin   Help");
  Przetlumacz("TORVENL.DEU");
  EXPECT_EQ(stan_.NapisMenu, "  Datei   Konfiguration   Design   Hilfe");
  Przetlumacz("TORVENL.PLK");
  EXPECT_EQ(stan_.NapisMenu, kDomyslnyNapisMenu);
}

TEST_F(TlumaczKontrolek, BrakujaceTekstyDopisaneRazZIdentyfikatorem) {
  const std::string enu = Sciezka("TORVENL.ENU");
  // The test assumes the written English file holds two records beyond kAngielski's entries.
  const std::size_t przed = kAngielski.size() + 2;
  // A second pass over the same file must not append the same missing texts again.
  Przetlumacz("TORVENL.ENU");
  Przetlumacz("TORVENL.ENU");
  const auto dopisane = Dopisane(enu, przed);
  ASSERT_EQ(dopisane.size(), 2u);
  EXPECT_EQ(dopisane[0].Klucz, "X [mm]");
  // The comment carries the object name, and for a grid heading the column index as well.
  EXPECT_EQ(dopisane[0].Komentarz, "TRAVO; StringGridPodpory: 1");
  EXPECT_EQ(dopisane[1].Klucz, "Momenty");
  EXPECT_EQ(dopisane[1].Komentarz, "TRAVO; CheckListBoxElementy");
  EXPECT_TRUE(dopisane[0].Tlumaczenie.empty());
}

// A value the user types after the first pass must survive the next language. Neither the recorded
// "1000" nor a translation may come back.
TEST_F(TlumaczKontrolek, KomorkaDanychWierszaZeroNigdyNieCofnieta) {
  Przetlumacz("TORVENL.ENU");
  o_.StringGridDlugoscBelki->item(0, 1)->setText("2500");  // the user types a new length
  Przetlumacz("TORVENL.DEU");
  EXPECT_EQ(o_.StringGridDlugoscBelki->item(0, 1)->text(), "2500");
  EXPECT_EQ(o_.StringGridDlugoscBelki->item(0, 0)->text(), "L [mm] =");
}

// Replay follows the order fixed on the first pass. Raising a widget, adding a control or
// destroying one must not shift it: the late label keeps "Plik" although German has "&Datei", and
// the texts after the deleted PanelOpis still land on the right controls.
TEST_F(TlumaczKontrolek, KolejnoscUstalonaPrzyPierwszymPrzebiegu) {
  Przetlumacz("TORVENL.ENU");
  // Qt moves a raised widget to the end of its parent's children, and a new
  // control appears; neither may shift the replay of the recorded texts.
  o_.LabelPlik->raise();
  o_.BitBtnZamknij->raise();
  auto* nowa = new QLabel("Plik", o_.Okno->centralWidget());
  nowa->setObjectName("LabelPozniejsza");
  Przetlumacz("TORVENL.DEU");
  SprawdzTeksty(o_, TJezykTestu::DE);
  EXPECT_EQ(nowa->text(), "Plik");
  delete o_.PanelOpis;  // a destroyed control still uses up its texts
  o_.PanelOpis = nullptr;
  Przetlumacz("TORVENL.ENU");
  EXPECT_EQ(o_.BitBtnZamknij->text(), "Close");
  EXPECT_EQ(o_.Okno->windowTitle(), "Test window");
}

// An item added after the first pass is translated from its current text: "Podpory" becomes
// "Auflager". The list's hint still matches.
TEST_F(TlumaczKontrolek, DodatkowaPozycjaListyBierzeBiezacyTekst) {
  Przetlumacz("TORVENL.ENU");
  o_.CheckListBoxElementy->addItem("Podpory");
  Przetlumacz("TORVENL.DEU");
  EXPECT_EQ(o_.CheckListBoxElementy->item(0)->text(), "Auflager");
  EXPECT_EQ(o_.CheckListBoxElementy->item(1)->text(), "Momenty");
  EXPECT_EQ(o_.CheckListBoxElementy->item(2)->text(), "Auflager");
  EXPECT_EQ(o_.CheckListBoxElementy->toolTip(), "Lista");
}

// A window created after the first pass is translated on a list of its own. The shared store stays
// as it was, and the first window still replays correctly.
TEST_F(TlumaczKontrolek, OknoPoZamknieciuStosuMaWlasnaListe) {
  Przetlumacz("TORVENL.ENU");
  const auto zapisane = Zapisane();
  auto pozne = test::NoweOknoTestowe();
  Przetlumacz("TORVENL.ENU", pozne.Okno.get());
  SprawdzTeksty(pozne, TJezykTestu::EN);
  Przetlumacz("TORVENL.DEU", pozne.Okno.get());
  SprawdzTeksty(pozne, TJezykTestu::DE);
  EXPECT_EQ(Zapisane(), zapisane);  // the shared store is closed
  Przetlumacz("TORVENL.DEU");
  SprawdzTeksty(o_, TJezykTestu::DE);
}

// Both windows record on the first pass, then the first one is destroyed. PominFormularz uses up
// its slots by its old address, which serves only as an identifier, so the second window's replay
// stays aligned.
TEST_F(TlumaczKontrolek, NieistniejaceOknoZuzywaSwojeTeksty) {
  auto drugie = test::NoweOknoTestowe();
  const void* adres = o_.Okno.get();
  jezyk_.PlikJezyka = "TORVENL.ENU";
  ASSERT_TRUE(jezyk_.WczytajWybranySlownik(Katalog()));
  PrzetlumaczFormularz(o_.Okno.get(), jezyk_, stan_);
  PrzetlumaczFormularz(drugie.Okno.get(), jezyk_, stan_);
  stan_.PierwszyPrzebieg = false;
  o_.Okno.reset();
  jezyk_.PlikJezyka = "TORVENL.DEU";
  ASSERT_TRUE(jezyk_.WczytajWybranySlownik(Katalog()));
  jezyk_.Stos.Przewin();
  PominFormularz(adres, jezyk_, stan_);
  PrzetlumaczFormularz(drugie.Okno.get(), jezyk_, stan_);
  SprawdzTeksty(drugie, TJezykTestu::DE);
}

struct TPodpowiedz {
  QString narzedzie, pasek;  // tool tip and status tip as set
  QString czytana;           // the hint read back
  QString tlumaczenie;       // a translation written
  QString narzedziePo, pasekPo;
};

TEST(PodpowiedzKontrolki, KrotkaIDlugaCzesc) {
  test::AplikacjaTestowa();
  // Traced case: tool tip "A" and status tip "B" read as "A|B", and writing "C" with no bar sets
  // both tips to "C". Equal tips read as a single "A", and writing "B" then sets both. With only
  // one tip set, writing a text without a bar fills just that one.
  const TPodpowiedz przypadki[] = {
      {"", "", "", "", "", ""},        {"A", "A", "A", "B", "B", "B"},     {"A", "", "A", "B", "B", ""},
      {"", "A", "A", "B", "", "B"},    {"A", "B", "A|B", "C|D", "C", "D"}, {"A", "B", "A|B", "C", "C", "C"},
      {"A", "", "A", "C|D", "C", "D"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE((p.narzedzie + "/" + p.pasek + " <- " + p.tlumaczenie).toStdString());
    QWidget w;
    w.setToolTip(p.narzedzie);
    w.setStatusTip(p.pasek);
    EXPECT_EQ(Podpowiedz(&w), p.czytana);
    // Writing back what was read must leave both tips exactly as they were.
    UstawPodpowiedz(&w, p.czytana);  // writing what was read changes nothing
    EXPECT_EQ(w.toolTip(), p.narzedzie);
    EXPECT_EQ(w.statusTip(), p.pasek);
    UstawPodpowiedz(&w, p.tlumaczenie);
    EXPECT_EQ(w.toolTip(), p.narzedziePo);
    EXPECT_EQ(w.statusTip(), p.pasekPo);
  }
}

TEST(PodpowiedzKontrolki, AkcjaBezWlasnejPodpowiedzi) {
  test::AplikacjaTestowa();
  QAction a("&Zapisz jako...");
  // Qt derives this tool tip from the text, dropping '&' and the trailing dots, and Podpowiedz
  // does not count it as a hint.
  EXPECT_EQ(a.toolTip(), "Zapisz jako");  // Qt's own, derived from the text
  EXPECT_EQ(Podpowiedz(&a), "");
  // "Szukaj|Szuka frazy…": a short hint equal to the caption is a hint.
  QAction b("Szukaj");
  NadajPodpowiedz(&b, "Szukaj|Szuka frazy");
  EXPECT_EQ(Podpowiedz(&b), "Szukaj|Szuka frazy");
  b.setText("Search");
  UstawPodpowiedz(&b, "Search|Searches");
  // The short hint equals the caption again after both change, and it is still read back as the
  // full hint.
  EXPECT_EQ(Podpowiedz(&b), "Search|Searches");
  b.setText("Szukaj");
  UstawPodpowiedz(&b, "Szukaj|Szuka frazy");
  EXPECT_EQ(Podpowiedz(&b), "Szukaj|Szuka frazy");
}

}  // namespace
}  // namespace travo

namespace travo {
namespace {

TEST_F(TlumaczKontrolek, NazwyPozostajaNietkniete) {
  PlikJezyka("TORVENL.DEU", u"Deutsch", {});
  // The German file written with no entries is taken to hold two records before the pass.
  const std::size_t przed = 2;
  jezyk_.PlikJezyka = "TORVENL.DEU";
  ASSERT_TRUE(jezyk_.WczytajWybranySlownik(Katalog()));
  // The names passed here are left out of the pass. The label keeps "&Plik", and neither control's
  // texts, nor the button's hint record with its "(Hint)" suffix, are appended. Other controls
  // still append theirs.
  PrzetlumaczFormularz(o_.Okno.get(), jezyk_, stan_, {"LabelPlik", "BitBtnZamknij"});
  EXPECT_EQ(o_.LabelPlik->text(), "&Plik");
  for (const auto& r : Dopisane(Sciezka("TORVENL.DEU"), przed)) {
    EXPECT_NE(r.Komentarz, "TRAVO; LabelPlik");
    EXPECT_NE(r.Komentarz, "TRAVO; BitBtnZamknij");
    EXPECT_NE(r.Komentarz, "TRAVO; BitBtnZamknij(Hint)");
  }
  EXPECT_FALSE(Dopisane(Sciezka("TORVENL.DEU"), przed).empty());
}

}  // namespace
}  // namespace travo
