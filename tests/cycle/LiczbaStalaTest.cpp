// Fixed-point numbers of the calculation note.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/cycle/NotaWynikow.h"

namespace travo {
namespace {

TEST(LiczbaStala, DecimalsRoundingAndSeparator) {
  const struct {
    double v;
    int miejsca;
    const char* separator;
    std::string tekst;
  } przypadki[] = {
      {121.0, 1, ".", "121.0"},
      {121.04, 1, ",", "121,0"},
      {811.55, 0, ".", "812"},
      {1000, 2, ",", "1000,00"},  // no thousands separator
      {1234567.891, 2, ".", "1234567.89"},
      {0.25, 1, ".", "0.2"},  // the exact binary value is a tie: to even, as printf
      {0.35, 1, ".", "0.3"},  // 0.35 is stored just below the half
      {2.5, 0, ".", "2"},
      {3.5, 0, ".", "4"},
      {-1.25, 1, ".", "-1.2"},
      {-10.16, 1, ",", "-10,2"},
      {-0.04, 1, ".", "0.0"},  // no sign on a value shown as zero
      {-0.0, 0, ".", "0"},
      {12.5, 1, " dec ", "12 dec 5"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(LiczbaStala(p.v, p.miejsca, p.separator), p.tekst) << p.v << " / " << p.miejsca;
}

TEST(LiczbaStala, HugeValuesAreWrittenInFull) {
  // The ratio of a beam without any deflection: the 200 digits of the double nearest 1e200 (just below it),
  // as printf writes them.
  const std::string t = LiczbaStala(1e200, 0);
  EXPECT_EQ(t.size(), 200u);
  EXPECT_EQ(t.substr(0, 20), "99999999999999996973");
  EXPECT_EQ(t.find_first_not_of("0123456789"), std::string::npos);
}

TEST(LiczbaStala, NonFiniteValuesStayReadable) {
  EXPECT_EQ(LiczbaStala(std::numeric_limits<double>::infinity(), 1), "inf");
  EXPECT_EQ(LiczbaStala(-std::numeric_limits<double>::infinity(), 1), "-inf");
  EXPECT_EQ(LiczbaStala(std::numeric_limits<double>::quiet_NaN(), 1), "nan");
}

}  // namespace
}  // namespace travo
