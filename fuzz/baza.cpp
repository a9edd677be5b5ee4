// Fuzz harness of the profiles catalogue: arbitrary bytes as ProfilesBase.DAT,
// read and converted; what is accepted must lie within the catalogue's ranges.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "files/IObaza.h"
#include "files/Kodowanie.h"
#include "fuzz/PlikTymczasowy.h"
#include "fuzz/Wymagaj.h"

namespace travo {
namespace {

// Strict on both sides, and NaN fails both comparisons, so a NaN or infinite field also breaks the
// check; Pomiedzy(1, 1, 200) is false.
bool Pomiedzy(double v, double a, double b) {
  return v > a && v < b;
}

// The name must be non-empty, valid UTF-8 and trimmed, with no blank or control byte at either
// end; every number must lie strictly inside its range.
void SprawdzProfil(const TRekordBazyDanych& p) {
  TRAVO_WYMAGAJ(!p.NazwaProfila.empty() && PoprawnyUtf8(p.NazwaProfila));
  // front() and back() are reached only with a non-empty name, because the previous check aborts
  // otherwise.
  TRAVO_WYMAGAJ(static_cast<unsigned char>(p.NazwaProfila.front()) > ' ');
  TRAVO_WYMAGAJ(static_cast<unsigned char>(p.NazwaProfila.back()) > ' ');
  TRAVO_WYMAGAJ(Pomiedzy(p.Masa_N_m, 1, 200));
  TRAVO_WYMAGAJ(Pomiedzy(p.Przekroj_m2, 1e-5, 0.01));
  TRAVO_WYMAGAJ(Pomiedzy(p.MomentJx_m4, 1e-9, 1e-5));
  TRAVO_WYMAGAJ(Pomiedzy(p.WskaznikWx_m3, 1e-7, 1e-4));
  TRAVO_WYMAGAJ(Pomiedzy(p.H_m, 0.01, 0.2));
  TRAVO_WYMAGAJ(Pomiedzy(p.MaxNapr_kPa, 80000, 600000));
}

}  // namespace
}  // namespace travo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  using namespace travo;
  const std::string_view bajty(reinterpret_cast<const char*>(dane), rozmiar);

  // Every field of the bytes reads as UTF-8 of at most 36 code units.
  for (size_t p = 0; p + kRozmiarPolaBazy <= bajty.size(); p += kRozmiarPolaBazy) {
    const std::string t =
        TekstPola(std::span<const char, kRozmiarPolaBazy>(bajty.data() + p, kRozmiarPolaBazy));
    // Allows up to three UTF-8 bytes for each of the kZnakowPolaBazy characters a field may hold.
    TRAVO_WYMAGAJ(PoprawnyUtf8(t) && t.size() <= 3 * kZnakowPolaBazy);
  }

  // Each input overwrites the same file in the scratch folder, and the reader is then pointed at
  // that folder.
  fuzz::ZapiszPlik(kNazwaPlikuBazy, bajty);
  TIObaza baza(fuzz::KatalogRoboczy());
  if (!baza.CzytajBazeProfili()) {
    // A failed reading changes nothing.
    TRAVO_WYMAGAJ(baza.LiczbaWierszyBazy == 0);
    for (const auto& kolumna : baza.SurowaBaza) TRAVO_WYMAGAJ(kolumna.empty());
    return 0;
  }
  const int n = baza.LiczbaWierszyBazy;
  TRAVO_WYMAGAJ(n >= kMinWierszyBazy && n <= kMaxWierszyBazy);
  // n rows need one record more than n in the bytes: with n equal to 10 the input must hold at
  // least 11 * kRozmiarRekorduBazy bytes.
  TRAVO_WYMAGAJ(bajty.size() >= static_cast<size_t>(n + 1) * kRozmiarRekorduBazy);
  for (const auto& kolumna : baza.SurowaBaza) TRAVO_WYMAGAJ(kolumna.size() == static_cast<size_t>(n));

  const bool przeliczona = baza.PrzeliczBazeProfili();
  TRAVO_WYMAGAJ(przeliczona == (baza.LiczbaProfili > 0));
  TRAVO_WYMAGAJ(baza.LiczbaProfili == static_cast<int>(baza.TabProfili.size()));
  // At most n - 1 of the n rows can become profiles.
  TRAVO_WYMAGAJ(baza.LiczbaProfili <= n - 1);
  TRAVO_WYMAGAJ(std::isfinite(baza.MaxWysokoscProfilu) && baza.MaxWysokoscProfilu >= kMinMaxWysokoscProfilu);
  for (const auto& p : baza.TabProfili) {
    SprawdzProfil(p);
    // MaxWysokoscProfilu is compared with the height in millimetres; the relative slack of 1e-12
    // absorbs rounding from the metre conversion.
    TRAVO_WYMAGAJ(p.H_m * 1000 <= baza.MaxWysokoscProfilu * (1 + 1e-12));
  }
  // One list line per profile, none dropped or added.
  TRAVO_WYMAGAJ(UtworzListeProfili(baza.TabProfili).size() == baza.TabProfili.size());
  return 0;
}
