// The drawing area's picture after an update cycle: which drawing each outcome asks for.
#include <gtest/gtest.h>

#include "graphics/RysunekStrony.h"
#include "tests/graphics/WynikiBelka.h"

namespace travo {
namespace {

// Page 0 asks for the model drawing whatever the two flags are; page 1 asks for results only after
// a successful analysis, the length message when only the length flag is set, and nothing
// otherwise.
TEST(ZadanieRysunku, FollowsThePageAndTheCycleOutcome) {
  const struct {
    int strona;
    bool analiza, dlugosc;
    TZadanieRysunku zadanie;
  } przypadki[] = {
      {0, false, false, TZadanieRysunku::Model},
      {0, false, true, TZadanieRysunku::Model},  // the model view makes its own length check
      {1, true, false, TZadanieRysunku::Wyniki},
      {1, false, true, TZadanieRysunku::KomunikatDlugosci},
      {1, false, false, TZadanieRysunku::Brak},  // supports unusable: the last picture stays
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(ZadanieRysunku(p.strona, p.analiza, p.dlugosc), p.zadanie)
        << p.strona << p.analiza << p.dlugosc;
}

// A 1 m simply supported beam with a permanent 1000 N load at the middle; `dane` points at the
// fixture's own model and node table, so those must outlive each drawing call.
class Strona : public WynikiBelka {
 protected:
  void SetUp() override {
    WynikiBelka::SetUp();
    model.TabPodpor = {{0, false}, {1000, false}};
    model.TabObcSkupionych = {{500, 1000, true}};
    dane.Model = &model;
    dane.TabObl = &obl.TabObl;
    dane.Profil = profil;
    dane.MaxWysokoscProfilu = 62;
  }
  bool Rysuj(TZadanieRysunku zadanie) { return RysujStrone(m, plotno, zadanie, dane); }
  bool JestKolor(TKolor k) const { return !Linie(plotno, k).empty(); }

  TDaneRysunku dane;
};

TEST_F(Strona, ModelPageDrawsTheModelViewWithItsList) {
  // Seven model items, all off except the supports.
  dane.Listy.ElementyModelu = std::vector<bool>(7, false);
  dane.Listy.ElementyModelu[TWidokModelu::ElementPodpory] = true;
  ASSERT_TRUE(Rysuj(TZadanieRysunku::Model));
  // Background, the beam line (rail hidden), the axes symbol and two pinned supports.
  EXPECT_EQ(plotno.Zapisy(TRodzajZapisu::WypelnienieProstokata).size(), 1u);
  EXPECT_EQ(plotno.Zapisy(TRodzajZapisu::Wielokat).size(), 2u);
  EXPECT_TRUE(JestKolor(kolory::Niebieski));
  EXPECT_FALSE(JestKolor(kolory::Czerwony));
  // Drawing leaves the module without an image pointer, so the module keeps no reference to the
  // canvas afterwards.
  EXPECT_EQ(m.StanRysunku.Obraz, nullptr);
}

TEST_F(Strona, ResultsPageDrawsTheDiagramsFromTheNodeTable) {
  Analizuj();
  dane.Listy.ElementyWynikow = Tylko({TWidokWynikow::ElementUgiecie});
  dane.Listy.OpisyWynikow = Tylko({TWidokWynikow::OpisUgiecie});
  ASSERT_TRUE(Rysuj(TZadanieRysunku::Wyniki));
  EXPECT_TRUE(JestKolor(kolory::Czerwony));
  EXPECT_FALSE(JestKolor(kolory::Fuksja));
  // Midspan column 507; the 10.16 mm maximum lies 115 px below axis 135, and the label starts 2 px
  // under it: 135 + 115 + 2 = 252.
  EXPECT_EQ(PolozenieTekstu(plotno, " 10mm "), (TPunkt{507, 252}));
  EXPECT_EQ(m.StanRysunku.Obraz, nullptr);
}

TEST_F(Strona, LengthMessageIsDrawnOverTheLastPictureCentredOnTheAxis) {
  const struct {
    double L;
    const char* tekst;
  } przypadki[] = {{99, " Długość belki jest mniejsza od 100mm! "},
                   {16001, " Długość belki jest większa od 16m! "}};
  for (const auto& p : przypadki) {
    plotno.Wyczysc();
    model.DlugoscBelki = p.L;
    // A module that has drawn nothing yet still centres the message on this image.
    m = TModulRysunku::Ekranowy();
    ASSERT_TRUE(Rysuj(TZadanieRysunku::KomunikatDlugosci));
    // No background fill is recorded, so the message lies over whatever was drawn before.
    EXPECT_TRUE(plotno.Zapisy(TRodzajZapisu::WypelnienieProstokata).empty()) << "no background";
    ASSERT_EQ(Teksty(plotno), std::vector<std::string>{p.tekst});
    const int w = 7 * LiczbaZnakow(p.tekst);
    // Text is 7 px per character, centred on column 507 and raised 6 px so it sits on axis 135.
    EXPECT_EQ(PolozenieTekstu(plotno, p.tekst), (TPunkt{507 - (w - 1) / 2, 135 - 6}));
  }
}

TEST_F(Strona, NothingToDrawOrNothingToDrawFrom) {
  EXPECT_TRUE(Rysuj(TZadanieRysunku::Brak));
  EXPECT_TRUE(plotno.Zapisy().empty());
  // Without a node table, results cannot be drawn and the call reports false; the same happens for
  // the model without `dane.Model`, and neither call records anything.
  dane.TabObl = nullptr;
  EXPECT_FALSE(Rysuj(TZadanieRysunku::Wyniki));
  dane.Model = nullptr;
  EXPECT_FALSE(Rysuj(TZadanieRysunku::Model));
  EXPECT_TRUE(plotno.Zapisy().empty());
}

}  // namespace
}  // namespace travo
