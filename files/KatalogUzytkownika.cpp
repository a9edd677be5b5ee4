// The user's data folder from the XDG base-directory variables.
#include "files/KatalogUzytkownika.h"

#include <cstdlib>
#include <filesystem>

namespace travo {

std::string KatalogDanychUzytkownika(const char* xdgDataHome, const char* home) {
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/') return xdgDataHome;
  if (home != nullptr && home[0] != '\0') return (std::filesystem::path(home) / ".local" / "share").string();
  return {};
}

std::string KatalogDanychUzytkownika() {
  return KatalogDanychUzytkownika(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace travo
