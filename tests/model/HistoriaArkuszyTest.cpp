// Undo and redo over snapshots: runs of typing as one step, the cursor brought
// back, redo dropped by a new edit, the depth kept, a fresh start on clearing.
#include <gtest/gtest.h>

#include <string>

#include "model/HistoriaArkuszy.h"

namespace travo {
namespace {

using T = TRodzajTabeli;

// A user's editor: the current state, changed cell by cell and reported to the history.
class Edytor {
 public:
  // Wyczysc makes this state the starting point, so the first reported edit becomes the first step
  // that can be undone.
  Edytor() {
    stan_.Arkusze = NoweArkuszeWejsciowe();
    stan_.Miejsce = {T::Podpory, {1, 1}};
    historia.Wyczysc(stan_);
  }
  void Idz(T tabela, int kolumna, int wiersz) {
    stan_.Miejsce = {tabela, {kolumna, wiersz}};
    // Reporting a move records no step, but it ends a run of typing. The next typing, even in the
    // same cell, becomes a new step.
    historia.UstawMiejsce(stan_.Miejsce);
  }
  // Every prefix of the text typed into the current cell, one report per key.
  void Pisz(const std::string& tekst) {
    // Starts at 1 so the empty prefix is never reported; "1500" is reported as "1", "15", "150",
    // "1500".
    for (size_t n = 1; n <= tekst.size(); ++n) {
      Arkusz(stan_.Arkusze, stan_.Miejsce.Tabela)
          .UstawKomorke(stan_.Miejsce.Kursor.Kolumna, stan_.Miejsce.Kursor.Wiersz, tekst.substr(0, n));
      historia.Zapisz(stan_);
    }
  }
  bool Zmien(T tabela, int kolumna, int wiersz, const std::string& tekst) {
    Arkusz(stan_.Arkusze, tabela).UstawKomorke(kolumna, wiersz, tekst);
    // Returns what Zapisz returns; the tests expect true for a real change and false for data
    // identical to the last recorded state.
    return historia.Zapisz(stan_);
  }
  bool Autor(const std::string& tekst) {
    stan_.Opisy.Autor = tekst;
    return historia.Zapisz(stan_);
  }
  std::string Komorka(T tabela, int kolumna, int wiersz) const {
    return Arkusz(stan_.Arkusze, tabela).Komorka(kolumna, wiersz);
  }
  // Undo or redo as the window does it: the returned state becomes the screen's.
  bool Cofnij() { return Przyjmij(historia.Cofnij()); }
  // Returns false when there is nothing to redo; the screen state then stays as it is.
  bool Ponow() { return Przyjmij(historia.Ponow()); }
  const TStanEdycji& Stan() const { return stan_; }

  // Public so the tests can read the step counts and call Wyczysc with a state of their own.
  THistoriaArkuszy historia;

