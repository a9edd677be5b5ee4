// Keyboard rules of the input tables and the row deletion and insertion they use.
#include "model/EdycjaWierszy.h"

#include <algorithm>
#include <string>
#include <utility>

#include "model/TekstKomorki.h"

namespace travo {

namespace {

// True only when Ctrl is held together with exactly that key.
bool JestCtrl(TNacisniecie n, TKlawisz k) {
  return n.Ctrl && n.Klawisz == k;
}

// Excludes the heading row and any row past the end; for the length table row 0 counts as data.
bool NaWierszuDanych(const TArkusz& arkusz, TRodzajTabeli rodzaj, int wiersz) {
  return wiersz >= OpisTabeli(rodzaj).PierwszyWierszDanych && wiersz < arkusz.LiczbaWierszy();
}

bool KursorPoprawny(const TArkusz& arkusz, TRodzajTabeli rodzaj, TKursor kursor) {
  return NaWierszuDanych(arkusz, rodzaj, kursor.Wiersz) && kursor.Kolumna >= 0 &&
         kursor.Kolumna < OpisTabeli(rodzaj).LiczbaKolumn;
}

int OstatniWiersz(const TArkusz& arkusz) {
  return arkusz.LiczbaWierszy() - 1;
}

// Copies every column the grid has, not just the table's described columns.
void KopiujWiersz(TArkusz& arkusz, int z, int na) {
  for (int k = 0; k < arkusz.LiczbaKolumn(); ++k) arkusz.UstawKomorke(k, na, arkusz.Komorka(k, z));
}

void WyczyscWiersz(TArkusz& arkusz, int wiersz) {
  for (int k = 0; k < arkusz.LiczbaKolumn(); ++k) arkusz.UstawKomorke(k, wiersz, "");
}

// Ctrl+Del and Ctrl+Ins, common to the three data tables.
bool ObsluzKasowanieIWstawianie(TArkusz& arkusz, TRodzajTabeli rodzaj, TNacisniecie klawisz,
                                TSkutekKlawisza& s) {
  // Returns true whenever the key is Ctrl+Del or Ctrl+Ins, but marks it handled only when a row
  // actually changed, so a refused delete lets the grid see the key.
  if (JestCtrl(klawisz, TKlawisz::Delete)) {
    s.ZmianaArkusza = UsunWiersz(arkusz, rodzaj, s.Kursor);
    s.Obsluzony = s.ZmianaArkusza;
    return true;
  }
  if (JestCtrl(klawisz, TKlawisz::Insert)) {
    s.ZmianaArkusza = WstawWiersz(arkusz, rodzaj, s.Kursor);
    s.Obsluzony = s.ZmianaArkusza;
    return true;
  }
  return false;
}

}  // namespace

// Column 0, the kind, is skipped: a row with only a kind word counts as empty.
bool WierszMaDane(const TArkusz& arkusz, TRodzajTabeli rodzaj, int wiersz) {
  for (int k = 1; k < OpisTabeli(rodzaj).LiczbaKolumn; ++k)
    if (!Przytnij(arkusz.Komorka(k, wiersz)).empty()) return true;
  return false;
}

// The new row's number is the old row count; e.g. heading plus two data rows gives 3.
int DodajWiersz(TArkusz& arkusz, TRodzajTabeli rodzaj) {
  const int nowy = arkusz.LiczbaWierszy();
  arkusz.UstawLiczbeWierszy(nowy + 1);
  arkusz.UstawKomorke(0, nowy, std::string(OpisTabeli(rodzaj).RodzajNowegoWiersza));
  return nowy;
}

// Example: data rows 1..3, cursor on 2: row 3 is copied into 2, the count drops to 3, cursor stays
// on 2; with the cursor on 3 nothing is copied and the cursor is pulled back to 2.
bool UsunWiersz(TArkusz& arkusz, TRodzajTabeli rodzaj, TKursor& kursor) {
  if (!MaKolumneRodzaju(rodzaj) || !NaWierszuDanych(arkusz, rodzaj, kursor.Wiersz)) return false;
  for (int w = kursor.Wiersz; w < OstatniWiersz(arkusz); ++w) KopiujWiersz(arkusz, w + 1, w);
  // Counted after the shift but before the drop, so exactly one data row means the only row is
  // emptied instead of removed.
  const int wierszeDanych = arkusz.LiczbaWierszy() - OpisTabeli(rodzaj).PierwszyWierszDanych;
  if (wierszeDanych > 1)
    arkusz.UstawLiczbeWierszy(arkusz.LiczbaWierszy() - 1);
  else
    WyczyscWiersz(arkusz, kursor.Wiersz);
  if (kursor.Wiersz > OstatniWiersz(arkusz)) kursor.Wiersz = OstatniWiersz(arkusz);
  return true;
}

// Each call deletes at the same position because the rows below move up; e.g. rows 1..4, range
// 2..3 leaves old rows 1 and 4.
bool UsunWiersze(TArkusz& arkusz, TRodzajTabeli rodzaj, int od, int do_, TKursor& kursor) {
  if (od > do_) std::swap(od, do_);
  if (!NaWierszuDanych(arkusz, rodzaj, od) || !NaWierszuDanych(arkusz, rodzaj, do_)) return false;
  TKursor k{kursor.Kolumna, od};
  for (int n = od; n <= do_; ++n) UsunWiersz(arkusz, rodzaj, k);
  k.Wiersz = std::min(od, OstatniWiersz(arkusz));
  kursor = k;
  return true;
}

// Grows first, then shifts from the bottom up so no row is overwritten before it is copied.
bool WstawWiersz(TArkusz& arkusz, TRodzajTabeli rodzaj, const TKursor& kursor) {
  if (!MaKolumneRodzaju(rodzaj) || !NaWierszuDanych(arkusz, rodzaj, kursor.Wiersz)) return false;
  arkusz.UstawLiczbeWierszy(arkusz.LiczbaWierszy() + 1);
  for (int w = OstatniWiersz(arkusz); w > kursor.Wiersz; --w) KopiujWiersz(arkusz, w - 1, w);
  WyczyscWiersz(arkusz, kursor.Wiersz);
  arkusz.UstawKomorke(0, kursor.Wiersz, std::string(OpisTabeli(rodzaj).RodzajNowegoWiersza));
  return true;
}

TSkutekKlawisza KlawiszPodpor(TArkusz& arkusz, TKursor kursor, TNacisniecie klawisz) {
  constexpr TRodzajTabeli rodzaj = TRodzajTabeli::Podpory;
  TSkutekKlawisza s{.Kursor = kursor};
  if (!KursorPoprawny(arkusz, rodzaj, kursor)) return s;
  // Column 1 is X; a new support row is added only when X holds something other than blanks.
  const bool doluLubEnter = klawisz.Klawisz == TKlawisz::StrzalkaWDol || klawisz.Klawisz == TKlawisz::Enter;
  // The rules are tried in turn on the state the previous one left: after a row
  // was appended the cursor is on the last row, so Enter moves no further.
  if (doluLubEnter && s.Kursor.Wiersz == OstatniWiersz(arkusz) &&
      !Przytnij(arkusz.Komorka(1, s.Kursor.Wiersz)).empty()) {
    s.Kursor.Wiersz = DodajWiersz(arkusz, rodzaj);
    s.ZmianaArkusza = s.Obsluzony = true;
  }
  if (klawisz.Klawisz == TKlawisz::Enter && s.Kursor.Wiersz != OstatniWiersz(arkusz)) {
    ++s.Kursor.Wiersz;
    s.Obsluzony = true;
  }
  // Runs after the movement rules, on the cursor they may have moved.
  ObsluzKasowanieIWstawianie(arkusz, rodzaj, klawisz, s);
  return s;
}

TSkutekKlawisza KlawiszObciazen(TArkusz& arkusz, TRodzajTabeli rodzaj, TKursor kursor, TNacisniecie klawisz) {
  TSkutekKlawisza s{.Kursor = kursor};
  if (!MaKolumneRodzaju(rodzaj) || !KursorPoprawny(arkusz, rodzaj, kursor)) return s;
  const bool ostatniWiersz = kursor.Wiersz == OstatniWiersz(arkusz);
  // Down elsewhere is left unhandled so the grid moves the cursor itself.
  if (klawisz.Klawisz == TKlawisz::StrzalkaWDol) {
    if (ostatniWiersz && WierszMaDane(arkusz, rodzaj, kursor.Wiersz)) {
      s.Kursor.Wiersz = DodajWiersz(arkusz, rodzaj);
      s.ZmianaArkusza = s.Obsluzony = true;
    }
    return s;
  }
  if (klawisz.Klawisz == TKlawisz::Enter) {
    const int ostatniaKolumna = OpisTabeli(rodzaj).LiczbaKolumn - 1;
    if (kursor.Kolumna < ostatniaKolumna) {
      ++s.Kursor.Kolumna;
      s.Obsluzony = true;
    } else if (!ostatniWiersz) {
      s.Kursor = {.Kolumna = 1, .Wiersz = kursor.Wiersz + 1};
      s.Obsluzony = true;
    } else if (WierszMaDane(arkusz, rodzaj, kursor.Wiersz)) {
      s.Kursor = {.Kolumna = 1, .Wiersz = DodajWiersz(arkusz, rodzaj)};
      s.ZmianaArkusza = s.Obsluzony = true;
    }
    return s;
  }
  ObsluzKasowanieIWstawianie(arkusz, rodzaj, klawisz, s);
  return s;
}

// The grid is never changed here; every other key stays unhandled.
TSkutekKlawisza KlawiszDlugosci(TKursor kursor, TNacisniecie klawisz) {
  TSkutekKlawisza s{.Kursor = kursor};
  switch (klawisz.Klawisz) {
    case TKlawisz::Enter:
    case TKlawisz::StrzalkaWDol:
      s.Fokus = TCelFokusu::StringGridPodpory;
      break;
    case TKlawisz::StrzalkaWGore:
      s.Fokus = TCelFokusu::CheckListBoxModelWyswietlaneElementy;
      break;
    default:
      return s;
  }
  s.Obsluzony = true;
  return s;
}

TSkutekKlawisza ObsluzKlawisz(TArkusz& arkusz, TRodzajTabeli rodzaj, TKursor kursor, TNacisniecie klawisz) {
  switch (rodzaj) {
    case TRodzajTabeli::Dlugosc:
      return KlawiszDlugosci(kursor, klawisz);
    case TRodzajTabeli::Podpory:
      return KlawiszPodpor(arkusz, kursor, klawisz);
    case TRodzajTabeli::ObciazeniaSkupione:
    case TRodzajTabeli::ObciazeniaRozlozone:
      return KlawiszObciazen(arkusz, rodzaj, kursor, klawisz);
  }
  // Reached only for a value outside the enumeration; the key is left unhandled.
  return TSkutekKlawisza{.Kursor = kursor};
}

}  // namespace travo
