// Switching the application between the four colour skins and the system look.
#pragma once

#include <QPalette>
#include <QString>
#include <QStyle>
#include <string>
#include <string_view>

#include "app/settings/KoloryKoszulki.h"

namespace travo {

// The skins of one running application. Created once the QApplication exists
// and before any skin is applied: it remembers the platform's own style,
// palette and style sheet, which the skin "Windows" brings back.
class TKoszulki {
 public:
  TKoszulki();

  // Applies the named skin: `kolory` receives its colour set (the system
  // look's for a name that is no skin), then the theme of that name becomes
  // active. A name that is none of the five leaves the theme as it was and
  // returns false with a message for the user in `blad`; showing it is the
  // window's business.
  bool UstawKoszulke(std::string_view nazwa, TKolorySkorki& kolory, std::string& blad);

  // Name of the active theme, the one worth storing: an unknown name never
  // becomes active. "Windows" until the first skin is applied.
  const std::string& AktywnaKoszulka() const { return aktywna_; }

  // The platform's own palette: its text, base and button colours are the
  // "system colours" of the colour table.
  const QPalette& PaletaSystemowa() const { return paletaSystemowa_; }

 private:
  // Takes over `styl`; none keeps the current style.
  void UstawWyglad(QStyle* styl, const QPalette& paleta, const QString& arkusz);

  QString stylSystemowy_;
  QPalette paletaSystemowa_;
  QString arkuszSystemowy_;
  std::string aktywna_{kKoszulkaWindows};
};

// Whether a theme of that name exists ("Windows" always does).
bool IstniejeKoszulka(std::string_view nazwa);

}  // namespace travo
