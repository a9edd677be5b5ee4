// Undo and redo in the main window: a snapshot is taken wherever the window
// learns of a change (a grid's key or click, a bulk button, a description
// field), a step puts the cells, the fields and the current cell back and runs
// the update cycle. Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo.
#pragma once

#include <QObject>

#include "model/HistoriaArkuszy.h"
#include "model/SchowekArkusza.h"

class QAction;
class QMenu;

namespace travo {

class TFormMain;
class TSiatkaArkusza;

class THistoriaOkna : public QObject {
  Q_OBJECT

 public:
  // Hooks itself to the window's controls; lives as the window's child.
  explicit THistoriaOkna(TFormMain& okno);

  // The two commands with their keys; the window carries them, a menu may show them.
  QAction* ActionCofnij = nullptr;
  QAction* ActionPonow = nullptr;

  void Cofnij();
  void Ponow();
  // The project on the screen was replaced as a whole (opened, new, read at
  // start): the history starts again from it.
  void Wyczysc();
  // Records the input as it is now, when it differs from the last snapshot.
  void Zapisz();
  // Puts the two items into a menu, between separators before its last one.
  void DodajDoMenu(QMenu* menu) const;

  const THistoriaArkuszy& Historia() const { return historia_; }

 protected:
  // Ctrl+Z and Ctrl+Y typed in a cell editor or a description field reach the
  // window's commands instead of the field's own undo, so there is one history.
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  TStanEdycji Stan() const;
  TMiejsceEdycji Miejsce() const;
  void Pokaz(const TStanEdycji& stan);
  void Polacz(TSiatkaArkusza* siatka);
  // The hint line says what a paste wrote and how many cells it left out.
  void PokazWklejenie(const TWynikWklejenia& wynik) const;

  TFormMain& okno_;
  THistoriaArkuszy historia_;
  TRodzajTabeli ostatniaTabela_ = TRodzajTabeli::Dlugosc;  // the grid last used
  bool pokazywanie_ = false;                               // a step is being put on the screen: no snapshots
};

}  // namespace travo
