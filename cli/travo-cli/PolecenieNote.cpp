// travo-cli note: the calculation note the window would show.
#include <QTextStream>

#include "cli/travo-cli/Polecenia.h"
#include "cli/travo-cli/Przebieg.h"

namespace travo::cli {

int PolecenieNote(const TOpcjeCli& opcje, const QCommandLineParser&) {
  QString blad;
  const auto przebieg = UruchomCykl(opcje, blad);
  if (!przebieg) {
    QTextStream(stderr) << "travo-cli: " << blad << Qt::endl;
    return kKodBladDanych;
  }
  QByteArray tekst;
  for (const std::string& wiersz : przebieg->Cykl.Nota)
    tekst.append(wiersz.data(), wiersz.size()).append('\n');
  Wypisz(tekst);
  return kKodSukces;
}

}  // namespace travo::cli
