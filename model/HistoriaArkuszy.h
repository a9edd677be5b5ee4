// Undo and redo of the user's edits: value snapshots of the input tables and
// the description fields, with a run of typing in one cell kept as one step.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/EdycjaArkusza.h"
#include "model/EdycjaWierszy.h"
#include "model/TArkusz.h"

namespace travo {

// The free description fields of the project, as the window holds them.
struct TOpisyObiektu {
  std::string Data;          // date and time of the calculation, in a form the window reads back
  std::string Autor;         // author of the calculation
  std::string NazwaPodpory;  // name of the designed support
  std::string Obiekt;        // object description, lines joined by line feeds

  bool operator==(const TOpisyObiektu&) const = default;
};

// Where the user is: a table and its current cell.
struct TMiejsceEdycji {
  TRodzajTabeli Tabela = TRodzajTabeli::Dlugosc;
  TKursor Kursor{1, 0};

  bool operator==(const TMiejsceEdycji&) const = default;
};

// Everything an undo step brings back.
struct TStanEdycji {
  TArkuszeWejsciowe Arkusze;
  TOpisyObiektu Opisy;
  TMiejsceEdycji Miejsce;  // not part of the data: moving the cursor is no edit

  // True when the tables and the description fields are the same.
  bool TeSameDane(const TStanEdycji& inny) const { return Arkusze == inny.Arkusze && Opisy == inny.Opisy; }
};

// The cell or field that a run of typing goes into; consecutive changes of the
// same cell or field make one step.
struct TGrupaPisania {
  enum class TPole { Tabela, Data, Autor, NazwaPodpory, Obiekt };
  TPole Pole = TPole::Tabela;
  TRodzajTabeli Tabela = TRodzajTabeli::Dlugosc;  // for Pole == Tabela
  TKursor Komorka;                                // for Pole == Tabela

  bool operator==(const TGrupaPisania&) const = default;
};

// The change from `przed` to `po` as typing: exactly one value cell of one
// table changed, with the row counts kept, and it is the cell under the cursor
// of `po`; or exactly one description field changed. Anything else (rows added,
// deleted or inserted, kinds toggled, bulk buttons) is a step of its own.
std::optional<TGrupaPisania> GrupaPisania(const TStanEdycji& przed, const TStanEdycji& po);

// The undo and redo stacks over the snapshots. The current state is always
// held, so every change is known by comparing with it. A snapshot shares the
// tables it did not change with the one before, so a step costs the size of the
// table it changed; when the tables of the steps kept would exceed a budget of
// cells (projects of thousands of rows), the oldest steps go first.
class THistoriaArkuszy {
 public:
  static constexpr std::size_t kDomyslnaGlebokosc = 200;  // steps kept for undo
  // Cells of all kept tables together: 100 steps of the largest table a project
  // file can bring (4 columns x 10 001 rows) and the starting state fit.
  static constexpr std::size_t kBudzetKomorek = 4'200'000;

  explicit THistoriaArkuszy(std::size_t glebokosc = kDomyslnaGlebokosc, std::size_t budzet = kBudzetKomorek);

  // Forgets every step: the state becomes the starting point (a project opened or started).
  void Wyczysc(TStanEdycji stan);

  // The window learnt of a change. A state with the same data only moves the
  // remembered place; typing that continues the last step's run of the same
  // cell joins it; anything else becomes a new step and drops the redo steps.
  // True when a new step was recorded. `osobnyKrok`: the change is a step of
  // its own even when it looks like typing (a paste into one cell).
  bool Zapisz(TStanEdycji stan, bool osobnyKrok = false);

  // The cursor moved: the place is kept with the current state, so that an undo
  // brings the cursor back to where it was before the change. A move to another
  // cell ends a run of typing.
  void UstawMiejsce(const TMiejsceEdycji& miejsce);

  // One step back or forward: the state to show, or nothing when there is none.
  std::optional<TStanEdycji> Cofnij();
  std::optional<TStanEdycji> Ponow();

  std::size_t LiczbaCofniec() const { return wstecz_.size(); }
  std::size_t LiczbaPonowien() const { return naprzod_.size(); }
  TStanEdycji Biezacy() const { return Stan(biezacy_); }

 private:
  // A snapshot as kept: the four tables shared where unchanged.
  struct TZapis {
    std::array<std::shared_ptr<const TArkusz>, 4> Tabele;
    TOpisyObiektu Opisy;
    TMiejsceEdycji Miejsce;
    std::size_t NoweKomorki = 0;  // cells of the tables this snapshot does not share with the one before
  };
  TZapis Zapis(TStanEdycji stan, const TZapis* poprzedni) const;
  static TStanEdycji Stan(const TZapis& zapis);
  bool TeSameDane(const TZapis& zapis, const TStanEdycji& stan) const;
  void Ogranicz();

  std::size_t glebokosc_;
  std::size_t budzet_;
  TZapis biezacy_;
  std::deque<TZapis> wstecz_;
  std::vector<TZapis> naprzod_;
  std::size_t komorkiWstecz_ = 0;              // NoweKomorki summed over wstecz_
  std::optional<TGrupaPisania> otwartaGrupa_;  // the run of typing the last step may still take
};

}  // namespace travo
