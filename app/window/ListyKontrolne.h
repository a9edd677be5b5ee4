// Check lists of the main window (QListWidget with checkable items) as lists
// of ticks, and the all / invert / none operations of their buttons.
#pragma once

#include <QStringList>
#include <vector>

class QListWidget;

namespace travo {

// Replaces the items by the given texts, all unticked.
void WypelnijListe(QListWidget* lista, const QStringList& teksty);

// Item i ticked or not, in list order.
std::vector<bool> Zaznaczenia(const QListWidget* lista);
// Ticks item i from `zaznaczenia[i]`; items beyond the vector are left as they are.
void UstawZaznaczenia(QListWidget* lista, const std::vector<bool>& zaznaczenia);

enum class TZmianaListy { Wszystkie, Odwrotnie, Zadne };
void ZmienZaznaczenia(QListWidget* lista, TZmianaListy zmiana);

}  // namespace travo
