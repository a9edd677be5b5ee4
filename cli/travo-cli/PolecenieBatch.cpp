// travo-cli batch: many projects designed in one process, the design table and the bill of materials.
#include <QCoreApplication>
#include <QTextStream>

#include "app/batch/ZapisZestawienia.h"
#include "cli/travo-cli/BatchOpcje.h"
#include "cli/travo-cli/Polecenia.h"
#include "cli/travo-cli/Przebieg.h"

namespace travo::cli {

namespace {

int Blad(const QString& tekst, int kod) {
  QTextStream(stderr) << "travo-cli: " << tekst << Qt::endl;
  return kod;
}

// What the reading of a project left out is said per file; the row holds the results of the rows kept.
void Ostrzezenia(const TZestawienie& z) {
  for (const TWierszZestawienia& w : z.Projekty)
    for (const std::string& u : w.UwagiOdczytu)
      QTextStream(stderr) << "travo-cli: warning: " << QString::fromStdString(w.Plik) << ": "
                          << QString::fromStdString(u) << Qt::endl;
}

}  // namespace

int PolecenieBatch(const TOpcjeCli& opcje, const QCommandLineParser& parser) {
  TOpcjeBatch batch;
  QString blad;
  if (!CzytajOpcjeBatch(opcje, parser, batch, blad)) return Blad(blad, kKodBladWywolania);

  // The catalogue and the language are read once; every thread reads the same copy.
  TIObaza baza{""};
  TJezykCli jezyk;
  TUstawieniaZestawienia u;
  if (!PrzygotujProfile(opcje, baza, u.ListaProfili, blad)) return Blad(blad, kKodBladDanych);
  if (!opcje.Jezyk.isEmpty() && !jezyk.Wczytaj(opcje.Jezyk, QCoreApplication::applicationDirPath(), blad))
    return Blad(blad, kKodBladDanych);
  u.Zasobnik = &jezyk.Zasobnik();
  u.OpcjeObliczen = OpcjeObliczen(opcje);

  std::vector<std::string> sciezki{opcje.Projekt.toStdString()};
  for (const QString& a : opcje.Argumenty) sciezki.push_back(a.toStdString());
  TZestawienie z;
  z.Projekty = ZaprojektujProjekty(ZnajdzProjekty(sciezki), u, batch.Watki);
  z.Materialy = ZestawMaterialy(z.Projekty, u.ListaProfili);

  Ostrzezenia(z);
  if (z.Projekty.empty())
    return Blad(QStringLiteral("no project file (.TRV) found"), kKodZestawieniaNieczytelne);
  if (!batch.Csv.isEmpty()) {
    const std::string niezapisany = ZapiszCsvZestawienia(batch.Csv.toStdString(), z);
    if (!niezapisany.empty())
      return Blad(QStringLiteral("cannot write the CSV file '%1'").arg(QString::fromStdString(niezapisany)),
                  kKodBladDanych);
  }
  const std::string wyjscie = batch.Json ? ZestawienieJakoJson(z) : ZestawienieJakoTekst(z);
  Wypisz(QByteArray::fromStdString(wyjscie));
  return KodZestawienia(z.Projekty);
}

}  // namespace travo::cli
