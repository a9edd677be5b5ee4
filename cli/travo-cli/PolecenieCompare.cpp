// travo-cli compare: every ticked profile on the beam as an aligned text table.
#include <QTextStream>

#include "app/cycle/TabelaPorownania.h"
#include "cli/travo-cli/Polecenia.h"
#include "cli/travo-cli/Przebieg.h"

namespace travo::cli {

int PolecenieCompare(const TOpcjeCli& opcje, const QCommandLineParser&) {
  QString blad;
  const auto przebieg = UruchomCykl(opcje, blad);
  if (!przebieg) {
    QTextStream(stderr) << "travo-cli: " << blad << Qt::endl;
    return kKodBladDanych;
  }
  TCyklAktualizacji& c = przebieg->Cykl;
  // A beam the search could not take has nothing to compare: its note says why.
  if (!c.GeometriaPoprawna) {
    QByteArray tekst;
    for (const std::string& l : c.Nota) tekst += QByteArray::fromStdString(l) + '\n';
    Wypisz(tekst);
    return kKodSukces;
  }
  c.UzupelnijPorownanie();
  const TZasobnikRoboczy& z = *c.Zasobnik;
  const int wybrany = c.Wybor.Znaleziony ? c.Wybor.Indeks : -1;
  QByteArray tekst = QByteArray::fromStdString(z.Tekst("LabelPorownanieProfili")) + '\n';
  for (const std::string& l :
       LinieTabeliPorownania(TabelaPorownania(c.Porownanie, wybrany, z, c.SeparatorDziesietny)))
    tekst += QByteArray::fromStdString(l) + '\n';
  Wypisz(tekst);
  return kKodSukces;
}

}  // namespace travo::cli
