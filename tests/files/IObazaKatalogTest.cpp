// The shipped profiles catalogue and its generator: section properties against hand calculations,
// the source checks, the exact record layout and the read-back of the generated file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "files/IObaza.h"
#include "tests/files/IObazaPlikTestowy.h"
#include "tools/katalog/KatalogCsv.h"
#include "tools/katalog/Przekroj.h"
#include "tools/katalog/ZapisBazy.h"

namespace travo {
namespace {

double Kw(double x) {
  return x * x;
}
double Sz(double x) {
  return x * x * x;
}

// C 27x18x1,25 with plain lips: b = 27, h = 18, t = 1.25, c = 6.5, d = 0.
// Centre-line parts (length, height y of the centre, distance x from the axis):
//   back   L = 27 − 1.25 = 25.75,   y = 0.625
//   walls  L = 18 − 1.25 = 16.75,   y = 9,       x = ±12.875   (×2)
//   lips   L = 6.5 − 0.625 = 5.875, y = 17.375,  x = ±9.9375   (×2)
// ΣL = 71,  A = 1.25·71 = 88.75 mm²,  m = 7850·88.75e-6 = 0.6966875 kg/m
// ΣL·y = 16.09375 + 301.5 + 204.15625 = 521.75,  yc = 521.75/71 = 7.3486 mm
// Ix = t·ΣL(y − yc)² + 2·t·16.75³/12 + (25.75 + 2·5.875)·t³/12 ≈ 4031 mm⁴
// e = 18 − yc = 10.651 mm (the lips lie farther than the back), Wx = Ix/e ≈ 378.4 mm³
// Iy = t·(2·16.75·12.875² + 2·5.875·9.9375²) + t·25.75³/12 + 2·t·5.875³/12 + 2·16.75·t³/12
TEST(IObazaPrzekroj, PlainLippedChannelMatchesHandCalculation) {
  const double t = 1.25, yc = 521.75 / 71;
  const double Ix = t * (25.75 * Kw(0.625 - yc) + 33.5 * Kw(9 - yc) + 11.75 * Kw(17.375 - yc)) +
                    2 * t * Sz(16.75) / 12 + (25.75 + 11.75) * Sz(t) / 12;
  const double Iy = t * (33.5 * Kw(12.875) + 11.75 * Kw(9.9375)) + t * Sz(25.75) / 12 +
                    2 * t * Sz(5.875) / 12 + 33.5 * Sz(t) / 12;

  const TWlasciwosciPrzekroju p = ObliczPrzekroj({27, 18, 1.25, 6.5, 0, 1});
  EXPECT_NEAR(p.A_mm2, 88.75, 1e-9);
  EXPECT_NEAR(p.Masa_kg_m, 0.6966875, 1e-12);
  EXPECT_NEAR(p.yc_mm, yc, 1e-12);
  EXPECT_NEAR(p.e_mm, 18 - yc, 1e-12);
  EXPECT_NEAR(p.Ix_mm4, Ix, 1e-8);
  EXPECT_NEAR(p.Ix_mm4, 4031, 1);
  EXPECT_NEAR(p.Wx_mm3, Ix / (18 - yc), 1e-9);
  EXPECT_NEAR(p.Iy_mm4, Iy, 1e-8);
  EXPECT_NEAR(p.Wy_mm3, Iy / 13.5, 1e-9);
  EXPECT_NEAR(p.ix_mm, std::sqrt(Ix / 88.75), 1e-12);
  EXPECT_DOUBLE_EQ(p.H_mm, 18);
}

// C 41x41x2,5 with returned lips: b = 41, h = 41, t = 2.5, c = 9.5, d = 8.
//   back     L = 38.5,              y = 1.25
//   walls    L = 38.5,              y = 20.5                      (×2)
//   lips     L = 9.5 − 2.5 = 7,     y = 39.75                     (×2)
//   returns  L = 8 − 1.25 = 6.75,   y = 39.75 − 6.75/2 = 36.375   (×2)
// ΣL = 143,  A = 357.5 mm²,  m = 7850·357.5e-6 = 2.806375 kg/m
// ΣL·y = 48.125 + 1578.5 + 556.5 + 491.0625 = 2674.1875,  yc = 18.7006 mm
// Ix = t·ΣL(y − yc)² + 2·t·38.5³/12 + 2·t·6.75³/12 + (38.5 + 14)·t³/12 ≈ 79 959 mm⁴
// e = 41 − yc = 22.299 mm, Wx ≈ 3586 mm³
// Two of them back to back (2C 41x41x2,5): each channel's centroid lies yc from
// the joint, so Ix₂ = 2(Ix + A·yc²), A₂ = 715 mm², e = 41 mm, H = 82 mm.
TEST(IObazaPrzekroj, ReturnedLipChannelAndItsDoubleMatchHandCalculation) {
  const double t = 2.5, A = 357.5, yc = 2674.1875 / 143;
  const double Ix =
      t * (38.5 * Kw(1.25 - yc) + 77 * Kw(20.5 - yc) + 14 * Kw(39.75 - yc) + 13.5 * Kw(36.375 - yc)) +
      2 * t * Sz(38.5) / 12 + 2 * t * Sz(6.75) / 12 + 52.5 * Sz(t) / 12;

  const TWlasciwosciPrzekroju p = ObliczPrzekroj({41, 41, 2.5, 9.5, 8, 1});
  EXPECT_NEAR(p.A_mm2, A, 1e-9);
  EXPECT_NEAR(p.Masa_kg_m, 2.806375, 1e-12);
  EXPECT_NEAR(p.yc_mm, yc, 1e-12);
  EXPECT_NEAR(p.Ix_mm4, Ix, 1e-7);
  EXPECT_NEAR(p.Ix_mm4, 79959, 1);
  EXPECT_NEAR(p.Wx_mm3, Ix / (41 - yc), 1e-9);
  EXPECT_DOUBLE_EQ(p.H_mm, 41);

  const TWlasciwosciPrzekroju d = ObliczPrzekroj({41, 41, 2.5, 9.5, 8, 2});
  const double Ix2 = 2 * (Ix + A * yc * yc);
  EXPECT_NEAR(d.A_mm2, 715, 1e-9);
  EXPECT_NEAR(d.Masa_kg_m, 5.61275, 1e-12);
  EXPECT_NEAR(d.Ix_mm4, Ix2, 1e-7);
  EXPECT_NEAR(d.Wx_mm3, Ix2 / 41, 1e-9);
  EXPECT_DOUBLE_EQ(d.e_mm, 41);
  EXPECT_DOUBLE_EQ(d.H_mm, 82);
  EXPECT_NEAR(d.Iy_mm4, 2 * p.Iy_mm4, 1e-7);
}

TEST(IObazaPrzekroj, ImpossibleGeometryIsRefused) {
  const TGeometriaCeownika przypadki[] = {
      {41, 41, 0, 9.5, 8, 1},     // no sheet
      {41, 4, 2.5, 9.5, 0, 1},    // lower than two sheets
      {41, 41, 2.5, 2.5, 0, 1},   // lip no wider than the sheet
      {41, 41, 2.5, 20.5, 0, 1},  // lips close the slot
      {41, 41, 2.5, 9.5, 2, 1},   // return shorter than the sheet
      {41, 41, 2.5, 9.5, 39, 1},  // return reaches the back
      {41, 41, 2.5, 9.5, 8, 3},   // three channels
      {41, NAN, 2.5, 9.5, 8, 1},
  };
  for (const auto& g : przypadki) {
    std::string blad;
    EXPECT_FALSE(SprawdzGeometrie(g, blad)) << g.b_mm << "x" << g.h_mm << "x" << g.t_mm;
    EXPECT_FALSE(blad.empty());
  }
  std::string blad;
  EXPECT_TRUE(SprawdzGeometrie({41, 41, 2.5, 9.5, 8, 2}, blad)) << blad;
}

const std::string kNaglowek = std::string(kNaglowekCsv) + "\n";

TEST(IObazaZrodlo, ReadsCommentsCrLfByteOrderMarkAndDecimalCommas) {
  const std::string csv = "\xEF\xBB\xBF# comment\r\n\r\n" + std::string(kNaglowekCsv) +
                          "\r\n"
                          "C 41x21x2,0; 41; 21; 2,0; 9.5; 6; 1; S250GD; 250; 1,5; 1; 166\r\n"
                          "# another comment\n"
                          "2C 41x41x2,5;41;41;2.5;9.5;8;2;S250GD;250;1.5;1.0;166.2";
  std::vector<TWierszKatalogu> wiersze;
  std::string blad;
  ASSERT_TRUE(CzytajKatalogCsv(csv, wiersze, blad)) << blad;
  ASSERT_EQ(wiersze.size(), 2u);
  EXPECT_EQ(wiersze[0].Nazwa, "C 41x21x2,0");
  EXPECT_DOUBLE_EQ(wiersze[0].Geometria.t_mm, 2.0);
  EXPECT_DOUBLE_EQ(wiersze[0].Geometria.d_mm, 6);
  EXPECT_EQ(wiersze[0].Gatunek, "S250GD");
  EXPECT_EQ(wiersze[1].Geometria.LiczbaCeownikow, 2);
  EXPECT_DOUBLE_EQ(wiersze[1].NaprDop_MPa, 166.2);
  EXPECT_EQ(wiersze[1].Linia, 6);
}

TEST(IObazaZrodlo, BadSourcesAreRefusedWithTheirLine) {
  const std::string dobry = "C 41x41x2,5;41;41;2.5;9.5;8;1;S250GD;250;1.5;1.0;166\n";
  struct Przypadek {
    const char* opis;
    std::string csv;
  };
  const Przypadek przypadki[] = {
      {"no header", dobry},
      {"no rows", kNaglowek},
      {"eleven fields", kNaglowek + "C 41x41x2,5;41;41;2.5;9.5;8;1;S250GD;250;1.5;166\n"},
      {"not a number", kNaglowek + "C 41x41x2,5;41;41;2.5 mm;9.5;8;1;S250GD;250;1.5;1.0;166\n"},
      {"duplicate name", kNaglowek + dobry + dobry},
      {"bar in the name", kNaglowek + "C 41|41;41;41;2.5;9.5;8;1;S250GD;250;1.5;1.0;166\n"},
      {"name of 37 units", kNaglowek + std::string(37, 'N') + ";41;41;2.5;9.5;8;1;S250GD;250;1.5;1.0;166\n"},
      {"stress above fy/1.5", kNaglowek + "C 41x41x2,5;41;41;2.5;9.5;8;1;S250GD;250;1.5;1.0;167\n"},
      {"no grade", kNaglowek + "C 41x41x2,5;41;41;2.5;9.5;8;1;;250;1.5;1.0;166\n"},
      {"closed slot", kNaglowek + "C 41x41x2,5;41;41;2.5;21;8;1;S250GD;250;1.5;1.0;166\n"},
      {"channel count 1.5", kNaglowek + "C 41x41x2,5;41;41;2.5;9.5;8;1.5;S250GD;250;1.5;1.0;166\n"},
  };
  for (const auto& p : przypadki) {
    std::vector<TWierszKatalogu> wiersze;
    std::string blad;
    EXPECT_FALSE(CzytajKatalogCsv(p.csv, wiersze, blad)) << p.opis;
    EXPECT_EQ(blad.rfind("line ", 0), 0u) << p.opis << ": " << blad;
    EXPECT_TRUE(wiersze.empty()) << p.opis;
  }
}

// The stress check uses characteristic loads, so an allowable stress must hold
// the load factor: a row that promises more than fy / 1.5, or more than its own
// factors allow, is refused with the reason.
TEST(IObazaZrodlo, AllowableStressAboveTheDesignBasisIsRefusedWithItsReason) {
  struct Przypadek {
    const char* czynnikiINaprezenie;
    const char* powod;
  };
  const Przypadek przypadki[] = {
      {"1.1;1.0;227", "above fy / 1.5 = 166.67 MPa"},  // the old fy / 1.10 basis
      {"1.0;1.0;200", "above fy / 1.5 = 166.67 MPa"},  // no load factor at all
      {"1.5;1.1;160", "above fy / (gamma_F * gamma_M0) = 151.52 MPa"},
      {"0.9;1.0;100", "gamma_F and gamma_M0 must be at least 1"},
      {"1.5;0;100", "gamma_F and gamma_M0 must be at least 1"},
      {"1.5;1.0;0", "must be positive"},
  };
  for (const auto& p : przypadki) {
    const std::string csv = kNaglowek + "C 41x41x2,5;41;41;2.5;9.5;8;1;S250GD;250;" + p.czynnikiINaprezenie + "\n";
    std::vector<TWierszKatalogu> wiersze;
    std::string blad;
    EXPECT_FALSE(CzytajKatalogCsv(csv, wiersze, blad)) << p.czynnikiINaprezenie;
    EXPECT_NE(blad.find(p.powod), std::string::npos) << p.czynnikiINaprezenie << ": " << blad;
  }
  std::vector<TWierszKatalogu> wiersze;
  std::string blad;
  EXPECT_TRUE(CzytajKatalogCsv(kNaglowek + "C 41x41x2,5;41;41;2.5;9.5;8;1;S250GD;250;1.5;1.0;166.66\n", wiersze,
                               blad))
      << blad;
}

// The search offers the first marked profile that passes, so rows must run
// from the lightest to the heaviest; two rows of one mass put the stiffer first.
// C 41x41 and C 51x36 (t = 2.5, same lips) have the same centre-line length
// b + 2h = 123 mm and so the same mass; the taller one is stiffer.
TEST(IObazaZrodlo, RowsMustRunFromTheLightestWithTheStifferFirstAmongEquals) {
  const std::string c41x41 = "C 41x41x2,5;41;41;2.5;9.5;8;1;S250GD;250;1.5;1.0;166\n";
  const std::string c51x36 = "C 51x36x2,5;51;36;2.5;9.5;8;1;S250GD;250;1.5;1.0;166\n";
  const std::string c41x21 = "C 41x21x2,0;41;21;2.0;9.5;6;1;S250GD;250;1.5;1.0;166\n";
  const std::string c28x30 = "C 28x30x1,75;28;30;1.75;6.0;0;1;S250GD;250;1.5;1.0;166\n";
  struct Przypadek {
    const char* opis;
    std::string wiersze;
    const char* odrzucony;  // nullptr: accepted
  };
  const Przypadek przypadki[] = {
      {"heavier first", c41x41 + c41x21, "C 41x21x2,0"},
      {"equal mass, the less stiff first", c51x36 + c41x41, "C 41x41x2,5"},
      {"equal mass, the stiffer first", c41x41 + c51x36, nullptr},
      // Lighter and stiffer, yet weaker in bending than the heavier one after it.
      {"lighter first though weaker", c28x30 + c41x21, nullptr},
  };
  ASSERT_DOUBLE_EQ(ObliczPrzekroj({41, 41, 2.5, 9.5, 8, 1}).Masa_kg_m,
                   ObliczPrzekroj({51, 36, 2.5, 9.5, 8, 1}).Masa_kg_m);
  for (const auto& p : przypadki) {
    std::string bajty, blad;
    int profile = 0;
    const bool wynik = GenerujBazeProfili(kNaglowek + p.wiersze, bajty, profile, blad);
    EXPECT_EQ(wynik, p.odrzucony == nullptr) << p.opis << ": " << blad;
    if (p.odrzucony) {
      EXPECT_NE(blad.find(p.odrzucony), std::string::npos) << p.opis << ": " << blad;
    }
  }
}

TEST(IObazaZapis, RecordsAreLaidOutByteForByte) {
  using test::PoleBajty;
  const std::string csv = kNaglowek + "C 41x41x2,5;41;41;2.5;9.5;8;1;S250GD;250;1.5;1.0;166\n";
  std::string bajty, blad;
  int profile = 0;
  ASSERT_TRUE(GenerujBazeProfili(csv, bajty, profile, blad)) << blad;
  EXPECT_EQ(profile, 1);
  ASSERT_EQ(bajty.size(), 3 * test::kBajtowRekordu);
  EXPECT_EQ(bajty.substr(0, test::kBajtowRekordu), test::NaglowekBajty(u"2"));
  const std::string tytuly = bajty.substr(test::kBajtowRekordu, test::kBajtowRekordu);
  EXPECT_EQ(tytuly.substr(0, 72), PoleBajty(u"Nazwa profilu"));
  const std::string wiersz = bajty.substr(2 * test::kBajtowRekordu);
  auto pole = [&](std::size_t k) { return wiersz.substr(72 * k, 72); };
  EXPECT_EQ(pole(0), PoleBajty(u"C 41x41x2,5"));
  EXPECT_EQ(pole(1), PoleBajty(u"2.806"));   // 2.806375 kg/m
  EXPECT_EQ(pole(2), PoleBajty(u"3.5750"));  // cm²
  EXPECT_EQ(pole(11), PoleBajty(u"41"));
  EXPECT_EQ(pole(16), PoleBajty(u"166"));
  EXPECT_EQ(pole(kKolumnaFy), PoleBajty(u"250"));
  EXPECT_EQ(pole(kKolumnaGammaF), PoleBajty(u"1.5"));
  EXPECT_EQ(pole(kKolumnaGammaM0), PoleBajty(u"1"));
  EXPECT_EQ(pole(17), PoleBajty(u"S250GD"));
  EXPECT_EQ(pole(29), std::string(72, '\0'));
}

TEST(IObazaZapis, FieldHoldsThirtySixUnitsWithoutTerminator) {
  std::array<char, kRozmiarPolaBazy> pole{};
  ASSERT_TRUE(ZapiszPole(std::string(36, 'x'), pole));
  EXPECT_EQ(std::string(pole.begin(), pole.end()), test::PoleBajty(std::u16string(36, u'x')));
  ASSERT_TRUE(ZapiszPole("ł", pole));
  EXPECT_EQ(pole[0], '\x42');
  EXPECT_EQ(pole[1], '\x01');
  EXPECT_EQ(pole[2], '\0');
  EXPECT_FALSE(ZapiszPole(std::string(37, 'x'), pole));
}

TEST(IObazaZapis, FileIsPutInPlaceOnlyWhenTheReaderAcceptsEveryRow) {
  test::TKatalogTymczasowy katalog;
  const std::string cel = katalog.Sciezka() + "/ProfilesBase.DAT";
  std::string bajty, blad;
  int profile = 0;

  // 2 × 120 mm is taller than the 200 mm the program accepts.
  const std::string zaWysoki = kNaglowek +
                               "C 41x41x2,5;41;41;2.5;9.5;8;1;S250GD;250;1.5;1.0;166\n"
                               "2C 41x120x2,5;41;120;2.5;9.5;8;2;S250GD;250;1.5;1.0;166\n";
  ASSERT_TRUE(GenerujBazeProfili(zaWysoki, bajty, profile, blad)) << blad;
  EXPECT_FALSE(ZapiszBazeProfili(cel, bajty, profile, blad));
  EXPECT_FALSE(std::filesystem::exists(cel));
  EXPECT_FALSE(std::filesystem::exists(cel + ".tmp"));

  ASSERT_TRUE(
      GenerujBazeProfili(kNaglowek + "C 41x41x2,5;41;41;2.5;9.5;8;1;S250GD;250;1.5;1.0;166\n", bajty, profile, blad));
  ASSERT_TRUE(ZapiszBazeProfili(cel, bajty, profile, blad)) << blad;
  EXPECT_FALSE(std::filesystem::exists(cel + ".tmp"));
  TIObaza baza(katalog.Sciezka());
  ASSERT_TRUE(baza.CzytajBazeProfili());
  ASSERT_TRUE(baza.PrzeliczBazeProfili());
  EXPECT_EQ(baza.TabProfili[0].NazwaProfila, "C 41x41x2,5");
}

// The catalogue the build generates into the program directory.
TEST(IObazaKatalog, ShippedCatalogueIsReadWithEveryRowAcceptedLightestFirst) {
  TIObaza baza(TRAVO_BIN_DIR);
  ASSERT_TRUE(baza.CzytajBazeProfili()) << baza.SciezkaBazyProfili;
  ASSERT_TRUE(baza.PrzeliczBazeProfili());
  EXPECT_EQ(baza.LiczbaProfili, baza.LiczbaWierszyBazy - 1);
  EXPECT_GE(baza.LiczbaProfili, 10);
  EXPECT_EQ(baza.SurowaBaza[kKolumnaNazwa][0], "Nazwa profilu");

  std::set<std::string> nazwy;
  double maxH = 0;
  for (std::size_t i = 0; i < baza.TabProfili.size(); ++i) {
    const TRekordBazyDanych& p = baza.TabProfili[i];
    SCOPED_TRACE(p.NazwaProfila);
    EXPECT_TRUE(nazwy.insert(p.NazwaProfila).second);
    EXPECT_EQ(p.NazwaProfila.find('|'), std::string::npos);
    // Steel at 7850 kg/m³ and g taken as 10 N/kg: weight = 78 500 N/m³ · A.
    EXPECT_NEAR(p.Masa_N_m, 78500 * p.Przekroj_m2, 0.01);
    // The extreme fibre lies at least half the height from the centroid.
    EXPECT_LE(p.WskaznikWx_m3, p.MomentJx_m4 / (p.H_m / 2) * (1 + 1e-4));
    if (i > 0) {
      const TRekordBazyDanych& q = baza.TabProfili[i - 1];
      EXPECT_GE(p.Masa_N_m, q.Masa_N_m);
      if (p.Masa_N_m == q.Masa_N_m) {
        EXPECT_LE(p.MomentJx_m4, q.MomentJx_m4);
      }
    }
    maxH = std::max(maxH, p.H_m * 1000);
  }
  EXPECT_DOUBLE_EQ(baza.MaxWysokoscProfilu, maxH);
}

// Every shipped row: the allowable stress the program reads is fy / (γF · γM0)
// rounded down to a whole MPa, with γF · γM0 ≥ 1.5, as its own columns record.
TEST(IObazaKatalog, ShippedAllowableStressesCarryTheLoadFactor) {
  TIObaza baza(TRAVO_BIN_DIR);
  ASSERT_TRUE(baza.CzytajBazeProfili()) << baza.SciezkaBazyProfili;
  ASSERT_TRUE(baza.PrzeliczBazeProfili());
  for (int r = 1; r < baza.LiczbaWierszyBazy; ++r) {
    const std::string& nazwa = baza.SurowaBaza[kKolumnaNazwa][r];
    SCOPED_TRACE(nazwa);
    const double napr = WartoscPola(baza.SurowaBaza[kKolumnaNapr][r]);
    const double fy = WartoscPola(baza.SurowaBaza[kKolumnaFy][r]);
    const double gF = WartoscPola(baza.SurowaBaza[kKolumnaGammaF][r]);
    const double gM0 = WartoscPola(baza.SurowaBaza[kKolumnaGammaM0][r]);
    EXPECT_GE(gF * gM0, 1.5);
    EXPECT_LE(napr, fy / 1.5);
    EXPECT_EQ(napr, std::floor(fy / (gF * gM0)));
  }
  // The grades of the shipped rails: S250GD 250 / 1.5 → 166, S280GD 280 / 1.5 → 186 MPa.
  for (const TRekordBazyDanych& p : baza.TabProfili) EXPECT_TRUE(p.MaxNapr_kPa == 166000 || p.MaxNapr_kPa == 186000);
}

}  // namespace
}  // namespace travo
