// The commands of the main window: the four pop-up menus of the menu strip,
// the file commands, printing, help, About, language, configuration files,
// skins and the maker's web site. Dialogs and questions are replaceable so
// that every command can be driven without a user at the screen.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>

#include "app/report/DrukowanieRaportu.h"
#include "app/window/MenuGlowne.h"

class QDialog;
class QAction;
class QMenu;
class QUrl;

namespace travo {

class TFormMain;
class TFormPomoc;
class TZasobnikRoboczy;

// Default address of the maker's web site; the setting
// Konfiguracja/AdresWWW replaces it.
inline constexpr const char* kDomyslnyAdresWWW = "https://www.torven.example";

// The replaceable dialogs of the commands.
struct TDialogiPolecen {
  // A Yes/No question with the question icon; true on Yes.
  std::function<bool(const QString& tekst, const QString& tytul)> Pytanie;
  // The open and save dialogs (filter "*.TRV"), starting in the folder given
  // (empty: the dialog's own choice); empty when cancelled.
  std::function<QString(const QString& katalog)> PlikDoOtwarcia;
  std::function<QString(const QString& katalog)> PlikDoZapisu;
  // The folder of a batch of projects (starting in the folder given); empty when cancelled.
  std::function<QString(const QString& katalog)> KatalogZestawienia;
  // The save dialog of the batch's CSV file (filter "*.csv"); empty when cancelled.
  std::function<QString(const QString& katalog)> PlikCsvDoZapisu;
  // The program's plain message box.
  std::function<void(const QString&)> Komunikat;
  // The print dialog and the print command's messages.
  TOknaWydruku Wydruk;
  // Asks the desktop to open a web address.
  std::function<void(const QUrl&)> OtworzAdres;
  // Shows a window modally (About box, language dialog).
  std::function<void(QDialog&)> Modalnie;
  // The deflection limit dialog: title, label, x of l/x in and out; true on OK.
  std::function<bool(const QString& tytul, const QString& etykieta, int& x)> GranicaUgiecia;
};

// Lives as a child of the main window, which finds it to run its commands.
class TPoleceniaOkna : public QObject {
  Q_OBJECT

 public:
  TPoleceniaOkna(TFormMain& okno, const TZasobnikRoboczy& zasobnik, TDialogiPolecen dialogi = {});

  // The other windows; any of them may be missing (the command then does nothing).
  QPointer<TFormPomoc> FormPomoc;
  QPointer<QDialog> FormWyborJezyka;
  QPointer<QDialog> AutorOkno;
  QPointer<QWidget> FormRoboczy;

  // Called after a skin item applied its skin (the other windows follow it).
  std::function<void(const std::string&)> PoZmianieKoszulki;

  QMenu* PopupMenuPlik = nullptr;
  QMenu* PopupMenuKonfiguracja = nullptr;
  QMenu* PopupMenuKoszulka = nullptr;
  QMenu* PopupMenuPomoc = nullptr;

  // The menu a click at x on the strip opens, for the current menu text.
  TMenuPaska MenuDlaKlikniecia(int x) const;
  QMenu* Menu(TMenuPaska menu) const;
  // Pops the menu of a click at x (any button; the height is not tested).
  void StatusBarMenuMouseDown(int x);
  // Pops a menu below its word on the strip: F10 opens "Plik", and Left and
  // Right in an open menu move to the neighbouring one, as on a menu bar.
  void OtworzMenu(TMenuPaska menu);
  // Gives the strip's menus their Alt+letter keys for the current menu text
  // (called again whenever the text is translated).
  void UstawMnemoniki();

  void NowyClick();
  void OtwrzClick();
  void ZapiszClick();
  void ZapiszjakoClick();
  void DrukujClick();
  // "Zestawienie projektów...": every project under a chosen folder designed
  // with the window's ticked profiles and options, shown in a dialog; the
  // row the user activates is opened as "Otwórz" opens a file.
  void ZestawienieClick();
  // Opens a project file as "Otwórz" does once the file is chosen.
  void OtworzPlik(const QString& plik);
  void KoniecClick();
  void PomocClick();
  void OprogramieClick();
  void MenuZmianawersjijezykowejClick();
  void MenuPlikiKonfiguracyjneClick();
  // Asks for the deflection limit l/x; a new value recomputes at once and is
  // kept with the settings.
  void MenuGranicaUgieciaClick();
  void OtworzStroneProducenta();
  void PanelNarzedziaDblClick();
  // The close confirmation; true allows closing.
  bool FormCloseQuery();

  // Outcome of the last print command.
  TWynikWydruku OstatniWydruk() const { return ostatniWydruk_; }
  // The project file last opened or saved, empty after "Nowa podpora" and at
  // start; the report's footer names it.
  const std::string& BiezacyPlik() const { return biezacyPlik_; }
  // The maker's web address from the settings.
  static QString AdresWWW();
  // The folder of the project last opened or saved, kept in the settings
  // (Konfiguracja/OstatniKatalog); empty when none is kept or it is gone.
  static QString OstatniKatalog();

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  // Saves the project under `plik` (its extension made ".TRV"); tells the user when that fails.
  void ZapiszPod(const QString& plik);
  void UtworzMenu();
  bool Pytaj(const QString& tekst);

  TFormMain& okno_;
  const TZasobnikRoboczy& zasobnik_;
  TDialogiPolecen dialogi_;
  TModulRysunku modulDrukarki_ = TModulRysunku::Drukarki();
  TWynikWydruku ostatniWydruk_ = TWynikWydruku::Anulowano;
  std::string biezacyPlik_;
  QAction* mnemoniki_[4] = {};  // Alt+letter of each menu of the strip
};

// The commands attached to a window, or null.
TPoleceniaOkna* PoleceniaOkna(const TFormMain& okno);

}  // namespace travo
