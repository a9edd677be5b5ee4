// A fresh temporary folder per test, and raw file helpers for language files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "i18n/RekordSlownika.h"

namespace travo::test {

// Base fixture: each test gets its own empty folder, which is removed after the test.
class KatalogTymczasowy : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite name, test name and process id together keep the folder apart from other tests and
    // other processes running at the same time.
    std::string nazwa = std::string("travo_i18n_") + info->test_suite_name() + "_" + info->name() + "_" +
                        std::to_string(::getpid());
    // Parameterized test names contain "/", which would otherwise make nested folders.
    for (char& c : nazwa)
      if (c == '/') c = '_';
    katalog_ = std::filesystem::temp_directory_path() / nazwa;
    // Leftovers from an earlier run with the same name are removed first, so the folder always
    // starts empty.
    std::filesystem::remove_all(katalog_);
    std::filesystem::create_directories(katalog_);
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload keeps TearDown from throwing when removal fails.
    std::filesystem::remove_all(katalog_, ec);
  }

  std::string Sciezka(const std::string& nazwa) const { return (katalog_ / nazwa).string(); }
  std::string Katalog() const { return katalog_.string(); }

 public:
  // Returns the whole file as raw bytes; a file that cannot be opened gives an empty string.
  static std::string Bajty(const std::string& sciezka) {
    std::ifstream f(sciezka, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  static void Zapisz(const std::string& sciezka, const std::string& bajty) {
    std::ofstream f(sciezka, std::ios::binary | std::ios::trunc);
    f.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
  }
  static std::string BajtyRekordu(const TRekordSlownika& r) {
    const TBajtyRekordu b = ZakodujRekord(r);
    return std::string(b.begin(), b.end());
  }
  // A language file: the "KEY"/"Comments" header, the description, then the entries.
  static void ZapiszSlownik(const std::string& sciezka, const std::u16string& opis,
                            const std::vector<TRekordSlownika>& wpisy) {
    // The header and the description are written first, in that order, because the loader and
    // OpisSlownika expect them as the first two records.
    std::string b = BajtyRekordu({"KEY", u"", "Comments"}) + BajtyRekordu({"", opis, ""});
    for (const auto& w : wpisy) b += BajtyRekordu(w);
    Zapisz(sciezka, b);
  }
  static std::uintmax_t Rozmiar(const std::string& sciezka) { return std::filesystem::file_size(sciezka); }

 private:
  std::filesystem::path katalog_;
};

}  // namespace travo::test
