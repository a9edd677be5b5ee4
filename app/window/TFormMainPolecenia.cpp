// Commands of the tool bar, the menu strip and the window's closing. The
// commands object attached to the window (the program attaches one at
// start-up) holds the menus and the dialogs; a window without one, as built
// by itself, closes without a question and offers no menus.
#include <QMouseEvent>
#include <QTabWidget>

#include "app/cycle/CyklAktualizacji.h"
#include "app/window/PoleceniaOkna.h"
#include "app/window/TFormMain.h"

namespace travo {

void TFormMain::ActionNowyExecute() {
  // The template replaces the tables; the object data fields are kept.
  PageControl->setCurrentIndex(kStronaModelu);
  const TProjekt opis = Projekt();
  if (CzytajProjekt(PlikiProjektu.Startowy)) {
    TProjekt p = Projekt();
    p.Autor = opis.Autor;
    p.NazwaPodpory = opis.NazwaPodpory;
    p.Obiekt = opis.Obiekt;
    UstawProjekt(p);
  }
  Aktualizacja();
}

void TFormMain::ActionOtworzExecute() {
  if (TPoleceniaOkna* p = PoleceniaOkna(*this)) p->OtwrzClick();
}

void TFormMain::ActionZapiszExecute() {
  if (TPoleceniaOkna* p = PoleceniaOkna(*this)) p->ZapiszClick();
}

void TFormMain::ToolButtonDrukujClick() {
  if (TPoleceniaOkna* p = PoleceniaOkna(*this)) p->DrukujClick();
}

void TFormMain::ToolButtonPomocClick() {
  if (TPoleceniaOkna* p = PoleceniaOkna(*this)) p->PomocClick();
}

void TFormMain::PanelNarzedziaDblClick() {
  if (TPoleceniaOkna* p = PoleceniaOkna(*this)) p->PanelNarzedziaDblClick();
}

void TFormMain::ImageLogoNaJasnaKoszulkeClick() {
  if (TPoleceniaOkna* p = PoleceniaOkna(*this)) p->OtworzStroneProducenta();
}

void TFormMain::ImageLogoNaCiemnaKoszulkeClick() {
  if (TPoleceniaOkna* p = PoleceniaOkna(*this)) p->OtworzStroneProducenta();
}

void TFormMain::StatusBarMenuMouseDown(QMouseEvent* zdarzenie) {
  TPoleceniaOkna* p = PoleceniaOkna(*this);
  if (p != nullptr && zdarzenie != nullptr) p->StatusBarMenuMouseDown(qRound(zdarzenie->position().x()));
}

bool TFormMain::FormCloseQuery() {
  TPoleceniaOkna* p = PoleceniaOkna(*this);
  return p == nullptr || p->FormCloseQuery();
}

}  // namespace travo
