// The input grids driven by keys and clicks: the character filter, the row
// and cursor keys, kind toggling with its pictograms, and the bulk buttons.
#include <QClipboard>
#include <QToolButton>

#include "model/EdycjaPrzyciskow.h"
#include "tests/window/OknoTestowe.h"

namespace travo::testy {
namespace {

// Fixture in which every test gets a shown, active window holding an empty beam, so that keys sent
// to the focused widget reach the grids.
class Siatki : public Okno {
 protected:
  // The order matters. The base SetUp empties the settings and data folders before the window is
  // built. Pokaz must come before any key, because keys go to whatever widget has focus. The empty
  // beam then runs the cycle once, so counts of cycles start from a known state.
  void SetUp() override {
    Okno::SetUp();
    Utworz();
    Pokaz();
    UstawBelke(Belka("", {}));
  }
  // S gives the window's grid for a table kind. Wiersze counts the rows of that grid's sheet, and
  // the sheet includes the heading row 0, so a table with one data row reports 2.
  TSiatkaArkusza* S(TRodzajTabeli r) const { return okno->Siatka(r); }
  int Wiersze(TRodzajTabeli r) const { return S(r)->Arkusz().LiczbaWierszy(); }
};

// One character typed into the first data cell of a table at the given column, and whether it must
// end up in both the sheet and the widget item.
struct TPrzypadekZnaku {
  TRodzajTabeli Tabela;
  int Kolumna;
  char Znak;
  bool Przyjety;
};

// Across the cases the minus sign is refused in the length column, in the support positions and in
// point-load column 1. It is accepted in point-load column 2 and distributed-load column 2, and
// refused in distributed-load column 3, where a digit still passes. Commas, dots, letters and
// spaces are refused everywhere.
TEST_F(Siatki, OnlyDigitsAndTheMinusOfAForceReachACell) {
  using R = TRodzajTabeli;
  const TPrzypadekZnaku przypadki[] = {
      {R::Dlugosc, 1, '5', true},
      {R::Dlugosc, 1, '-', false},
      {R::Dlugosc, 1, ',', false},
      {R::Dlugosc, 1, '.', false},
      {R::Podpory, 1, '7', true},
      {R::Podpory, 1, '-', false},
      {R::Podpory, 1, 'a', false},
      {R::Podpory, 1, ' ', false},
      {R::ObciazeniaSkupione, 1, '-', false},
      {R::ObciazeniaSkupione, 2, '-', true},
      {R::ObciazeniaSkupione, 2, '.', false},
      {R::ObciazeniaRozlozone, 2, '-', true},
      {R::ObciazeniaRozlozone, 3, '-', false},
      {R::ObciazeniaRozlozone, 3, '0', true},
  };
  for (const TPrzypadekZnaku& p : przypadki) {
    SCOPED_TRACE(std::string("column ") + std::to_string(p.Kolumna) + " character '" + p.Znak + "'");
    // The beam is emptied before each case so that an accepted character from the previous case
    // does not prefix this one.
    UstawBelke(Belka("", {}));
    // For the length table the first data row is row 0; the other tables start below their
    // heading.
    const int wiersz = OpisTabeli(p.Tabela).PierwszyWierszDanych;
    Idz(S(p.Tabela), p.Kolumna, wiersz);
    Wpisz(QString(QLatin1Char(p.Znak)));
    // The sheet cell and widget row 0 must agree. A refused character leaves both empty.
    EXPECT_EQ(Komorka(S(p.Tabela), p.Kolumna, wiersz), p.Przyjety ? std::string(1, p.Znak) : "");
    EXPECT_EQ(S(p.Tabela)->item(0, p.Kolumna)->text().toStdString(),
              p.Przyjety ? std::string(1, p.Znak) : "");
    // The editor is closed so that the next case's typing does not land in it.
    S(p.Tabela)->ZamknijEdytor();
  }
}

// With the editor opened by F2, typing "12,5" drops the comma and gives "125". A paste of "34" by
// Ctrl+V then leaves "125" unchanged.
TEST_F(Siatki, AnOpenEditorFiltersTooAndPastingIsRefused) {
  TSiatkaArkusza* s = S(TRodzajTabeli::Podpory);
  Idz(s, 1, 1);
  Klawisz(Qt::Key_F2);
  ASSERT_TRUE(s->Edycja());
  Wpisz("12,5");
  EXPECT_EQ(Komorka(s, 1, 1), "125");
  // The clipboard holds digits only, so the refusal cannot come from the character filter.
  QGuiApplication::clipboard()->setText("34");
  Klawisz(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Komorka(s, 1, 1), "125");
}

// Each typed character is one press and release, and each release runs one cycle. So "1250" adds 4
// cycles, Backspace a fifth and Left a sixth.
TEST_F(Siatki, TheCellFollowsTheEditorAndEveryKeyReleaseRunsTheCycle) {
  TSiatkaArkusza* s = S(TRodzajTabeli::Dlugosc);
  Idz(s, 1, 0);
  const int cykle = okno->LiczbaCykli();
  Wpisz("1250");
  EXPECT_EQ(Komorka(s, 1, 0), "1250");
  // "1250" has four characters, so there are four releases and four cycles.
  EXPECT_EQ(okno->LiczbaCykli(), cykle + 4);
  EXPECT_DOUBLE_EQ(okno->Cykl.AnalizaDanychArkuszy.DlugoscBelki, 1250);
  Klawisz(Qt::Key_Backspace);
  // Backspace drops the last digit: 1250 becomes 125, and the cycle reads it at once.
  EXPECT_DOUBLE_EQ(okno->Cykl.AnalizaDanychArkuszy.DlugoscBelki, 125);
  Klawisz(Qt::Key_Left);  // a key that changes nothing still runs the cycle
  EXPECT_EQ(okno->LiczbaCykli(), cykle + 6);
}

// Down on a support row whose position is empty adds nothing. Once a position is typed, Down
// appends a hinge row with an empty position, moves the cursor to its position cell and keeps the
// row above.
TEST_F(Siatki, DownAddsASupportOnlyBelowOneWithAPosition) {
  TSiatkaArkusza* s = S(TRodzajTabeli::Podpory);
  Idz(s, 1, 1);
  Klawisz(Qt::Key_Down);
  // 2 is the heading row plus the single data row.
  EXPECT_EQ(Wiersze(TRodzajTabeli::Podpory), 2);
  Wpisz("300");
  Klawisz(Qt::Key_Down);
  ASSERT_EQ(Wiersze(TRodzajTabeli::Podpory), 3);
  // The widget shows data rows only, one fewer than the sheet.
  EXPECT_EQ(s->rowCount(), 2);
  EXPECT_EQ(Komorka(s, 0, 2), "przegub");
  EXPECT_EQ(Komorka(s, 1, 2), "");
  EXPECT_EQ(s->Kursor(), (TKursor{1, 2}));
  EXPECT_EQ(Komorka(s, 1, 1), "300");
}

// In a point-load row, Enter on column 1 moves to column 2. Enter on the last column appends a row
// of kind "stałe" and puts the cursor on its column 1, skipping the kind column 0.
TEST_F(Siatki, EnterWalksAPointLoadRowAndAppendsAfterItsLastCell) {
  TSiatkaArkusza* s = S(TRodzajTabeli::ObciazeniaSkupione);
  Idz(s, 1, 1);
  Wpisz("500");
  Klawisz(Qt::Key_Return);
  EXPECT_EQ(s->Kursor(), (TKursor{2, 1}));
  Wpisz("1000");
  Klawisz(Qt::Key_Return);
  ASSERT_EQ(Wiersze(TRodzajTabeli::ObciazeniaSkupione), 3);
  EXPECT_EQ(s->Kursor(), (TKursor{1, 2}));
  EXPECT_EQ(Komorka(s, 0, 2), "stałe");
  EXPECT_EQ(Komorka(s, 2, 1), "1000");
  // On an empty last row Enter walks to the last cell and then does nothing.
  Klawisz(Qt::Key_Return);
  // The new row's empty column 1 still lets Enter move on, but from its last cell no further row
  // is appended.
  EXPECT_EQ(s->Kursor(), (TKursor{2, 2}));
  Klawisz(Qt::Key_Return);
  EXPECT_EQ(Wiersze(TRodzajTabeli::ObciazeniaSkupione), 3);
  EXPECT_EQ(s->Kursor(), (TKursor{2, 2}));
}

// Ctrl+Delete on the only support row keeps the sheet at 2 rows and clears both cells. Ctrl+Insert
// on data row 2 of three opens an empty hinge row there, pushing 500 and 1000 down to rows 3 and
// 4, and the cursor stays on it.
TEST_F(Siatki, ControlDeleteEmptiesTheOnlyRowAndControlInsertOpensARow) {
  UstawBelke(Belka("", {{"utwierdzenie", "100"}}));
  TSiatkaArkusza* s = S(TRodzajTabeli::Podpory);
  Idz(s, 1, 1);
  Klawisz(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Wiersze(TRodzajTabeli::Podpory), 2);
  EXPECT_EQ(Komorka(s, 0, 1), "");
  EXPECT_EQ(Komorka(s, 1, 1), "");

  UstawBelke(Belka("", {{"utwierdzenie", "0"}, {"utwierdzenie", "500"}, {"utwierdzenie", "1000"}}));
  Idz(s, 1, 2);
  Klawisz(Qt::Key_Insert, Qt::ControlModifier);
  // Three data rows plus the heading make 4 sheet rows; the insert makes 5, and the widget shows
  // 4.
  ASSERT_EQ(Wiersze(TRodzajTabeli::Podpory), 5);
  EXPECT_EQ(s->rowCount(), 4);
  EXPECT_EQ(Komorka(s, 0, 2), "przegub");
  EXPECT_EQ(Komorka(s, 1, 2), "");
  EXPECT_EQ(Komorka(s, 1, 3), "500");
  EXPECT_EQ(Komorka(s, 1, 4), "1000");
  EXPECT_EQ(s->Kursor(), (TKursor{1, 2}));

  // While a cell is being edited the row still goes, and the editor's text does not come back.
  Idz(s, 1, 3);
  // F2 opens the editor on the row holding 500 and "7" is typed. Ctrl+Delete then removes that
  // row, so sheet row 3 and widget row 2 both show 1000.
  Klawisz(Qt::Key_F2);
  Wpisz("7");
  Klawisz(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Wiersze(TRodzajTabeli::Podpory), 4);
  EXPECT_EQ(Komorka(s, 1, 3), "1000");
  EXPECT_EQ(s->item(2, 1)->text(), "1000");
}

// Return and Down in the length table pass focus to the supports grid, and Up passes it to the
// model's display-element check list.
TEST_F(Siatki, TheLengthTableHandsTheFocusOn) {
  TSiatkaArkusza* s = S(TRodzajTabeli::Dlugosc);
  for (Qt::Key k : {Qt::Key_Return, Qt::Key_Down}) {
    Idz(s, 1, 0);
    Klawisz(k);
    EXPECT_EQ(QApplication::focusWidget(), S(TRodzajTabeli::Podpory));
  }
  Idz(s, 1, 0);
  Klawisz(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), okno->CheckListBoxModelWyswietlaneElementy);
}

// A left click on a kind cell toggles it and runs one cycle: "przegub" becomes "utwierdzenie" and
// back. The uppercase "UTWIERDZENIE" counts as fixed, so it toggles to "przegub". A point load's
// "zmienne" toggles to "stałe".
TEST_F(Siatki, AClickOnAKindCellTogglesItAndRunsTheCycle) {
  UstawBelke(Belka("", {{"przegub", "0"}, {"UTWIERDZENIE", "500"}}, {{"zmienne", "0", "1"}}));
  TSiatkaArkusza* s = S(TRodzajTabeli::Podpory);
  // Clicks the centre of column 0 in widget row wiersz, which is sheet row wiersz + 1.
  auto klik = [](TSiatkaArkusza* siatka, int wiersz) {
    QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {},
                      siatka->visualRect(siatka->model()->index(wiersz, 0)).center());
  };
  const int cykle = okno->LiczbaCykli();
  klik(s, 0);
  EXPECT_EQ(Komorka(s, 0, 1), "utwierdzenie");
  EXPECT_EQ(okno->LiczbaCykli(), cykle + 1);
  // The cycle's reading of the sheets records the first support as fixed.
  EXPECT_TRUE(okno->Cykl.AnalizaDanychArkuszy.TabPodpor.front().utwierdzenie);
  klik(s, 0);
  EXPECT_EQ(Komorka(s, 0, 1), "przegub");
  klik(s, 1);
  EXPECT_EQ(Komorka(s, 0, 2), "przegub");
  klik(S(TRodzajTabeli::ObciazeniaSkupione), 0);
  EXPECT_EQ(Komorka(S(TRodzajTabeli::ObciazeniaSkupione), 0, 1), "stałe");
  // The cursor stays where it was; the length caption has no click.
  EXPECT_EQ(s->Kursor().Kolumna, 1);
  // The length sheet is kept before the click. Its caption cell toggles nothing, and the cursor
  // stays on the value cell (1, 0).
  const TArkusz dlugosc = S(TRodzajTabeli::Dlugosc)->Arkusz();
  klik(S(TRodzajTabeli::Dlugosc), 0);
  EXPECT_EQ(S(TRodzajTabeli::Dlugosc)->Arkusz(), dlugosc);
  EXPECT_EQ(S(TRodzajTabeli::Dlugosc)->Kursor(), (TKursor{1, 0}));
}

