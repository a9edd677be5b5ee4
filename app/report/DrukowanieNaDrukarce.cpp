// Printing the report on a printer, through the print dialog for the main window.
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <exception>

#include "app/report/DrukowanieRaportu.h"
#include "app/report/UrzadzenieDrukarki.h"

namespace travo {

namespace {

// Catalogue texts are UTF-8; the explicit size lets the conversion work without relying on a
// terminating zero.
QString Q(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

// Delegates to the general constructor, taking the resolution from the printer and the PDF flag
// from its output format. The error probe captures the printer by reference, so the printer must
// outlive the device.
TUrzadzenieDrukarki::TUrzadzenieDrukarki(QPrinter& drukarka, const QString& katalogObrazkow,
                                         TRysunkiWydruku rysunki)
    : TUrzadzenieDrukarki(drukarka, drukarka.resolution(), drukarka.outputFormat() == QPrinter::PdfFormat,
                          katalogObrazkow, rysunki,
                          [&drukarka] { return drukarka.printerState() == QPrinter::Error; }) {}

TWynikWydruku DrukujNaDrukarce(QPrinter& drukarka, TDaneRaportu& dane, TModulRysunku& modulDrukarki,
                               const TZasobnikRoboczy& zasobnik, const QString& katalogObrazkow) {
  // Any std::exception from setting up the device or from printing becomes Blad.
  try {
    drukarka.setDocName(QString::fromLatin1(kNazwaDokumentu));
    TUrzadzenieDrukarki urzadzenie(drukarka, katalogObrazkow);
    return DrukujNaUrzadzeniu(urzadzenie, dane, modulDrukarki, zasobnik);
  } catch (const std::exception&) {
    return TWynikWydruku::Blad;
  }
}

TWynikWydruku DrukujRaportZOknem(QWidget* rodzic, TDaneRaportu& dane, TModulRysunku& modulDrukarki,
                                 const TZasobnikRoboczy& zasobnik, const QString& katalogProgramu,
                                 TOknaWydruku okna) {
  if (!okna.Komunikat) {
    // Without a parent the message box has an empty title.
    okna.Komunikat = [rodzic](const QString& tekst) {
      const QString tytul = rodzic != nullptr ? rodzic->window()->windowTitle() : QString();
      QMessageBox okno(QMessageBox::NoIcon, tytul, tekst, QMessageBox::Ok, rodzic);
      okno.exec();
    };
  }
  if (!okna.Dialog) {
    // The dialog edits the given printer; only Accepted lets printing go on.
    okna.Dialog = [rodzic](QPrinter& drukarka) {
      QPrintDialog dialog(&drukarka, rodzic);
      return dialog.exec() == QDialog::Accepted;
    };
  }
  // Checked before any dialog opens: the user sees the profile message and no printer dialog.
  if (!MoznaDrukowac(dane)) {
    okna.Komunikat(Q(zasobnik.Tekst("Label_PoprawnyProfil")));
    return TWynikWydruku::BrakProfilu;
  }
  TWynikWydruku wynik = TWynikWydruku::Blad;
  try {
    QPrinter drukarka(QPrinter::HighResolution);
    if (!okna.Dialog(drukarka)) return TWynikWydruku::Anulowano;
    wynik = DrukujNaDrukarce(drukarka, dane, modulDrukarki, zasobnik, KatalogObrazkow(katalogProgramu));
  } catch (const std::exception&) {
    wynik = TWynikWydruku::Blad;
  }
  // Anulowano has already returned, so a cancelled dialog shows nothing. Blad, and a BrakProfilu
  // reported by the device printing, show the printer error.
  if (wynik != TWynikWydruku::Wydrukowano) okna.Komunikat(Q(zasobnik.Tekst("Label_Blad_Drukarki")));
  return wynik;
}

}  // namespace travo
