// The program's start-up: the language state, the message catalogue, the
// skins, and the five windows created in their fixed order (main window,
// help, language dialog, About box, working window), with the idle
// re-translation of all of them.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "app/settings/Koszulki.h"
#include "app/window/PoleceniaOkna.h"
#include "i18n/Jezyk.h"
#include "i18n/ZasobnikRoboczy.h"
#include "i18n/qt/TlumaczeniaQt.h"

namespace travo {

class TAutorOkno;
class TBezczynnosc;
class TFormMain;
class TFormPomoc;
class TFormRoboczy;
class TFormWyborJezyka;
class TTlumaczenieOkien;

struct TParametryStartu {
  std::string KatalogProgramu;         // catalogue, start file, language and help files
  std::vector<std::string> Argumenty;  // command line without the program name
  TDialogiPolecen Dialogi;             // replaceable dialogs of the commands
  // A plain message of the main window's creation (a modal box when not set).
  std::function<void(const QString&)> Komunikat;
  QString PlikUstawienJezyka;  // tests: INI file of the language dialog
};

class TProgram {
 public:
  // Everything up to the message loop. The theme "Diamond" is active while
  // the windows are built; the stored settings then choose the skin.
  explicit TProgram(TParametryStartu parametry);
  ~TProgram();

  // True when the first update cycle ended the program (no profile in the
  // catalogue): the other windows were not created.
  bool Zakonczono() const;

  TJezyk Jezyk;
  TZasobnikRoboczy Zasobnik;
  TKoszulki Koszulki;
  std::unique_ptr<TFormMain> FormMain;
  std::unique_ptr<TFormPomoc> FormPomoc;
  std::unique_ptr<TFormWyborJezyka> FormWyborJezyka;
  std::unique_ptr<TAutorOkno> AutorOkno;
  std::unique_ptr<TFormRoboczy> FormRoboczy;
  std::unique_ptr<TTlumaczenieOkien> Tlumaczenie;
  TPoleceniaOkna* Polecenia = nullptr;  // owned by the main window

  // ApplicationEvents1Idle: the re-translation of all windows when it is due.
  void ApplicationEvents1Idle();

 private:
  void PoTlumaczeniu();
  std::unique_ptr<TBezczynnosc> bezczynnosc_;
  TTlumaczeniaQt tlumaczeniaQt_;  // the toolkit's dialogs in the program's language
};

}  // namespace travo
