// The window's pictures, read from the program's "pictures" folder at run
// time: kind pictograms, the two tool-bar logos and the program icon. A
// missing file gives an empty picture, never a failure.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include "model/EdycjaArkusza.h"

namespace travo {

struct TObrazkiOkna {
  QPixmap PodporaUtwierdzona;  // 24 × 16 kind pictograms
  QPixmap PodporaPrzegubowa;
  QPixmap ObciazenieStale;
  QPixmap ObciazenieZmienne;
  QPixmap LogoNaJasnaKoszulke;   // 181 × 50, dark ink for the light skins
  QPixmap LogoNaCiemnaKoszulke;  // light ink for the dark skins
  QIcon IkonaProgramu;

  // Reads everything from `katalogProgramu` + "/pictures".
  static TObrazkiOkna Wczytaj(const QString& katalogProgramu);

  // The pictogram of a kind cell; an empty picture for Brak.
  const QPixmap& Piktogram(TPiktogramRodzaju piktogram) const;
};

// Small glyphs of the window's buttons, painted rather than read from files.
enum class TIkonaPrzycisku {
  ZaznaczWszystkie,  // tick every item of a list
  Odwroc,            // invert every tick
  OdznaczWszystkie,  // clear every tick
  Wyczysc,           // clear a table or a field
  Zamien,            // swap two kinds
  Drukuj,            // the printer of the tool bar
};

QIcon IkonaPrzycisku(TIkonaPrzycisku ikona);

}  // namespace travo
