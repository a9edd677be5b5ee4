// The model page, the empty catalogue, and the start-up block and re-entry guard.
#include <gtest/gtest.h>

#include <stdexcept>

#include "CyklTestowy.h"

namespace travo::testy {
namespace {

// On the model page a cycle returns RysujModel, and even the full note holds only the beam summary
// (length, supports, loads); no profile is evaluated.
TEST(StronaModelu, FullNoteHoldsOnlyTheSummaryAndNothingIsAnalysed) {
  TCyklAktualizacji c = Cykl(Lista({ProfilA()}), /*pelnaNota=*/true, kStronaModelu);
  EXPECT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::RysujModel);
  const TNota oczekiwana = {
      "Długość całkowita belki: 1000mm",
      "PODPORY: 2",
      "X=0mm   podpora przegubowa",
      "X=1000mm   podpora przegubowa",
      "SIŁY SKUPIONE: 2",
      // Equal positions keep the order the model's sort leaves them in.
      "X=500mm P=200N zmienne",
      "X=500mm P=1000N stałe",
      "SIŁY ROZŁOŻONE: 0",
  };
  EXPECT_EQ(c.Nota, oczekiwana);
  // No nodes and an empty calculation table show that the analysis never ran on this page.
  EXPECT_EQ(c.Obliczenia.LiczbaWezlowObl, 0);
  EXPECT_TRUE(c.Obliczenia.TabObl.empty());
  EXPECT_FALSE(c.Napis.Widoczny);
  // No profile was chosen, so the rail parameters keep an empty name.
  EXPECT_EQ(c.ParametrySzyny.NazwaProfila, "");
}

TEST(StronaModelu, ShortNoteIsEmptyAndTheCaptionHidesAfterAResultsCycle) {
  TCyklAktualizacji c = Cykl(Lista({ProfilA()}));
  // A results cycle runs first so that the caption is visible, and the model-page cycle is what
  // must hide it.
  c.Aktualizacja(BelkaWzorcowa());
  ASSERT_TRUE(c.Napis.Widoczny);
  c.Strona = kStronaModelu;
  EXPECT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::RysujModel);
  // Without the full-note flag, the model page writes no lines at all.
  EXPECT_TRUE(c.Nota.empty());
  EXPECT_FALSE(c.Napis.Widoczny);
  EXPECT_EQ(c.Napis.Tekst, "");
}

// Weight, section and moment of inertia left by the results cycle are zeroed by the model-page
// cycle, not kept.
TEST(StronaModelu, ProfileValuesOfTheLastEvaluationAreReset) {
  TCyklAktualizacji c = Cykl(Lista({ProfilA()}));
  c.Aktualizacja(BelkaWzorcowa());
  c.Strona = kStronaModelu;
  c.Aktualizacja(BelkaWzorcowa());
  const TWynikiOceny& w = c.Obliczenia.Wyniki;
  EXPECT_EQ(w.CiezarWlasciwyBelki, 0);
  EXPECT_EQ(w.PrzekrojBelki, 0);
  EXPECT_EQ(w.MomentBezwladnosciBelki, 0);
  EXPECT_EQ(w.CiezarCalkowityBelki, 0);
}

TEST(PustaBaza, TheCycleStopsBeforeReadingTheTables) {
  TCyklAktualizacji c = Cykl({}, /*pelnaNota=*/true);
  // The stale line checks that the note is cleared before the cycle stops on the empty list.
  c.Nota = {"stara linia"};
  EXPECT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::BrakProfili);
  EXPECT_TRUE(c.Nota.empty());
  // Beam length stays 0, which shows that the sheets were never read.
  EXPECT_EQ(c.AnalizaDanychArkuszy.DlugoscBelki, 0);
  EXPECT_FALSE(c.TrwaAktualizacja);
  EXPECT_STREQ(kKomunikatBrakProfili, "W bazie danych musi być zdefiniowany przynajmniej jeden profil!");
}

TEST(Flagi, StartupBlockSkipsTheCycle) {
  // A default-constructed cycle starts blocked. The old note line then shows that the skipped
  // cycle changes nothing.
  TCyklAktualizacji c;
  c.ListaProfili = Lista({ProfilA()});
  c.Strona = kStronaWynikow;
  c.Nota = {"stara linia"};
  ASSERT_TRUE(c.BlokadaStartowa);  // set until the window is created
  EXPECT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::Pominieta);
  EXPECT_EQ(c.Nota, TNota{"stara linia"});
  c.BlokadaStartowa = false;
  EXPECT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::RysujWyniki);
}

TEST(Flagi, ACycleRequestedDuringTheSearchReturnsAtOnce) {
  TCyklAktualizacji c = Cykl(Lista({ProfilC(), ProfilA()}));
  std::vector<TWynikAktualizacji> wewnetrzne;
  const TArkuszeWejsciowe belka = BelkaWzorcowa();
  // The hook runs between profiles during the search. A nested Aktualizacja made while busy
  // returns Pominieta, and with C then A the hook runs once.
  c.PrzetworzZdarzenia = [&] {
    EXPECT_TRUE(c.TrwaAktualizacja);
    wewnetrzne.push_back(c.Aktualizacja(belka));
  };
  EXPECT_EQ(c.Aktualizacja(belka), TWynikAktualizacji::RysujWyniki);
  EXPECT_EQ(wewnetrzne, std::vector<TWynikAktualizacji>{TWynikAktualizacji::Pominieta});
  EXPECT_EQ(c.Napis.Tekst, "A");
  EXPECT_FALSE(c.TrwaAktualizacja);
}

TEST(Flagi, BusyFlagIsClearedWhenAStepFails) {
  TCyklAktualizacji c = Cykl(Lista({ProfilC(), ProfilA()}));
  // A throwing hook ends the cycle as Przerwana instead of escaping it. A later cycle without the
  // hook still finds A.
  c.PrzetworzZdarzenia = [] { throw std::runtime_error("handler failed"); };
  EXPECT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::Przerwana);
  EXPECT_FALSE(c.TrwaAktualizacja);
  c.PrzetworzZdarzenia = nullptr;
  EXPECT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::RysujWyniki);
  EXPECT_EQ(c.Napis.Tekst, "A");
}

TEST(Flagi, NoEventsAreProcessedWhileTheSplitterIsDraggedAndTheFlagIsClearedAfter) {
  TCyklAktualizacji c = Cykl(Lista({ProfilC(), ProfilB(), ProfilA()}));
  int przerwy = 0;
  c.PrzetworzZdarzenia = [&] { ++przerwy; };
  // BezOdswiezania silences the hook for one cycle and is cleared by that cycle. The next cycle
  // then pauses after each profile before A.
  c.BezOdswiezania = true;
  c.Aktualizacja(BelkaWzorcowa());
  EXPECT_EQ(przerwy, 0);
  EXPECT_FALSE(c.BezOdswiezania);
  c.Aktualizacja(BelkaWzorcowa());
  EXPECT_EQ(przerwy, 2);  // after C and after B
}

}  // namespace
}  // namespace travo::testy
