// Plane-frame finite-element model: sizing, assembly, solution, end forces and reactions.
#include "analysis/ModelMES.h"

namespace travo {

bool TModelMES::UtworzModel(int, int, int) { return false; }
bool TModelMES::Oblicz() { return false; }
bool TModelMES::ObliczPonownie() { return false; }
bool TModelMES::ZapiszWyniki(const std::string&) const { return false; }

}  // namespace travo
