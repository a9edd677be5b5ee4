// The shared options of travo-cli.
#include "cli/travo-cli/OpcjeCli.h"

#include <QCoreApplication>
#include <QDir>

#include "analysis/OpcjeObliczen.h"
#include "app/cycle/ArgumentEcha.h"
#include "cli/travo-cli/Polecenia.h"
#include "files/IObaza.h"

namespace travo::cli {

void DodajOpcjeWspolne(QCommandLineParser& parser) {
  parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("Subcommand (see the list above)."),
                               QStringLiteral("<command>"));
  parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("Project file (.TRV) to analyse."),
                               QStringLiteral("<project.TRV>"));
  parser.addOptions({
      {QStringLiteral("catalogue"),
       QStringLiteral("Profiles catalogue to read (default: ProfilesBase.DAT in the program's folder)."),
       QStringLiteral("file")},
      {QStringLiteral("profile"),
       QStringLiteral("Tick the profile of this exact catalogue name; repeat for several, tried in catalogue "
                      "order (default: every profile ticked)."),
       QStringLiteral("name")},
      {QStringLiteral("full"), QStringLiteral("Full calculation note: model summary and partial results.")},
      {QStringLiteral("variable-loads"),
       QStringLiteral("How the variable loads combine: together (default; all present or all absent) or "
                      "independent (each present or absent on its own, the envelopes of every pattern)."),
       QStringLiteral("together|independent"), QStringLiteral("together")},
      {QStringLiteral("deflection-limit"),
       QStringLiteral("x of the deflection limit l/x every span and cantilever must reach, a whole number "
                      "from 100 to 1000 (default 200)."),
       QStringLiteral("x"), QStringLiteral("200")},
      {QStringLiteral("page"),
       QStringLiteral("Page of the cycle: 1 results (default), 0 model (summary only, no analysis). "
                      "report: the pages printed, drawings, tables or both (default)."),
       QStringLiteral("0|1"), QStringLiteral("1")},
      {QStringLiteral("echo"),
       QStringLiteral("Write the analysis echo files KontrolaStale.RMD/.Wyn and KontrolaZmienne.RMD/.Wyn "
                      "into the current directory (the bare word ECHO or LOG does the same).")},
      {QStringLiteral("language"),
       QStringLiteral("Language of the note, the drawings and the report: the abbreviation of a language "
                      "file of the program's folder (PLK, ENU, DEU) or the path of a language file "
                      "(default: the program's own Polish texts)."),
       QStringLiteral("ABC|file")},
      {QStringLiteral("decimal-separator"),
       QStringLiteral("Decimal separator of the note's numbers (default \".\")."), QStringLiteral("text"),
       QStringLiteral(".")},
  });
}

bool CzytajOpcje(const QCommandLineParser& parser, TOpcjeCli& opcje, QString& blad) {
  QStringList pozycyjne;
  opcje.Echo = parser.isSet(QStringLiteral("echo"));
  for (const QString& a : parser.positionalArguments()) {
    if (JestArgumentemEcha(a.toStdString()))
      opcje.Echo = true;
    else
      pozycyjne << a;
  }
  if (pozycyjne.isEmpty()) {
    blad = QStringLiteral("no command given (try --help)");
    return false;
  }
  opcje.Polecenie = pozycyjne.takeFirst();
  const TPolecenie* polecenie = ZnajdzPolecenie(opcje.Polecenie);
  const qsizetype dodatkowe = polecenie ? polecenie->ArgumentyPoProjekcie : 0;
  if (!(polecenie && polecenie->WieleProjektow) && pozycyjne.size() > 1 + dodatkowe) {
    blad = QStringLiteral("unexpected argument '%1'").arg(pozycyjne.at(1 + dodatkowe));
    return false;
  }
  if (pozycyjne.isEmpty()) {
    blad = QStringLiteral("no project file given");
    return false;
  }
  opcje.Projekt = pozycyjne.takeFirst();
  opcje.Argumenty = pozycyjne;

  const QString strona = parser.value(QStringLiteral("page")).trimmed();
  if (polecenie && polecenie->WlasnaStrona) {
    opcje.Strona = 1;
  } else if (strona != QStringLiteral("0") && strona != QStringLiteral("1")) {
    blad = QStringLiteral("--page takes 0 or 1, not '%1'").arg(strona);
    return false;
  } else {
    opcje.Strona = strona.toInt();
  }
  const QString zmienne = parser.value(QStringLiteral("variable-loads")).trimmed();
  if (zmienne != QStringLiteral("together") && zmienne != QStringLiteral("independent")) {
    blad = QStringLiteral("--variable-loads takes together or independent, not '%1'").arg(zmienne);
    return false;
  }
  opcje.ObciazeniaZmienneNiezalezne = zmienne == QStringLiteral("independent");
  const QString granica = parser.value(QStringLiteral("deflection-limit")).trimmed();
  bool liczba = false;
  const qlonglong x = granica.toLongLong(&liczba, 10);
  if (!liczba || x < kMinGranicaUgiecia || x > kMaxGranicaUgiecia) {
    blad = QStringLiteral("--deflection-limit takes a whole number from %1 to %2, not '%3'")
               .arg(kMinGranicaUgiecia)
               .arg(kMaxGranicaUgiecia)
               .arg(granica);
    return false;
  }
  opcje.GranicaUgiecia = static_cast<int>(x);
  opcje.PelnaNota = parser.isSet(QStringLiteral("full"));
  opcje.Profile = parser.values(QStringLiteral("profile"));
  opcje.Separator = parser.value(QStringLiteral("decimal-separator"));
  opcje.Jezyk = parser.value(QStringLiteral("language")).trimmed();
  if (parser.isSet(QStringLiteral("language")) && opcje.Jezyk.isEmpty()) {
    blad = QStringLiteral("--language needs an abbreviation or a file");
    return false;
  }
  opcje.Katalog =
      parser.isSet(QStringLiteral("catalogue"))
          ? parser.value(QStringLiteral("catalogue"))
          : QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(kNazwaPlikuBazy));
  return true;
}

}  // namespace travo::cli
