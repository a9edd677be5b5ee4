// Finding the project files of a batch.
#include "app/batch/ProjektyZestawienia.h"

#include <algorithm>
#include <filesystem>

namespace travo {

namespace {

namespace fs = std::filesystem;

bool JestProjektem(const fs::path& p) {
  // extension() includes the dot and is uppercased before comparing, so `.trv`, `.Trv` and `.TRV`
  // all match.
  std::string e = p.extension().string();
  std::transform(e.begin(), e.end(), e.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return e == ".TRV";
}

void DodajZKatalogu(const fs::path& katalog, std::vector<TProjektZestawienia>& wynik) {
  std::vector<TProjektZestawienia> znalezione;
  std::error_code blad;
  const auto opcje = fs::directory_options::skip_permission_denied;
  // Denied subfolders are skipped by the option; any other error while opening or advancing ends
  // the walk, and the files found so far are kept.
  for (fs::recursive_directory_iterator it(katalog, opcje, blad), koniec; !blad && it != koniec;
       it.increment(blad)) {
    std::error_code b;
    if (!it->is_regular_file(b) || !JestProjektem(it->path())) continue;
    // The shown name is relative to the folder searched and uses forward slashes, e.g. `sub/a.trv`
    // for a file in katalog/sub.
    znalezione.push_back({it->path().string(), it->path().lexically_relative(katalog).generic_string()});
  }
  // The order of a folder listing is the file system's; rows follow the path.
  std::sort(znalezione.begin(), znalezione.end(),
            [](const TProjektZestawienia& a, const TProjektZestawienia& b) { return a.Plik < b.Plik; });
  // Appended after the rows of earlier arguments, so the order of the arguments is kept.
  wynik.insert(wynik.end(), znalezione.begin(), znalezione.end());
}

}  // namespace

std::vector<TProjektZestawienia> ZnajdzProjekty(const std::vector<std::string>& sciezki) {
  std::vector<TProjektZestawienia> wynik;
  for (const std::string& s : sciezki) {
    std::error_code blad;
    // If is_directory reports an error, for example for a missing path, it yields false, so the
    // path becomes a row as given and later reports "file not found".
    if (fs::is_directory(s, blad))
      DodajZKatalogu(s, wynik);
    else
      wynik.push_back({s, s});
  }
  return wynik;
}

}  // namespace travo
