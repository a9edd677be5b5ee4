// The help window: the user manual of the current language, with search.
#pragma once

#include <QMainWindow>
#include <functional>
#include <string>
#include <vector>

#include "windows/okna/PokazKomunikat.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTextBrowser;

namespace travo {

struct TJezyk;
class TOknoSzukania;

// How the window tells the user that a phrase was not found: a message
// box, then the system beep. Replaceable so that the search can be driven
// without a user at the screen.
struct TPowiadamianie {
  std::function<void(const QString&)> Komunikat;
  std::function<void()> Sygnal;
};

// The window is created once, hidden, and shown without blocking the main
// window; the manual is reloaded every time it is shown, so a language change
// takes effect the next time it opens. The close commands only hide it.
//
// The manual "TORVENH" + the language's extension carries no directory. It is
// looked for in the current directory first, as the bare name says, and then
// in the program's directory, where the installation puts the manuals, so
// the help also works when the program is started from elsewhere.
class TFormPomoc : public QMainWindow {
  Q_OBJECT

 public:
  // `jezyk` gives the current language's extension; it must outlive the window.
  explicit TFormPomoc(const TJezyk& jezyk, QWidget* rodzic = nullptr);

  // Name of the help file of the last loading ("TORVENH.PLK").
  const std::string& PlikPomocy() const { return plikPomocy_; }
  // Path the last loading read, empty when the file was not found.
  const std::string& SciezkaPomocy() const { return sciezka_; }

  // Directories the bare name is resolved in, in order. Empty (the default):
  // the current directory, then the program's directory.
  void UstawKatalogi(std::vector<std::string> katalogi) { katalogi_ = std::move(katalogi); }
  void UstawPowiadamianie(TPowiadamianie p) { powiadamianie_ = std::move(p); }

  // Builds the help file name and loads the manual; a missing or unreadable
  // file gives a two-line notice: the missing-file text and the name.
  void WczytajPomoc();
  // The search command: opens the find dialog at the centre of the window.
  void Szukaj();
  // One search from the end of the selection to the end of the text, with the
  // find dialog's text and options; no wrapping.
  void Znajdz();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void UtworzKontrolki();
  void UtworzPolecenia();
  void PokazMenuKontekstowe(const QPoint& punkt);

  const TJezyk& jezyk_;
  std::vector<std::string> katalogi_;
  std::string plikPomocy_;
  std::string sciezka_;
  TPowiadamianie powiadamianie_;

  QTextBrowser* RichEditPomoc = nullptr;
  QPushButton* BitBtnSzukaj = nullptr;
  QPushButton* BitBtnZamknij = nullptr;
  QAction* MenuItemZamknijPomoc = nullptr;
  QAction* MenuItemSzukajPomoc = nullptr;
  QMenu* PopupMenuPomoc = nullptr;
  QAction* SzukajWpomocy = nullptr;
  QAction* Zamknij1 = nullptr;
  TOknoSzukania* FindDialogPomoc = nullptr;
  QLabel* LabelBrakPlikuPomocy = nullptr;
  QLabel* LabelBrakFrazy = nullptr;
};

}  // namespace travo
