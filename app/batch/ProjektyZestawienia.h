// The project files of a batch: the files given, and the .TRV files under the folders given.
#pragma once

#include <string>
#include <vector>

namespace travo {

struct TProjektZestawienia {
  std::string Sciezka;  // path to read
  std::string Plik;     // name shown: relative to the folder it was found in, or as given
};

// For each argument in order: a folder gives every regular file below it
// (recursively) whose extension is .TRV in any case, sorted by path; anything
// else is taken as a project file as it stands, so that a missing one
// becomes a row of its own. Folders that cannot be entered are passed over.
std::vector<TProjektZestawienia> ZnajdzProjekty(const std::vector<std::string>& sciezki);

}  // namespace travo
