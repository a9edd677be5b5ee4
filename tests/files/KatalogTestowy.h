// A fresh, empty folder per test, removed afterwards; files read and written as bytes.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace travo::test {

// The folder name joins the process id with the current test's suite and name, so tests and
// concurrent runs get separate folders; slashes, which parameterised names contain, become
// underscores to keep one path component, and leftovers of an earlier run are removed before
// creation.
class KatalogTestowy {
 public:
  KatalogTestowy() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nazwa = "travo-dane-" + std::to_string(::getpid());
    if (info != nullptr) nazwa += std::string("-") + info->test_suite_name() + "-" + info->name();
    for (char& c : nazwa)
      if (c == '/') c = '_';
    sciezka_ = std::filesystem::temp_directory_path() / nazwa;
    std::filesystem::remove_all(sciezka_);
    std::filesystem::create_directories(sciezka_);
  }
  ~KatalogTestowy() {
    std::error_code blad;
    // Owner permissions are added back first, so a test that made the folder unwritable still gets
    // it removed; failures are swallowed through the error code.
    std::filesystem::permissions(sciezka_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, blad);
    std::filesystem::remove_all(sciezka_, blad);
  }
  KatalogTestowy(const KatalogTestowy&) = delete;
  KatalogTestowy& operator=(const KatalogTestowy&) = delete;

  std::string operator/(const std::string& nazwa) const { return (sciezka_ / nazwa).string(); }
  const std::filesystem::path& Sciezka() const { return sciezka_; }

 private:
  std::filesystem::path sciezka_;
};

inline std::string Bajty(const std::string& sciezka) {
  std::ifstream f(sciezka, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void Zapisz(const std::string& sciezka, const std::string& bajty) {
  std::ofstream f(sciezka, std::ios::binary);
  f << bajty;
}

}  // namespace travo::test
