// The analysis input dump and the four echo files, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>

#include "BelkaTestowa.h"

namespace travo {
namespace {

using namespace travo::test;

// Six nodes covering every restraint group, one unrestrained, and loads with all three components.
TEST(ZapisDanych, DumpLayout) {
  TObliczenia o;
  // ZapiszDaneRaMes writes whatever sits in this model, so the test fills the arrays directly,
  // numbering nodes, elements and materials from 1.
  TModelMES& m = o.ModelMES;
  ASSERT_TRUE(m.UtworzModel(6, 5, 5));
  const double x[] = {0, 0.25, 0.5, 0.75, 1.0, 1.25};
  for (int k = 1; k <= 6; ++k) m.WspX[k] = x[k - 1];
  // Only node 6 gets a Y, which the dump prints as -0.125; every other Y comes out as 0.000.
  m.WspY[6] = -0.125;
  for (int e = 1; e <= 5; ++e) {
    m.ElemWezel1[e] = e;
    m.ElemWezel2[e] = e + 1;
    // Each element gets its own material number with identical values, and the expected dump shows
    // one material line followed by the list of elements 1 to 5.
    m.ElemMaterial[e] = e;
    m.MaterialE[e] = 2.05e11;
    m.MaterialA[e] = 1.25e-4;
    // Eighteen significant digits go in and the dump keeps fifteen, rounding to
    // 1.23456789012346E-0007.
    m.MaterialJ[e] = 1.23456789012345678e-7;
  }
  const int warunki[6][3] = {{1, 1, 1}, {0, 1, 1}, {0, 1, 0},
                             {1, 1, 0}, {1, 0, 0}, {0, 0, 0}};  // X, Y, rotation
  // Node k's X, Y and rotation restraints sit at indices 3k-2, 3k-1 and 3k, so node 2 uses 4, 5
  // and 6.
  for (int k = 1; k <= 6; ++k)
    for (int s = 0; s < 3; ++s) m.Warunki[3 * k - 2 + s] = static_cast<std::uint8_t>(warunki[k - 1][s]);
  // The loads use the same indexing: 8 is node 3's Y, while 16 and 18 are node 6's X and rotation.
  // This gives the two load lines for nodes 3 and 6, printed in X, Y, rotation order.
  m.Obciazenia[8] = -1500.5;
  m.Obciazenia[16] = 12.25;
  m.Obciazenia[18] = -3.125;

  WKatalogu k("dump");
  ASSERT_TRUE(o.ZapiszDaneRaMes("dane.RMD"));
  // The restraint table prints five fixed patterns in rotation, vertical, horizontal order, each
  // followed by the nodes that have that pattern. Node 2's {0,1,1} becomes "1 1 0 2", and node 6,
  // restrained nowhere, appears in no row. The three group lines after it list the nodes by single
  // restraint.
  EXPECT_EQ(CzytajPlik("dane.RMD"),
            "RaMesDane Wygenerowane przez Qzm\r\n"
            "wspolrzedne wezlow  -> nr ws1 ws2\r\n"
            "    1       0.000       0.000\r\n"
            "    2       0.250       0.000\r\n"
            "    3       0.500       0.000\r\n"
            "    4       0.750       0.000\r\n"
            "    5       1.000       0.000\r\n"
            "    6       1.250      -0.125\r\n"
            "material  E A J\r\n"
            "205000000000        0.0001250  1.23456789012346E-0007 1 2 3 4 5 \r\n"
            "elementy -> nrElem w1 w2\r\n"
            "    1    1    2\r\n"
            "    2    2    3\r\n"
            "    3    3    4\r\n"
            "    4    4    5\r\n"
            "    5    5    6\r\n"
            "brzegowe warunki -> 1ss(O) 2ss(V) 3ss(H) lista\r\n"
            "1 1 1    1\r\n"
            "1 1 0    2\r\n"
            "0 1 0    3\r\n"
            "0 1 1    4\r\n"
            "0 0 1    5\r\n"
            "(-0) Utwierdzenie    1   2\r\n"
            "(-1) Podpora Pionowa    1   2   3   4\r\n"
            "(-2) Podpora Pozioma    1   4   5\r\n"
            "punktowe  obciazenia wezlow -> 1ss 2ss 3ss lista\r\n"
            "      0.0000  -1500.5000      0.0000   3\r\n"
            "     12.2500      0.0000     -3.1250   6\r\n");
}

TEST(ZapisDanych, SecondMomentInScientificForm) {
  // Zero keeps a positive exponent. A value a hair below 1e-4 rounds up and carries into the
  // exponent. 1.5e-300 fills all four exponent digits. The first character of each field is the
  // sign slot.
  const std::pair<double, const char*> przypadki[] = {{1e-8, " 1.00000000000000E-0008"},
                                                      {0, " 0.00000000000000E+0000"},
                                                      {-2.5e12, "-2.50000000000000E+0012"},
                                                      {9.999999999999999e-5, " 1.00000000000000E-0004"},
                                                      {1.5e-300, " 1.50000000000000E-0300"}};
  WKatalogu k("naukowa");
  for (const auto& [J, tekst] : przypadki) {
    // A fresh object for each case, so each file holds only the one J under test.
    TObliczenia o;
    ASSERT_TRUE(o.ModelMES.UtworzModel(2, 1, 1));
    o.ModelMES.MaterialJ[1] = J;
    ASSERT_TRUE(o.ZapiszDaneRaMes("j.RMD"));
    const std::string t = CzytajPlik("j.RMD");
    const std::size_t p = t.find("material  E A J\r\n");
    ASSERT_NE(p, std::string::npos);
    // Offset 17 skips "material  E A J" and its CRLF. The next 30 characters hold E and A, as
    // "205000000000        0.0001250 " does in the layout above, and J takes the 23 after them.
    EXPECT_EQ(t.substr(p + 17 + 30, 23), tekst) << J;
  }
}

TEST(ZapisDanych, UnwritableFileFails) {
  WKatalogu k("niezapisywalny");
  // A directory under the target name makes the path exist but not openable as a file.
  std::filesystem::create_directory("folder.RMD");
  TObliczenia o;
  ASSERT_TRUE(o.ModelMES.UtworzModel(2, 1, 1));
  EXPECT_FALSE(o.ZapiszDaneRaMes("folder.RMD"));
  // The parent directory does not exist, so the file cannot be created.
  EXPECT_FALSE(o.ZapiszDaneRaMes("brak/dane.RMD"));
}

// 100 mm simply supported, a variable 100 N at mid-span, EJ = 2.05 N·m²: the
// permanent case is empty, the variable one has w = 1.01626 mm at the middle.
const char* const kModel =
    "RaMesDane Wygenerowane przez Qzm\r\n"
    "wspolrzedne wezlow  -> nr ws1 ws2\r\n"
    "    1       0.000       0.000\r\n"
    "    2       0.001       0.000\r\n"
    "    3       0.010       0.000\r\n"
    "    4       0.020       0.000\r\n"
    "    5       0.030       0.000\r\n"
    "    6       0.040       0.000\r\n"
    "    7       0.049       0.000\r\n"
    "    8       0.050       0.000\r\n"
    "    9       0.051       0.000\r\n"
    "   10       0.060       0.000\r\n"
    "   11       0.070       0.000\r\n"
    "   12       0.080       0.000\r\n"
    "   13       0.090       0.000\r\n"
    "   14       0.099       0.000\r\n"
    "   15       0.100       0.000\r\n"
    "material  E A J\r\n"
    "205000000000        0.0001000  1.00000000000000E-0011 1 2 3 4 5 6 7 8 9 10 11 12 13 14 \r\n"
    "elementy -> nrElem w1 w2\r\n"
    "    1    1    2\r\n"
    "    2    2    3\r\n"
    "    3    3    4\r\n"
    "    4    4    5\r\n"
    "    5    5    6\r\n"
    "    6    6    7\r\n"
    "    7    7    8\r\n"
    "    8    8    9\r\n"
    "    9    9   10\r\n"
    "   10   10   11\r\n"
    "   11   11   12\r\n"
    "   12   12   13\r\n"
    "   13   13   14\r\n"
    "   14   14   15\r\n"
    "brzegowe warunki -> 1ss(O) 2ss(V) 3ss(H) lista\r\n"
    "1 1 1 \r\n"
    "1 1 0 \r\n"
    "0 1 0   15\r\n"
    "0 1 1    1\r\n"
    "0 0 1 \r\n"
    "(-0) Utwierdzenie \r\n"
    "(-1) Podpora Pionowa    1  15\r\n"
    "(-2) Podpora Pozioma    1\r\n"
    "punktowe  obciazenia wezlow -> 1ss 2ss 3ss lista\r\n";

TEST(PlikiEcha, FourFilesOfTheLastAnalysis) {
  WKatalogu k("echo");
  TObliczenia o;
  // With the echo flag set, the analysis writes the input and result files of each load case; the
  // last test shows the directory stays empty without it.
  o.EchoObliczen = true;
  ASSERT_TRUE(Generuj(o, {100, {Przegub(0), Przegub(100)}, {Zmienne(50, 100)}, {}}));
  // These E, A and J are the values printed in kModel's material line.
  ASSERT_TRUE(o.ObliczPrzypadki(2.05e11, 1e-4, 1e-11));

  // The only load is variable, so the permanent input ends right after the load header. The
  // variable input adds node 8 at x = 50 mm, with the 100 N written as -100 in Y. Node 1 is
  // restrained vertically and horizontally, node 15 only vertically.
  EXPECT_EQ(CzytajPlik("KontrolaStale.RMD"), kModel);
  EXPECT_EQ(CzytajPlik("KontrolaZmienne.RMD"),
            std::string(kModel) + "      0.0000   -100.0000      0.0000   8\r\n");

  // With no permanent load, every displacement, force and reaction is zero; node and element
  // numbers are right-aligned to four characters.
  std::string zera = "  W.     PRZEM1[mm]     PRZEM2[mm]  OBR.[rad]\r\n";
  for (int w = 1; w <= 15; ++w)
    zera += (w < 10 ? "   " : "  ") + std::to_string(w) + "       0.000000       0.000000   0.000000\r\n";
  zera += " EL.       N [kN]       T [kN]  W1      M1[kNm]  W2      M2[kNm]\r\n";
  for (int e = 1; e <= 14; ++e) {
    char linia[80];
    std::snprintf(linia, sizeof linia, "%4d        0.000        0.000%4d        0.000%4d        0.000\r\n", e,
                  e, e + 1);
    zera += linia;
  }
  // Reactions are listed only for the supported nodes 1 and 15.
  zera +=
      "  W.  Re1SS[kN]  Re2SS[kN]  Mom.[kNm]\r\n"
      "   1      0.000      0.000      0.000\r\n"
      "  15      0.000      0.000      0.000\r\n";
  EXPECT_EQ(CzytajPlik("KontrolaStale.Wyn"), zera);

  // The end rotation is PL²/(16EJ) = 100·0.1²/(16·2.05) = 0.030488, the moment under the load is
  // PL/4 = 100·0.1/4 = 2.5, and each support takes 50. The shear changes sign across node 8, and
  // at a shared node the two elements' end moments are printed with opposite signs.
  EXPECT_EQ(CzytajPlik("KontrolaZmienne.Wyn"),
            "  W.     PRZEM1[mm]     PRZEM2[mm]  OBR.[rad]\r\n"
            "   1       0.000000       0.000000  -0.030488\r\n"
            "   2       0.000000      -0.030484  -0.030476\r\n"
            "   3       0.000000      -0.300813  -0.029268\r\n"
            "   4       0.000000      -0.577236  -0.025610\r\n"
            "   5       0.000000      -0.804878  -0.019512\r\n"
            "   6       0.000000      -0.959350  -0.010976\r\n"
            "   7       0.000000      -1.015654  -0.001207\r\n"
            "   8       0.000000      -1.016260   0.000000\r\n"
            "   9       0.000000      -1.015654   0.001207\r\n"
            "  10       0.000000      -0.959350   0.010976\r\n"
            "  11       0.000000      -0.804878   0.019512\r\n"
            "  12       0.000000      -0.577236   0.025610\r\n"
            "  13       0.000000      -0.300813   0.029268\r\n"
            "  14       0.000000      -0.030484   0.030476\r\n"
            "  15       0.000000       0.000000   0.030488\r\n"
            " EL.       N [kN]       T [kN]  W1      M1[kNm]  W2      M2[kNm]\r\n"
            "   1        0.000       50.000   1        0.000   2       -0.050\r\n"
            "   2        0.000       50.000   2        0.050   3       -0.500\r\n"
            "   3        0.000       50.000   3        0.500   4       -1.000\r\n"
            "   4        0.000       50.000   4        1.000   5       -1.500\r\n"
            "   5        0.000       50.000   5        1.500   6       -2.000\r\n"
            "   6        0.000       50.000   6        2.000   7       -2.450\r\n"
            "   7        0.000       50.000   7        2.450   8       -2.500\r\n"
            "   8        0.000      -50.000   8        2.500   9       -2.450\r\n"
            "   9        0.000      -50.000   9        2.450  10       -2.000\r\n"
            "  10        0.000      -50.000  10        2.000  11       -1.500\r\n"
            "  11        0.000      -50.000  11        1.500  12       -1.000\r\n"
            "  12        0.000      -50.000  12        1.000  13       -0.500\r\n"
            "  13        0.000      -50.000  13        0.500  14       -0.050\r\n"
            "  14        0.000      -50.000  14        0.050  15        0.000\r\n"
            "  W.  Re1SS[kN]  Re2SS[kN]  Mom.[kNm]\r\n"
            "   1      0.000     50.000      0.000\r\n"
            "  15      0.000     50.000      0.000\r\n");
}

TEST(PlikiEcha, NothingIsWrittenWithEchoOff) {
  WKatalogu k("bez_echa");
  TObliczenia o;
  // The beam is the same as above, but the echo flag is left as a fresh object has it.
  ASSERT_TRUE(Analizuj(o, {100, {Przegub(0), Przegub(100)}, {Zmienne(50, 100)}, {}}));
  // The whole directory is checked, so not even the input dumps may appear.
  EXPECT_TRUE(std::filesystem::is_empty(k.Sciezka()));
}

}  // namespace
}  // namespace travo
