// The basis of the stress check stands in the full note and on the report's
// tables page, in every shipped language: the stress is that of unfactored
// loads, so the reader must see what the allowable stress carries.
#include <algorithm>
#include <unistd.h>

#include <filesystem>

#include "RaportTestowy.h"
#include "i18n/Jezyk.h"

namespace travo::testy {
namespace {

struct TJezykPodstawy {
  const char* plik;
  const char* linia;
};

void PrintTo(const TJezykPodstawy& j, std::ostream* os) {
  *os << j.plik;
}

class PodstawaNaprezen : public RaportTestowy, public ::testing::WithParamInterface<TJezykPodstawy> {
 protected:
  // The shipped language file, copied so that appended keys never touch the build's own.
  void SetUp() override {
    namespace fs = std::filesystem;
    katalog_ = fs::temp_directory_path() / ("travo_podstawa_" + std::to_string(::getpid()));
    fs::create_directories(katalog_);
    const fs::path kopia = katalog_ / GetParam().plik;
    fs::copy_file(fs::path(TRAVO_BIN_DIR) / GetParam().plik, kopia, fs::copy_options::overwrite_existing);
    jezyk_.UstawStartowo("/opt/travo/travo", "pl_PL.UTF-8");
    ASSERT_TRUE(jezyk_.WczytajSlownik(kopia.string()));
    zasobnik.Przetlumacz(jezyk_);
  }
  void TearDown() override { std::filesystem::remove_all(katalog_); }

  std::filesystem::path katalog_;
  TJezyk jezyk_;
};

TEST_P(PodstawaNaprezen, FullNoteAndTablesPageStateIt) {
  cykl.Zasobnik = &zasobnik;
  cykl.PelnaNota = true;
  ASSERT_EQ(Analizuj(BelkaWzorcowa()), TWynikAktualizacji::RysujWyniki);
  const std::string linia = GetParam().linia;
  EXPECT_NE(std::find(cykl.Nota.begin(), cykl.Nota.end(), linia), cykl.Nota.end());

  dane.DrukujWykresy = false;
  ASSERT_TRUE(Drukuj(kDpiMm));
  // The line may wrap within the checks block: its words, read in order.
  std::string strona;
  for (const TZapisStrony& z : u->Teksty(0)) strona += z.Tekst + " ";
  EXPECT_NE(strona.find(linia), std::string::npos) << strona;

  // The short note keeps its four lines.
  cykl.PelnaNota = false;
  ASSERT_EQ(Analizuj(BelkaWzorcowa()), TWynikAktualizacji::RysujWyniki);
  EXPECT_EQ(std::find(cykl.Nota.begin(), cykl.Nota.end(), linia), cykl.Nota.end());
}

INSTANTIATE_TEST_SUITE_P(
    Jezyki, PodstawaNaprezen,
    ::testing::Values(
        TJezykPodstawy{"TORVENL.PLK", "Sprawdzenie naprężeń dla obciążeń charakterystycznych: σdop = fy / 1,5"},
        TJezykPodstawy{"TORVENL.ENU", "Stress check for characteristic loads: σallow = fy / 1.5"},
        TJezykPodstawy{"TORVENL.DEU", "Spannungsnachweis für charakteristische Lasten: σzul = fy / 1,5"}),
    [](const auto& info) { return std::string(info.param.plik).substr(8); });

}  // namespace
}  // namespace travo::testy
