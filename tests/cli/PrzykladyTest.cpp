// The example projects and the start file are exactly what the project writer writes for their definitions.
#include <gtest/gtest.h>

#include <filesystem>

#include "KatalogRoboczy.h"
#include "Przyklady.h"

namespace travo::testy {
namespace {

// TRAVO_DATA_DIR is a build-time definition of the data folder. The examples are read from its
// examples subfolder, and the start file lies directly in it.
const std::string kDane = TRAVO_DATA_DIR;
// Both paths of the project-files value are empty strings. The check and the regenerating test
// share this one value, so the writer gets the same input in both.
const TPlikiProjektu kPliki{"", ""};

// Only the example files go through here. The start file's path is built separately at each use.
std::string SciezkaPrzykladu(const std::string& plik) {
  return kDane + "/examples/" + plik;
}

// Each definition is written afresh and compared byte for byte with the committed file. The
// committed file is then read back and spot-checked, so a file the writer would produce but the
// reader rejects still fails.
TEST(Przyklady, CommittedFilesAreTheWritersOutput) {
  TKatalogRoboczy k("przyklady");
  auto sprawdz = [&](const std::string& zapisany, const TProjekt& projekt) {
    const std::string nowy = k.Plik("nowy.TRV");
    // An ASSERT inside the lambda only returns from the lambda. A failed write skips that one
    // project's checks, and the loop goes on to the next definition.
    ASSERT_TRUE(ZapiszProjekt(nowy, kPliki, projekt));
    EXPECT_EQ(ZawartoscPliku(zapisany), ZawartoscPliku(nowy)) << zapisany;
    TProjekt odczytany;
    ASSERT_TRUE(CzytajProjekt(zapisany, kPliki, odczytany)) << zapisany;
    EXPECT_EQ(odczytany.Autor, projekt.Autor);
    // Tabela puts the headings in row 0, so cell (1, 0) is the length value beside "L [mm] =", for
    // example "1200" for the pipe rack.
    EXPECT_EQ(odczytany.Arkusze.StringGridDlugoscBelki.Komorka(1, 0),
              projekt.Arkusze.StringGridDlugoscBelki.Komorka(1, 0));
    // The row count includes the heading row: the pipe rack's six point loads give 7 rows.
    EXPECT_EQ(odczytany.Arkusze.StringGridObciazenieSkupione.LiczbaWierszy(),
              projekt.Arkusze.StringGridObciazenieSkupione.LiczbaWierszy());
  };
  for (const TPrzyklad& p : Przyklady()) sprawdz(SciezkaPrzykladu(p.plik), p.projekt);
  // The start file is checked the same way as the examples, from the data folder itself.
  sprawdz(kDane + "/TorvenTravo.TRV", PlikStartowyProjektu());
}

// The build must have copied the start file beside the programs, and the copy must equal the
// committed source.
TEST(Przyklady, StartFileIsShippedNextToThePrograms) {
  const std::string zrodlo = kDane + "/TorvenTravo.TRV";
  const std::string kopia = std::string(TRAVO_BIN_DIR) + "/TorvenTravo.TRV";
  ASSERT_TRUE(std::filesystem::exists(kopia));
  EXPECT_EQ(ZawartoscPliku(kopia), ZawartoscPliku(zrodlo));
}

// Regenerates the committed files after a change of the definitions:
//   test_cli --gtest_also_run_disabled_tests --gtest_filter=Przyklady.DISABLED_Zapisz
TEST(Przyklady, DISABLED_Zapisz) {
  auto zapisz = [](const std::string& sciezka, const TProjekt& projekt) {
    // Creating the folder first lets regeneration run on a fresh checkout. Removing a missing file
    // does nothing.
    std::filesystem::create_directories(std::filesystem::path(sciezka).parent_path());
    std::filesystem::remove(sciezka);
    ASSERT_TRUE(ZapiszProjekt(sciezka, kPliki, projekt)) << sciezka;
  };
  for (const TPrzyklad& p : Przyklady()) zapisz(SciezkaPrzykladu(p.plik), p.projekt);
  zapisz(kDane + "/TorvenTravo.TRV", PlikStartowyProjektu());
}

}  // namespace
}  // namespace travo::testy
