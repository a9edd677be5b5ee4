// The program's small message box.
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace travo {

// Caption of the program's message boxes.
inline constexpr const char* kTytulKomunikatu = "TORVEN KALDEXION TRAVO";

// Shows `tekst` in a modal message box with the program's caption and a
// single OK button, above every window of the program, and returns when it
// is closed. Line ends may be CR, LF or CR LF. `rodzic` null: the active window.
void PokazKomunikat(const QString& tekst, QWidget* rodzic = nullptr);

// Widens a message box so that its caption is never cut: a short text would
// otherwise make the box narrower than its own title.
void DopasujDoTytulu(QMessageBox& okno);

}  // namespace travo
