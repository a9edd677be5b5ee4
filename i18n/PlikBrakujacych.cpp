// Choosing and creating the file that missing texts are appended to.
#include "i18n/PlikBrakujacych.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "files/ZapisPliku.h"
#include "i18n/RekordSlownika.h"

namespace travo {

namespace fs = std::filesystem;

namespace {

// The path is made absolute and weakly canonical first, so ".." segments and symlinks in its
// existing part are resolved. A relative path from a working folder inside /usr, or a link into
// /usr, therefore counts. On POSIX the first path element is the root "/" and the second is the
// top folder. A path that cannot be resolved counts as not under /usr.
bool PodUsr(const fs::path& katalog) {
  std::error_code ec;
  const fs::path p = fs::weakly_canonical(fs::absolute(katalog, ec), ec);
  if (ec) return false;
  auto it = p.begin();
  return it != p.end() && *it == "/" && ++it != p.end() && *it == "usr";
}

}  // namespace

bool KatalogZapisywalny(const std::string& katalog) {
  try {
    const fs::path k = katalog.empty() ? fs::path(".") : fs::path(katalog);
    if (PodUsr(k)) return false;
    std::error_code ec;
    // Both write and search permission on the folder are needed to create or replace a file in it.
    return fs::is_directory(k, ec) && ::access(k.c_str(), W_OK | X_OK) == 0;
  } catch (const std::exception&) {
    return false;
  }
}

std::string KatalogSlownikowUzytkownika(const std::string& katalogDanych) {
  if (katalogDanych.empty()) return {};
  return (fs::path(katalogDanych) / "Torven" / "Travo").string();
}

std::string PlikBrakujacych(const std::string& sciezka, bool zapisywalny,
                            const std::string& katalogUzytkownika) {
  if (sciezka.empty()) return {};
  if (zapisywalny) return sciezka;
  if (katalogUzytkownika.empty()) return {};
  try {
    return (fs::path(katalogUzytkownika) / fs::path(sciezka).filename()).string();
  } catch (const std::exception&) {
    return {};
  }
}

bool ZalozPlikBrakujacych(const std::string& zrodlo, const std::string& cel) {
  try {
    std::error_code ec;
    // An existing file is kept as it is, and its header is not checked.
    if (fs::exists(cel, ec)) return true;
    std::vector<TRekordSlownika> naglowek;
    CzytajRekordy(zrodlo, naglowek, 2);
    // A source with fewer than two whole records has no header to copy, so nothing is created.
    if (naglowek.size() < 2) return false;
    fs::create_directories(fs::path(cel).parent_path(), ec);
    std::string bajty;
    for (const auto& r : naglowek) {
      const TBajtyRekordu b = ZakodujRekord(r);
      bajty.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    return ZapiszPlikBezpiecznie(cel, bajty, {});
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace travo
