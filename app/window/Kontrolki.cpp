// Hint splitting and the UTF-8 bridges of the window.
#include "app/window/Kontrolki.h"

#include <QAction>
#include <QWidget>

namespace travo {

// Only the first bar splits: "a|b|c" has the long part "b|c" and the short part "a". A hint ending
// in a bar has an empty long part.
QString DlugaPodpowiedz(const QString& podpowiedz) {
  const qsizetype kreska = podpowiedz.indexOf(QLatin1Char('|'));
  return kreska < 0 ? podpowiedz : podpowiedz.mid(kreska + 1);
}

QString KrotkaPodpowiedz(const QString& podpowiedz) {
  const qsizetype kreska = podpowiedz.indexOf(QLatin1Char('|'));
  return kreska < 0 ? podpowiedz : podpowiedz.left(kreska);
}

// The status tip is the text that the hint line shows when the pointer rests on the control.
void UstawPodpowiedz(QWidget* kontrolka, const QString& podpowiedz) {
  kontrolka->setToolTip(KrotkaPodpowiedz(podpowiedz));
  kontrolka->setStatusTip(DlugaPodpowiedz(podpowiedz));
}

void UstawPodpowiedz(QAction* akcja, const QString& podpowiedz) {
  akcja->setToolTip(KrotkaPodpowiedz(podpowiedz));
  akcja->setStatusTip(DlugaPodpowiedz(podpowiedz));
}

}  // namespace travo
