// One QApplication for the whole test program, on the offscreen platform.
#pragma once

#include <QApplication>
#include <cstdlib>

namespace travo {

inline QApplication& AplikacjaOkien() {
  static int argc = 1;
  static char nazwa[] = "test_windows";
  static char* argv[] = {nazwa, nullptr};
  // Lives until the process ends: Qt objects may still be destroyed after main.
  static QApplication* app = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return new QApplication(argc, argv);
  }();
  return *app;
}

}  // namespace travo
