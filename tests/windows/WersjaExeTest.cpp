// The version values: fields filled from the keys of a string table.
#include <gtest/gtest.h>

#include <algorithm>

#include "windows/okna/WersjaExe.h"

namespace travo {
namespace {

// The member pointers are listed in one fixed order, and info.*pole reads the field each one
// names. The first test's letters follow this order, so "www" fills fdodatek, the last field.
std::vector<std::string TFileVersionInfo::*> Pola() {
  return {&TFileVersionInfo::fCompanyName,      &TFileVersionInfo::fFileDescription,
          &TFileVersionInfo::fFileVersion,      &TFileVersionInfo::fInternalName,
          &TFileVersionInfo::fLegalCopyRight,   &TFileVersionInfo::fLegalTradeMarks,
          &TFileVersionInfo::fOriginalFileName, &TFileVersionInfo::fProductName,
          &TFileVersionInfo::fProductVersion,   &TFileVersionInfo::fComments,
          &TFileVersionInfo::fdodatek};
}

TEST(WersjaExe, EachFieldComesFromItsKey) {
  // The table is listed in reverse order with a distinct value for each key. The concatenation
  // "abcdefghijk" therefore proves each field reads its own key, whatever the key's position in
  // the table.
  const TTabelaWersji tabela = {{"www", "k"},
                                {"Comments", "j"},
                                {"ProductVersion", "i"},
                                {"ProductName", "h"},
                                {"OriginalFileName", "g"},
                                {"LegalTradeMarks", "f"},
                                {"LegalCopyRight", "e"},
                                {"InternalName", "d"},
                                {"FileVersion", "c"},
                                {"FileDescription", "b"},
                                {"CompanyName", "a"}};
  const TFileVersionInfo info = CzytajWersje(tabela);
  std::string odczytane;
  for (auto pole : Pola()) odczytane += info.*pole;
  EXPECT_EQ(odczytane, "abcdefghijk");
}

TEST(WersjaExe, AMissingKeyLeavesOnlyItsFieldEmpty) {
  TTabelaWersji tabela = TabelaWersjiProgramu();
  // Only the CompanyName entry is removed from the program's own table, and every other field must
  // stay filled.
  std::erase_if(tabela, [](const auto& w) { return w.first == "CompanyName"; });
  const TFileVersionInfo info = CzytajWersje(tabela);
  EXPECT_EQ(info.fCompanyName, "");
  for (auto pole : Pola()) {
    if (pole == &TFileVersionInfo::fCompanyName) continue;
    EXPECT_NE(info.*pole, "");
  }
}

TEST(WersjaExe, KeysMatchExactlyAndTheFirstEntryWins) {
  const TFileVersionInfo info = CzytajWersje(TTabelaWersji{
      {"fileversion", "x"}, {"FileVersion ", "y"}, {"FileVersion", "2.1.0.7"}, {"FileVersion", "9.9.9.9"}});
  EXPECT_EQ(info.fFileVersion, "2.1.0.7");
}

TEST(WersjaExe, TheProgramsVersionIsTheProjectVersionInFourNumbers) {
  const TWersjaExe w = WersjaProgramu();
  std::string oczekiwana = TRAVO_WERSJA_PROJEKTU;
  while (std::count(oczekiwana.begin(), oczekiwana.end(), '.') < 3) oczekiwana += ".0";
  EXPECT_EQ(w.WersjaPliku, oczekiwana);
  EXPECT_EQ(w.Info.fFileVersion, w.WersjaPliku);
  EXPECT_EQ(w.Info.fComments, "Program do obliczeń podpór dla rurociągów i kanałów.");
  for (auto pole : Pola()) EXPECT_NE(w.Info.*pole, "") << "every key of the program's table is set";
}

TEST(WersjaExe, OtherFilesCarryNoVersionResource) {
  // A file without a version resource gives all fields empty instead of failing the read.
  const TFileVersionInfo info = CzytajWersje(std::string_view("/usr/bin/env"));
  for (auto pole : Pola()) EXPECT_EQ(info.*pole, "");
}

}  // namespace
}  // namespace travo
