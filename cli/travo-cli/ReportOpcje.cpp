// Reading the options of travo-cli report.
#include "cli/travo-cli/ReportOpcje.h"

#include "cli/travo-cli/OpcjeRysunkow.h"

namespace travo::cli {

// --help offers the resolutions that printing to a PDF file accepts.
static_assert(kDomyslneDpiRaportu == kDomyslneDpiPdf && kMinDpiRaportu == kMinDpiPdf &&
              kMaxDpiRaportu == kMaxDpiPdf);

bool CzytajOpcjeReport(const TOpcjeCli& opcje, const TLiniaPolecen& parser, TOpcjeReport& report,
                       QString& blad) {
  // Only an empty list is refused; positional arguments past the first are not read.
  if (opcje.Argumenty.empty()) {
    blad = QStringLiteral("no output file given: report <project.TRV> <out.pdf>");
    return false;
  }
  // Wyjscie and Opisy are set before the checks below, so a false return can leave them filled.
  report.Wyjscie = QString::fromStdString(opcje.Argumenty.front());
  report.Opisy = QString::fromStdString(parser.Wartosc("labels"));

  bool liczba = false;
  // Trimmed, so " 300 " reads as 300; a value that is not a whole number fails toInt and is
  // refused as one out of range is.
  const QString dpi = QString::fromStdString(parser.Wartosc("dpi")).trimmed();
  report.Dpi = dpi.toInt(&liczba);
  if (!liczba || report.Dpi < kMinDpiPdf || report.Dpi > kMaxDpiPdf) {
    blad = QStringLiteral("--dpi takes a whole number from %1 to %2, not '%3'")
               .arg(kMinDpiPdf)
               .arg(kMaxDpiPdf)
               .arg(dpi);
    return false;
  }

  // Unset means both pages; the comparison is exact and case-sensitive, so "drawings" sets only
  // Wykresy, while "Tables" sets neither and is refused.
  const QString strony = parser.Ustawiona("page") ? QString::fromStdString(parser.Wartosc("page")).trimmed()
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
