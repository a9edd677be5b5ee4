// travo-cli json: the results of the update cycle as one JSON object.
#include <cstdio>
#include <QTextStream>

#include "cli/travo-cli/Polecenia.h"
#include "cli/travo-cli/Przebieg.h"
#include "cli/travo-cli/WynikJson.h"

namespace travo::cli {

int PolecenieJson(const TOpcjeCli& opcje, const QCommandLineParser&) {
  QString blad;
  const auto przebieg = UruchomCykl(opcje, blad);
  if (!przebieg) {
    QTextStream(stderr) << "travo-cli: " << blad << Qt::endl;
    return kKodBladDanych;
  }
  przebieg->Cykl.UzupelnijPorownanie();
  const std::string json = WynikJakoJson(przebieg->Cykl);
  std::fwrite(json.data(), 1, json.size(), stdout);
  return kKodSukces;
}

}  // namespace travo::cli
