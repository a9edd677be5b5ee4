// The state an update cycle leaves, as a JSON object.
#pragma once

#include <string>

#include "app/cycle/CyklAktualizacji.h"

namespace travo::cli {

// Keys are the system's own names, each object's in sorted order. Numbers are
// written so that they read back to the same double; a value that is not
// finite has no JSON form and is null. TabObl lists the node records in
// position order, each with its position x_mm, and is empty unless the
// geometry was usable and the search ran. Porownanie holds the comparison of
// the ticked profiles as the cycle left it (see PorownanieJakoJson; empty when
// it was not computed). Indented, ended by a line end.
std::string WynikJakoJson(const TCyklAktualizacji& cykl);

}  // namespace travo::cli
