// Number texts on the drawings: the general decimal form and whole numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/FormatLiczb.h"

namespace travo {
namespace {

// Up to 15 significant digits, trailing zeros dropped. The separator string replaces the decimal
// point, even a multi-byte one. Values from 0.00001 up to 15 integer digits are written plainly.
// Beyond that an "E" exponent appears, with no plus sign and no leading zeros. For example, 1e15
// has 16 digits and becomes "1E15". Negative zero loses its sign.
TEST(FormatLiczb, GeneralForm) {
  const struct {
    double wartosc;
    const char* separator;
    const char* tekst;
  } przypadki[] = {
      {1500, ",", "1500"},
      {12.5, ",", "12,5"},
      {12.5, ".", "12.5"},
      {-300, ",", "-300"},
      {0.1, ",", "0,1"},
      {0.1 + 0.2, ",", "0,3"},  // 15 significant digits hide the binary error
      {1.0 / 3.0, ",", "0,333333333333333"},
      {2.0 / 3.0, ",", "0,666666666666667"},
      {999999, ",", "999999"},
      {16000, ",", "16000"},
      {0.01, ",", "0,01"},
      {0.00001, ",", "0,00001"},
      {0.000001, ",", "1E-6"},
      {-2.5e-7, ",", "-2,5E-7"},
      {123456789012345, ",", "123456789012345"},
      {1e15, ",", "1E15"},
      {1.25e20, ",", "1,25E20"},
      {0, ",", "0"},
      {-0.0, ",", "0"},
      {3.5, "٫", "3٫5"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(FormatOgolny(p.wartosc, p.separator), p.tekst) << p.wartosc;
}

// Non-finite values are written in capitals, with a minus only for negative infinity, and no
// separator is involved.
TEST(FormatLiczb, GeneralFormOfNonFiniteValues) {
  EXPECT_EQ(FormatOgolny(std::numeric_limits<double>::quiet_NaN(), ","), "NAN");
  EXPECT_EQ(FormatOgolny(std::numeric_limits<double>::infinity(), ","), "INF");
  EXPECT_EQ(FormatOgolny(-std::numeric_limits<double>::infinity(), ","), "-INF");
}

// Halves go to the even neighbour: 12.5 → 12, 13.5 → 14, −2.5 → −2. −0.4 gives "0" without a sign.
// Values beyond the 64-bit range are clamped to its limits, and NaN becomes 0.
TEST(FormatLiczb, WholeNumbersRoundHalfToEven) {
  const struct {
    double wartosc;
    const char* tekst;
  } przypadki[] = {{500, "500"},
                   {12.5, "12"},
                   {13.5, "14"},
                   {-2.5, "-2"},
                   {-0.4, "0"},
                   {1e300, "9223372036854775807"},
                   {-1e300, "-9223372036854775808"},
                   {std::nan(""), "0"}};
  for (const auto& p : przypadki) EXPECT_EQ(FormatCalkowity(p.wartosc), p.tekst) << p.wartosc;
}

}  // namespace
}  // namespace travo
