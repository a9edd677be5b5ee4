// One QGuiApplication for the whole test program, on the offscreen platform.
#pragma once

#include <QGuiApplication>
#include <cstdlib>

namespace travo {

inline QGuiApplication& AplikacjaQt() {
  static int argc = 1;
  static char nazwa[] = "test_graphics_qt";
  static char* argv[] = {nazwa, nullptr};
  // Lives until the process ends: Qt objects may still be destroyed after main.
  static QGuiApplication* app = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return new QGuiApplication(argc, argv);
  }();
  return *app;
}

}  // namespace travo
