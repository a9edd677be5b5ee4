// Fuzz harness of the language files: arbitrary bytes as a language file,
// loaded, described, looked up and appended to (on a scratch copy). A file is
// never left with a partial record, and a key appended is found afterwards.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/Kodowanie.h"
#include "fuzz/PlikTymczasowy.h"
#include "fuzz/Wymagaj.h"
#include "i18n/Jezyk.h"
#include "i18n/KluczTlumaczenia.h"
#include "i18n/RekordSlownika.h"

namespace travo {
namespace {

// Texts of the kinds the windows hand to the lookup.
const char* const kTeksty[] = {
    "&Plik",         "Plik",        "X [mm]", "-",
    "0.0.0.0",       " ",           "",       "Długość belki jest mniejsza od 100mm!",
    "ŻÓŁĆ ąęśńź &&", "12/05;<>?\\_"};

size_t LiczbaRekordow(const std::string& bajty) {
  return bajty.size() / kRozmiarRekordu;
}

bool CaleRekordy(const std::string& bajty) {
  return bajty.size() % kRozmiarRekordu == 0;
}

// Entries from `sprawdzone` on are checked; the earlier ones come from the
// same records as in a reading before (the file only ever grows by whole
// records appended, which the lookups check), and a record is decoded on its own.
void SprawdzTablice(const TJezyk& j, size_t rekordy, size_t& sprawdzone) {
  TRAVO_WYMAGAJ(j.TabTlumaczen.size() == rekordy);
  for (size_t i = sprawdzone; i < rekordy; ++i) {
    const auto& t = j.TabTlumaczen[i];
    TRAVO_WYMAGAJ(t.Key.size() <= kDlugoscKlucza);
    TRAVO_WYMAGAJ(PoprawnyUtf8(t.Trn) && Utf8DoUtf16(t.Trn).size() <= kDlugoscTlumaczenia);
  }
  sprawdzone = rekordy;
}

// One lookup on the file at `sciezka`, whose bytes are `przed`: a key the
// table lacks is appended exactly once (to a file of whole records), and a
// second lookup after reloading finds it with an empty translation.
void SprawdzTlumaczenie(const std::string& sciezka, const std::string& tekst, size_t& sprawdzone) {
  TJezyk j;
  j.PrefiksKomentarza = "TRAVO; ";
  const std::string przed = fuzz::CzytajPlikCaly(sciezka);
  TRAVO_WYMAGAJ(j.WczytajSlownik(sciezka) == CaleRekordy(przed));
  SprawdzTablice(j, LiczbaRekordow(przed), sprawdzone);
  const TWynikTlumaczenia w = j.Przetlumacz(tekst, "Fuzz");
  TRAVO_WYMAGAJ(PoprawnyUtf8(w.Tekst));
  const std::string po = fuzz::CzytajPlikCaly(sciezka);
  if (w.Znaleziony || !CaleRekordy(przed)) {
    TRAVO_WYMAGAJ(po == przed);
    return;
  }
  TRAVO_WYMAGAJ(po.size() == przed.size() + kRozmiarRekordu && po.starts_with(przed));
  TRAVO_WYMAGAJ(j.WczytajSlownik(sciezka));
  const TWynikTlumaczenia ponownie = j.Przetlumacz(tekst, "Fuzz");
  TRAVO_WYMAGAJ(ponownie.Znaleziony && ponownie.Tekst.empty());
  TRAVO_WYMAGAJ(fuzz::CzytajPlikCaly(sciezka) == po);
}

}  // namespace
}  // namespace travo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  using namespace travo;
  const std::string bajty(reinterpret_cast<const char*>(dane), rozmiar);
  const std::string sciezka = fuzz::ZapiszPlik("TORVENL.FUZ", bajty);

  TRAVO_WYMAGAJ(PoprawnyUtf8(OpisSlownika(sciezka)));

  std::vector<TRekordSlownika> rekordy;
  TRAVO_WYMAGAJ(CzytajRekordy(sciezka, rekordy) == CaleRekordy(bajty));
  TRAVO_WYMAGAJ(rekordy.size() == LiczbaRekordow(bajty));

  // Source texts: the fixed ones, the file's own translations and the start of the bytes as text.
  std::vector<std::string> teksty(std::begin(kTeksty), std::end(kTeksty));
  for (size_t i = 0; i < rekordy.size() && i < 4; ++i) teksty.push_back(Utf16DoUtf8(rekordy[i].Tlumaczenie));
  teksty.push_back(bajty.substr(0, 100));
  size_t sprawdzone = 0;
  for (const auto& t : teksty) SprawdzTlumaczenie(sciezka, t, sprawdzone);

  // A record appended by hand: the file grows by one whole record or not at all.
  const std::string przed = fuzz::CzytajPlikCaly(sciezka);
  const std::string klucz = bajty.substr(0, 70), tlumaczenie = bajty.substr(bajty.size() / 2, 90);
  const bool dopisany = DopiszBrakujacy(sciezka, klucz, tlumaczenie, "komentarz & uwagi");
  const std::string po = fuzz::CzytajPlikCaly(sciezka);
  // A blank key succeeds without touching the file, whatever the file holds.
  const bool pusty = PustyKlucz(TekstJednobajtowy(klucz, kDlugoscKlucza));
  if (!CaleRekordy(przed)) {
    TRAVO_WYMAGAJ(dopisany == pusty && po == przed);
    return 0;
  }
  TRAVO_WYMAGAJ(dopisany);
  TRAVO_WYMAGAJ(po == przed || (po.size() == przed.size() + kRozmiarRekordu && po.starts_with(przed)));
  if (pusty) return 0;
  // The key is in the file now, once.
  rekordy.clear();
  TRAVO_WYMAGAJ(CzytajRekordy(sciezka, rekordy));
  const std::string kluczBajty = TekstJednobajtowy(klucz, kDlugoscKlucza);
  bool jest = false;
  for (const auto& r : rekordy) jest = jest || r.Klucz == kluczBajty;
  TRAVO_WYMAGAJ(jest);
  return 0;
}
