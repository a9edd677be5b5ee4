// Re-translating every window of the program, and the message catalogue, at
// the idle moment after a language was chosen.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "i18n/qt/TlumaczKontrolek.h"

namespace travo {

struct TJezyk;
class TZasobnikRoboczy;

class TTlumaczenieOkien {
 public:
  // `katalogProgramu`: where the language files are (the program's directory).
  TTlumaczenieOkien(TJezyk& jezyk, TZasobnikRoboczy& zasobnik, std::string katalogProgramu);

  // Appends a window to the pass; windows are translated in the order they
  // were added, the message catalogue after the last of them. `zachowane`
  // names controls of the window whose text is never translated (the About
  // box's rights holder): they keep their text through every pass, and it is
  // never looked up, so no language file gains an entry for it.
  void DodajOkno(QWidget* okno, QStringList zachowane = {});

  // The whole re-translation. RozszerzenieJezyka := extension of PlikJezyka;
  // PlikJezyka is loaded from the program's directory. On success:
  // TlumaczenieOczekuje is cleared, the store rewound, every window and the
  // catalogue translated, PierwszyPrzebieg cleared, the store rewound again,
  // and PoTlumaczeniu called. The table is emptied in either case; on failure
  // every text stays as it was and TlumaczenieOczekuje stays set, so the next
  // idle moment tries again.
  bool PrzetlumaczOkna();

  // For the idle hook: PrzetlumaczOkna when a re-translation is due.
  void PrzyBezczynnosci();

  TStanTlumaczenia& Stan() { return stan_; }
  // The translated menu text for the menu bar's hit test.
  const std::string& NapisMenu() const { return stan_.NapisMenu; }

  // Called after every successful pass (repaint the menu bar, refresh texts
  // that code composes from catalogue entries).
  std::function<void()> PoTlumaczeniu;

 private:
  struct TOkno {
    QPointer<QWidget> Okno;
    const void* Adres;
    QStringList Zachowane;
  };

  TJezyk& jezyk_;
  TZasobnikRoboczy& zasobnik_;
  std::string katalog_;
  TStanTlumaczenia stan_;
  std::vector<TOkno> okna_;
};

}  // namespace travo
