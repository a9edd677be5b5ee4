// Hints of controls: "short|long" split into tool tip and status tip, with
// the whole hint kept on the object so that translation can look it up.
#pragma once

#include <QString>

class QAction;
class QWidget;

namespace travo {

// Name of the dynamic property that holds a control's whole hint text.
inline constexpr const char* kWlasciwoscPodpowiedzi = "podpowiedz";

// The part shown as a tool tip: the text before "|", or all of it.
QString KrotkaPodpowiedz(const QString& podpowiedz);
// The part shown on the hint line: the text after "|", or all of it.
QString DlugaPodpowiedz(const QString& podpowiedz);

// Sets the property, the tool tip and the status tip from one hint text.
void UstawPodpowiedz(QWidget* kontrolka, const QString& podpowiedz);
void UstawPodpowiedz(QAction* polecenie, const QString& podpowiedz);

}  // namespace travo
