// The envelope widening to zero: its rule, where it runs, and that it stays in the node table.
#include <gtest/gtest.h>

#include "tests/graphics/WynikiBelka.h"

namespace travo {
namespace {

using R = TRekordWezlowy;

class Obwiednia : public WynikiBelka {
 protected:
  TWidokModelu widokModelu{m, model, 62, ","};
  TWidokWynikow widok{m, widokModelu, obl.TabObl, ","};
};

TEST_F(Obwiednia, EachPairIsWidenedToReachZero) {
  const struct {
    double gorna, dolna, gornaPo, dolnaPo;
  } przypadki[] = {
      {3, 1, 3, 0},        // both above zero: the lower one drops to it
      {0, 0, 0, 0},        // zero counts as not negative
      {2, 0, 2, 0},        //
      {-1, -3, 0, -3},     // both below zero: the upper one rises to it
      {2, -1, 2, -1},      // already across zero
      {0, -2, 0, -2},      //
      {-1e-9, -2, 0, -2},  // any negative value counts
  };
  PustaTablica(100);
  for (const auto& p : przypadki) {
    R& r = Wezel(50);
    r.maxUgiecie = p.gorna;
    r.minUgiecie = p.dolna;
    widok.ObwiedniaZZerem({{&R::maxUgiecie, &R::minUgiecie}});
    EXPECT_EQ(r.maxUgiecie, p.gornaPo) << p.gorna << " " << p.dolna;
    EXPECT_EQ(r.minUgiecie, p.dolnaPo) << p.gorna << " " << p.dolna;
  }
}

TEST_F(Obwiednia, OnlyTheNamedPairsChange) {
  PustaTablica(100);
  R& r = Wezel(10);
  r.maxMomentL = 5, r.minMomentL = 4, r.maxMomentP = 7, r.minMomentP = 6;
  r.maxUgiecie = 3, r.minUgiecie = 2;
  widok.ObwiedniaZZerem(TOpisWykresu::Momenty().Obwiednie);
  EXPECT_EQ(r.minMomentL, 0);
  EXPECT_EQ(r.minMomentP, 0);
  EXPECT_EQ(r.maxMomentL, 5);
  EXPECT_EQ(r.maxMomentP, 7);
  EXPECT_EQ(r.minUgiecie, 2);
}

TEST_F(Obwiednia, VariableLoadsAreAnyVariableForceAboveOneMicronewton) {
  const struct {
    double sila;
    bool zmienne;
  } przypadki[] = {{0, false}, {1e-6, false}, {-1e-6, false}, {2e-6, true}, {-2e-6, true}, {300, true}};
  for (const auto& p : przypadki) {
    PustaTablica(100);
    Wezel(0);
    Wezel(40).silaStala = 500;
    Wezel(70).silaZmienna = p.sila;
    EXPECT_EQ(widok.SaObciazeniaZmienne(), p.zmienne) << p.sila;
  }
}

// A simply supported beam under a variable load: its permanent case is
// all zero, so every min field of the downward deflection and moment is 0
// and every max field of the upward shear left of the load holds 0 too.
class ObwiedniaBelki : public WynikiBelka {
 protected:
  void SetUp() override {
    WynikiBelka::SetUp();
    model.TabPodpor = {{0, false}, {1000, false}};
    model.TabObcSkupionych = {{500, 1000, false}, {200, 0.5, true}};
    Analizuj();
  }
};

TEST_F(ObwiedniaBelki, TheWideningStaysInTheTableForLaterReaders) {
  // Before drawing the small permanent load leaves both ends of the envelope below the
  // load positive; the drawing widens them to include zero.
  ASSERT_GT(obl.TabObl[500]->minUgiecie, 0);
  ASSERT_GT(obl.TabObl[500]->minMomentL, 0);
  Rysuj();
  for (int x : {200, 500, 700}) {
    const R& r = *obl.TabObl[static_cast<size_t>(x)];
    EXPECT_EQ(r.minUgiecie, 0) << x;
    EXPECT_EQ(r.minMomentL, 0) << x;
    EXPECT_EQ(r.minMomentP, 0) << x;
    EXPECT_GT(r.maxUgiecie, 0) << x;
  }
  // Right of the load the shear is positive in both cases: its lower bound becomes 0.
  EXPECT_EQ(obl.TabObl[700]->minPoprzecznaL, 0);
}

TEST_F(ObwiedniaBelki, HiddenDiagramsAreNotWidened) {
  const double minUgiecie = obl.TabObl[500]->minUgiecie;
  const double minPoprzeczna = obl.TabObl[700]->minPoprzecznaL;
  Rysuj(Tylko({TWidokWynikow::ElementMomenty}), Tylko({}));
  EXPECT_EQ(obl.TabObl[500]->minUgiecie, minUgiecie);
  EXPECT_EQ(obl.TabObl[700]->minPoprzecznaL, minPoprzeczna);
  EXPECT_EQ(obl.TabObl[500]->minMomentL, 0);
}

TEST(ObwiedniaBezZmiennych, PermanentLoadsAloneLeaveTheTableUntouched) {
  TModulRysunku m = TModulRysunku::Ekranowy();
  TAnalizaDanychArkuszy model;
  model.DlugoscBelki = 100;
  TObliczenia obl;
  ASSERT_TRUE(obl.TabObl.Utworz(101));
  R& r = *obl.TabObl.NowyRekord(50);
  obl.TabObl.NowyRekord(0);
  r.silaStala = 10;
  r.maxUgiecie = 3, r.minUgiecie = 2;
  TPlotnoZapisujace plotno(1014, 270);
  TWidokModelu widokModelu(m, model, 62, ",");
  TWidokWynikow(m, widokModelu, obl.TabObl)
      .RysujWyniki(plotno, std::vector<bool>(8, true), std::vector<bool>(8, true), {});
  EXPECT_EQ(r.minUgiecie, 2);
}

TEST_F(Obwiednia, MomentExtremesAreSoughtAfterTheStressDiagramWidenedThem) {
  PustaTablica(1000);
  // Sagging moments between 1 and 6 N·m, none zero; a variable force makes the diagrams envelopes.
  auto wypelnij = [&] {
    const struct {
      int x;
      double max, min;
    } wezly[] = {{0, 4, 3}, {300, 6, 1}, {1000, 2, 2}};
    for (const auto& w : wezly) {
      R& r = Wezel(w.x);
      r.maxMomentL = r.maxMomentP = w.max;
      r.minMomentL = r.minMomentP = w.min;
    }
    Wezel(300).silaZmienna = 100;
  };
  wypelnij();
  Rysuj(Tylko({TWidokWynikow::ElementMomenty}), Tylko({TWidokWynikow::OpisMomenty}));
  EXPECT_EQ(Teksty(plotno), (std::vector<std::string>{" 6Nm ", " 1Nm "}));

  // Drawn first, the stress diagram has set every lower moment to 0: the
  // smallest moment is then 0, first reached at the left end.
  wypelnij();
  plotno.Wyczysc();
  Rysuj(Tylko({TWidokWynikow::ElementMomenty, TWidokWynikow::ElementNaprezenia}),
        Tylko({TWidokWynikow::OpisMomenty}));
  EXPECT_EQ(Teksty(plotno), (std::vector<std::string>{" 6Nm ", " 0Nm "}));
  EXPECT_EQ(PolozenieTekstu(plotno, " 0Nm ").x, 20);
}

}  // namespace
}  // namespace travo
