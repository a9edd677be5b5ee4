// Undo and redo of the user's edits as value snapshots.
#include "model/HistoriaArkuszy.h"

#include <algorithm>
#include <utility>

namespace travo {

namespace {

// The order fixes the index of each table in TZapis::Tabele and in the pointer arrays; all of them
// must use this same order.
constexpr TRodzajTabeli kTabele[] = {TRodzajTabeli::Dlugosc, TRodzajTabeli::Podpory,
                                     TRodzajTabeli::ObciazeniaSkupione, TRodzajTabeli::ObciazeniaRozlozone};

// The one cell that differs between two grids of the same size, if exactly one does.
std::optional<TKursor> JednaRoznica(const TArkusz& a, const TArkusz& b) {
  // Grids of different sizes mean rows were added or removed, which is never typing.
  if (a.LiczbaWierszy() != b.LiczbaWierszy() || a.LiczbaKolumn() != b.LiczbaKolumn()) return std::nullopt;
  std::optional<TKursor> roznica;
  for (int w = 0; w < a.LiczbaWierszy(); ++w) {
    for (int k = 0; k < a.LiczbaKolumn(); ++k) {
      if (a.Komorka(k, w) == b.Komorka(k, w)) continue;
      // A second difference ends the search: two changed cells are not one run.
      if (roznica) return std::nullopt;
      roznica = TKursor{k, w};
    }
  }
  return roznica;
}

std::optional<TGrupaPisania> GrupaOpisow(const TOpisyObiektu& a, const TOpisyObiektu& b) {
  using P = TGrupaPisania::TPole;
  const std::pair<bool, P> pola[] = {{a.Data != b.Data, P::Data},
                                     {a.Autor != b.Autor, P::Autor},
                                     {a.NazwaPodpory != b.NazwaPodpory, P::NazwaPodpory},
                                     {a.Obiekt != b.Obiekt, P::Obiekt}};
  std::optional<TGrupaPisania> grupa;
  for (const auto& [zmienione, pole] : pola) {
    if (!zmienione) continue;
    if (grupa) return std::nullopt;
    // The table and cell members carry no meaning for a description field.
    grupa = TGrupaPisania{pole, TRodzajTabeli::Dlugosc, {}};
  }
  return grupa;
}

// The grouping rule over the tables as the history keeps them, without copies.
std::optional<TGrupaPisania> Grupa(const std::array<const TArkusz*, 4>& przed,
                                   const TOpisyObiektu& opisyPrzed, const TStanEdycji& po) {
  std::optional<TGrupaPisania> grupa;
  for (std::size_t i = 0; i < std::size(kTabele); ++i) {
    const TRodzajTabeli r = kTabele[i];
    const TArkusz& a = *przed[i];
    const TArkusz& b = Arkusz(po.Arkusze, r);
    if (a == b) continue;
    const std::optional<TKursor> komorka = JednaRoznica(a, b);
    // A second changed table, several changed cells or a change in kind column 0 (a toggle) makes
    // a step of its own.
    if (grupa || !komorka || !JestKolumnaWartosci(r, komorka->Kolumna)) return std::nullopt;
    // The changed cell must be the cursor cell of the new state, so a change made elsewhere does
    // not join the run.
    if (po.Miejsce != TMiejsceEdycji{r, *komorka}) return std::nullopt;
    grupa = TGrupaPisania{TGrupaPisania::TPole::Tabela, r, *komorka};
  }
  if (opisyPrzed == po.Opisy) return grupa;
  // A table change together with a description change is a step of its own.
  return grupa ? std::nullopt : GrupaOpisow(opisyPrzed, po.Opisy);
}

}  // namespace

std::optional<TGrupaPisania> GrupaPisania(const TStanEdycji& przed, const TStanEdycji& po) {
  // Builds the pointer array that Grupa shares with Zapisz, where snapshots hold the tables behind
  // shared pointers.
  std::array<const TArkusz*, 4> tabele{};
  for (std::size_t i = 0; i < std::size(kTabele); ++i) tabele[i] = &Arkusz(przed.Arkusze, kTabele[i]);
  return Grupa(tabele, przed.Opisy, po);
}

// The depth is at least 1, so one undo step always survives.
THistoriaArkuszy::THistoriaArkuszy(std::size_t glebokosc, std::size_t budzet)
    : glebokosc_(std::max<std::size_t>(glebokosc, 1)), budzet_(budzet) {}

THistoriaArkuszy::TZapis THistoriaArkuszy::Zapis(TStanEdycji stan, const TZapis* poprzedni) const {
  TZapis z;
  for (std::size_t i = 0; i < std::size(kTabele); ++i) {
    // The state is taken by value, so its tables can be moved into the snapshot instead of copied.
    TArkusz& t = Arkusz(stan.Arkusze, kTabele[i]);
    // An unchanged table shares the predecessor's copy and adds no cells; e.g. a changed 4 x 100
    // grid adds 400.
    if (poprzedni && *poprzedni->Tabele[i] == t) {
      z.Tabele[i] = poprzedni->Tabele[i];
      continue;
    }
    z.NoweKomorki += static_cast<std::size_t>(t.LiczbaKolumn()) * static_cast<std::size_t>(t.LiczbaWierszy());
    z.Tabele[i] = std::make_shared<const TArkusz>(std::move(t));
  }
  z.Opisy = std::move(stan.Opisy);
  z.Miejsce = stan.Miejsce;
  return z;
}

TStanEdycji THistoriaArkuszy::Stan(const TZapis& zapis) {
  TStanEdycji s;
  // Copies the tables out of the shared snapshot, so the returned state can be edited without
  // touching the history.
  for (std::size_t i = 0; i < std::size(kTabele); ++i) Arkusz(s.Arkusze, kTabele[i]) = *zapis.Tabele[i];
  s.Opisy = zapis.Opisy;
  s.Miejsce = zapis.Miejsce;
  return s;
}

bool THistoriaArkuszy::TeSameDane(const TZapis& zapis, const TStanEdycji& stan) const {
  for (std::size_t i = 0; i < std::size(kTabele); ++i)
    if (!(*zapis.Tabele[i] == Arkusz(stan.Arkusze, kTabele[i]))) return false;
  return zapis.Opisy == stan.Opisy;
}

void THistoriaArkuszy::Wyczysc(TStanEdycji stan) {
  // No predecessor: all four tables count as new cells, but the starting state is not on the undo
  // stack, so the total restarts at zero.
  biezacy_ = Zapis(std::move(stan), nullptr);
  wstecz_.clear();
  naprzod_.clear();
  komorkiWstecz_ = 0;
  otwartaGrupa_.reset();
}

bool THistoriaArkuszy::Zapisz(TStanEdycji stan, bool osobnyKrok) {
  if (TeSameDane(biezacy_, stan)) {
    UstawMiejsce(stan.Miejsce);
    return false;
  }
  std::array<const TArkusz*, 4> tabele{};
  for (std::size_t i = 0; i < tabele.size(); ++i) tabele[i] = biezacy_.Tabele[i].get();
  // A forced separate step never forms or continues a run.
  const std::optional<TGrupaPisania> grupa = osobnyKrok ? std::nullopt : Grupa(tabele, biezacy_.Opisy, stan);
  naprzod_.clear();
  if (grupa && grupa == otwartaGrupa_ && !wstecz_.empty()) {
    // The step before the run stays as it is; the run's state replaces the current one.
    TZapis z = Zapis(std::move(stan), &wstecz_.back());
    biezacy_ = std::move(z);
    return false;
  }
  TZapis z = Zapis(std::move(stan), &biezacy_);
  // The outgoing current state's cells join the total as it goes onto the undo stack.
  komorkiWstecz_ += biezacy_.NoweKomorki;
  wstecz_.push_back(std::move(biezacy_));
  biezacy_ = std::move(z);
  Ogranicz();
  // The first keystroke of a run opens the group as a new step; the following ones then join it.
  otwartaGrupa_ = grupa;
  return true;
}

void THistoriaArkuszy::Ogranicz() {
  while (!wstecz_.empty() &&
         (wstecz_.size() > glebokosc_ || (wstecz_.size() > 1 && komorkiWstecz_ > budzet_))) {
    komorkiWstecz_ -= wstecz_.front().NoweKomorki;
    wstecz_.pop_front();
  }
}

void THistoriaArkuszy::UstawMiejsce(const TMiejsceEdycji& miejsce) {
  if (miejsce == biezacy_.Miejsce) return;
  biezacy_.Miejsce = miejsce;
  // Only a table run ends here; moving the cursor keeps a description-field run open.
  if (otwartaGrupa_ && otwartaGrupa_->Pole == TGrupaPisania::TPole::Tabela) otwartaGrupa_.reset();
}

std::optional<TStanEdycji> THistoriaArkuszy::Cofnij() {
  if (wstecz_.empty()) return std::nullopt;
  // Subtracted before the step leaves the stack, keeping komorkiWstecz_ equal to the stack's sum.
  komorkiWstecz_ -= wstecz_.back().NoweKomorki;
  naprzod_.push_back(std::move(biezacy_));
  biezacy_ = std::move(wstecz_.back());
  wstecz_.pop_back();
  // Closes any run, so typing after an undo starts a new step.
  otwartaGrupa_.reset();
  return Stan(biezacy_);
}

std::optional<TStanEdycji> THistoriaArkuszy::Ponow() {
  if (naprzod_.empty()) return std::nullopt;
  komorkiWstecz_ += biezacy_.NoweKomorki;
  wstecz_.push_back(std::move(biezacy_));
  biezacy_ = std::move(naprzod_.back());
  naprzod_.pop_back();
  otwartaGrupa_.reset();
  // The undo stack grew, so the depth and budget limits are applied again.
  Ogranicz();
  return Stan(biezacy_);
}

}  // namespace travo
