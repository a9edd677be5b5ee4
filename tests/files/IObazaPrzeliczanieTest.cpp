// Profiles catalogue conversion: units, the strict acceptance ranges and the tallest-rail value.
#include <gtest/gtest.h>

#include "files/IObaza.h"
#include "tests/files/IObazaPlikTestowy.h"

namespace travo {
namespace {

using test::PlikBazy;
using test::Poprawny;
using test::TWiersz;
using test::Wiersz;

// Each call writes the rows as ProfilesBase.DAT into the fixture's scratch folder, overwriting the
// last one, and reads them through a new TIObaza, so one test can try several catalogues in turn.
class IObazaPrzeliczanie : public ::testing::Test {
 protected:
  // Reads a catalogue of these rows; the reading itself must succeed.
  bool Przelicz(const std::vector<TWiersz>& wiersze) {
    katalog.Zapisz(PlikBazy(wiersze));
    // A fresh reader per call, so no counts, profiles or tallest-rail value carry over from the
    // previous catalogue.
    baza = TIObaza(katalog.Sciezka());
    // EXPECT rather than ASSERT because gtest's fatal assertions only work in functions returning
    // void; a failed read is recorded and the conversion still runs.
    EXPECT_TRUE(baza.CzytajBazeProfili());
    return baza.PrzeliczBazeProfili();
  }

