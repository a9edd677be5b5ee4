// The program travo: the main window on its catalogue, start file and pictures.
#include <QApplication>
#include <clocale>
#include <string>
#include <vector>

#include "app/window/StartProgramu.h"
#include "app/window/TFormMain.h"
#include "graphics/qt/CzcionkiQt.h"

int main(int argc, char* argv[]) {
  using namespace travo;
  QApplication aplikacja(argc, argv);
  // Qt adopts the user's locale for the C library; numbers are formatted
  // with snprintf and must keep the decimal point.
  std::setlocale(LC_NUMERIC, "C");
  ZarejestrujCzcionkiTahoma();

  TParametryStartu parametry;
  parametry.KatalogProgramu = QCoreApplication::applicationDirPath().toStdString();
  for (const QString& a : QCoreApplication::arguments().mid(1))
    parametry.Argumenty.push_back(a.toStdString());

  TProgram program(std::move(parametry));
  if (program.Zakonczono()) return 1;
  program.FormMain->showMaximized();
  return QApplication::exec();
}