// The first fully opaque pixel of a picture.
QPoint NieprzezroczystyPunkt(const QImage& obraz) {
  // Rows are scanned top to bottom and each row left to right, so the first hit is the topmost,
  // then leftmost, opaque pixel.
  for (int y = 0; y < obraz.height(); ++y) {
    for (int x = 0; x < obraz.width(); ++x) {
      if (qAlpha(obraz.pixel(x, y)) == 255) return {x, y};
    }
  }
  // (-1, -1) is returned when no pixel has full alpha, e.g. for an empty picture.
  return {-1, -1};
}

// Each kind cell is painted in the caption background, with the pictogram of its kind drawn 2
// pixels in from the cell's top-left corner. A leading space in " przegub" still gives the hinge
// pictogram.
TEST_F(Siatki, AKindCellShowsItsPictogramOnTheCaptionsBackground) {
  UstawBelke(Belka("", {{"utwierdzenie", "0"}, {" przegub", "500"}}));
  TSiatkaArkusza* s = S(TRodzajTabeli::Podpory);
  const QImage widok = s->viewport()->grab().toImage();
  const std::pair<int, const QPixmap*> komorki[] = {{0, &okno->Obrazki.PodporaUtwierdzona},
                                                    {1, &okno->Obrazki.PodporaPrzegubowa}};
  for (const auto& [wiersz, piktogram] : komorki) {
    const QRect r = s->visualRect(s->model()->index(wiersz, 0));
    // Pixel (1, 1) inside the cell lies before the pictogram's offset, so it shows the background.
    EXPECT_EQ(widok.pixelColor(r.topLeft() + QPoint(1, 1)), okno->Kolory.TloSzyny);
    const QImage obrazek = piktogram->toImage();
    const QPoint p = NieprzezroczystyPunkt(obrazek);
    ASSERT_GE(p.x(), 0) << "the pictogram is missing from the pictures folder";
    // The pictogram starts at the cell's top-left corner plus (2, 2), so its first opaque pixel p
    // must appear at that offset with the same colour.
    EXPECT_EQ(widok.pixelColor(r.topLeft() + QPoint(2, 2) + p), obrazek.pixelColor(p));
  }
}

