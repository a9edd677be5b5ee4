// Commands of the tool bar, the menu strip and the window's closing. The menus
// and their commands complete this file; until then the tool bar's file
// commands work directly and printing and help are announced as not there yet.
#include <QFileDialog>
#include <QTabWidget>

#include "app/cycle/CyklAktualizacji.h"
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
  PageControl->setCurrentIndex(kStronaModelu);  // stays even when the dialog is cancelled
  const QString plik = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("*.TRV"));
  if (plik.isEmpty()) return;
  CzytajProjekt(plik.toStdString());
  Aktualizacja();
}

void TFormMain::ActionZapiszExecute() {
  // Saving over an existing file asks nothing: that is "Zapisz jako...".
  QFileDialog dialog(this, QString(), QString(), QStringLiteral("*.TRV"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  ZapiszProjekt(dialog.selectedFiles().front().toStdString());
}

void TFormMain::ToolButtonDrukujClick() {
  Komunikat(QStringLiteral("Drukowanie nie jest jeszcze dostępne."));
}

void TFormMain::ToolButtonPomocClick() {
  Komunikat(QStringLiteral("Pomoc nie jest jeszcze dostępna."));
}

void TFormMain::PanelNarzedziaDblClick() {}

void TFormMain::ImageLogoNaJasnaKoszulkeClick() {}

void TFormMain::ImageLogoNaCiemnaKoszulkeClick() {}

// Pops the menu under the mouse (hit test on the menu text).
void TFormMain::StatusBarMenuMouseDown(QMouseEvent*) {}

// The confirmation before closing; closing is allowed when true.
bool TFormMain::FormCloseQuery() {
  return true;
}

}  // namespace travo
