// The About box: file version, rights holder, description, mail to the maker.
#pragma once

#include <QDialog>

#include "windows/okna/WersjaExe.h"

class QFrame;
class QLabel;
class QPushButton;

namespace travo {

// A fixed 499 × 154 dialog, centred on the screen, shown modally by the main
// window. Clicking the panel or the logo asks the desktop to open a new
// e-mail to the maker ("mailto:"); a failure shows nothing.
class TAutorOkno : public QDialog {
  Q_OBJECT

 public:
  // Fixed dialog size in pixels.
  static constexpr int kSzerokosc = 499;
  static constexpr int kWysokosc = 154;

  // `wersja` gives the file version and the rights holder; `adresKontaktowy`
  // is the maker's e-mail address (see AdresKontaktowy).
  TAutorOkno(const TWersjaExe& wersja, const QString& adresKontaktowy, QWidget* rodzic = nullptr);

  // Asks the desktop to write an e-mail to the maker.
  void NapiszDoAutora();
  // Puts the rights-holder value back: it is a name, never translated, so a
  // translation pass over the window's labels must not leave its result there.
  void PrzywrocPrawaAutorskie();

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
  void showEvent(QShowEvent* e) override;

 private:
  QPixmap Logo() const;

  QString adres_;
  QString prawa_;
  QFrame* PanelAutor = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* Version = nullptr;
  QLabel* VersionVal = nullptr;
  QLabel* Copyright = nullptr;
  QLabel* CopyrightVal = nullptr;
  QLabel* Comments = nullptr;
  QPushButton* BitBtnOK = nullptr;
};

}  // namespace travo
