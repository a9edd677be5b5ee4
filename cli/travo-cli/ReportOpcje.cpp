// Options of travo-cli report.
#include "cli/travo-cli/ReportOpcje.h"

namespace travo::cli {

void DodajOpcjeReport(QCommandLineParser& parser) {
  parser.addOption(
      {QStringLiteral("dpi"),
       QStringLiteral("report: printer resolution of the PDF in dots per inch, %1 to %2 (default %3).")
           .arg(kMinDpiPdf)
           .arg(kMaxDpiPdf)
           .arg(kDomyslneDpiPdf),
       QStringLiteral("N"), QString::number(kDomyslneDpiPdf)});
}

bool CzytajOpcjeReport(const TOpcjeCli& opcje, const QCommandLineParser& parser, TOpcjeReport& report,
                       QString& blad) {
  if (opcje.Argumenty.isEmpty()) {
    blad = QStringLiteral("no output file given: report <project.TRV> <out.pdf>");
    return false;
  }
  report.Wyjscie = opcje.Argumenty.first();
  report.Opisy = parser.value(QStringLiteral("labels"));

  bool liczba = false;
  const QString dpi = parser.value(QStringLiteral("dpi")).trimmed();
  report.Dpi = dpi.toInt(&liczba);
  if (!liczba || report.Dpi < kMinDpiPdf || report.Dpi > kMaxDpiPdf) {
    blad = QStringLiteral("--dpi takes a whole number from %1 to %2, not '%3'")
               .arg(kMinDpiPdf)
               .arg(kMaxDpiPdf)
               .arg(dpi);
    return false;
  }

  const QString strony = parser.isSet(QStringLiteral("page")) ? parser.value(QStringLiteral("page")).trimmed()
                                                              : QStringLiteral("both");
  report.Wykresy = strony == QStringLiteral("drawings") || strony == QStringLiteral("both");
  report.Tabele = strony == QStringLiteral("tables") || strony == QStringLiteral("both");
  if (!report.Wykresy && !report.Tabele) {
    blad = QStringLiteral("--page of report takes drawings, tables or both, not '%1'").arg(strony);
    return false;
  }
  return true;
}

}  // namespace travo::cli
