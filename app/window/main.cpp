// The program travo: the main window on its catalogue, start file and pictures.
#include <QApplication>
#include <QMessageBox>
#include <string>
#include <vector>

#include "app/cycle/ArgumentEcha.h"
#include "app/settings/Koszulki.h"
#include "app/window/TFormMain.h"
#include "graphics/qt/CzcionkiQt.h"

int main(int argc, char* argv[]) {
  using namespace travo;
  QApplication aplikacja(argc, argv);
  ZarejestrujCzcionkiTahoma();

  std::vector<std::string> argumenty;
  for (const QString& a : QCoreApplication::arguments().mid(1)) argumenty.push_back(a.toStdString());

  // The windows are built under "Diamond"; the stored settings then choose the skin.
  TKoszulki koszulki;
  TKolorySkorki kolory;
  std::string blad;
  if (!koszulki.UstawKoszulke(kKoszulkaDiamond, kolory, blad)) {
    QMessageBox::warning(nullptr, QString::fromUtf8(kTytulOkna), QString::fromStdString(blad));
  }

  TSrodowiskoOkna srodowisko;
  srodowisko.KatalogProgramu = QCoreApplication::applicationDirPath().toStdString();
  srodowisko.EchoObliczen = EchoZArgumentow(argumenty);
  srodowisko.Koszulki = &koszulki;
  TFormMain okno(std::move(srodowisko));
  if (okno.ZakonczonoProgram()) return 1;
  okno.showMaximized();
  return QApplication::exec();
}
