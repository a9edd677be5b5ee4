// travo-cli-rysunki: travo-cli with the drawing commands render and report,
// which need Qt's GUI library for fonts and images. travo-cli starts it in
// its own place for those two commands; the command line is read by the same
// code as travo-cli's.
#include <QCoreApplication>
#include <clocale>
#include <string>
#include <vector>

#include "cli/travo-cli/RenderAplikacja.h"
#include "cli/travo-cli/Uruchomienie.h"

int main(int argc, char* argv[]) {
  // The application takes the arguments meant for Qt itself out of argv.
  const auto aplikacja = travo::cli::UtworzAplikacje(argc, argv);
  // The application object adopts the environment's locale; the analysis echo
  // files are formatted by the C library and must keep the decimal point.
  std::setlocale(LC_NUMERIC, "C");
  QCoreApplication::setApplicationName(QStringLiteral("travo-cli"));
  return travo::cli::UruchomTravoCli(std::vector<std::string>(argv, argv + argc),
                                     QCoreApplication::applicationDirPath().toStdString());
}
