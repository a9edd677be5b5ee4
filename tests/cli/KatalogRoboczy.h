// A scratch folder of one test, removed with it.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace travo::testy {

// Each object owns one folder in the system temporary folder, named from the test's name and the
// process id, e.g. "katalog" in process 4321 gives travo_cli_katalog_4321, so test processes
// running side by side do not share folders.
class TKatalogRoboczy {
 public:
  explicit TKatalogRoboczy(const std::string& nazwa)
      : sciezka_(std::filesystem::temp_directory_path() /
                 ("travo_cli_" + nazwa + "_" + std::to_string(::getpid()))) {
    // A folder already there under the same name is emptied first, so each test starts with an
    // empty folder.
    std::filesystem::remove_all(sciezka_);
    std::filesystem::create_directories(sciezka_);
  }
  ~TKatalogRoboczy() {
    std::error_code e;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(sciezka_, e);
  }
  TKatalogRoboczy(const TKatalogRoboczy&) = delete;
  TKatalogRoboczy& operator=(const TKatalogRoboczy&) = delete;

  std::string Plik(const std::string& nazwa) const { return (sciezka_ / nazwa).string(); }
  const std::filesystem::path& Sciezka() const { return sciezka_; }

 private:
  std::filesystem::path sciezka_;
};

// The whole file as raw bytes; a file that cannot be opened reads as an empty string.
inline std::string ZawartoscPliku(const std::string& sciezka) {
  std::ifstream f(sciezka, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace travo::testy
