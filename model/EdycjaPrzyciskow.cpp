// Bulk buttons of the input tables.
#include "model/EdycjaPrzyciskow.h"

#include <array>
#include <string>

#include "model/EdycjaWierszy.h"

namespace travo {

namespace {

using P = TPrzyciskTabel;
using T = TRodzajTabeli;

// OpisPrzycisku indexes this array by the enumeration's value, so the entries must stay in the
// enumeration's order and the count must match it.
constexpr std::array<TOpisPrzycisku, 13> kPrzyciski{{
    {P::SpeedButtonWszystkiePodporyUtwierdzone, "SpeedButtonWszystkiePodporyUtwierdzone", T::Podpory,
     "Wszystkie podpory utwierdzone."},
    {P::SpeedButtonZmianaPrzeguboweUtwierdzonePodpory, "SpeedButtonZmianaPrzeguboweUtwierdzonePodpory",
     T::Podpory, "Zamiana rodzaju podpór przegubowe <-> utwierdzone."},
    {P::SpeedButtonWszystkiePodporyPrzegubowe, "SpeedButtonWszystkiePodporyPrzegubowe", T::Podpory,
     "Wszystkie podpory przegubowe."},
    {P::SpeedButtonKasujPodpory, "SpeedButtonKasujPodpory", T::Podpory,
     "Wyczyszczenie wszystkich definicji podpór."},
    {P::SpeedButtonWszystkieStaleSkupione, "SpeedButtonWszystkieStaleSkupione", T::ObciazeniaSkupione, ""},
    {P::SpeedButtonZmianaSkupionychStaleZmienne, "SpeedButtonZmianaSkupionychStaleZmienne",
     T::ObciazeniaSkupione, ""},
    {P::SpeedButton1WszystkieZmienneSkupione, "SpeedButton1WszystkieZmienneSkupione", T::ObciazeniaSkupione,
     ""},
    {P::SpeedButtonKasujObciazeniaSkupione, "SpeedButtonKasujObciazeniaSkupione", T::ObciazeniaSkupione, ""},
    {P::SpeedButtonWszystkieRozlozoneStale, "SpeedButtonWszystkieRozlozoneStale", T::ObciazeniaRozlozone, ""},
    {P::SpeedButtonZmianaRozlozoneStaleZmienne, "SpeedButtonZmianaRozlozoneStaleZmienne",
     T::ObciazeniaRozlozone, ""},
    {P::SpeedButtonWszystkieRozlozoneZmienne, "SpeedButtonWszystkieRozlozoneZmienne", T::ObciazeniaRozlozone,
     ""},
    {P::SpeedButtonKasujObciazeniaZmienne, "SpeedButtonKasujObciazeniaZmienne", T::ObciazeniaRozlozone, ""},
    // The length button carries the same hint as the supports clear button.
    {P::SpeedButtonKasujDlugosc, "SpeedButtonKasujDlugosc", T::Dlugosc,
     "Wyczyszczenie wszystkich definicji podpór."},
}};

}  // namespace

void UstawRodzajWszystkich(TArkusz& arkusz, TRodzajTabeli rodzaj, std::string_view slowo) {
  // The length table has no kind column, so setting every kind there changes nothing.
  if (!MaKolumneRodzaju(rodzaj)) return;
  // Starts below the heading row, so the column 0 heading text is never overwritten.
  for (int w = OpisTabeli(rodzaj).PierwszyWierszDanych; w < arkusz.LiczbaWierszy(); ++w)
    arkusz.UstawKomorke(0, w, std::string(slowo));
}

// Compares the stored text exactly, with no trimming or case folding, unlike the click toggle;
// e.g. "Utwierdzenie" counts as not fixed and becomes "utwierdzenie".
void ZamienRodzaje(TArkusz& arkusz, TRodzajTabeli rodzaj) {
  if (!MaKolumneRodzaju(rodzaj)) return;
  const TOpisTabeli& opis = OpisTabeli(rodzaj);
  for (int w = opis.PierwszyWierszDanych; w < arkusz.LiczbaWierszy(); ++w) {
    // Every data row gets one of the two system words, so after a swap the column holds no other
    // text.
    const bool wyrozniony = arkusz.Komorka(0, w) == opis.SlowoWyroznione;
    arkusz.UstawKomorke(0, w, std::string(wyrozniony ? opis.SlowoZwykle : opis.SlowoWyroznione));
  }
}

void WyczyscTabele(TArkusz& arkusz, TRodzajTabeli rodzaj) {
  // For the length table nothing happens; its button goes to WyczyscDlugosc instead.
  if (!MaKolumneRodzaju(rodzaj)) return;
  const TOpisTabeli& opis = OpisTabeli(rodzaj);
  const int wiersz = opis.PierwszyWierszDanych;
  // Cutting the grid back to PierwszyWierszDanych rows leaves only the heading row; DodajWiersz
  // then appends the single data row with the new-row kind.
  arkusz.UstawLiczbeWierszy(wiersz);
  DodajWiersz(arkusz, rodzaj);
}

void WyczyscDlugosc(TArkusz& arkusz) {
  // Cell (1, 0) holds the length; the caption in (0, 0) is left alone.
  arkusz.UstawKomorke(1, 0, "");
}

std::span<const TOpisPrzycisku> PrzyciskiTabel() {
  return kPrzyciski;
}

const TOpisPrzycisku& OpisPrzycisku(TPrzyciskTabel przycisk) {
  const auto i = static_cast<std::size_t>(przycisk);
  // A value outside the array falls back to the last entry, the length button, rather than reading
  // past the end.
  return i < kPrzyciski.size() ? kPrzyciski[i] : kPrzyciski.back();
}

void WykonajPrzycisk(TArkuszeWejsciowe& arkusze, TPrzyciskTabel przycisk) {
  // The grid comes from the button's description, so each case below works on the table its entry
  // names.
  const TRodzajTabeli rodzaj = OpisPrzycisku(przycisk).Tabela;
  TArkusz& a = Arkusz(arkusze, rodzaj);
  switch (przycisk) {
    case P::SpeedButtonWszystkiePodporyUtwierdzone:
    case P::SpeedButtonWszystkieStaleSkupione:
    case P::SpeedButtonWszystkieRozlozoneStale:
      UstawRodzajWszystkich(a, rodzaj, OpisTabeli(rodzaj).SlowoWyroznione);
      break;
    case P::SpeedButtonWszystkiePodporyPrzegubowe:
    case P::SpeedButton1WszystkieZmienneSkupione:
    case P::SpeedButtonWszystkieRozlozoneZmienne:
      UstawRodzajWszystkich(a, rodzaj, OpisTabeli(rodzaj).SlowoZwykle);
      break;
    case P::SpeedButtonZmianaPrzeguboweUtwierdzonePodpory:
    case P::SpeedButtonZmianaSkupionychStaleZmienne:
    case P::SpeedButtonZmianaRozlozoneStaleZmienne:
      ZamienRodzaje(a, rodzaj);
      break;
    case P::SpeedButtonKasujPodpory:
    case P::SpeedButtonKasujObciazeniaSkupione:
    case P::SpeedButtonKasujObciazeniaZmienne:
      WyczyscTabele(a, rodzaj);
      break;
    case P::SpeedButtonKasujDlugosc:
      WyczyscDlugosc(a);
      break;
  }
}

}  // namespace travo
