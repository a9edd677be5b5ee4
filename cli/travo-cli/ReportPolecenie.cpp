// travo-cli report: the printed report of a project written as a PDF file.
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTextStream>

#include "app/report/DrukowanieRaportu.h"
#include "cli/travo-cli/OpisyJson.h"
#include "cli/travo-cli/Polecenia.h"
#include "cli/travo-cli/Przebieg.h"
#include "cli/travo-cli/ReportOpcje.h"

namespace travo::cli {

namespace {

int Blad(const QString& tekst, int kod) {
  QTextStream(stderr) << "travo-cli: " << tekst << Qt::endl;
  return kod;
}

QString Q(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The description fields as the window would print them; the date of a
// project file is not read back, so the report carries today's.
TOpisProjektu OpisProjektu(const TProjekt& projekt) {
  TOpisProjektu o;
  o.Data = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
  o.Obiekt = projekt.Obiekt;
  o.NazwaPodpory = projekt.NazwaPodpory;
  o.Autor = projekt.Autor;
  return o;
}

// The window's captions that head the report's lines and tables, as the
// window would show them in the chosen language.
TNapisyOkna NapisyOkna(const TJezykCli& jezyk) {
  TNapisyOkna n;
  for (std::string* napis : {&n.LabelObiekt, &n.LabelNazwaPodpory, &n.LabelAutor, &n.GroupBoxPodpory,
                             &n.GroupBoxObciazeniaSkupione, &n.GroupBoxObciazeniaRozlozone})
    *napis = jezyk.Tlumacz(*napis);
  return n;
}

}  // namespace

int PolecenieReport(const TOpcjeCli& opcje, const TLiniaPolecen& parser) {
  TOpcjeReport report;
  QString blad;
  if (!CzytajOpcjeReport(opcje, parser, report, blad)) return Blad(blad, kKodBladWywolania);
  // Fonts and printers need a GUI application.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
    return Blad(QStringLiteral("report needs a GUI application"), kKodBladDanych);

  // Printing runs the update cycle on the results page; the report's
  // comparison then evaluates every ticked profile.
  TOpcjeCli wyniki = opcje;
  wyniki.Strona = kStronaWynikow;
  std::string bladCyklu;
  const auto przebieg = UruchomCykl(wyniki, bladCyklu, true);
  if (!przebieg) return Blad(Q(bladCyklu), kKodBladDanych);

  const TZasobnikRoboczy& zasobnik = przebieg->Jezyk.Zasobnik();
  TDaneRaportu dane = DaneRaportu(przebieg->Cykl, przebieg->Baza.MaxWysokoscProfilu);
  // The report holds the results and the comparison; the memory of the
  // comparison's analysis goes to the pages instead.
  przebieg->Cykl.ZwolnijAnalizyPomocnicze();
  dane.Opis = OpisProjektu(przebieg->Projekt);
  dane.Napisy = NapisyOkna(przebieg->Jezyk);
  dane.PlikProjektu = QFileInfo(Q(opcje.Projekt)).fileName().toStdString();
  dane.DrukujWykresy = report.Wykresy;
  dane.DrukujTabele = report.Tabele;
  TModulRysunku drukarka = TModulRysunku::Drukarki();
  std::vector<TOpisyObrazu> rysunki;
  drukarka.DziennikOpisow = &rysunki;
  const QString obrazki = KatalogObrazkow(QCoreApplication::applicationDirPath());

  switch (DrukujRaportDoPdf(report.Wyjscie, report.Dpi, dane, drukarka, zasobnik, obrazki)) {
    case TWynikWydruku::Wydrukowano:
      if (!report.Opisy.isEmpty() && !ZapiszJson(report.Opisy, OpisyRaportuJson(rysunki, report.Dpi)))
        return Blad(QStringLiteral("cannot write the labels '%1'").arg(report.Opisy), kKodBladDanych);
      return kKodSukces;
    case TWynikWydruku::BrakProfilu:
      return Blad(Q(zasobnik.Tekst("Label_PoprawnyProfil")), kKodBladDanych);
    case TWynikWydruku::Anulowano:
    case TWynikWydruku::Blad:
      break;
  }
  return Blad(Q(zasobnik.Tekst("Label_Blad_Drukarki")) + QStringLiteral(" (%1)").arg(report.Wyjscie),
              kKodBladDanych);
}

}  // namespace travo::cli