// The current cell shows in the highlight colour in the table that has focus
// only; moving the focus moves the highlight to the other table.
TEST_F(Siatki, OnlyTheFocusedTableHighlightsItsCurrentCell) {
  UstawBelke(Belka("1000", {{"przegub", "0"}, {"przegub", "1000"}}, {{"stałe", "500", "100"}}));
  TSiatkaArkusza* podpory = S(TRodzajTabeli::Podpory);
  TSiatkaArkusza* skupione = S(TRodzajTabeli::ObciazeniaSkupione);
  // Clicks the centre of data row 0, column 1, which also gives the grid focus.
  const auto kliknij = [](TSiatkaArkusza* s) {
    QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, s->visualRect(s->model()->index(0, 1)).center());
  };
  const auto podswietlona = [](TSiatkaArkusza* s) {
    const QRect r = s->visualRect(s->model()->index(0, 1));
    // The pixel 2 points in from the cell's left edge at its vertical centre is sampled, away from
    // the text.
    const QColor c = s->viewport()->grab().toImage().pixelColor(r.left() + 2, r.center().y());
    // The style may shade the highlight a little when the view has focus.
    const QColor h = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    // The sum of the absolute RGB differences must stay under 12. For example differences of 3, 4
    // and 4 sum to 11 and count as highlighted.
    return std::abs(c.red() - h.red()) + std::abs(c.green() - h.green()) + std::abs(c.blue() - h.blue()) < 12;
  };
  kliknij(podpory);
  kliknij(skupione);
  // Focus changes arrive through events, so the check waits until they are delivered.
  QTRY_VERIFY(skupione->hasFocus());
  EXPECT_TRUE(podswietlona(skupione));
  EXPECT_FALSE(podswietlona(podpory));
  podpory->setFocus(Qt::TabFocusReason);
  QTRY_VERIFY(podpory->hasFocus());
  EXPECT_TRUE(podswietlona(podpory));
  EXPECT_FALSE(podswietlona(skupione));
}

