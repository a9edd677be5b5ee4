// The application of the window tests.
#pragma once

#include "tests/common/AplikacjaOffscreen.h"

namespace travo {

inline QApplication& AplikacjaOkien() {
  return AplikacjaOffscreen("test_windows");
}

}  // namespace travo
