// One input grid of the main window, bound to its grid of cell texts. The
// texts are the truth: the widget shows them, the cell editor writes into them
// as it changes, and every rule of the tables runs on them.
#pragma once

#include <QColor>
#include <QTableWidget>

#include "app/window/ObrazkiOkna.h"
#include "model/EdycjaArkusza.h"
#include "model/EdycjaWierszy.h"
#include "model/SchowekArkusza.h"
#include "model/TArkusz.h"

namespace travo {

class TDelegatArkusza;

class TSiatkaArkusza : public QTableWidget {
  Q_OBJECT

 public:
  // `arkusz` and `obrazki` must outlive the grid.
  TSiatkaArkusza(TArkusz& arkusz, TRodzajTabeli rodzaj, const TObrazkiOkna& obrazki,
                 QWidget* rodzic = nullptr);

  TRodzajTabeli Rodzaj() const { return rodzaj_; }
  const TOpisTabeli& Opis() const { return OpisTabeli(rodzaj_); }
  TArkusz& Arkusz() const { return arkusz_; }
  const TObrazkiOkna& Obrazki() const { return obrazki_; }

  // Rewrites rows, headings and cells from the texts; the cursor stays where it can.
  void Odswiez();

  // The cursor as a cell of the texts (row 0 being the heading row where there is one).
  TKursor Kursor() const;
  void UstawKursor(TKursor kursor);

  // Background of the kind cells: that of the profile caption, which follows the skin.
  void UstawTloRodzaju(const QColor& tlo);
  const QColor& TloRodzaju() const { return tloRodzaju_; }

  // A key pressed in the grid or in its cell editor: the row and cursor rules,
  // then the character filter (a rejected character beeps). True when the key
  // was consumed.
  bool ObsluzNacisniecie(QKeyEvent* zdarzenie);
  // A key released in the grid or its editor: the update cycle is due.
  void ObsluzZwolnienie();
  // A cursor key arriving from the cell editor: the editor closes and the grid moves.
  void KlawiszNawigacji(QKeyEvent* zdarzenie);
  // The cell editor's text changed: the cell takes it at once.
  void EdytowanoTekst(const QModelIndex& indeks, const QString& tekst);
  // Closes an open cell editor, keeping its text.
  void ZamknijEdytor();
  // True while a cell editor is open.
  bool Edycja() const { return state() == QAbstractItemView::EditingState; }

  // The selected cells as a rectangle of the texts (Shift+click and Shift+arrows
  // widen it); the current cell when nothing is selected.
  TZakresKomorek Zaznaczenie() const;
  // Ctrl+C: the selected cells or rows onto the clipboard as spreadsheet text.
  void KopiujDoSchowka() const;
  // Ctrl+V: the clipboard's spreadsheet text into the table from the current cell.
  void WklejZeSchowka();

 signals:
  // The texts changed or a key was released: the update cycle is to run.
  void Zmieniono();
  // A key of the length table hands the focus on.
  void PrzeniesFokus(TCelFokusu cel);
  // A paste went into the texts (before Zmieniono): it is one undo step, and the
  // user is told how many cells were left out.
  void Wklejono(const TWynikWklejenia& wynik);

 protected:
  void keyPressEvent(QKeyEvent* zdarzenie) override;
  void keyReleaseEvent(QKeyEvent* zdarzenie) override;
  void mousePressEvent(QMouseEvent* zdarzenie) override;
  void mouseDoubleClickEvent(QMouseEvent* zdarzenie) override;
  // The current cell and the selection show only while the table has focus.
  void focusInEvent(QFocusEvent* zdarzenie) override;
  void focusOutEvent(QFocusEvent* zdarzenie) override;
  void changeEvent(QEvent* zdarzenie) override;
  // The cursor never enters the fixed column 0.
  QModelIndex moveCursor(CursorAction akcja, Qt::KeyboardModifiers modyfikatory) override;

 private:
  void UkryjPodswietlenie(bool ukryj);
  bool MaFokus() const;
  void KomorkaZmieniona(QTableWidgetItem* komorka);
  // Ctrl+Del over a selection of several rows deletes them all; true when it did.
  bool UsunZaznaczoneWiersze();
  int WierszArkusza(int wierszTabeli) const { return wierszTabeli + Opis().PierwszyWierszDanych; }

  TArkusz& arkusz_;
  TRodzajTabeli rodzaj_;
  const TObrazkiOkna& obrazki_;
  TDelegatArkusza* delegat_;
  QColor tloRodzaju_;
  bool odswiezanie_ = false;
};

}  // namespace travo