  test::TKatalogTymczasowy katalog;
  // Replaced by Przelicz before any test reads from it.
  TIObaza baza{""};
};

TEST_F(IObazaPrzeliczanie, ConvertsCatalogueUnitsToSI) {
  // Units traced: 2,806 kg/m × 10 = 28.06 N/m, 3,575 cm² = 3.575e-4 m², 7,9959 cm⁴ = 7.9959e-8 m⁴,
  // 3,5857 cm³ = 3.5857e-6 m³, 41 mm = 0.041 m, 227 MPa = 227 000 kPa; the spaces around the name
  // are trimmed.
  ASSERT_TRUE(Przelicz({Wiersz(u"  C 41x41x2,5 ", u"2,806", u"3,575", u"7,9959", u"3,5857", u"41", u"227")}));
  ASSERT_EQ(baza.LiczbaProfili, 1);
  const TRekordBazyDanych& p = baza.TabProfili[0];
  EXPECT_EQ(p.NazwaProfila, "C 41x41x2,5");
  EXPECT_DOUBLE_EQ(p.Masa_N_m, 28.06);
  EXPECT_DOUBLE_EQ(p.Przekroj_m2, 3.575e-4);
  EXPECT_DOUBLE_EQ(p.MomentJx_m4, 7.9959e-8);
  EXPECT_DOUBLE_EQ(p.WskaznikWx_m3, 3.5857e-6);
  EXPECT_DOUBLE_EQ(p.H_m, 0.041);
  EXPECT_DOUBLE_EQ(p.MaxNapr_kPa, 227000);
}

// Thirty-six UTF-16 units fill the 72-byte field with no terminator left, and ż is one unit in the
// file but two bytes in the UTF-8 name read back.
TEST_F(IObazaPrzeliczanie, NameOfThirtySixCharactersIsReadWhole) {
  const std::u16string nazwa = u"Ceownik montażowy 41x41x2,5 S250GD 1";
  ASSERT_EQ(nazwa.size(), 36u);
  ASSERT_TRUE(Przelicz({Poprawny(nazwa)}));
  EXPECT_EQ(baza.TabProfili[0].NazwaProfila, "Ceownik montażowy 41x41x2,5 S250GD 1");
}

// Each case changes one column of an otherwise valid row, and the limit itself is refused: column
// 1 is kg/m taken ×10, so 20 gives exactly 200 N/m and is refused while 19.9 gives 199 N/m and
// passes.
TEST_F(IObazaPrzeliczanie, EveryRangeIsStrict) {
  struct Przypadek {
    std::size_t kolumna;
    std::u16string tekst;
    bool przyjety;
  };
  const Przypadek przypadki[] = {
      {0, u"", false},     {0, u"   ", false},    // no name
      {1, u"20", false},   {1, u"19.9", true},    // weight below 200 N/m
      {1, u"0.1", false},  {1, u"0.11", true},    // above 1 N/m
      {1, u"2,5", true},   {1, u"abc", false},    // decimal comma; unreadable is 0
      {2, u"0.1", false},  {2, u"0.11", true},    // area above 1e-5 m²
      {2, u"100", false},  {2, u"99.9", true},    // below 0.01 m²
      {3, u"0.1", false},  {3, u"0.11", true},    // Jx above 1e-9 m⁴
      {3, u"1000", false}, {3, u"999.9", true},   // below 1e-5 m⁴
      {5, u"0.1", false},  {5, u"0.11", true},    // Wx above 1e-7 m³
      {5, u"100", false},  {5, u"99.9", true},    // below 1e-4 m³
      {11, u"10", false},  {11, u"10.1", true},   // height above 0.01 m
      {11, u"200", false}, {11, u"199.9", true},  // below 0.2 m
      {16, u"80", false},  {16, u"80.1", true},   // allowable stress above 80 000 kPa
      {16, u"600", false}, {16, u"599,9", true},  // below 600 000 kPa
      {16, u"", false},
  };
  for (const auto& p : przypadki) {
    TWiersz w = Poprawny();
    w[p.kolumna] = p.tekst;
    // The result is ignored because a single refused row makes the conversion fail; only the
    // profile count is judged.
    Przelicz({w});
    EXPECT_EQ(baza.LiczbaProfili, p.przyjety ? 1 : 0)
        << "column " << p.kolumna << " text " << std::string(p.tekst.begin(), p.tekst.end());
  }
}

TEST_F(IObazaPrzeliczanie, DecimalCommaReadsAsPoint) {
  TWiersz w = Poprawny();
  w[1] = u"2,5";
  ASSERT_TRUE(Przelicz({w}));
  // 2,5 read as 2.5 kg/m, times 10 gives 25 N/m.
  EXPECT_DOUBLE_EQ(baza.TabProfili[0].Masa_N_m, 25);
}

TEST_F(IObazaPrzeliczanie, RejectedRowsAreSkippedAndTheOthersKeepFileOrder) {
  TWiersz zaCiezki = Poprawny(u"B");
  // 20 kg/m is 200 N/m, the refused upper limit.
  zaCiezki[1] = u"20";
  ASSERT_TRUE(Przelicz({Poprawny(u"A"), zaCiezki, Poprawny(u"C")}));
  ASSERT_EQ(baza.LiczbaProfili, 2);
  EXPECT_EQ(baza.TabProfili[0].NazwaProfila, "A");
  EXPECT_EQ(baza.TabProfili[1].NazwaProfila, "C");

  // A second conversion starts afresh instead of appending.
  ASSERT_TRUE(baza.PrzeliczBazeProfili());
  EXPECT_EQ(baza.LiczbaProfili, 2);
  EXPECT_EQ(baza.TabProfili.size(), 2u);
}

TEST_F(IObazaPrzeliczanie, TallestRailCountsRejectedRowsAndIsAtLeastTwenty) {
  TWiersz wysoki = Poprawny(u"wysoki");
  wysoki[11] = u"300";  // out of range, still raises the drawing height
  ASSERT_TRUE(Przelicz({Poprawny(), wysoki}));
  EXPECT_EQ(baza.LiczbaProfili, 1);
  EXPECT_DOUBLE_EQ(baza.MaxWysokoscProfilu, 300);

  TWiersz niski = Poprawny(u"niski");
  niski[11] = u"15";
  TWiersz bezNazwy = Poprawny(u"");
  bezNazwy[11] = u"18,5";
  ASSERT_TRUE(Przelicz({niski, bezNazwy}));
  // Both 15 mm and the unnamed row's 18,5 mm lie below the floor, so the value is raised to 20;
  // the unnamed row is counted even though it is refused.
  EXPECT_DOUBLE_EQ(baza.MaxWysokoscProfilu, 20);

  TWiersz sredni = Poprawny(u"sredni");
  sredni[11] = u"82";
  ASSERT_TRUE(Przelicz({niski, sredni, Poprawny()}));
  // Heights 15, 82 and 41 mm give 82, which is already above the floor.
  EXPECT_DOUBLE_EQ(baza.MaxWysokoscProfilu, 82);
}

TEST_F(IObazaPrzeliczanie, CatalogueWithEveryRowRejectedReadsButYieldsNoProfile) {
  TWiersz slaby = Poprawny(u"slaby");
  slaby[16] = u"80";
  TWiersz pusty(test::kPolRekordu);
  // 80 MPa sits on the refused lower limit and the all-empty row has no name, so the file reads
  // with its header count n = 3 (two rows plus titles) while the conversion reports failure.
  EXPECT_FALSE(Przelicz({slaby, pusty}));
  EXPECT_EQ(baza.LiczbaWierszyBazy, 3);
  EXPECT_EQ(baza.LiczbaProfili, 0);
  EXPECT_TRUE(baza.TabProfili.empty());
}

TEST_F(IObazaPrzeliczanie, ActiveListHoldsEveryProfileUnmarkedInOrder) {
  ASSERT_TRUE(Przelicz({Poprawny(u"A"), Poprawny(u"B"), Poprawny(u"C")}));
  // Only name and Wx are compared per entry; the length must equal the three accepted rows.
  const TListaProfili lista = UtworzListeProfili(baza.TabProfili);
  ASSERT_EQ(lista.size(), 3u);
  for (std::size_t i = 0; i < lista.size(); ++i) {
    EXPECT_EQ(lista[i].Profil.NazwaProfila, baza.TabProfili[i].NazwaProfila);
    EXPECT_DOUBLE_EQ(lista[i].Profil.WskaznikWx_m3, baza.TabProfili[i].WskaznikWx_m3);
    EXPECT_FALSE(lista[i].Zaznaczony);
  }
}

}  // namespace
}  // namespace travo
