// Results table of the frame solver: exact bytes of the text file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "analysis/ModelMES.h"
#include "tests/analysis/SolverBelka.h"

namespace travo {
namespace {

std::string Wczytaj(const std::string& sciezka) {
  std::ifstream f(sciezka, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string Plik(const char* nazwa) {
  return testing::TempDir() + "SolverWyniki_" + nazwa;
}

// 1 m span on two elements, pinned at node 1, roller at node 3, a downward
// force P at node 2: deflection PL³/48EJ, end rotations ∓PL²/16EJ.
TModelMES Swobodna(double P) {
  TModelMES m = test::Belka(1.0, 2);
  test::Podpora(m, 1, true, true, false);
  test::Podpora(m, 3, false, true, false);
  m.Obciazenia[test::Uy(2)] = -P;
  return m;
}

TEST(SolverWyniki, TabelaTrzechWezlow) {
  // P = 1000 N: w = 10.162602 mm, θ = 0.030488 rad, reactions 500 N, moment 250 N·m.
  TModelMES m = Swobodna(1000);
  ASSERT_TRUE(m.Oblicz());
  const std::string plik = Plik("3.Wyn");
  ASSERT_TRUE(m.ZapiszWyniki(plik));
  const std::string oczekiwany =
      "  W.     PRZEM1[mm]     PRZEM2[mm]  OBR.[rad]\r\n"
      "   1       0.000000       0.000000  -0.030488\r\n"
      "   2       0.000000     -10.162602   0.000000\r\n"
      "   3       0.000000       0.000000   0.030488\r\n"
      " EL.       N [kN]       T [kN]  W1      M1[kNm]  W2      M2[kNm]\r\n"
      "   1        0.000      500.000   1        0.000   2     -250.000\r\n"
      "   2        0.000     -500.000   2      250.000   3        0.000\r\n"
      "  W.  Re1SS[kN]  Re2SS[kN]  Mom.[kNm]\r\n"
      "   1      0.000    500.000      0.000\r\n"
      "   3      0.000    500.000      0.000\r\n";
  EXPECT_EQ(Wczytaj(plik), oczekiwany);
  std::filesystem::remove(plik);
}

TEST(SolverWyniki, DlugaLiczbaPoszerzaPole) {
  // P = 1e8 N: the 5e7 N reactions and the −2.5e7 N·m end moment outgrow their fields.
  TModelMES m = Swobodna(1e8);
  ASSERT_TRUE(m.Oblicz());
  const std::string plik = Plik("szerokie.Wyn");
  ASSERT_TRUE(m.ZapiszWyniki(plik));
  const std::string oczekiwany =
      "  W.     PRZEM1[mm]     PRZEM2[mm]  OBR.[rad]\r\n"
      "   1       0.000000       0.000000 -3048.780488\r\n"
      "   2       0.000000 -1016260.162602   0.000000\r\n"
      "   3       0.000000       0.000000 3048.780488\r\n"
      " EL.       N [kN]       T [kN]  W1      M1[kNm]  W2      M2[kNm]\r\n"
      "   1        0.000 50000000.000   1        0.000   2 -25000000.000\r\n"
      "   2        0.000 -50000000.000   2 25000000.000   3        0.000\r\n"
      "  W.  Re1SS[kN]  Re2SS[kN]  Mom.[kNm]\r\n"
      "   1      0.000 50000000.000      0.000\r\n"
      "   3      0.000 50000000.000      0.000\r\n";
  EXPECT_EQ(Wczytaj(plik), oczekiwany);
  std::filesystem::remove(plik);
}

TEST(SolverWyniki, BladZapisuDajeFalsz) {
  TModelMES m = Swobodna(1000);
  ASSERT_TRUE(m.Oblicz());
  EXPECT_FALSE(m.ZapiszWyniki(testing::TempDir() + "brak-takiego-katalogu/x.Wyn"));
  EXPECT_FALSE(m.ZapiszWyniki(testing::TempDir()));  // a directory
  EXPECT_FALSE(m.ZapiszWyniki(""));
}

}  // namespace
}  // namespace travo
