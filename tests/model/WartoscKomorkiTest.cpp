// Reading numbers from cells, half-to-even rounding and the kind-word comparison.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "model/AnalizaDanychArkuszy.h"
#include "model/TekstKomorki.h"

namespace travo {
namespace {

// One row of the number table: the cell text and the value WartoscKomorki is expected to return
// for it, where 0 stands for text that does not read as a number.
struct PrzypadekLiczby {
  const char* tekst;
  double oczekiwana;
};

TEST(WartoscKomorki, NumberForms) {
  const PrzypadekLiczby przypadki[] = {
      {"", 0},
      {"   ", 0},
      {"12,5", 12.5},
      {" 12.5 ", 12.5},
      {"\t7\r\n", 7},
      {"abc", 0},
      {"-12345", -12345},
      {"123456", 123456},
      // More than six characters is "very large", read or not.
      {"1234567", 999999},
      {"-123456", -999999},
      {"-1234567", -999999},
      {"  1234567  ", 999999},
      {"abcdefg", 999999},
      {"-abcdef", -999999},
      {"1,2e+03", 999999},
      // Characters, not bytes, are counted: six Polish letters are not too long.
      {"ąąąąąą", 0},
      {"ąąąąąąą", 999999},
      // Exponents.
      {"1e5", 100000},
      {"1E5", 100000},
      {"1,5e2", 150},
      {"1.5e+3", 1500},
      {"25e-1", 2.5},
      {"1e999", 0},
      {"-1e999", 0},
      {"1e-999", 0},
      // The accepted edges of the form.
      {"+5", 5},
      {"12.", 12},
      {",5", 0.5},
      {"-,5", -0.5},
      // Incomplete or foreign forms.
      {",", 0},
      {"-", 0},
      {"+", 0},
      {"1e", 0},
      {"1e+", 0},
      {"e5", 0},
      {"1 2", 0},
      {"1,2,3", 0},
      {"--1", 0},
      {"+-1", 0},
      {"inf", 0},
      {"nan", 0},
      {"0x10", 0},
      {"12abc", 0},
  };
  // The failing row's text is streamed in quotes, so leading and trailing whitespace in it stays
  // visible in the message.
  for (const auto& p : przypadki) EXPECT_EQ(WartoscKomorki(p.tekst), p.oczekiwana) << '"' << p.tekst << '"';
}

// The decimal separator of the reading is fixed, whatever the process locale says.
TEST(WartoscKomorki, IndependentOfLocale) {
  // The name is copied into a std::string at once, because the pointer setlocale returns may be
  // overwritten by the next setlocale call.
  const std::string poprzednie = std::setlocale(LC_NUMERIC, nullptr);
  // Both locales use a decimal comma; if neither is installed there is nothing to contrast with,
  // so the test is skipped rather than failed.
  if (!std::setlocale(LC_NUMERIC, "pl_PL.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma installed";
  const double kropka = WartoscKomorki("12.5");
  const double przecinek = WartoscKomorki("12,5");
  // Restored right after the two reads, so later tests run under the locale the program started
  // with.
  std::setlocale(LC_NUMERIC, poprzednie.c_str());
  EXPECT_EQ(kropka, 12.5);
  EXPECT_EQ(przecinek, 12.5);
}

// Halves of both signs go to the even neighbour and other values to the nearest whole number. The
// largest double below 0.5 must not be pushed up to 1. An odd whole number above 2^52, where
// doubles are spaced by 1, must come back unchanged.
TEST(ZaokraglijParzyscie, HalvesGoToTheEvenNeighbour) {
  struct {
    double x, r;
  } const wejscie[] = {
      {12.5, 12},
      {13.5, 14},
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-1.5, -2},
      {0.5, 0},
      {1.4, 1},
      {1.6, 2},
      {-1.4, -1},
      {-1.6, -2},
      {0.49999999999999994, 0},
      {4503599627370497.0, 4503599627370497.0},  // 2^52 + 1, already whole
  };
  for (const auto& [x, r] : wejscie) EXPECT_EQ(ZaokraglijParzyscie(x), r) << x;
}

// -0.5 rounds to zero, and to a zero that does not print with a minus sign.
TEST(ZaokraglijParzyscie, NegativeHalfGivesPlainZero) {
  // signbit tells -0.0 from +0.0, which compare equal, so the r == 0 check alone would also pass
  // for a negative zero.
  const double r = ZaokraglijParzyscie(-0.5);
  EXPECT_EQ(r, 0);
  EXPECT_FALSE(std::signbit(r));
  EXPECT_FALSE(std::signbit(ZaokraglijParzyscie(-0.2)));
}

// As asserted here, a value strictly inside ±2^63 gives true with its half-to-even rounding in w,
// and anything else gives false with w unchanged.
TEST(ZaokraglijDoCalkowitej, RejectsValuesBeyondA64BitInteger) {
  // 2^63 exactly, the first double past the largest signed 64-bit integer.
  const double dwaDo63 = 9223372036854775808.0;
  // The next double towards zero, 2^63 - 1024, since doubles in this range are 1024 apart; it
  // still fits.
  const double ponizej = std::nextafter(dwaDo63, 0.0);
  double w = -7;
  EXPECT_TRUE(ZaokraglijDoCalkowitej(ponizej, w));
  EXPECT_EQ(w, ponizej);
  EXPECT_TRUE(ZaokraglijDoCalkowitej(-ponizej, w));
  EXPECT_TRUE(ZaokraglijDoCalkowitej(12.5, w));
  EXPECT_EQ(w, 12);

  // A marker value, so each rejected input can be shown to leave w as it was.
  w = -7;
  for (double x : {dwaDo63, -dwaDo63, 1e99, -1e99, std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(ZaokraglijDoCalkowitej(x, w)) << x;
    EXPECT_EQ(w, -7) << "left untouched on failure";
  }
}

TEST(SlowaRodzaju, CaseFoldingCoversPolishLetters) {
  EXPECT_EQ(MaleLitery("ĄĆĘŁŃÓŚŹŻ"), "ąćęłńóśźż");
  EXPECT_EQ(MaleLitery("UTWIERDZENIE Stałe"), "utwierdzenie stałe");
  EXPECT_EQ(MaleLitery("ąćęłńóśźż 123 €"), "ąćęłńóśźż 123 €");
  EXPECT_EQ(MaleLitery("\xC5"), "\xC5") << "a cut-off sequence is copied as it is";
}

// The word must match after trimming surrounding whitespace and ignoring case, Polish letters
// included, but letter for letter: "stale" without ł, an inner space, a trailing dot or an extra
// letter does not match.
TEST(SlowaRodzaju, TrimmedAndCaseBlind) {
  struct {
    const char* komorka;
    bool stale;
  } const przypadki[] = {
      {"stałe", true},     {"  STAŁE  ", true}, {"Stałe", true},   {"sTAłE", true},
      {"\tstałe\n", true}, {"stale", false},    {"STALE", false},  {"", false},
      {"zmienne", false},  {"stałe.", false},   {"st ałe", false}, {"stałee", false},
  };
  // The cell is quoted in the failure message so stray whitespace shows.
  for (const auto& p : przypadki)
    EXPECT_EQ(JestSlowem(p.komorka, "stałe"), p.stale) << '"' << p.komorka << '"';
  EXPECT_TRUE(JestSlowem(" Utwierdzenie ", "utwierdzenie"));
  EXPECT_FALSE(JestSlowem("przegub", "utwierdzenie"));
}

}  // namespace
}  // namespace travo
