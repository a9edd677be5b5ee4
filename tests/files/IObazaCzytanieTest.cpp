// Profiles catalogue reading: field texts, numbers, the file layout and corrupt files that must fail cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "files/IObaza.h"
#include "tests/files/IObazaPlikTestowy.h"

namespace travo {
namespace {

using test::NaglowekBajty;
using test::PlikBazy;
using test::PoleBajty;
using test::Poprawny;
using test::RekordBajty;

// Views the first kRozmiarPolaBazy bytes as one fixed-size field, as TekstPola gets it from a
// record, so the string passed in must be at least that long.
std::string TekstZBajtow(const std::string& bajty) {
  return TekstPola(std::span<const char, kRozmiarPolaBazy>(bajty.data(), kRozmiarPolaBazy));
}

TEST(IObazaPola, TekstPolaReadsUpToTheFirstZeroUnit) {
  const std::u16string pelne(36, u'X');
  struct Przypadek {
    std::string bajty;
    std::string tekst;
  };
  // Fields hold UTF-16 and come out as UTF-8, so Polish letters, the Greek sigma and a surrogate
  // pair must each become the matching multibyte UTF-8 sequence.
  const Przypadek przypadki[] = {
      {PoleBajty(u""), ""},
      {PoleBajty(u"C 41x41"), "C 41x41"},
      {PoleBajty(std::u16string(u"ab\0cd", 5)), "ab"},  // text after the terminator is not part of the field
      {PoleBajty(u"Ceownik gięty łączony"), "Ceownik gięty łączony"},
      {PoleBajty(u"σdop [MPa]"), "σdop [MPa]"},
      {PoleBajty(pelne), std::string(36, 'X')},          // all 36 units used, no terminator
      {PoleBajty(u"\xD83D\xDE00"), "\xF0\x9F\x98\x80"},  // surrogate pair
  };
  for (const auto& p : przypadki) EXPECT_EQ(TekstZBajtow(p.bajty), p.tekst);
}

TEST(IObazaPola, WartoscPolaReadsOnlyCompleteDecimalNumbers) {
  struct Przypadek {
    std::string tekst;
    double wartosc;
  };
  // A comma or dot may separate decimals, and a sign, an exponent and surrounding blanks are
  // allowed. The whole text must be one number: trailing units, repeated separators, hex, inf, nan
  // and exponents that overflow all read as 0.
  const Przypadek przypadki[] = {
      {"2,5", 2.5},  {" 2.5\t", 2.5},   {"-3", -3}, {"+4", 4},
      {"1e3", 1000}, {"1,5E-2", 0.015}, {"0", 0},   {"12345678901.5", 12345678901.5},
      {"", 0},       {"   ", 0},        {"abc", 0}, {"2,5 kg", 0},
      {"1.2.3", 0},  {"1,2,3", 0},      {"1e", 0},  {"e5", 0},
      {"--1", 0},    {"inf", 0},        {"nan", 0}, {"0x10", 0},
      {"1e999", 0},  {"-1e999", 0},     {"2 5", 0},
  };
  for (const auto& p : przypadki) EXPECT_DOUBLE_EQ(WartoscPola(p.tekst), p.wartosc) << "'" << p.tekst << "'";
}

TEST(IObazaPola, PathIsTheProgramDirectoryAndTheFileName) {
  // The catalogue file name is joined to the program folder with a single separator, and an empty
  // folder gives a bare relative name.
  EXPECT_EQ(TIObaza("/opt/travo").SciezkaBazyProfili, "/opt/travo/ProfilesBase.DAT");
  EXPECT_EQ(TIObaza("/opt/travo/").SciezkaBazyProfili, "/opt/travo/ProfilesBase.DAT");
  EXPECT_EQ(TIObaza("").SciezkaBazyProfili, "ProfilesBase.DAT");
}

class IObazaPlik : public ::testing::Test {
 protected:
  // Writes the bytes as the catalogue in the temporary folder, then reads them with the fixture's
  // TIObaza, whose path was fixed when it was built.
  bool Czytaj(const std::string& bajty) {
    katalog.Zapisz(bajty);
    return baza.CzytajBazeProfili();
  }
  // The state of a TIObaza that has never read successfully, which a failed first reading must
  // also leave.
  void OczekujPustej() {
    EXPECT_EQ(baza.LiczbaWierszyBazy, 0);
    for (const auto& kolumna : baza.SurowaBaza) EXPECT_TRUE(kolumna.empty());
    EXPECT_TRUE(baza.TabProfili.empty());
    EXPECT_EQ(baza.LiczbaProfili, 0);
  }

