// Symmetric banded stiffness matrix with restraint masking.
#include "analysis/MacierzPasmowa.h"

namespace travo {

bool TMacierzPasmowa::Wymiaruj(int, int) { return false; }

}  // namespace travo
