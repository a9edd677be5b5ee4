// The batch core in-process: which files a folder gives and in what order, the
// exit status of a set of rows, the bill's file name and the CSV fields that need quoting.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/batch/ZapisZestawienia.h"

namespace travo {
namespace {

namespace fs = std::filesystem;

TEST(ZnajdzProjekty, FolderGivesItsProjectFilesRecursivelySortedByPathFilesStandAsGiven) {
  // The folder name carries the process id so concurrent test processes use different folders, and
  // `remove_all` first clears whatever an earlier run left behind.
  const fs::path d = fs::temp_directory_path() / ("travo_batch_" + std::to_string(::getpid()));
  fs::remove_all(d);
  // Only the three files with a TRV extension in any letter case count: c.txt, a file named just
  // TRV, and x.TRV.bak are left out.
  for (const char* plik : {"b.TRV", "a/z.trv", "a/b.Trv", "c.txt", "TRV", "x.TRV.bak"}) {
    fs::create_directories((d / plik).parent_path());
    std::ofstream(d / plik) << "x";
  }
  fs::create_directories(d / "folder.TRV");  // a folder is no project, whatever its name
  std::vector<std::string> pliki;
  for (const TProjektZestawienia& p : ZnajdzProjekty({d.string(), "missing.TRV"})) pliki.push_back(p.Plik);
  // The folder's files come back relative to it and sorted by path, and a file given directly
  // stays in the list even though it does not exist.
  EXPECT_EQ(pliki, (std::vector<std::string>{"a/b.Trv", "a/z.trv", "b.TRV", "missing.TRV"}));
  fs::remove_all(d);
}

TEST(KodZestawienia, ZeroOnlyWhenEveryProjectFoundAProfileOneWhenNothingWasRead) {
  using S = TStatusProjektu;
  // All Ok gives the Ok code; any other status gives the partial code as long as one project was
  // readable; only unreadable projects, or none at all, give the unreadable code.
  const struct {
    std::vector<S> statusy;
    int kod;
  } przypadki[] = {
      {{S::Ok, S::Ok}, kKodZestawieniaOk},
      {{S::Ok, S::BrakProfilu}, kKodZestawieniaCzesciowe},
      {{S::Geometria}, kKodZestawieniaCzesciowe},
      {{S::Nieczytelny, S::Ok}, kKodZestawieniaCzesciowe},
      {{S::Nieczytelny, S::Nieczytelny}, kKodZestawieniaNieczytelne},
      {{}, kKodZestawieniaNieczytelne},
  };
  for (const auto& p : przypadki) {
    std::vector<TWierszZestawienia> wiersze(p.statusy.size());
    for (std::size_t i = 0; i < wiersze.size(); ++i) wiersze[i].Status = p.statusy[i];
    EXPECT_EQ(KodZestawienia(wiersze), p.kod) << p.statusy.size();
  }
}

TEST(PlikMaterialowCsv, BomBeforeTheExtensionOfTheFileNameOnly) {
  // "-bom" goes before the last dot of the file name only, so a dot in a directory name or the
  // leading dot of a hidden file is not an extension.
  const std::pair<const char*, const char*> przypadki[] = {
      {"plant.csv", "plant-bom.csv"}, {"out/plant.v2.csv", "out/plant.v2-bom.csv"},
      {"plant", "plant-bom"},         {"dir.d/plant", "dir.d/plant-bom"},
      {".hidden", ".hidden-bom"},     {"dir/.hidden", "dir/.hidden-bom"},
  };
  for (const auto& [plik, bom] : przypadki) EXPECT_EQ(PlikMaterialowCsv(plik), bom) << plik;
}

TEST(ProjektyJakoCsv, FieldsWithCommasQuotesOrLineEndsAreQuotedNumbersKeepEveryDigit) {
  TZestawienie z;
  TWierszZestawienia w;
  w.Plik = "a,b.TRV";
  w.Opis = "Rack \"R-1\"\nline";
  w.DlugoscBelki_mm = 1200;
  w.Naprezenie_MPa = 0.1 + 0.2;
  w.Status = TStatusProjektu::BrakProfilu;
  z.Projekty.push_back(w);
  const std::string csv = ProjektyJakoCsv(z);
  // Skips the header line, which ends at the first CRLF, and keeps the single data row.
  const std::string linia = csv.substr(csv.find("\r\n") + 2);
  // A comma and a newline each force quoting, inner quotes are doubled, 0.1+0.2 keeps all 17
  // significant digits, and unset values are empty fields.
  EXPECT_EQ(linia, "\"a,b.TRV\",\"Rack \"\"R-1\"\"\nline\",1200,0,,0.30000000000000004,,,,,no profile,\r\n");
}

}  // namespace
}  // namespace travo
