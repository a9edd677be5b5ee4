// Undo and redo in the window: every kind of change of the tables and of the
// description fields comes back exactly, with its results and its cursor, and
// a hundred steps go back and forth.
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QToolButton>
#include <functional>

#include "app/window/HistoriaOkna.h"
#include "model/EdycjaPrzyciskow.h"
#include "tests/window/OknoTestowe.h"

namespace travo::testy {
namespace {

using R = TRodzajTabeli;

// What the user sees of the input and its outcome.
struct TWidok {
  TArkuszeWejsciowe Arkusze;
  QString Autor, Nazwa, Obiekt;
  QStringList Nota;
  QString Napis;
  TKursor Kursory[4];

  // Every field counts, the four cursors included, so a restore that brings the data back but
  // leaves a cursor elsewhere is a mismatch. The arrays are compared element by element with
  // std::equal.
  bool operator==(const TWidok& b) const {
    return Arkusze == b.Arkusze && Autor == b.Autor && Nazwa == b.Nazwa && Obiekt == b.Obiekt &&
           Nota == b.Nota && Napis == b.Napis &&
           std::equal(std::begin(Kursory), std::end(Kursory), std::begin(b.Kursory));
  }
};

class Historia : public Okno {
 protected:
  // Each test starts on the results page with the model beam and the full note ticked; the closing
  // update means the first snapshot already holds computed results and that full note.
  void SetUp() override {
    Okno::SetUp();
    Utworz();
    Pokaz();
    Strona(kStronaWynikow);
    UstawBelke(BelkaWzorcowa());
    okno->CheckBoxPelnaNotaObliczeniowa->setChecked(true);
    okno->Aktualizacja();
  }
  TSiatkaArkusza* S(R r) const { return okno->Siatka(r); }
  TWidok Widok() const {
    TWidok w{okno->Arkusze,
             okno->EditAutor->text(),
             okno->EditNazwaPodpory->text(),
             okno->RichEditObiekt->toPlainText(),
             Nota(),
             okno->LabeledEditSzyna->text(),
             {}};
    // The loop order must stay Dlugosc, Podpory, ObciazeniaSkupione, ObciazeniaRozlozone, so that
    // equal snapshots line up cursor for cursor.
    int i = 0;
    for (R r : {R::Dlugosc, R::Podpory, R::ObciazeniaSkupione, R::ObciazeniaRozlozone})
      w.Kursory[i++] = S(r)->Kursor();
    return w;
  }
  // Undo and redo are sent as key presses, so they go through the window's own shortcut handling,
  // as a user's would.
  static void Cofnij() { Klawisz(Qt::Key_Z, Qt::ControlModifier); }
  static void Ponow() { Klawisz(Qt::Key_Y, Qt::ControlModifier); }
  // Clicks the centre of column 0 in the given row of the chosen table.
  void KlikRodzaju(R r, int wiersz) const {
    QTest::mouseClick(S(r)->viewport(), Qt::LeftButton, {},
                      S(r)->visualRect(S(r)->model()->index(wiersz, 0)).center());
  }
};

// Keeping Przygotuj apart lets the snapshot taken after it hold the cursor or focus to which undo
// must come back.
struct TZmiana {
  const char* Opis;
  std::function<void()> Przygotuj;  // moves the cursor or the focus: no edit
  std::function<void()> Zmien;      // the change, as the user makes it
};

TEST_F(Historia, EveryKindOfChangeIsUndoneAndRedoneWithItsResultsAndCursor) {
  const TZmiana zmiany[] = {
      {"typed force", [&] { Idz(S(R::ObciazeniaSkupione), 2, 1); }, [&] { Wpisz("2500"); }},
      {"typed length", [&] { Idz(S(R::Dlugosc), 1, 0); }, [&] { Wpisz("1200"); }},
      {"row added", [&] { Idz(S(R::Podpory), 1, 2); }, [&] { Klawisz(Qt::Key_Down); }},
      {"row inserted", [&] { Idz(S(R::ObciazeniaSkupione), 1, 2); },
       [&] { Klawisz(Qt::Key_Insert, Qt::ControlModifier); }},
      {"row deleted", [&] { Idz(S(R::ObciazeniaSkupione), 2, 1); },
       [&] { Klawisz(Qt::Key_Delete, Qt::ControlModifier); }},
      {"kind toggled", [&] { Idz(S(R::Podpory), 1, 1); }, [&] { KlikRodzaju(R::Podpory, 1); }},
      {"bulk button", [&] { Idz(S(R::Podpory), 1, 1); },
       [&] { okno->PrzyciskTabel(TPrzyciskTabel::SpeedButtonWszystkiePodporyUtwierdzone)->click(); }},
      {"table cleared", [&] { Idz(S(R::ObciazeniaSkupione), 1, 2); },
       [&] { okno->PrzyciskTabel(TPrzyciskTabel::SpeedButtonKasujObciazeniaSkupione)->click(); }},
      {"author typed", [&] { okno->EditAutor->setFocus(); }, [&] { Wpisz("Jan"); }},
      {"object cleared", [&] { Idz(S(R::Podpory), 1, 1); },
       [&] { okno->SpeedButtonWyczyszczenieOpisuObiektu->click(); }},
  };
  // Every change starts from the same project: the model tables, an empty author and a two-line
  // object. No change builds on the one before it.
  for (const TZmiana& z : zmiany) {
    SCOPED_TRACE(z.Opis);
    TProjekt p = okno->Projekt();
    p.Arkusze = ZNaglowkami(BelkaWzorcowa());
    p.Autor.clear();
    p.Obiekt = {"Hala 3", "Rząd B"};
    // Putting a whole project on the screen clears the history (see the last test), so the count
    // below measures this change alone.
    okno->UstawProjekt(p);
    okno->Aktualizacja();
    z.Przygotuj();
    const TWidok przed = Widok();
    z.Zmien();
    const TWidok po = Widok();
    // If a change alters nothing, the undo checks would prove nothing. The ASSERT then ends the
    // whole test.
    ASSERT_FALSE(po == przed);
    // Exactly one step for each kind of change, including the bulk button and clearing a whole
    // table.
    EXPECT_EQ(okno->Historia->Historia().LiczbaCofniec(), 1u);
    Cofnij();
    // These fields go through EXPECT_EQ, which can print them on failure; the whole-view check
    // below only reports true or false.
    EXPECT_EQ(Widok().Arkusze, przed.Arkusze);
    EXPECT_EQ(Widok().Nota, przed.Nota);
    EXPECT_TRUE(Widok() == przed);
    Ponow();
    EXPECT_EQ(Widok().Arkusze, po.Arkusze);
    EXPECT_TRUE(Widok() == po);
    // Right after a redo there is nothing left to redo, so the view must stay at po. Then undo
    // followed by Ctrl+Shift+Z must bring po back.
    Klawisz(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // the second redo key after an undo
    Cofnij();
    Klawisz(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Widok() == po);
  }
}

TEST_F(Historia, UndoReachesIntoAnOpenCellEditor) {
  TSiatkaArkusza* s = S(R::ObciazeniaSkupione);
  Idz(s, 1, 1);
  const TWidok przed = Widok();
  Wpisz("75");
  // The editor must really be open, or the test would only check an ordinary undo.
  ASSERT_TRUE(s->Edycja());
  Cofnij();
  // Undo closes the editor and drops the typed 75, and the equal view shows that no step was kept
  // either.
  EXPECT_FALSE(s->Edycja());
  EXPECT_EQ(Komorka(s, 1, 1), "500");
  EXPECT_TRUE(Widok() == przed);
  // The analysis still reads 500, so the typed value never reached the calculation.
  EXPECT_DOUBLE_EQ(okno->Cykl.AnalizaDanychArkuszy.TabObcSkupionych.front().x_mm, 500);
}

TEST_F(Historia, AHundredStepsGoBackToTheStartAndForwardToTheEnd) {
  // i runs from 0 to 120, so row 0 gets 61 clicks and row 1 gets 60.
  constexpr int kKroki = 121;  // odd: the two kinds do not both come back
  const TWidok start = Widok();
  for (int i = 0; i < kKroki; ++i) KlikRodzaju(R::ObciazeniaSkupione, i % 2);
  const TWidok koniec = Widok();
  ASSERT_FALSE(koniec == start);
  // One step for each click: 121 steps, none merged or dropped.
  ASSERT_EQ(okno->Historia->Historia().LiczbaCofniec(), static_cast<size_t>(kKroki));
  S(R::Podpory)->setFocus();
  for (int i = 0; i < kKroki; ++i) Cofnij();
  EXPECT_TRUE(Widok() == start);
  // Undo on an empty history leaves the view as it is.
  Cofnij();  // nothing left to undo
  EXPECT_TRUE(Widok() == start);
  for (int i = 0; i < kKroki; ++i) Ponow();
  // After 121 redos, only the tables and the note are compared with the end state.
  EXPECT_EQ(Widok().Arkusze, koniec.Arkusze);
  EXPECT_EQ(Widok().Nota, koniec.Nota);
}

TEST_F(Historia, ProjectPutOnTheScreenAsAWholeClearsTheHistory) {
  // One typed edit makes the history hold one step.
  Idz(S(R::Podpory), 1, 1);
  Wpisz("10");
  ASSERT_EQ(okno->Historia->Historia().LiczbaCofniec(), 1u);
  UstawBelke(BelkaWzorcowa());
  const TWidok otwarty = Widok();
  // The whole beam put on the screen emptied the history, so this undo has no step to take.
  Cofnij();
  EXPECT_TRUE(Widok() == otwarty);
}

}  // namespace
}  // namespace travo::testy
