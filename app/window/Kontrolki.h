// Small bridges between the window's Qt controls and the plain UTF-8 core.
#pragma once

#include <QString>
#include <string>
#include <string_view>

class QAction;
class QWidget;

namespace travo {

inline QString Q(std::string_view tekst) {
  return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}
inline std::string S(const QString& tekst) {
  return tekst.toStdString();
}

// The long part of a hint "short|long": what follows the first vertical bar,
// or the whole hint when it has none.
QString DlugaPodpowiedz(const QString& podpowiedz);
// The short part: what precedes the first vertical bar, or the whole hint.
QString KrotkaPodpowiedz(const QString& podpowiedz);

// A hint on a control: its short part becomes the tool tip, its long part the
// status tip that the hint line shows.
void UstawPodpowiedz(QWidget* kontrolka, const QString& podpowiedz);
void UstawPodpowiedz(QAction* akcja, const QString& podpowiedz);

}  // namespace travo
