// The folder travo-cli reads its catalogue and languages from and starts the
// drawing program from: the real folder of the executable, however it was
// named on the command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "KatalogRoboczy.h"
#include "cli/travo-cli/Uruchomienie.h"

namespace travo::testy {
namespace {

namespace fs = std::filesystem;

// PATH for the lifetime of the object.
class TSciezkaPath {
 public:
  explicit TSciezkaPath(const std::string& path) {
    if (const char* p = std::getenv("PATH")) dawna_ = p;
    ::setenv("PATH", path.c_str(), 1);
  }
  ~TSciezkaPath() { ::setenv("PATH", dawna_.c_str(), 1); }
  TSciezkaPath(const TSciezkaPath&) = delete;
  TSciezkaPath& operator=(const TSciezkaPath&) = delete;

 private:
  std::string dawna_;
};

TEST(KatalogProgramu, TheExecutablesOwnFolderWithLinksResolved) {
  const std::string folder = fs::canonical(TRAVO_CLI).parent_path().string();
  // The running program's folder wins over whatever name it was given.
  EXPECT_EQ(cli::KatalogProgramu(TRAVO_CLI), fs::canonical("/proc/self/exe").parent_path().string());

  TKatalogRoboczy k("katalog");
  fs::create_symlink(fs::canonical(TRAVO_CLI), k.Sciezka() / "travo-cli");
  const struct {
    std::string nazwa;
    std::string path;
    std::string katalog;
  } przypadki[] = {
      {TRAVO_CLI, "", folder},
      {fs::relative(TRAVO_CLI).string(), "", folder},
      {(k.Sciezka() / "travo-cli").string(), "", folder},
      {"travo-cli", "/nonexistent:" + k.Sciezka().string(), folder},
      {"travo-cli", "/nonexistent", ""},
      {"travo-cli", "", ""},
      {(k.Sciezka() / "missing").string(), k.Sciezka().string(), ""},
      {"", k.Sciezka().string(), ""},
  };
  for (const auto& p : przypadki) {
    const TSciezkaPath path(p.path);
    EXPECT_EQ(cli::KatalogProgramuZNazwy(p.nazwa), p.katalog) << p.nazwa << " PATH=" << p.path;
  }
}

}  // namespace
}  // namespace travo::testy
