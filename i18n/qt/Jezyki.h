// The language dialog: choosing the interface language among the language
// files beside the program, or following the system's language.
#pragma once

#include <QDialog>
#include <QPalette>
#include <QString>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace travo {

struct TJezyk;

class TFormWyborJezyka : public QDialog {
  Q_OBJECT

 public:
  // Created once at start-up: PlikJezyka and the system-language box are read
  // from the settings store (section "Konfiguracja", values "Slownik" and
  // "JezykWindows"); `plikUstawien` names an INI file to use instead of the
  // program's own store (tests). A stored language file name is kept as its
  // file-name part only: it is always looked for in the program's directory.
  TFormWyborJezyka(TJezyk& jezyk, QString katalogProgramu, QWidget* rodzic = nullptr,
                   QString plikUstawien = {});
  // Writes PlikJezyka and the box's state back to the store; errors are ignored.
  ~TFormWyborJezyka() override;

  // The active skin's name and the platform's own palette: the locale report
  // is written in the system window-background colour under "Glossy", in the
  // system window-text colour under every other skin.
  void UstawKoszulke(std::string nazwa, const QPalette& systemowa);

  const std::string& WybranySkrot() const { return wybranySkrot_; }
  const std::vector<QString>& TabOpisow() const { return tabOpisow_; }

  QLabel* LabelWersjaJezykowa;
  QComboBox* ComboBoxJezyk;
  QCheckBox* CheckBoxJezykSystemuOperacyjnego;
  QLabel* LabelInfoJezykowe;
  QTextEdit* RichEditJezyki;
  QPushButton* BitBtnOK;
  QPushButton* BitBtn1Anuluj;

 signals:
  // OK (which also stores the choice): the chosen abbreviation. The main window makes the help file
  // "TORVENH." + abbreviation and switches to its first page; the
  // re-translation follows at the next idle moment.
  void Zatwierdzono(const QString& skrot);

 protected:
  void showEvent(QShowEvent* zdarzenie) override;  // FormShow

 public slots:
  // Anuluj, Esc and the close box: the language and the box as they were
  // when the dialog opened; nothing is stored.
  void reject() override;

 private:
  void ComboBoxJezykChange();
  void CheckBoxJezykSystemuOperacyjnegoClick();
  void BitBtnOKClick();
  void WypelnijListe();
  void WypelnijRaport();
  void UstawKolorRaportu();

  TJezyk& jezyk_;
  QString katalog_;
  QString plikUstawien_;
  std::vector<QString> tabOpisow_;  // "ABC description" per listed language
  bool gotowe_ = false;             // the list has been filled once
  bool stanBoxAuto_ = true;         // the box when the dialog opened
  std::string plikPrzyOtwarciu_;    // the language file active when the dialog opened
  std::string wybranySkrot_;        // abbreviation of the selected language
  std::string koszulka_ = "Windows";
  QPalette paletaSystemowa_;
};

}  // namespace travo