  test::TKatalogTymczasowy katalog;
  // Members are built in declaration order, so katalog exists before its path is handed to the
  // TIObaza.
  TIObaza baza{katalog.Sciezka()};
};

TEST_F(IObazaPlik, StoresEveryFieldOfEveryRowAndIgnoresRecordsAfterTheLast) {
  test::TWiersz drugi = Poprawny(u"C 41x62x2,5");
  drugi[29] = u"ostatnia kolumna";
  // PlikBazy announces n = 3, the titles plus two profiles. The extra record and the three loose
  // bytes after them must be ignored.
  std::string bajty = PlikBazy({Poprawny(), drugi});
  bajty += RekordBajty({u"nadmiarowy rekord"});  // after record n: not part of the catalogue
  bajty += "xyz";

  ASSERT_TRUE(Czytaj(bajty));
  EXPECT_EQ(baza.LiczbaWierszyBazy, 3);
  for (const auto& kolumna : baza.SurowaBaza) EXPECT_EQ(kolumna.size(), 3u);
  // SurowaBaza is indexed by column and then by row, and row 0 holds the column titles.
  EXPECT_EQ(baza.SurowaBaza[0][0], "Nazwa");
  EXPECT_EQ(baza.SurowaBaza[2][0], "A [cm²]");
  EXPECT_EQ(baza.SurowaBaza[0][1], "C 41x41x2,5");
  EXPECT_EQ(baza.SurowaBaza[16][1], "227");
  EXPECT_EQ(baza.SurowaBaza[0][2], "C 41x62x2,5");
  EXPECT_EQ(baza.SurowaBaza[29][2], "ostatnia kolumna");
  EXPECT_EQ(baza.SurowaBaza[4][2], "");
  // Reading alone converts nothing.
  EXPECT_TRUE(baza.TabProfili.empty());
}

TEST_F(IObazaPlik, RowCountBounds) {
  // n = 2: the titles row and one profile, the smallest catalogue.
  ASSERT_TRUE(Czytaj(PlikBazy({Poprawny()})));
  EXPECT_EQ(baza.LiczbaWierszyBazy, 2);

  // n = 255: 254 profile rows, all of them read; a further record is ignored.
  std::vector<test::TWiersz> profile;
  for (int i = 0; i < 254; ++i) profile.push_back(Poprawny(test::U16("P" + std::to_string(i))));
  std::string bajty = PlikBazy(profile) + RekordBajty(Poprawny(u"P255"));
  // A second TIObaza on the same folder reads the file written next, independently of the
  // fixture's object.
  TIObaza duza(katalog.Sciezka());
  katalog.Zapisz(bajty);
  ASSERT_TRUE(duza.CzytajBazeProfili());
  EXPECT_EQ(duza.LiczbaWierszyBazy, 255);
  EXPECT_EQ(duza.SurowaBaza[0].size(), 255u);
  EXPECT_EQ(duza.SurowaBaza[0][254], "P253");
  // Conversion turns each profile row, but not the titles row, into a TabProfili entry: 254 of the
  // 255 rows.
  ASSERT_TRUE(duza.PrzeliczBazeProfili());
  EXPECT_EQ(duza.LiczbaProfili, 254);
  EXPECT_EQ(duza.TabProfili.back().NazwaProfila, "P253");
}

TEST_F(IObazaPlik, CorruptFilesFailAndLeaveTheTablesEmpty) {
  const std::string tytuly = RekordBajty({u"Nazwa"});
  const std::string wiersz = RekordBajty(Poprawny());
  std::mt19937 los(20240611);
  // Ten records of random bytes from a fixed seed, so every run sees the same file.
  std::string przypadkowe(10 * test::kBajtowRekordu, '\0');
  for (char& z : przypadkowe) z = static_cast<char>(los() & 0xFF);

  struct Przypadek {
    const char* opis;
    std::string bajty;
  };
  // The header must carry the exact signature and file name, exactly 30 columns and a whole row
  // count from 2 to 255. The file must also hold every announced record in full, and each case
  // breaks one of these rules.
  const Przypadek przypadki[] = {
      {"empty file", ""},
      {"header shorter than a record", NaglowekBajty(u"2").substr(0, kRozmiarRekorduBazy - 1)},
      {"signature in another case",
       RekordBajty({u"TORVEN KALDEXIOn", u"ProfilesBase.DAT", u"30", u"2"}) + tytuly + wiersz},
      {"signature with a trailing blank",
       RekordBajty({u"TORVEN KALDEXION ", u"ProfilesBase.DAT", u"30", u"2"}) + tytuly + wiersz},
      {"wrong file name",
       RekordBajty({u"TORVEN KALDEXION", u"profilesbase.dat", u"30", u"2"}) + tytuly + wiersz},
      {"29 columns", NaglowekBajty(u"2", u"29") + tytuly + wiersz},
      {"31 columns", NaglowekBajty(u"2", u"31") + tytuly + wiersz},
      {"column count not a number", NaglowekBajty(u"2", u"3O") + tytuly + wiersz},
      {"row count abc", NaglowekBajty(u"abc") + tytuly + wiersz},
      {"row count empty", NaglowekBajty(u"") + tytuly + wiersz},
      {"row count 2.5", NaglowekBajty(u"2.5") + tytuly + wiersz},
      {"row count 1 (titles only)", NaglowekBajty(u"1") + tytuly + wiersz},
      {"row count 256", NaglowekBajty(u"256") + tytuly + wiersz},
      {"row count negative", NaglowekBajty(u"-2") + tytuly + wiersz},
      {"row count beyond int", NaglowekBajty(u"99999999999999999999") + tytuly + wiersz},
      {"fewer rows than announced", NaglowekBajty(u"3") + tytuly + wiersz},
      {"last record one byte short",
       NaglowekBajty(u"2") + tytuly + wiersz.substr(0, kRozmiarRekorduBazy - 1)},
      {"random bytes", przypadkowe},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // A fresh TIObaza per case, so nothing read in an earlier case can hide a failure to stay
    // empty.
    TIObaza swieza(katalog.Sciezka());
    katalog.Zapisz(p.bajty);
    EXPECT_FALSE(swieza.CzytajBazeProfili());
    EXPECT_EQ(swieza.LiczbaWierszyBazy, 0);
    for (const auto& kolumna : swieza.SurowaBaza) EXPECT_TRUE(kolumna.empty());
    // Even a conversion run against the rules finds nothing to convert.
    EXPECT_FALSE(swieza.PrzeliczBazeProfili());
    EXPECT_TRUE(swieza.TabProfili.empty());
    EXPECT_EQ(swieza.LiczbaProfili, 0);
  }
}

TEST_F(IObazaPlik, ArbitraryRowBytesAreReadAsTextsAndConvertedWithoutHarm) {
  std::mt19937 los(7);
  // 255 announced rows of random bytes must still pass reading, since each field is taken as plain
  // text.
  std::string bajty = NaglowekBajty(u"255");
  for (int r = 0; r < 255; ++r) {
    std::string rekord(kRozmiarRekorduBazy, '\0');
    for (char& z : rekord) z = static_cast<char>(los() & 0xFF);
    bajty += rekord;
  }
  ASSERT_TRUE(Czytaj(bajty));
  EXPECT_EQ(baza.SurowaBaza[29].size(), 255u);
  baza.PrzeliczBazeProfili();
  // No more than the 254 profile rows can become profiles, and MaxWysokoscProfilu stays at 20 or
  // above whatever the data holds.
  EXPECT_LE(baza.LiczbaProfili, 254);
  EXPECT_GE(baza.MaxWysokoscProfilu, 20);
}

TEST_F(IObazaPlik, MissingFileOrFolderInItsPlaceFails) {
  EXPECT_FALSE(baza.CzytajBazeProfili());
  OczekujPustej();
  // A folder under the catalogue's name must fail just as a missing file does.
  std::filesystem::create_directory(baza.SciezkaBazyProfili);
  EXPECT_FALSE(baza.CzytajBazeProfili());
  OczekujPustej();
}

TEST_F(IObazaPlik, FailedReadingKeepsTheCatalogueReadBefore) {
  ASSERT_TRUE(Czytaj(PlikBazy({Poprawny(), Poprawny(u"C 41x82x2,5")})));
  ASSERT_TRUE(baza.PrzeliczBazeProfili());
  // This failed reading must leave both the raw rows and the converted profiles from the earlier
  // success in place.
  EXPECT_FALSE(Czytaj(NaglowekBajty(u"3") + RekordBajty({u"Nazwa"})));  // ends early
  EXPECT_EQ(baza.LiczbaWierszyBazy, 3);
  EXPECT_EQ(baza.SurowaBaza[0][2], "C 41x82x2,5");
  EXPECT_EQ(baza.LiczbaProfili, 2);
}

}  // namespace
}  // namespace travo
