// A window with one control of every kind that translation knows, in a known
// creation order.
#pragma once

#include <QMainWindow>
#include <memory>

class QAction;
class QCheckBox;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QToolButton;
class QWidget;

namespace travo::test {

struct TOknoTestowe {
  std::unique_ptr<QMainWindow> Okno;
  QWidget* StatusBar;
  QWidget* StatusBarMenu;
  QLabel* LabelPlik;
  QLabel* LabelLiczba;
  QLabel* LabelSzyna;
  QLineEdit* LabeledEditSzyna;
  QLineEdit* EditAutor;
  QGroupBox* GroupBoxPodpory;
  QTableWidget* StringGridPodpory;
  QTableWidget* StringGridDlugoscBelki;
  QTabWidget* PageControl;
  QWidget* TabSheetDane;
  QCheckBox* CheckBoxPelnaNota;
  QListWidget* CheckListBoxElementy;
  QWidget* TabSheetWyniki;
  QTextEdit* RichEditNota;
  QFrame* PanelOpis;
  QPushButton* BitBtnZamknij;
  QToolButton* ToolButtonDrukuj;
  QToolButton* SpeedButtonKasuj;
  QToolButton* ToolButtonNowy;
  QAction* ActionNowy;
  QMenu* PopupMenuPlik;
  QAction* MenuNowy;
  QAction* MenuZapiszJako;
  QDialog* FindDialogTestowy;  // a dialog the window owns
  QLabel* LabelSzukaj;
  QPushButton* ButtonZnajdz;
};

// The window with its Polish design texts.
TOknoTestowe NoweOknoTestowe();

// A status strip as the windows draw them: a widget with a "tekst" property.
QWidget* NowyPasek(const QString& tekst, QWidget* rodzic);
QString TekstPaska(const QWidget* pasek);

}  // namespace travo::test
