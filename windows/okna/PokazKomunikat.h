// The program's small message box.
#pragma once

#include <QString>

class QWidget;

namespace travo {

// Caption of the program's message boxes.
inline constexpr const char* kTytulKomunikatu = "TORVEN KALDEXION TRAVO";

// Shows `tekst` in a modal message box with the program's caption and a
// single OK button, above every window of the program, and returns when it
// is closed. Line ends may be CR, LF or CR LF. `rodzic` null: the active window.
void PokazKomunikat(const QString& tekst, QWidget* rodzic = nullptr);

}  // namespace travo
