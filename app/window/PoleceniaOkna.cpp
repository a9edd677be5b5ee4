// The main window's commands and pop-up menus.
#include "app/window/PoleceniaOkna.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTabWidget>
#include <QTextEdit>
#include <QUrl>
#include <cmath>

#include "app/settings/KoloryKoszulki.h"
#include "app/window/DialogGranicyUgiecia.h"
#include "app/window/HistoriaOkna.h"
#include "app/window/Kontrolki.h"
#include "app/window/TFormMain.h"
#include "app/window/TFormZestawienie.h"
#include "app/window/TPasekTekstowy.h"
#include "files/IODane.h"
#include "i18n/ZasobnikRoboczy.h"
#include "windows/okna/PokazKomunikat.h"
#include "windows/okna/WyswietlaniePomocy.h"

namespace travo {

namespace {

// The filter of the open and save dialogs for project files.
const QString kFiltrProjektow = QStringLiteral("*.TRV");
const QString kKluczOstatniegoKatalogu = QStringLiteral("Konfiguracja/OstatniKatalog");
// A stored folder longer than this is no folder the user chose.
constexpr qsizetype kMaxDlugoscKatalogu = 4096;

// The folder of a project just opened or saved, for the next dialog.
void ZapamietajKatalog(const QString& plik) {
  // Stores the absolute folder that holds the file. For example, "/dane/a.TRV" is kept as "/dane".
  QSettings ustawienia(QStringLiteral("Torven"), QStringLiteral("Travo"));
  ustawienia.setValue(kKluczOstatniegoKatalogu, QFileInfo(plik).absolutePath());
}

// Fills the dialogs the caller left out with the real ones.
TDialogiPolecen Uzupelnione(TDialogiPolecen d, QWidget* rodzic) {
  // Each default is installed only when the caller left that function empty, so injected dialogs
  // always win.
  if (!d.Pytanie) {
    d.Pytanie = [rodzic](const QString& tekst, const QString& tytul) {
      QMessageBox pytanie(QMessageBox::Question, tytul, tekst, QMessageBox::Yes | QMessageBox::No, rodzic);
      DopasujDoTytulu(pytanie);
      return pytanie.exec() == QMessageBox::Yes;
    };
  }
  if (!d.PlikDoOtwarcia) {
    d.PlikDoOtwarcia = [rodzic](const QString& katalog) {
      // An empty result means cancel, which the callers test for.
      return QFileDialog::getOpenFileName(rodzic, QString(), katalog, kFiltrProjektow);
    };
  }
  if (!d.PlikDoZapisu) {
    // The overwrite question belongs to "Zapisz jako...", never to the dialog.
    d.PlikDoZapisu = [rodzic](const QString& katalog) {
      return QFileDialog::getSaveFileName(rodzic, QString(), katalog, kFiltrProjektow, nullptr,
                                          QFileDialog::DontConfirmOverwrite);
    };
  }
  if (!d.KatalogZestawienia) {
    d.KatalogZestawienia = [rodzic](const QString& katalog) {
      return QFileDialog::getExistingDirectory(rodzic, QString(), katalog);
    };
  }
  if (!d.PlikCsvDoZapisu) {
    d.PlikCsvDoZapisu = [rodzic](const QString& katalog) {
      return QFileDialog::getSaveFileName(rodzic, QString(), katalog, QStringLiteral("*.csv"));
    };
  }
  if (!d.Komunikat) d.Komunikat = [rodzic](const QString& tekst) { PokazKomunikat(tekst, rodzic); };
  // The print messages reuse the message box. This must follow the line above so that Komunikat is
  // already filled in.
  if (!d.Wydruk.Komunikat) d.Wydruk.Komunikat = d.Komunikat;
  if (!d.OtworzAdres) d.OtworzAdres = [](const QUrl& adres) { QDesktopServices::openUrl(adres); };
  // exec() blocks until the dialog closes.
  if (!d.Modalnie) d.Modalnie = [](QDialog& okno) { okno.exec(); };
  if (!d.GranicaUgiecia) {
    d.GranicaUgiecia = [rodzic](const QString& tytul, const QString& etykieta, int& x) {
      return ZapytajOGraniceUgiecia(rodzic, tytul, etykieta, x);
    };
  }
  return d;
}

// Converts through toStdString, that is, as UTF-8.
std::string Tekst(const QString& s) {
  return s.toStdString();
}

}  // namespace

// Only direct children are searched. The constructor makes the window the parent, so an attached
// instance is found. Otherwise the result is null.
TPoleceniaOkna* PoleceniaOkna(const TFormMain& okno) {
  return okno.findChild<TPoleceniaOkna*>(QString(), Qt::FindDirectChildrenOnly);
}

TPoleceniaOkna::TPoleceniaOkna(TFormMain& okno, const TZasobnikRoboczy& zasobnik, TDialogiPolecen dialogi)
    : QObject(&okno), okno_(okno), zasobnik_(zasobnik), dialogi_(Uzupelnione(std::move(dialogi), &okno)) {
  setObjectName(QStringLiteral("PoleceniaOkna"));
  UtworzMenu();
}

void TPoleceniaOkna::UtworzMenu() {
  auto menu = [this](const char* nazwa) {
    auto* m = new QMenu(&okno_);
    m->setObjectName(QString::fromLatin1(nazwa));
    return m;
  };
  // Each item's triggered signal is connected with the menu as the context object, so the
  // connection ends when the menu is destroyed.
  auto pozycja = [this](QMenu* m, const char* nazwa, const char* tekst, auto&& akcja,
                        QKeySequence skrot = {}) {
    QAction* a = m->addAction(QString::fromUtf8(tekst));
    a->setObjectName(QString::fromLatin1(nazwa));
    QObject::connect(a, &QAction::triggered, m, akcja);
    if (!skrot.isEmpty()) {
      // The menu shows the key (in the toolkit's language); the window, where
      // the focus is, carries it, since the pop-up menu is hidden most of the time.
      a->setShortcut(skrot);
      a->setShortcutContext(Qt::WindowShortcut);
      okno_.addAction(a);
    }
    return a;
  };
  PopupMenuPlik = menu("PopupMenuPlik");
  // The object names are fixed strings; other code looks items up by them (see
  // MenuGranicaUgieciaClick).
  pozycja(PopupMenuPlik, "Nowy", "Nowy", [this] { NowyClick(); }, QKeySequence(Qt::CTRL | Qt::Key_N));
  pozycja(PopupMenuPlik, "Otwrz", "Otwórz", [this] { OtwrzClick(); }, QKeySequence(Qt::CTRL | Qt::Key_O));
  pozycja(PopupMenuPlik, "Zapisz", "Zapisz", [this] { ZapiszClick(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
  pozycja(PopupMenuPlik, "Zapiszjako", "Zapisz jako...", [this] { ZapiszjakoClick(); },
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  pozycja(PopupMenuPlik, "Drukuj", "Drukuj", [this] { DrukujClick(); }, QKeySequence(Qt::CTRL | Qt::Key_P));
  pozycja(PopupMenuPlik, "Zestawienie", "Zestawienie projektów...", [this] { ZestawienieClick(); });
  PopupMenuPlik->addSeparator();
  pozycja(PopupMenuPlik, "Koniec", "Koniec", [this] { KoniecClick(); }, QKeySequence(Qt::CTRL | Qt::Key_Q));
  // The history items, when there is a history, are appended below "Koniec".
  if (okno_.Historia) okno_.Historia->DodajDoMenu(PopupMenuPlik);

  PopupMenuKonfiguracja = menu("PopupMenuKonfiguracja");
  pozycja(PopupMenuKonfiguracja, "MenuZmianawersjijezykowej", "Zmiana wersji językowej",
          [this] { MenuZmianawersjijezykowejClick(); });
  pozycja(PopupMenuKonfiguracja, "MenuPlikiKonfiguracyjne", "Pliki konfiguracyjne",
          [this] { MenuPlikiKonfiguracyjneClick(); });
  pozycja(PopupMenuKonfiguracja, "MenuGranicaUgiecia", "Dopuszczalne ugięcie...",
          [this] { MenuGranicaUgieciaClick(); });

  PopupMenuKoszulka = menu("PopupMenuKoszulka");
  const std::pair<const char*, std::string_view> skorki[] = {{"Diamond", kKoszulkaDiamond},
                                                             {"Obsidian", kKoszulkaObsidian},
                                                             {"Glossy", kKoszulkaGlossy},
                                                             {"Metropolis", kKoszulkaMetropolis},
                                                             {"Windows", kKoszulkaWindows}};
  for (const auto& [nazwa, skorka] : skorki) {
    // A separator is inserted just before the "Windows" skin.
    if (skorka == kKoszulkaWindows) PopupMenuKoszulka->addSeparator();
    const std::string s(skorka);
    // The name is captured as a std::string by value, so each item keeps its own copy after the
    // loop's view goes out of scope.
    pozycja(PopupMenuKoszulka, nazwa, s.c_str(), [this, s] {
      okno_.UstawKoszulke(s);
      // The follower sees the skin the window reports as active, not the name requested.
      if (PoZmianieKoszulki) PoZmianieKoszulki(okno_.AktywnaKoszulka());
    });
  }

  PopupMenuPomoc = menu("PopupMenuPomoc");
  pozycja(PopupMenuPomoc, "Pomoc", "Pomoc", [this] { PomocClick(); }, QKeySequence(Qt::Key_F1));
  pozycja(PopupMenuPomoc, "Oprogramie", "O programie", [this] { OprogramieClick(); });

  // The filter lets Left and Right move between open menus (see eventFilter).
  for (QMenu* m : {PopupMenuPlik, PopupMenuKonfiguracja, PopupMenuKoszulka, PopupMenuPomoc})
    m->installEventFilter(this);
  // F10 opens the menu strip's first menu, as it opens a menu bar.
  auto* f10 = new QAction(this);
  f10->setObjectName(QStringLiteral("ActionMenuKlawiatura"));
  f10->setShortcut(QKeySequence(Qt::Key_F10));
  f10->setShortcutContext(Qt::WindowShortcut);
  connect(f10, &QAction::triggered, this, [this] { OtworzMenu(TMenuPaska::Plik); });
  okno_.addAction(f10);
  constexpr TMenuPaska kMenu[] = {TMenuPaska::Plik, TMenuPaska::Konfiguracja, TMenuPaska::Koszulka,
                                  TMenuPaska::Pomoc};
  // There are four actions, one per entry of kMenu, which matches the size of mnemoniki_. Their
  // keys are set by UstawMnemoniki.
  for (int i = 0; i < 4; ++i) {
    mnemoniki_[i] = new QAction(this);
    mnemoniki_[i]->setObjectName(QStringLiteral("ActionMenuMnemonik%1").arg(i + 1));
    mnemoniki_[i]->setShortcutContext(Qt::WindowShortcut);
    const TMenuPaska m = kMenu[i];
    connect(mnemoniki_[i], &QAction::triggered, this, [this, m] { OtworzMenu(m); });
    okno_.addAction(mnemoniki_[i]);
  }
  // The keys are assigned right away and again whenever the menu text changes.
  UstawMnemoniki();
}

void TPoleceniaOkna::UstawMnemoniki() {
  const std::array<char, 4> klawisze = MnemonikiMenu(okno_.NapisMenu);
  for (std::size_t i = 0; i < klawisze.size(); ++i) {
    if (mnemoniki_[i] == nullptr) continue;
    // A zero letter leaves that menu without an Alt key.
    mnemoniki_[i]->setShortcut(klawisze[i] == 0 ? QKeySequence()
                                                : QKeySequence(Qt::ALT | static_cast<Qt::Key>(klawisze[i])));
  }
}

TMenuPaska TPoleceniaOkna::MenuDlaKlikniecia(int x) const {
  // The hit test uses the current menu text and the strip's own font, so it follows translation.
  return MenuPodKursorem(x, GraniceMenu(okno_.NapisMenu, okno_.StatusBarMenu->CzcionkaPaska()));
}

QMenu* TPoleceniaOkna::Menu(TMenuPaska menu) const {
  switch (menu) {
    case TMenuPaska::Plik:
      return PopupMenuPlik;
    case TMenuPaska::Konfiguracja:
      return PopupMenuKonfiguracja;
    case TMenuPaska::Koszulka:
      return PopupMenuKoszulka;
    case TMenuPaska::Pomoc:
      return PopupMenuPomoc;
  }
  // This is reached only for a value outside the four cases; it falls back to the "Plik" menu.
  return PopupMenuPlik;
}

void TPoleceniaOkna::StatusBarMenuMouseDown(int x) {
  const TGraniceMenu g = GraniceMenu(okno_.NapisMenu, okno_.StatusBarMenu->CzcionkaPaska());
  OtworzMenu(MenuPodKursorem(x, g));
}

void TPoleceniaOkna::OtworzMenu(TMenuPaska menu) {
  const TGraniceMenu g = GraniceMenu(okno_.NapisMenu, okno_.StatusBarMenu->CzcionkaPaska());
  // Placed below the strip, from the window's outer top-left corner.
  const QPoint rog = okno_.frameGeometry().topLeft();
  // The position is the window's frame corner plus fixed offsets, shifted right by the word's
  // offset on the strip.
  Menu(menu)->popup(QPoint(rog.x() + 5 + PrzesuniecieMenu(menu, g), rog.y() + 53));
}

bool TPoleceniaOkna::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  // Only key presses of Left and Right are handled. Everything else goes to the base filter.
  if (zdarzenie->type() != QEvent::KeyPress) return QObject::eventFilter(obiekt, zdarzenie);
  const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
  if (klawisz != Qt::Key_Left && klawisz != Qt::Key_Right) return QObject::eventFilter(obiekt, zdarzenie);
  constexpr TMenuPaska kKolejnosc[] = {TMenuPaska::Plik, TMenuPaska::Konfiguracja, TMenuPaska::Koszulka,
                                       TMenuPaska::Pomoc};
  constexpr int kLiczba = 4;
  for (int i = 0; i < kLiczba; ++i) {
    // The event is matched to one of the four menus by its receiving object.
    if (Menu(kKolejnosc[i]) != obiekt) continue;
    // Right adds 1 and Left adds 3, modulo 4, so the order wraps. For example, Left in "Plik" (i =
    // 0) gives (0+3)%4 = 3, "Pomoc", and Right in "Pomoc" gives 0.
    const int nastepne = (i + (klawisz == Qt::Key_Right ? 1 : kLiczba - 1)) % kLiczba;
    Menu(kKolejnosc[i])->hide();
    OtworzMenu(kKolejnosc[nastepne]);
    // Returning true consumes the key, so the open menu does not also act on it.
    return true;
  }
  return QObject::eventFilter(obiekt, zdarzenie);
}

void TPoleceniaOkna::NowyClick() {
  okno_.ActionNowyExecute();
  // This runs after the window resets the form, so the report footer and BiezacyPlik show no file.
  biezacyPlik_.clear();  // the new form has no file yet
}

void TPoleceniaOkna::OtwrzClick() {
  okno_.PageControl->setCurrentIndex(kStronaModelu);  // stays even when the dialog is cancelled
  const QString plik = dialogi_.PlikDoOtwarcia(OstatniKatalog());
  // An empty name means the dialog was cancelled.
  if (plik.isEmpty()) return;
  OtworzPlik(plik);
}

void TPoleceniaOkna::OtworzPlik(const QString& plik) {
  if (okno_.CzytajProjekt(Tekst(plik))) {
    // The path is kept as chosen. A save keeps the path with its extension normalised instead.
    biezacyPlik_ = Tekst(plik);
    ZapamietajKatalog(plik);
  } else  // the project on the screen stays as it was
    dialogi_.Komunikat(Q(zasobnik_.Tekst("LabelNieprawidlowyPlikProjektu")) + QLatin1Char('\n') + plik);
  // The window is refreshed whether or not the read succeeded.
  okno_.Aktualizacja();
}

void TPoleceniaOkna::ZapiszPod(const QString& plik) {
  if (okno_.ZapiszProjekt(Tekst(plik))) {
    biezacyPlik_ = SciezkaProjektu(Tekst(plik));
    ZapamietajKatalog(plik);
  } else
    dialogi_.Komunikat(Q(zasobnik_.Tekst("BladZapisuPliku")));
}

void TPoleceniaOkna::ZapiszClick() {
  const QString plik = dialogi_.PlikDoZapisu(OstatniKatalog());
  if (plik.isEmpty()) return;
  ZapiszPod(plik);
}

void TPoleceniaOkna::ZapiszjakoClick() {
  const QString plik = dialogi_.PlikDoZapisu(OstatniKatalog());
  if (plik.isEmpty()) return;
  // Overwriting is confirmed here because the default save dialog is built with
  // DontConfirmOverwrite.
  if (QFileInfo::exists(plik)) {
    const QString pytanie = Q(zasobnik_.Tekst("LabelPlikDwukropek")) + QLatin1Char('\n') + plik +
                            QStringLiteral("     \n") + Q(zasobnik_.Tekst("LabelIsniejeCzyNadpisac"));
    // Answering No abandons the save and leaves the current file unchanged.
    if (!Pytaj(pytanie)) return;
  }
  ZapiszPod(plik);
}

void TPoleceniaOkna::DrukujClick() {
  bool wykresy = okno_.CheckBoxDrukujWykresy->isChecked();
  bool tabele = okno_.CheckBoxDrukujTabele->isChecked();
  // The two flags are passed by reference and may be changed. Writing them back keeps the check
  // boxes in step with what is printed.
  ZaznaczStronyDoDruku(wykresy, tabele);
  okno_.CheckBoxDrukujWykresy->setChecked(wykresy);
  okno_.CheckBoxDrukujTabele->setChecked(tabele);

  // The report shows the results page's cycle.
  okno_.PageControl->setCurrentIndex(kStronaWynikow);
  okno_.Aktualizacja();
  TDaneRaportu dane = DaneRaportu(okno_.Cykl, okno_.Baza.MaxWysokoscProfilu);
  // The date is formatted in the system locale's short format.
  dane.Opis.Data = Tekst(QLocale::system().toString(okno_.DateTimePicker->date(), QLocale::ShortFormat));
  // Each line of the object description becomes one entry. split keeps empty parts, so blank lines
  // and a trailing newline give empty entries.
  for (const QString& wiersz : okno_.RichEditObiekt->toPlainText().split(QLatin1Char('\n')))
    dane.Opis.Obiekt.push_back(Tekst(wiersz));
  dane.Opis.NazwaPodpory = Tekst(okno_.EditNazwaPodpory->text());
  dane.Opis.Autor = Tekst(okno_.EditAutor->text());
  // If a label or group box is not found, the matching report caption keeps its default.
  auto etykieta = [this](const char* nazwa, std::string& cel) {
    if (auto* l = okno_.findChild<QLabel*>(QString::fromLatin1(nazwa))) cel = Tekst(l->text());
  };
  auto grupa = [this](const char* nazwa, std::string& cel) {
    if (auto* g = okno_.findChild<QGroupBox*>(QString::fromLatin1(nazwa))) cel = Tekst(g->title());
  };
  etykieta("LabelObiekt", dane.Napisy.LabelObiekt);
  etykieta("LabelNazwaPodpory", dane.Napisy.LabelNazwaPodpory);
  etykieta("LabelAutor", dane.Napisy.LabelAutor);
  grupa("GroupBoxPodpory", dane.Napisy.GroupBoxPodpory);
  grupa("GroupBoxObciazeniaSkupione", dane.Napisy.GroupBoxObciazeniaSkupione);
  grupa("GroupBoxObciazeniaRozlozone", dane.Napisy.GroupBoxObciazeniaRozlozone);
  // The footer gets only the file name, which is empty when no file is current.
  dane.PlikProjektu = Tekst(QFileInfo(Q(biezacyPlik_)).fileName());
  dane.DrukujWykresy = wykresy;
  dane.DrukujTabele = tabele;
  // The outcome is kept for OstatniWydruk. The folder passed is that of the startup configuration
  // file.
  ostatniWydruk_ =
      DrukujRaportZOknem(&okno_, dane, modulDrukarki_, zasobnik_,
                         QFileInfo(Q(okno_.PlikiProjektu.Startowy)).absolutePath(), dialogi_.Wydruk);
}

void TPoleceniaOkna::ZestawienieClick() {
  const QString katalog = dialogi_.KatalogZestawienia(OstatniKatalog());
  if (katalog.isEmpty()) return;
  TUstawieniaZestawienia u;
  u.ListaProfili = okno_.Cykl.ListaProfili;
  u.Zasobnik = &zasobnik_;
  u.OpcjeObliczen = okno_.Cykl.OpcjeObliczen;
  TZestawienie z;
  {
    // The wait cursor covers the search, the design of every project and the material summary. It
    // is restored before any message appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    z.Projekty = ZaprojektujProjekty(ZnajdzProjekty({Tekst(katalog)}), u, DomyslnaLiczbaWatkow());
    z.Materialy = ZestawMaterialy(z.Projekty, u.ListaProfili);
    QApplication::restoreOverrideCursor();
  }
  // A folder with no designed projects gives a message naming the folder, and no dialog.
  if (z.Projekty.empty()) {
    dialogi_.Komunikat(Q(zasobnik_.Tekst("LabelZestawienieBrakProjektow")) + QLatin1Char('\n') + katalog);
    return;
  }
  TFormZestawienie okno(std::move(z), zasobnik_, &okno_);
  // The CSV save dialog starts in the batch's folder.
  okno.PlikCsv = [this, katalog] { return dialogi_.PlikCsvDoZapisu(katalog); };
  okno.Komunikat = dialogi_.Komunikat;
  dialogi_.Modalnie(okno);
  // The chosen project is empty when the user closed the dialog without picking a row.
  if (!okno.WybranyProjekt().isEmpty()) {
    okno_.PageControl->setCurrentIndex(kStronaModelu);  // as "Otwórz" leaves it
    OtworzPlik(okno.WybranyProjekt());
  }
}

void TPoleceniaOkna::KoniecClick() {
  okno_.close();
}

void TPoleceniaOkna::PomocClick() {
  // A missing help window makes the command do nothing.
  if (!FormPomoc) return;
  FormPomoc->show();
  FormPomoc->raise();
  FormPomoc->activateWindow();
}

void TPoleceniaOkna::OprogramieClick() {
  if (AutorOkno) dialogi_.Modalnie(*AutorOkno);
}

void TPoleceniaOkna::MenuZmianawersjijezykowejClick() {
  // The help window is closed before the language dialog opens.
  if (FormPomoc) FormPomoc->close();
  if (FormWyborJezyka) dialogi_.Modalnie(*FormWyborJezyka);
}

void TPoleceniaOkna::MenuPlikiKonfiguracyjneClick() {
  // The lines are separated by carriage returns, with a blank line between the startup and working
  // entries.
  const QChar cr(u'\r');
  dialogi_.Komunikat(okno_.LabelStartowaKonfiguracja->text() + cr + Q(okno_.PlikiProjektu.Startowy) + cr +
                     cr + okno_.LabelRoboczaKonfiguracja->text() + cr + Q(okno_.PlikiProjektu.Roboczy));
}

void TPoleceniaOkna::MenuGranicaUgieciaClick() {
  QAction* pozycja = PopupMenuKonfiguracja->findChild<QAction*>(QStringLiteral("MenuGranicaUgiecia"));
  // The title comes from the menu item's current, possibly translated, text. "..." and accelerator
  // '&' marks are removed, so "Dopuszczalne ugięcie..." becomes "Dopuszczalne ugięcie".
  QString tytul = pozycja ? pozycja->text() : QString();
  tytul.remove(QStringLiteral("...")).remove(QLatin1Char('&'));
  double& granica = okno_.Cykl.OpcjeObliczen.GranicaUgiecia;
  // The stored double is rounded to the nearest integer and brought into range before the dialog
  // shows it.
  int x = GranicaUgieciaWZakresie(std::llround(granica));
  if (!dialogi_.GranicaUgiecia(tytul.trimmed(), Q(zasobnik_.Tekst("LabelDopuszczalneUgiecie")), x)) return;
  // The value is range-checked again because the dialog may return any integer.
  x = GranicaUgieciaWZakresie(x);
  // An unchanged value skips the recomputation.
  if (x == granica) return;
  granica = x;
  okno_.Aktualizacja();
}

// An overlong value or one that is not an existing folder gives an empty string. The dialogs then
// choose their own start.
QString TPoleceniaOkna::OstatniKatalog() {
  QSettings ustawienia(QStringLiteral("Torven"), QStringLiteral("Travo"));
  const QString katalog = ustawienia.value(kKluczOstatniegoKatalogu).toString();
  if (katalog.size() > kMaxDlugoscKatalogu || !QFileInfo(katalog).isDir()) return {};
  return katalog;
}

QString TPoleceniaOkna::AdresWWW() {
  QSettings ustawienia(QStringLiteral("Torven"), QStringLiteral("Travo"));
  const QString adres = ustawienia.value(QStringLiteral("Konfiguracja/AdresWWW")).toString().trimmed();
  // A blank or whitespace-only setting falls back to the default address.
  return adres.isEmpty() ? QString::fromLatin1(kDomyslnyAdresWWW) : adres;
}

void TPoleceniaOkna::OtworzStroneProducenta() {
  // fromUserInput turns a bare host name into an http address, so such a setting passes the scheme
  // test below.
  const QUrl adres = QUrl::fromUserInput(AdresWWW());
  // Only a web address is handed to the desktop, never a file or a program.
  if (adres.isValid() &&
      (adres.scheme() == QLatin1String("https") || adres.scheme() == QLatin1String("http")))
    dialogi_.OtworzAdres(adres);
}

void TPoleceniaOkna::PanelNarzedziaDblClick() {
  if (!FormRoboczy) return;
  FormRoboczy->show();
  FormRoboczy->raise();
}

// The question is the text of the window's hidden label, so it follows translation.
bool TPoleceniaOkna::FormCloseQuery() {
  return Pytaj(okno_.LabelCzyZakonczyc->text());
}

bool TPoleceniaOkna::Pytaj(const QString& tekst) {
  // Every question takes its title from the window's LabelZapytanie.
  return dialogi_.Pytanie(tekst, okno_.LabelZapytanie->text());
}

}  // namespace travo
