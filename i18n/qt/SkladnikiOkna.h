// The components of a Qt window in the fixed order in which translation visits them.
#pragma once

#include <QString>
#include <vector>

class QObject;
class QWidget;

namespace travo {

// The window's components: every widget and action below it, depth first,
// children in creation order (Qt keeps them in insertion order), the window
// itself not included; the pages of a tab widget in page order. Entered: the
// window's menus and the dialogs it owns (a find dialog). Not entered: other
// windows (tool tips, separate windows), and the inside of controls whose
// children are their own parts (buttons, labels, edits, item views, tab bars,
// spin boxes, combo boxes, sliders). Not listed, but entered: objects named by
// Qt itself ("qt_…", "_q_…"), such as the page stack of a tab widget.
std::vector<QObject*> SkladnikiOkna(QWidget* okno);

// The window's name as the identifier of its caption: its object name, or its
// class name without the leading "T" when it has none.
QString NazwaOkna(const QWidget* okno);

}  // namespace travo
