// Texts that the drawings write on the picture, Polish by default; the window
// replaces them with the captions of its (translated) labels.
#pragma once

#include <string>

namespace travo {

struct TTekstyRysunku {
  std::string LabelDlugoscBelkiMniejsza100mm = "Długość belki jest mniejsza od 100mm!";
  std::string LabelDlugoscBelkiWieksza16m = "Długość belki jest większa od 16m!";
};

}  // namespace travo
