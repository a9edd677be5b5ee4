// Choosing the application object of travo-cli.
#include "cli/travo-cli/RenderAplikacja.h"

#include <QGuiApplication>
#include <cstring>

namespace travo::cli {

bool RysujeObraz(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "render") == 0 || std::strcmp(argv[i], "report") == 0) return true;
  return false;
}

std::unique_ptr<QCoreApplication> UtworzAplikacje(int& argc, char** argv) {
  if (!RysujeObraz(argc, argv)) return std::make_unique<QCoreApplication>(argc, argv);
  // A picture needs no screen: without a platform asked for, none is looked for.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace travo::cli
