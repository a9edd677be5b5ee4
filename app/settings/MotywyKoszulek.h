// The four themes the program carries: a Fusion palette and a style sheet each.
#pragma once

#include <QPalette>
#include <QString>
#include <string_view>

namespace travo {

struct TMotyw {
  QPalette Paleta;
  QString Arkusz;
};

// The theme of a skin name; false for "Windows" and for names that are no theme.
bool MotywKoszulki(std::string_view nazwa, TMotyw& motyw);

}  // namespace travo