 private:
  // An empty optional means there was no step; copying the returned state replaces the data and
  // the place, as the window would.
  bool Przyjmij(const std::optional<TStanEdycji>& s) {
    if (s) stan_ = *s;
    return s.has_value();
  }
  TStanEdycji stan_;
};

TEST(HistoriaArkuszy, TypingInOneCellIsOneStepAndUndoBringsTheCursorBack) {
  Edytor e;
  e.Idz(T::ObciazeniaSkupione, 2, 1);
  e.Pisz("1500");
  EXPECT_EQ(e.historia.LiczbaCofniec(), 1u);
  e.Idz(T::Dlugosc, 1, 0);  // moving on is no edit
  EXPECT_EQ(e.historia.LiczbaCofniec(), 1u);
  ASSERT_TRUE(e.Cofnij());
  EXPECT_EQ(e.Komorka(T::ObciazeniaSkupione, 2, 1), "");
  // The undo brings back the place where the typing happened, not the length cell the editor moved
  // to afterwards.
  EXPECT_EQ(e.Stan().Miejsce, (TMiejsceEdycji{T::ObciazeniaSkupione, {2, 1}}));
  EXPECT_FALSE(e.Cofnij());
  ASSERT_TRUE(e.Ponow());
  EXPECT_EQ(e.Komorka(T::ObciazeniaSkupione, 2, 1), "1500");
  EXPECT_FALSE(e.Ponow());
}

// Steps: "12" is 1, "120" after the moves is 2, and the two kind changes are 3 and 4. Zmien leaves
// the place on cell (1,1), so "1200" is step 5, following the kind change. Undoing in order
// restores "120", then kind "utwierdzenie", then the original kind, then "12".
TEST(HistoriaArkuszy, ARunOfTypingEndsWithAMoveAnUndoOrAnotherKindOfChange) {
  Edytor e;
  e.Idz(T::Podpory, 1, 1);
  e.Pisz("12");
  e.Idz(T::Podpory, 1, 2);
  e.Idz(T::Podpory, 1, 1);
  e.Pisz("120");  // the same cell after a move: a step of its own
  EXPECT_EQ(e.historia.LiczbaCofniec(), 2u);
  EXPECT_TRUE(e.Zmien(T::Podpory, 0, 1, "utwierdzenie"));  // a kind toggled
  EXPECT_TRUE(e.Zmien(T::Podpory, 0, 1, "przegub"));       // and back: two steps
  e.Pisz("1200");
  EXPECT_EQ(e.historia.LiczbaCofniec(), 5u);
  ASSERT_TRUE(e.Cofnij());
  EXPECT_EQ(e.Komorka(T::Podpory, 1, 1), "120");
  EXPECT_EQ(e.Komorka(T::Podpory, 0, 1), "przegub");
  ASSERT_TRUE(e.Cofnij());
  EXPECT_EQ(e.Komorka(T::Podpory, 0, 1), "utwierdzenie");
  ASSERT_TRUE(e.Cofnij());
  ASSERT_TRUE(e.Cofnij());
  EXPECT_EQ(e.Komorka(T::Podpory, 1, 1), "12");
}

// GrupaPisania has a value only when the change is typing: the place's own cell alone, or a single
// description field alone. Any other cell, a row count, the kind cell, or two changes at once
// gives none.
TEST(HistoriaArkuszy, ChangesThatAreNotTypingInTheCurrentCellAreStepsOfTheirOwn) {
  TStanEdycji przed;
  przed.Arkusze = NoweArkuszeWejsciowe();
  przed.Miejsce = {T::ObciazeniaRozlozone, {1, 1}};
  struct TPrzypadek {
    const char* Opis;
    void (*Zmiana)(TStanEdycji&);
    bool Pisanie;
  };
  const TPrzypadek przypadki[] = {
      {"the current cell",
       [](TStanEdycji& s) { s.Arkusze.StringGridObciazenieRozlozone.UstawKomorke(1, 1, "5"); }, true},
      {"another cell",
       [](TStanEdycji& s) { s.Arkusze.StringGridObciazenieRozlozone.UstawKomorke(2, 1, "5"); }, false},
      {"a row appended",
       [](TStanEdycji& s) { s.Arkusze.StringGridObciazenieRozlozone.UstawLiczbeWierszy(3); }, false},
      {"the kind",
       [](TStanEdycji& s) { s.Arkusze.StringGridObciazenieRozlozone.UstawKomorke(0, 1, "zmienne"); }, false},
      {"two cells",
       [](TStanEdycji& s) {
         s.Arkusze.StringGridObciazenieRozlozone.UstawKomorke(1, 1, "5");
         s.Arkusze.StringGridPodpory.UstawKomorke(1, 1, "5");
       },
       false},
      {"the author", [](TStanEdycji& s) { s.Opisy.Autor = "J"; }, true},
      {"author and name",
       [](TStanEdycji& s) {
         s.Opisy.Autor = "J";
         s.Opisy.NazwaPodpory = "P1";
       },
       false},
  };
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    TStanEdycji po = przed;
    p.Zmiana(po);
    EXPECT_EQ(GrupaPisania(przed, po).has_value(), p.Pisanie);
  }
}

// A new edit after an undo drops the redo step, so the author change that was undone can no longer
// come back.
TEST(HistoriaArkuszy, ANewEditDropsTheStepsToRedo) {
  Edytor e;
  e.Idz(T::Dlugosc, 1, 0);
  e.Pisz("1200");
  e.Autor("Jan");
  ASSERT_TRUE(e.Cofnij());
  EXPECT_EQ(e.historia.LiczbaPonowien(), 1u);
  e.Zmien(T::Podpory, 0, 1, "utwierdzenie");
  EXPECT_EQ(e.historia.LiczbaPonowien(), 0u);
  EXPECT_FALSE(e.Ponow());
  EXPECT_EQ(e.Stan().Opisy.Autor, "");
}

TEST(HistoriaArkuszy, TypingInADescriptionFieldIsOneStepPerField) {
  Edytor e;
  // The three reports of one description field merge into a single step, and undoing it restores
  // the empty author.
  for (const char* t : {"J", "Ja", "Jan"}) e.Autor(t);
  EXPECT_EQ(e.historia.LiczbaCofniec(), 1u);
  ASSERT_TRUE(e.Cofnij());
  EXPECT_EQ(e.Stan().Opisy.Autor, "");
}

TEST(HistoriaArkuszy, KeepsItsDepthAndForgetsTheOldestSteps) {
  constexpr int kKroki = 250;
  Edytor e;
  // Each of the 250 changes writes a different value, so each is recorded as a step of its own.
  for (int i = 1; i <= kKroki; ++i) e.Zmien(T::Podpory, 0, 1, std::to_string(i));
  ASSERT_GE(THistoriaArkuszy::kDomyslnaGlebokosc, 100u);
  const int glebokosc = static_cast<int>(THistoriaArkuszy::kDomyslnaGlebokosc);
  int cofniete = 0;
  while (e.Cofnij()) ++cofniete;
  EXPECT_EQ(cofniete, glebokosc);
  // Only the newest steps within the depth survive. For a depth of 100, undoing all of them stops
  // at the value written by change 150.
  EXPECT_EQ(e.Komorka(T::Podpory, 0, 1), std::to_string(kKroki - glebokosc));
  int ponowione = 0;
  while (e.Ponow()) ++ponowione;
  EXPECT_EQ(ponowione, glebokosc);
  EXPECT_EQ(e.Komorka(T::Podpory, 0, 1), std::to_string(kKroki));
}

TEST(HistoriaArkuszy, AStepCostsTheTableItChangedAndABudgetOfCellsBoundsTheSteps) {
  // Each step changes the supports table alone: 2 columns x 2 rows = 4 cells,
  // the other three tables being shared with the step before.
  constexpr std::size_t kBudzet = 100;
  THistoriaArkuszy h(THistoriaArkuszy::kDomyslnaGlebokosc, kBudzet);
  TStanEdycji s;
  s.Arkusze = NoweArkuszeWejsciowe();
  h.Wyczysc(s);
  for (int i = 0; i < 50; ++i) {
    s.Arkusze.StringGridPodpory.UstawKomorke(0, 1, std::to_string(i));
    ASSERT_TRUE(h.Zapisz(s));
  }
  // With 4 cells per step, a budget of 100 keeps 25 steps. Of the saves for i = 0…49, those for i
  // = 25…49 remain, and the oldest reachable state is the one saved for i = 24.
  EXPECT_EQ(h.LiczbaCofniec(), kBudzet / 4);
  std::optional<TStanEdycji> najstarszy;
  while (const auto k = h.Cofnij()) najstarszy = k;
  ASSERT_TRUE(najstarszy);
  EXPECT_EQ(najstarszy->Arkusze.StringGridPodpory.Komorka(0, 1), "24");
  // The unchanged distributed-loads table must still equal a fresh one, showing that steps share
  // untouched tables instead of storing changes to them.
  EXPECT_EQ(najstarszy->Arkusze.StringGridObciazenieRozlozone,
            NoweArkuszeWejsciowe().StringGridObciazenieRozlozone);
}

TEST(HistoriaArkuszy, ClearingMakesTheStateTheStartingPoint) {
  Edytor e;
  e.Zmien(T::Podpory, 1, 1, "300");
  e.Cofnij();
  e.Zmien(T::Podpory, 1, 1, "400");
  TStanEdycji otwarty = e.Stan();
  otwarty.Opisy.Obiekt = "Hala A";
  // The state given to Wyczysc differs from the editor's and carries its own description; it
  // becomes the new baseline, with both counts at zero.
  e.historia.Wyczysc(otwarty);
  EXPECT_EQ(e.historia.LiczbaCofniec(), 0u);
  EXPECT_EQ(e.historia.LiczbaPonowien(), 0u);
  EXPECT_FALSE(e.historia.Cofnij());
  EXPECT_FALSE(e.historia.Zapisz(otwarty));  // the same data again is no step
}

}  // namespace
}  // namespace travo
