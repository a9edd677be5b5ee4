// The extreme-result texts of the tables page over hand-filled node tables.
#include <gtest/gtest.h>

#include <string>

#include "graphics/RaportEkstrema.h"

namespace travo {
namespace {

class Ekstrema : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(tab.Utworz(1001)); }
  TRekordWezlowy& Wezel(std::size_t x) {
    PRekordWezlowy r = tab[x];
    return r != nullptr ? *r : *tab.NowyRekord(x);
  }
  TObliczenia_TabObl tab;
};

TEST_F(Ekstrema, EmptyWhenNothingExceedsAHundredth) {
  Wezel(0).maxUgiecie = 0.01;
  Wezel(500).minPoprzecznaP = -0.01;
  Wezel(1000).maxMomentL = 0.008;
  EXPECT_EQ(EkstremumUgiecia(tab, "."), "");
  EXPECT_EQ(EkstremumPoprzecznej(tab, "."), "");
  EXPECT_EQ(EkstremumMomentu(tab, "."), "");
  // The stress is written whenever there is a section, even for no moment.
  EXPECT_EQ(EkstremumNaprezenia(tab, 1e-6, "."), "-0.01MPa");
  Wezel(1000).maxMomentL = 0;
  EXPECT_EQ(EkstremumNaprezenia(tab, 1e-6, "."), "0.00MPa");
}

TEST_F(Ekstrema, KeepTheSignedValueOfLargestMagnitude) {
  Wezel(0).maxUgiecie = 1.5;
  Wezel(400).minUgiecie = -2.346;
  Wezel(600).maxUgiecie = 2.346;  // the same magnitude later does not replace it
  EXPECT_EQ(EkstremumUgiecia(tab, "."), " -2.35mm");

  Wezel(0).maxPoprzecznaP = 510.2;
  Wezel(1000).minPoprzecznaL = -510.4;
  EXPECT_EQ(EkstremumPoprzecznej(tab, ","), " -510,40N");

  Wezel(500).maxMomentL = 252.5;
  Wezel(500).maxMomentP = 252.5;
  EXPECT_EQ(EkstremumMomentu(tab, "."), " 252.50Nm");
  // σ = −M / Wx: a sagging 252.5 N·m on 1e-5 m³ is −25.25 MPa.
  EXPECT_EQ(EkstremumNaprezenia(tab, 1e-5, "."), "-25.25MPa");
}

TEST_F(Ekstrema, MomentCountsTheHoggingEnvelopeToo) {
  // A cantilever under a variable load: the upper envelope is near zero and
  // the governing moment is the lower one.
  Wezel(0).maxMomentP = -40;
  Wezel(0).minMomentP = -360;
  Wezel(500).maxMomentL = -10;
  Wezel(500).minMomentL = -90;
  EXPECT_EQ(EkstremumMomentu(tab, "."), " -360.00Nm");
  EXPECT_EQ(EkstremumNaprezenia(tab, 2e-6, "."), "180.00MPa");
}

TEST_F(Ekstrema, NoStressWithoutASection) {
  Wezel(500).maxMomentL = 250;
  for (const double wx : {0.0, 1e-12, -1e-6}) EXPECT_EQ(EkstremumNaprezenia(tab, wx, "."), "") << wx;
  EXPECT_EQ(EkstremumNaprezenia(tab, 1.1e-12, ".").substr(0, 1), "-");
}

}  // namespace
}  // namespace travo
