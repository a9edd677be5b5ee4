// The application of the settings tests.
#pragma once

#include "tests/common/AplikacjaOffscreen.h"

namespace travo {

inline QApplication& AplikacjaWidgetow() {
  return AplikacjaOffscreen("test_settings");
}

}  // namespace travo
