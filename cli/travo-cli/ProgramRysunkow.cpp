// travo-cli without the GUI libraries: the application is a core one, and
// render and report are carried out by travo-cli-rysunki from the program's
// own folder, started in this process's place with the same arguments, so
// its output and exit status are travo-cli's.
#include <QCoreApplication>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/travo-cli/Polecenia.h"
#include "cli/travo-cli/RenderAplikacja.h"

namespace travo::cli {

namespace {

// The program is looked for only beside this one (the folder of the running
// executable, never the PATH or the working folder).
int UruchomProgramRysunkow() {
  const QString sciezka = QCoreApplication::applicationDirPath() + QStringLiteral("/travo-cli-rysunki");
  const QByteArray program = sciezka.toLocal8Bit();
  std::vector<QByteArray> argumenty;
  const QStringList lista = QCoreApplication::arguments();
  argumenty.push_back(program);
  for (qsizetype i = 1; i < lista.size(); ++i) argumenty.push_back(lista[i].toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& a : argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  QTextStream(stdout).flush();
  ::execv(program.constData(), argv.data());
  const int blad = errno;
  QTextStream(stderr) << "travo-cli: cannot start " << sciezka << ": " << std::strerror(blad) << Qt::endl;
  return kKodBladDanych;
}

}  // namespace

bool RysujeObraz(int, char**) {
  return false;
}

std::unique_ptr<QCoreApplication> UtworzAplikacje(int& argc, char** argv) {
  return std::make_unique<QCoreApplication>(argc, argv);
}

int PolecenieRender(const TOpcjeCli&, const QCommandLineParser&) {
  return UruchomProgramRysunkow();
}

int PolecenieReport(const TOpcjeCli&, const QCommandLineParser&) {
  return UruchomProgramRysunkow();
}

}  // namespace travo::cli
