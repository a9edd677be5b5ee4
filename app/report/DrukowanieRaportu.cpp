// The report's data, and the report on a page device and in a PDF file.
#include "app/report/DrukowanieRaportu.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <exception>

#include "app/cycle/TabelaPorownania.h"
#include "app/report/UrzadzenieDrukarki.h"
#include "files/ZapisPliku.h"
#include "graphics/Raport.h"
#include "graphics/qt/CzcionkiQt.h"
#include "model/NotaModelu.h"
#include "windows/okna/WersjaExe.h"

namespace travo {

namespace {

// Margins of a PDF page [mm]: the unprintable rim of a common office printer,
// so that the file prints as the printer would print the report.
constexpr double kMarginesPdf = 3.5;

}  // namespace

TDaneRaportu DaneRaportu(TCyklAktualizacji& cykl, double maxWysokoscProfilu) {
  TDaneRaportu d;
  d.Model = &cykl.AnalizaDanychArkuszy;
  d.TabObl = &cykl.Obliczenia.TabObl;
  d.ParametrySzyny = cykl.ParametrySzyny;
  d.Wyniki = cykl.Obliczenia.Wyniki;
  d.MaxWysokoscProfilu = maxWysokoscProfilu;
  d.NapisSzyny = cykl.Napis.Tekst;
  d.NapisPogrubiony = cykl.Napis.Styl == TStylNapisu::Pogrubiony;
  d.GeometriaPoprawna = cykl.GeometriaPoprawna;
  d.ObciazeniaZmienneNiezalezne = cykl.OpcjeObliczen.ObciazeniaZmienneNiezalezne;
  d.GranicaUgiecia = cykl.OpcjeObliczen.GranicaUgiecia;
  // The comparison on the tables page, in the language of the note.
  cykl.UzupelnijPorownanie();
  const TZasobnikRoboczy& z = cykl.Zasobnik ? *cykl.Zasobnik : ZasobnikDomyslny();
  TTabelaPorownania porownanie = TabelaPorownania(
      cykl.Porownanie, cykl.Wybor.Znaleziony ? cykl.Wybor.Indeks : -1, z, cykl.SeparatorDziesietny);
  if (porownanie.WierszWybranego >= 0) {
    std::string& nazwa = porownanie.Wiersze[static_cast<std::size_t>(porownanie.WierszWybranego)][0];
    nazwa = "* " + nazwa;
  }
  d.TytulPorownania = z.Tekst("LabelPorownanieProfili");
  d.NaglowkiPorownania = std::move(porownanie.Naglowki);
  d.WierszePorownania = std::move(porownanie.Wiersze);
  d.Separator = cykl.SeparatorDziesietny;
  const TFileVersionInfo wersja = WersjaProgramu().Info;
  d.WersjaProgramu = wersja.fProductName + " " + wersja.fProductVersion;
  return d;
}

QString KatalogObrazkow(const QString& katalogProgramu) {
  return QDir(katalogProgramu).filePath(QStringLiteral("pictures"));
}

TWynikWydruku DrukujNaUrzadzeniu(TUrzadzenieDrukarki& urzadzenie, TDaneRaportu& dane,
                                 TModulRysunku& modulDrukarki, const TZasobnikRoboczy& zasobnik) {
  if (!MoznaDrukowac(dane)) return TWynikWydruku::BrakProfilu;
  try {
    ZarejestrujCzcionkiTahoma();
    if (urzadzenie.DpiX() <= 0 || urzadzenie.SzerokoscDrukowalna() <= 0 ||
        urzadzenie.WysokoscDrukowalna() <= 0)
      return TWynikWydruku::Blad;
    TRaport raport(urzadzenie, modulDrukarki, dane, zasobnik);
    const bool wydrukowany = raport.DrukujRaport();
    const bool zakonczony = urzadzenie.ZakonczDokument();
    return wydrukowany && zakonczony ? TWynikWydruku::Wydrukowano : TWynikWydruku::Blad;
  } catch (const std::exception&) {
    return TWynikWydruku::Blad;
  }
}

TWynikWydruku DrukujRaportDoPdf(const QString& plik, int dpi, TDaneRaportu& dane,
                                TModulRysunku& modulDrukarki, const TZasobnikRoboczy& zasobnik,
                                const QString& katalogObrazkow) {
  if (!MoznaDrukowac(dane)) return TWynikWydruku::BrakProfilu;
  if (plik.isEmpty() || dpi < kMinDpiPdf || dpi > kMaxDpiPdf) return TWynikWydruku::Blad;
  try {
    // Written beside the target and renamed into place when complete.
    const QFileInfo cel(plik);
    QTemporaryFile tymczasowy(cel.absoluteDir().filePath(QStringLiteral(".travo-XXXXXX.pdf")));
    if (!tymczasowy.open()) return TWynikWydruku::Blad;
    tymczasowy.close();

    TWynikWydruku wynik;
    {
      // Qt's PDF writer, the engine a printer printing to a file uses: a
      // command that writes a PDF loads no print support (nor the printing
      // system's client, which may look for print servers).
      QPdfWriter pdf(tymczasowy.fileName());
      pdf.setResolution(dpi);
      pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(kMarginesPdf, kMarginesPdf, kMarginesPdf, kMarginesPdf),
                                    QPageLayout::Millimeter));
      pdf.setCreator(QStringLiteral("TORVEN KALDEXION TRAVO"));
      pdf.setTitle(QString::fromLatin1(kNazwaDokumentu));
      TUrzadzenieDrukarki urzadzenie(pdf, dpi, true, katalogObrazkow);
      wynik = DrukujNaUrzadzeniu(urzadzenie, dane, modulDrukarki, zasobnik);
    }
    if (wynik != TWynikWydruku::Wydrukowano) return wynik;
    // The PDF writer does not report a full disk: a file cut short lacks the
    // end-of-file marker of its last line. Only a whole file replaces the
    // previous report, in one step, keeping its permissions and its links.
    QFile wydruk(tymczasowy.fileName());
    if (!wydruk.open(QIODevice::ReadOnly)) return TWynikWydruku::Blad;
    const QByteArray pdf = wydruk.readAll();
    if (wydruk.error() != QFile::NoError || !pdf.trimmed().endsWith("%%EOF")) return TWynikWydruku::Blad;
    if (!ZapiszPlikBezpiecznie(cel.absoluteFilePath().toStdString(),
                               std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())), {}))
      return TWynikWydruku::Blad;
    return TWynikWydruku::Wydrukowano;
  } catch (const std::exception&) {
    return TWynikWydruku::Blad;
  }
}

}  // namespace travo
