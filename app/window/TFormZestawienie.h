// The "Zestawienie projektów" dialog: the design table of a folder of
// projects and its bill of materials, with sortable columns; a row opens its
// project, "Zapisz CSV" writes both tables as CSV files.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "app/batch/Zestawienie.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace travo {

class TZasobnikRoboczy;

class TFormZestawienie : public QDialog {
  Q_OBJECT

 public:
  // The texts come from the catalogue in the program's current language.
  TFormZestawienie(TZestawienie zestawienie, const TZasobnikRoboczy& zasobnik, QWidget* rodzic = nullptr);

  // The CSV file to write (the save dialog), empty when cancelled. The
  // design table is written to it and the bill beside it, "-bom" before the extension.
  std::function<QString()> PlikCsv;
  // The program's message box.
  std::function<void(const QString&)> Komunikat;

  QTableWidget* TabelaProjektow = nullptr;
  QTableWidget* TabelaMaterialow = nullptr;
  QLabel* LabelReakcje = nullptr;
  QPushButton* ButtonZapiszCsv = nullptr;
  QPushButton* ButtonZamknij = nullptr;

  // The project of the row the user activated (double click or Enter); empty when none.
  const QString& WybranyProjekt() const { return wybrany_; }
  void ZapiszCsvClick();

 private:
  void WypelnijProjekty();
  void WypelnijMaterialy();
  void WybierzWiersz(int wiersz);

  TZestawienie zestawienie_;
  const TZasobnikRoboczy& zasobnik_;
  QString wybrany_;
};

}  // namespace travo
