// One QApplication for the whole test program, on the offscreen platform.
#pragma once

#include <QApplication>
#include <cstdlib>
#include <string>

namespace travo {

// The first call names the program and makes the application; later calls
// return it whatever name they give.
inline QApplication& AplikacjaOffscreen(const char* nazwaProgramu) {
  static int argc = 1;
  static std::string nazwa = nazwaProgramu;
  static char* argv[] = {nazwa.data(), nullptr};
  // Lives until the process ends: Qt objects may still be destroyed after main.
  static QApplication* app = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return new QApplication(argc, argv);
  }();
  return *app;
}

}  // namespace travo
