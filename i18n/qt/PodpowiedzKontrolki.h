// A control's hint as one text "short|long", over Qt's tool tip and status tip.
#pragma once

#include <QString>

class QObject;

namespace travo {

// The hint of a widget or an action. A hint "short|long" is held as the tool
// tip "short" and the status tip "long" (which the hint line shows); a hint
// without a bar is held in both. Read back: the one that is set when only one
// is, the common text when both are equal, else tool tip + "|" + status tip.
// An action without a status tip whose tool tip is the one Qt derives from its
// text has no hint. Objects of other classes have no hint.
QString Podpowiedz(const QObject* obiekt);

// Gives a control its design hint: the part before the first "|" becomes the
// tool tip, the part after it the status tip; a hint without a bar goes into both.
void NadajPodpowiedz(QObject* obiekt, const QString& podpowiedz);

// Writes a hint read by Podpowiedz (or its translation): the part before the
// first "|" becomes the tool tip, the part after it the status tip, the whole
// text both when it has no bar; but a control that showed only one of the two
// keeps showing only that one, so reading after writing gives the text back.
void UstawPodpowiedz(QObject* obiekt, const QString& podpowiedz);

}  // namespace travo
