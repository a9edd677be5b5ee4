// Layout of the input tables, the character filter, kind pictograms and the kind toggle.
#include "model/EdycjaArkusza.h"

#include <string>

#include "model/TekstKomorki.h"

namespace travo {

namespace {

constexpr int kWysokoscWiersza = 20;

// The length table has no header row: its data row is row 0, so NowyArkusz gives it a single row
// with the label in column 0 and the length in column 1, where AnalizujArkusze reads it.
// KolumnaSily is -1, so no column of it accepts a minus sign.
constexpr TOpisTabeli kDlugosc{
    .Rodzaj = TRodzajTabeli::Dlugosc,
    .LiczbaKolumn = 2,
    .PierwszyWierszDanych = 0,
    .KolumnaSily = -1,
    .Naglowki = {"L [mm] =", "", "", ""},
    .Podpowiedz = "",
    .SlowoWyroznione = "",
    .SlowoZwykle = "",
    .RodzajNowegoWiersza = "",
    .SzerokoscKolumny = 92,
    .WysokoscWiersza = kWysokoscWiersza,
};

// Two columns, kind word and position; a row inserted by the user starts as the pinned kind.
constexpr TOpisTabeli kPodpory{
    .Rodzaj = TRodzajTabeli::Podpory,
    .LiczbaKolumn = 2,
    .PierwszyWierszDanych = 1,
    .KolumnaSily = -1,
    .Naglowki = {"Rodzaj", "X [mm]", "", ""},
    .Podpowiedz =
        "Edycja podpór. F2 - edycja. ^Del - kasuj wiersz. ^Ins - wstaw wiersz przed aktualną pozycją.",
    .SlowoWyroznione = kUtwierdzenie,
    .SlowoZwykle = kPrzegub,
    .RodzajNowegoWiersza = kPrzegub,
    .SzerokoscKolumny = 92,
    .WysokoscWiersza = kWysokoscWiersza,
};

// Column 2 is the force column, the only one of this table that accepts a minus sign.
constexpr TOpisTabeli kSkupione{
    .Rodzaj = TRodzajTabeli::ObciazeniaSkupione,
    .LiczbaKolumn = 3,
    .PierwszyWierszDanych = 1,
    .KolumnaSily = 2,
    .Naglowki = {"Rodzaj", "X [mm]", "P [N]", ""},
    .Podpowiedz =
        "Edycja sił skupionych. F2 - edycja. ^Del - kasuj wiersz. ^Ins - wstaw wiersz przed aktualną "
        "pozycją.",
    .SlowoWyroznione = kStale,
    .SlowoZwykle = kZmienne,
    .RodzajNowegoWiersza = kStale,
    .SzerokoscKolumny = 62,
    .WysokoscWiersza = kWysokoscWiersza,
};

// The width in column 3 takes digits only, so a negative width cannot be typed; only the force in
// column 2 may be signed.
constexpr TOpisTabeli kRozlozone{
    .Rodzaj = TRodzajTabeli::ObciazeniaRozlozone,
    .LiczbaKolumn = 4,
    .PierwszyWierszDanych = 1,
    .KolumnaSily = 2,
    .Naglowki = {"Rodzaj", "X [mm]", "P [N]", "w [mm]"},
    .Podpowiedz =
        "Edycja sił rozłożonych. F2 - edycja. ^Del - kasuj wiersz. ^Ins - wstaw wiersz przed aktualną "
        "pozycją.",
    .SlowoWyroznione = kStale,
    .SlowoZwykle = kZmienne,
    .RodzajNowegoWiersza = kStale,
    .SzerokoscKolumny = 70,
    .WysokoscWiersza = kWysokoscWiersza,
};

}  // namespace

const TOpisTabeli& OpisTabeli(TRodzajTabeli rodzaj) {
  switch (rodzaj) {
    case TRodzajTabeli::Dlugosc:
      return kDlugosc;
    case TRodzajTabeli::Podpory:
      return kPodpory;
    case TRodzajTabeli::ObciazeniaSkupione:
      return kSkupione;
    case TRodzajTabeli::ObciazeniaRozlozone:
      return kRozlozone;
  }
  return kDlugosc;  // unreachable for a valid enumerator
}

// Column 0 holds the kind word, or the label in the length table, so the value columns run from 1
// to LiczbaKolumn-1; for supports that is column 1 alone.
bool JestKolumnaWartosci(TRodzajTabeli rodzaj, int kolumna) {
  return kolumna >= 1 && kolumna < OpisTabeli(rodzaj).LiczbaKolumn;
}

bool MaKolumneRodzaju(TRodzajTabeli rodzaj) {
  return rodzaj != TRodzajTabeli::Dlugosc;
}

// Columns outside the value range are not filtered at all. In a value column only digits,
// backspace and enter pass, and no decimal point or comma does. A minus passes only in the force
// column: in the distributed table "-" is accepted in column 2 but refused in columns 1 and 3.
bool ZnakDozwolony(TRodzajTabeli rodzaj, int kolumna, TWpisanyZnak znak) {
  if (!JestKolumnaWartosci(rodzaj, kolumna)) return true;
  if (znak.Backspace || znak.Enter) return true;
  const char32_t c = znak.Kod;
  // The same two keys are also let through when they arrive as character codes rather than as
  // flags.
  if (c == U'\b' || c == U'\r') return true;
  if (c >= U'0' && c <= U'9') return true;
  return c == U'-' && kolumna == OpisTabeli(rodzaj).KolumnaSily;
}

TPiktogramRodzaju WybierzPiktogram(TRodzajTabeli rodzaj, std::string_view tekst) {
  // The trimmed text is compared exactly, with no lower-casing, unlike PrzelaczRodzaj. Any other
  // word, an empty one included, gives the ordinary pictogram of the table.
  const bool wyrozniony = Przytnij(tekst) == OpisTabeli(rodzaj).SlowoWyroznione;
  switch (rodzaj) {
    case TRodzajTabeli::Dlugosc:
      return TPiktogramRodzaju::Brak;
    case TRodzajTabeli::Podpory:
      return wyrozniony ? TPiktogramRodzaju::PodporaUtwierdzona : TPiktogramRodzaju::PodporaPrzegubowa;
    case TRodzajTabeli::ObciazeniaSkupione:
    case TRodzajTabeli::ObciazeniaRozlozone:
      return wyrozniony ? TPiktogramRodzaju::ObciazenieStale : TPiktogramRodzaju::ObciazenieZmienne;
  }
  return TPiktogramRodzaju::Brak;
}

bool PrzelaczRodzaj(TArkusz& arkusz, TRodzajTabeli rodzaj, int kolumna, int wiersz) {
  if (!MaKolumneRodzaju(rodzaj) || kolumna != 0) return false;
  // Header rows and rows past the end are refused. The length table has already returned false in
  // the line above.
  if (wiersz < OpisTabeli(rodzaj).PierwszyWierszDanych || wiersz >= arkusz.LiczbaWierszy()) return false;
  const std::string slowo = MaleLitery(Przytnij(arkusz.Komorka(0, wiersz)));
  // Supports flip away from "utwierdzenie", loads away from "zmienne": an unknown
  // word always lands on the kind that is not the default of a new row.
  std::string_view nowe;
  if (rodzaj == TRodzajTabeli::Podpory)
    nowe = slowo == kUtwierdzenie ? kPrzegub : kUtwierdzenie;
  else
    nowe = slowo == kZmienne ? kStale : kZmienne;
  // The cell receives the bare constant, so the spaces and capitals of the old word are not kept.
  arkusz.UstawKomorke(0, wiersz, std::string(nowe));
  return true;
}

TArkusz NowyArkusz(TRodzajTabeli rodzaj) {
  const TOpisTabeli& opis = OpisTabeli(rodzaj);
  // The sheet holds the header rows plus one empty data row. That makes two rows for the three
  // tables with a kind column and one row for the length table.
  TArkusz a(opis.LiczbaKolumn, opis.PierwszyWierszDanych + 1);
  // Empty header entries are skipped, so those cells stay as the new sheet made them.
  for (int k = 0; k < opis.LiczbaKolumn; ++k)
    if (!opis.Naglowki[k].empty()) a.UstawKomorke(k, 0, std::string(opis.Naglowki[k]));
  return a;
}

TArkuszeWejsciowe NoweArkuszeWejsciowe() {
  TArkuszeWejsciowe a;
  a.StringGridDlugoscBelki = NowyArkusz(TRodzajTabeli::Dlugosc);
  a.StringGridPodpory = NowyArkusz(TRodzajTabeli::Podpory);
  a.StringGridObciazenieSkupione = NowyArkusz(TRodzajTabeli::ObciazeniaSkupione);
  a.StringGridObciazenieRozlozone = NowyArkusz(TRodzajTabeli::ObciazeniaRozlozone);
  return a;
}

TArkusz& Arkusz(TArkuszeWejsciowe& arkusze, TRodzajTabeli rodzaj) {
  switch (rodzaj) {
    case TRodzajTabeli::Dlugosc:
      return arkusze.StringGridDlugoscBelki;
    case TRodzajTabeli::Podpory:
      return arkusze.StringGridPodpory;
    case TRodzajTabeli::ObciazeniaSkupione:
      return arkusze.StringGridObciazenieSkupione;
    case TRodzajTabeli::ObciazeniaRozlozone:
      return arkusze.StringGridObciazenieRozlozone;
  }
  return arkusze.StringGridDlugoscBelki;
}

const TArkusz& Arkusz(const TArkuszeWejsciowe& arkusze, TRodzajTabeli rodzaj) {
  // This overload only reuses the non-const one. The cast removes const solely to choose the
  // member, and the reference is returned as const again.
  return Arkusz(const_cast<TArkuszeWejsciowe&>(arkusze), rodzaj);
}

}  // namespace travo
