// travo-cli: runs TRAVO's update cycle on a project file without a window and
// prints the result; main() only reads the command line and dispatches.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <clocale>

#include "cli/travo-cli/OpcjeCli.h"
#include "cli/travo-cli/Polecenia.h"
#include "cli/travo-cli/RenderAplikacja.h"

namespace {

using namespace travo::cli;

QString Opis() {
  QString t = QStringLiteral(
      "Runs the update cycle of TRAVO on a project file (.TRV), exactly as the window does after\n"
      "every change: reads the input tables into the beam model, tests the supports and the\n"
      "length (100 to 16000 mm), tries the ticked profiles in catalogue order and selects the\n"
      "first one that passes the bending-stress and the deflection (l/200, or --deflection-limit)\n"
      "checks.\n\nCommands:\n");
  for (const TPolecenie& p : Polecenia())
    t += QStringLiteral("  %1  %2\n").arg(QLatin1String(p.Nazwa), -7).arg(p.Opis);
  t += QStringLiteral(
      "\n"
      "json keys: DlugoscBelki, GeometriaPoprawna (supports and length usable), GranicaUgiecia (x of\n"
      "the deflection limit l/x), Znaleziono (a ticked\n"
      "profile passed), NaprezeniaOk and UgieciaOk (flags of the last evaluation), ParametrySzyny (the\n"
      "profile last evaluated), MaxNaprezenieObl [kPa], MinUgiecieWzgledne (1e200 when no span\n"
      "deflects), EkstremalneUgiecie [mm], CiezarCalkowityBelki, SumaObciazenStalych,\n"
      "SumaObciazenZmiennych [N], LiczbaWezlowObl and TabObl (node records in position order, each\n"
      "with x_mm; empty when the geometry is not usable), Porownanie (one object per ticked profile:\n"
      "NazwaProfila, MaxNaprezenieObl, WykorzystanieNaprezen, MinUgiecieWzgledne, WykorzystanieUgiec,\n"
      "Wykorzystanie, MasaBelki_kg, NaprezeniaOk, UgieciaOk). Numbers read back to the same double; a\n"
      "value that is not finite has no JSON form and is written as null.\n"
      "\n"
      "The bare word ECHO or LOG (any case) among the arguments acts as --echo.\n"
      "\n"
      "Exit status: 0 the project was read and the cycle ran, whatever it found; 1 the project or\n"
      "the catalogue cannot be read, the catalogue holds no profile or a --profile name is not in\n"
      "it; 2 wrong usage. batch: 0 every project designed and a profile found, 3 some were not\n"
      "(no profile, geometry not usable, file unreadable), 1 no project could be read, 2 wrong usage.");
  return t;
}

int Blad(const QString& tekst, int kod) {
  QTextStream(stderr) << "travo-cli: " << tekst << Qt::endl;
  return kod;
}

}  // namespace

int main(int argc, char* argv[]) {
  const auto aplikacja = UtworzAplikacje(argc, argv);
  // The application object adopts the environment's locale; the analysis echo
  // files are formatted by the C library and must keep the decimal point.
  std::setlocale(LC_NUMERIC, "C");
  QCoreApplication::setApplicationName(QStringLiteral("travo-cli"));

  QCommandLineParser parser;
  parser.setApplicationDescription(Opis());
  const QCommandLineOption pomoc = parser.addHelpOption();
  DodajOpcjeWspolne(parser);
  for (const TPolecenie& p : Polecenia())
    if (p.DodajOpcje) p.DodajOpcje(parser);

  if (!parser.parse(QCoreApplication::arguments())) return Blad(parser.errorText(), kKodBladWywolania);
  if (parser.isSet(pomoc)) {
    QTextStream(stdout) << parser.helpText();
    return kKodSukces;
  }

  TOpcjeCli opcje;
  QString blad;
  if (!CzytajOpcje(parser, opcje, blad)) return Blad(blad, kKodBladWywolania);
  const TPolecenie* polecenie = ZnajdzPolecenie(opcje.Polecenie);
  if (!polecenie)
    return Blad(QStringLiteral("unknown command '%1' (try --help)").arg(opcje.Polecenie), kKodBladWywolania);
  return polecenie->Uruchom(opcje, parser);
}