// Kinds typed into a table's data rows before a bulk button is clicked, and those expected after.
// The length of Po is also the expected number of widget rows.
struct TPrzypadekPrzycisku {
  TPrzyciskTabel Przycisk;
  std::vector<std::string> Przed;  // kinds of the data rows before
  std::vector<std::string> Po;     // and after
};

// For each button, a beam of length 1000 gets one data row per entry of Przed. One click must run
// exactly one cycle and leave the kinds of Po in both the sheet and the widget. Swapping treats
// "UTWIERDZENIE" as fixed and an empty kind as a hinge. The clearing buttons leave a single row of
// the default kind.
TEST_F(Siatki, BulkButtonsSetSwapOrClearTheKindsOfAWholeTable) {
  using P = TPrzyciskTabel;
  const TPrzypadekPrzycisku przypadki[] = {
      {P::SpeedButtonWszystkiePodporyUtwierdzone,
       {"przegub", "UTWIERDZENIE"},
       {"utwierdzenie", "utwierdzenie"}},
      {P::SpeedButtonZmianaPrzeguboweUtwierdzonePodpory,
       {"utwierdzenie", "UTWIERDZENIE", ""},
       {"przegub", "utwierdzenie", "utwierdzenie"}},
      {P::SpeedButtonWszystkiePodporyPrzegubowe, {"utwierdzenie", "x"}, {"przegub", "przegub"}},
      {P::SpeedButtonKasujPodpory, {"utwierdzenie", "utwierdzenie"}, {"przegub"}},
      {P::SpeedButtonWszystkieStaleSkupione, {"zmienne", ""}, {"stałe", "stałe"}},
      {P::SpeedButtonZmianaSkupionychStaleZmienne, {"stałe", "zmienne"}, {"zmienne", "stałe"}},
      {P::SpeedButton1WszystkieZmienneSkupione, {"stałe"}, {"zmienne"}},
      {P::SpeedButtonKasujObciazeniaSkupione, {"zmienne", "zmienne"}, {"stałe"}},
      {P::SpeedButtonWszystkieRozlozoneStale, {"zmienne"}, {"stałe"}},
      {P::SpeedButtonZmianaRozlozoneStaleZmienne, {"Stałe", "stałe"}, {"stałe", "zmienne"}},
      {P::SpeedButtonWszystkieRozlozoneZmienne, {"stałe", "stałe"}, {"zmienne", "zmienne"}},
      {P::SpeedButtonKasujObciazeniaZmienne, {"zmienne", "stałe", "stałe"}, {"stałe"}},
  };
  for (const TPrzypadekPrzycisku& p : przypadki) {
    const TOpisPrzycisku& opis = OpisPrzycisku(p.Przycisk);
    SCOPED_TRACE(std::string(opis.Nazwa));
    TArkuszeWejsciowe a = Belka("1000", {});
    TArkusz& t = Arkusz(a, opis.Tabela);
    // One more row than the data rows, for the heading in row 0.
    t.UstawLiczbeWierszy(static_cast<int>(p.Przed.size()) + 1);
    for (int w = 0; w < static_cast<int>(p.Przed.size()); ++w) {
      t.UstawKomorke(0, w + 1, p.Przed[static_cast<size_t>(w)]);
      // Positions are 0, 100, 200 by row, so the rows are not empty.
      t.UstawKomorke(1, w + 1, std::to_string(100 * w));
    }
    UstawBelke(a);
    const int cykle = okno->LiczbaCykli();
    QToolButton* b = okno->PrzyciskTabel(p.Przycisk);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->objectName().toStdString(), opis.Nazwa);
    b->click();
    EXPECT_EQ(okno->LiczbaCykli(), cykle + 1);
    TSiatkaArkusza* s = S(opis.Tabela);
    // The widget shows data rows only, hence the size of Po and not Po + 1.
    ASSERT_EQ(s->rowCount(), static_cast<int>(p.Po.size()));
    for (int w = 0; w < s->rowCount(); ++w) {
      EXPECT_EQ(Komorka(s, 0, w + 1), p.Po[static_cast<size_t>(w)]);
      EXPECT_EQ(s->item(w, 0)->text().toStdString(), p.Po[static_cast<size_t>(w)]);
    }
  }
  // Clearing the length empties its value cell (1, 0) but keeps the caption in (0, 0).
  okno->PrzyciskTabel(P::SpeedButtonKasujDlugosc)->click();
  EXPECT_EQ(Komorka(S(TRodzajTabeli::Dlugosc), 1, 0), "");
  EXPECT_EQ(Komorka(S(TRodzajTabeli::Dlugosc), 0, 0), "L [mm] =");
}

// Each table button's status tip and tool tip both equal its description's hint. The three row
// tables carry their table hint as status tip; the length grid is not checked.
TEST_F(Siatki, ButtonsAndGridsCarryTheirHints) {
  for (const TOpisPrzycisku& p : PrzyciskiTabel()) {
    const QToolButton* b = okno->PrzyciskTabel(p.Przycisk);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->statusTip().toStdString(), p.Podpowiedz) << p.Nazwa;
    EXPECT_EQ(b->toolTip().toStdString(), p.Podpowiedz) << p.Nazwa;
  }
  for (TRodzajTabeli r :
       {TRodzajTabeli::Podpory, TRodzajTabeli::ObciazeniaSkupione, TRodzajTabeli::ObciazeniaRozlozone}) {
    EXPECT_EQ(S(r)->statusTip().toStdString(), OpisTabeli(r).Podpowiedz);
  }
}

}  // namespace
}  // namespace travo::testy
