// The options of travo-cli batch.
#include "cli/travo-cli/BatchOpcje.h"

#include "app/batch/Zestawienie.h"

namespace travo::cli {

void DodajOpcjeBatch(QCommandLineParser& parser) {
  parser.addOptions({
      {QStringLiteral("threads"),
       QStringLiteral("batch: projects designed at once, 1 to %1 (default: one per core).").arg(kMaxWatkow),
       QStringLiteral("N")},
      {QStringLiteral("csv"),
       QStringLiteral("batch: also write the design table as CSV to FILE and the bill of materials to FILE "
                      "with -bom before the extension."),
       QStringLiteral("FILE")},
      {QStringLiteral("json"), QStringLiteral("batch: print one JSON object instead of the text table.")},
  });
}

bool CzytajOpcjeBatch(const TOpcjeCli& opcje, const QCommandLineParser& parser, TOpcjeBatch& batch,
                      QString& blad) {
  if (opcje.Echo) {
    blad = QStringLiteral("batch writes no echo files: projects designed at once would overwrite them");
    return false;
  }
  if (opcje.Strona != kStronaWynikow) {
    blad = QStringLiteral("batch designs on the results page; --page 0 does not apply");
    return false;
  }
  batch.Watki = DomyslnaLiczbaWatkow();
  if (parser.isSet(QStringLiteral("threads"))) {
    bool liczba = false;
    const QString tekst = parser.value(QStringLiteral("threads")).trimmed();
    const int n = tekst.toInt(&liczba);
    if (!liczba || n < 1 || n > kMaxWatkow) {
      blad =
          QStringLiteral("--threads takes a whole number from 1 to %1, not '%2'").arg(kMaxWatkow).arg(tekst);
      return false;
    }
    batch.Watki = static_cast<unsigned>(n);
  }
  if (parser.isSet(QStringLiteral("csv")) && parser.value(QStringLiteral("csv")).isEmpty()) {
    blad = QStringLiteral("--csv needs a file name");
    return false;
  }
  batch.Csv = parser.value(QStringLiteral("csv"));
  batch.Json = parser.isSet(QStringLiteral("json"));
  return true;
}

}  // namespace travo::cli
