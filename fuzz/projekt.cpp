// Fuzz harness of the project-file reader: arbitrary bytes through the RTF and
// plain-text paths into a project, and the saved form of any project read back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/IODane.h"
#include "files/Kodowanie.h"
#include "files/RtfCzytnik.h"
#include "files/RtfZapis.h"
#include "files/TekstDokumentu.h"
#include "fuzz/Wymagaj.h"

namespace travo {
namespace {

// The project the window held before a reading; a refused file must leave it as it was.
TProjekt Poprzedni() {
  TProjekt p;
  p.Data = "01.02.2024 10:00:00";
  p.Autor = "autor";
  p.Arkusze.StringGridDlugoscBelki = TArkusz(2, 1);
  p.Arkusze.StringGridDlugoscBelki.UstawKomorke(1, 0, "1000");
  p.Arkusze.StringGridPodpory = TArkusz(2, 2);
  p.Arkusze.StringGridObciazenieSkupione = TArkusz(3, 2);
  p.Arkusze.StringGridObciazenieRozlozone = TArkusz(4, 2);
  p.Obiekt = {"opis"};
  return p;
}

// Every callback of the reader, with the promises its interface makes about runs of text.
class TOdbiorcaSprawdzajacy : public TOdbiorcaRtf {
 public:
  void Tekst(std::string_view t, const TStanZnakow&, const TStanAkapitu&) override {
    TRAVO_WYMAGAJ(!t.empty());
    TRAVO_WYMAGAJ(PoprawnyUtf8(t));
  }
  void KoniecAkapitu(const TStanAkapitu&) override {}
  void KoniecWiersza() override {}
  void Tabulator(const TStanZnakow&) override {}
};

// A text as the writer keeps it: control characters other than the tab become spaces.
std::string JakZapisany(const std::string& s) {
  std::string wynik;
  size_t p = 0;
  while (p < s.size()) {
    const char32_t z = NastepnyZnakUtf8(s, p);
    DopiszUtf8(wynik, (z < 0x20 && z != '\t') || z == 0x7F ? U' ' : z);
  }
  return wynik;
}

TArkusz JakZapisany(const TArkusz& a) {
  TArkusz wynik = a;
  for (int r = 0; r < a.LiczbaWierszy(); ++r)
    for (int k = 0; k < a.LiczbaKolumn(); ++k) wynik.UstawKomorke(k, r, JakZapisany(a.Komorka(k, r)));
  return wynik;
}

TProjekt JakZapisany(const TProjekt& p) {
  TProjekt wynik = p;
  wynik.Autor = JakZapisany(p.Autor);
  wynik.NazwaPodpory = JakZapisany(p.NazwaPodpory);
  auto& a = wynik.Arkusze;
  a.StringGridDlugoscBelki = JakZapisany(a.StringGridDlugoscBelki);
  a.StringGridPodpory = JakZapisany(a.StringGridPodpory);
  a.StringGridObciazenieSkupione = JakZapisany(a.StringGridObciazenieSkupione);
  a.StringGridObciazenieRozlozone = JakZapisany(a.StringGridObciazenieRozlozone);
  for (auto& w : wynik.Obiekt) w = JakZapisany(w);
  return wynik;
}

// Inputs up to this size (three times the largest project of the fixtures,
// one a word processor wrote) are also read by the checking receiver and, when
// RTF, by the plain-text path; larger ones, there to let time and memory grow,
// are read once, in half the time.
constexpr size_t kRozmiarSprawdzanyDwakroc = 16384;

// Table rows and description lines up to which a project takes the round trip.
constexpr size_t kWierszyPodrozy = 300;

void SprawdzTabele(const TArkusz& a) {
  TRAVO_WYMAGAJ(a.LiczbaWierszy() >= 2);
  TRAVO_WYMAGAJ(a.LiczbaWierszy() <= 1 + kMaxWierszyDanych);
}

}  // namespace
}  // namespace travo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  using namespace travo;
  const std::string_view bajty(reinterpret_cast<const char*>(dane), rozmiar);

  // The reader's own promises about runs of text, and the plain-text path on
  // bytes that are RTF, on inputs of a project's size. Larger inputs are here
  // for the time and memory of reading: they are read once, below.
  const bool jestRtf = JestRtf(bajty);
  if (rozmiar <= kRozmiarSprawdzanyDwakroc) {
    TOdbiorcaSprawdzajacy odbiorca;
    TNaglowekRtf naglowek;
    TRAVO_WYMAGAJ(CzytajRtf(bajty, odbiorca, &naglowek) == jestRtf);
    if (jestRtf) TRAVO_WYMAGAJ(PoprawnyUtf8(TekstZwykly(bajty)));
  }

  // Both paths of the reader always give UTF-8 text (the plain path is this
  // text itself when the bytes are not RTF).
  const std::string tekst = TekstDokumentu(bajty);
  TRAVO_WYMAGAJ(PoprawnyUtf8(tekst));

  TProjekt projekt = Poprzedni();
  TUwagiOdczytu uwagi;
  if (!ProjektZTekstu(tekst, projekt, &uwagi)) {
    TRAVO_WYMAGAJ(projekt == Poprzedni());
    return 0;
  }
  TRAVO_WYMAGAJ(projekt.Data == Poprzedni().Data);
  SprawdzTabele(projekt.Arkusze.StringGridPodpory);
  SprawdzTabele(projekt.Arkusze.StringGridObciazenieSkupione);
  SprawdzTabele(projekt.Arkusze.StringGridObciazenieRozlozone);
  TRAVO_WYMAGAJ(projekt.Obiekt.size() <= static_cast<size_t>(kMaxWierszyOpisu));
  TRAVO_WYMAGAJ(uwagi.PominieteWierszeOpisu == 0 ||
                projekt.Obiekt.size() == static_cast<size_t>(kMaxWierszyOpisu));
  for (int t = 0; t < 3; ++t) TRAVO_WYMAGAJ(uwagi.PominieteWiersze[t] >= 0);
  for (const auto& w : projekt.Obiekt) TRAVO_WYMAGAJ(w.find_first_of("\r\n") == std::string::npos);

  // Saving what was read and reading it again gives the same project. Large
  // tables add nothing new here but time: only small projects take the round trip.
  const auto wierszy = [](const TArkusz& a) { return static_cast<size_t>(a.LiczbaWierszy()); };
  const auto& a = projekt.Arkusze;
  if (wierszy(a.StringGridPodpory) + wierszy(a.StringGridObciazenieSkupione) +
          wierszy(a.StringGridObciazenieRozlozone) + projekt.Obiekt.size() >
      kWierszyPodrozy)
    return 0;
  const std::string zapis = RtfZWierszy(WierszeProjektu(projekt));
  TProjekt ponownie = Poprzedni();
  TRAVO_WYMAGAJ(ProjektZTekstu(TekstDokumentu(zapis), ponownie));
  TRAVO_WYMAGAJ(ponownie == JakZapisany(projekt));
  return 0;
}
