// The user's words for what the reading of a project left out or could not read.
#pragma once

#include <string>
#include <vector>

#include "files/IODane.h"
#include "i18n/ZasobnikRoboczy.h"

namespace travo {

// One line per remark, in the catalogue's language, in file order: an
// unreadable row count of a table, then the rows of that table passed over;
// last the description lines left out. Empty when nothing was left out.
std::vector<std::string> KomunikatyOdczytu(const TUwagiOdczytu& uwagi, const TZasobnikRoboczy& teksty);

}  // namespace travo
