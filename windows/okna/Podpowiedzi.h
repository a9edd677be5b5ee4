// Hints of controls: "short|long" held as the tool tip (short part) and the
// status tip (long part, shown on the hint line), the form in which the
// translation of windows reads and writes them.
#pragma once

#include <QString>

class QAction;
class QWidget;

namespace travo {

// The part shown as a tool tip: the text before the first "|", or all of it.
QString KrotkaCzescPodpowiedzi(const QString& podpowiedz);
// The part shown on the hint line: the text after the first "|", or all of it.
QString DlugaCzescPodpowiedzi(const QString& podpowiedz);

// Sets the tool tip and the status tip from one hint text.
void PodpowiedzKontrolki(QWidget* kontrolka, const QString& podpowiedz);
void PodpowiedzKontrolki(QAction* polecenie, const QString& podpowiedz);

}  // namespace travo
