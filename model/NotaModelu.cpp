// Lines of the model summary.
#include "model/NotaModelu.h"

#include <charconv>
#include <cmath>

namespace travo {

namespace {

// Wide enough for any double written in full without decimals (309 digits).
constexpr std::size_t kBufor = 400;

// Chooses the catalogue label for a permanent or a variable load, so the word comes in the
// catalogue's language.
std::string Rodzaj(bool stale, const TZasobnikRoboczy& z) {
  return z.Tekst(stale ? "Labelstale" : "Labelzmienne");
}

// A section heading: the label text, one blank, then the entry count, so a table of three supports
// gives the PODPORY label followed by " 3".
std::string Naglowek(std::string_view etykieta, std::size_t liczba, const TZasobnikRoboczy& z) {
  return z.Tekst(etykieta) + " " + std::to_string(liczba);
}

}  // namespace

const TZasobnikRoboczy& ZasobnikDomyslny() {
  // Built on the first call and returned by reference on every later one, so all callers share one
  // object.
  static const TZasobnikRoboczy domyslny;
  return domyslny;
}

std::string LiczbaBezDziesietnych(double v) {
  char bufor[kBufor];
  // The value is rounded before formatting, so precision 0 only prints a whole number: 2.5 gives
  // 2.0 and "2", and -0.4 gives +0 and "0".
  const auto wynik =
      std::to_chars(bufor, bufor + kBufor, ZaokraglijParzyscie(v), std::chars_format::fixed, 0);
  if (wynik.ec != std::errc{}) return "0";
  return std::string(bufor, wynik.ptr);
}

std::string LiczbaOgolna(double v) {
  char bufor[kBufor];
  // Adding 0.0 turns -0 into +0; with no format given, to_chars writes the shortest text that
  // reads back as v.
  const auto wynik = std::to_chars(bufor, bufor + kBufor, v + 0.0);
  if (wynik.ec != std::errc{}) return "0";
  return std::string(bufor, wynik.ptr);
}

void DopiszDlugoscBelki(TNota& nota, double dlugosc_mm, const TZasobnikRoboczy& z) {
  // The length is printed unrounded, so 1200.5 appears as "1200.5mm", while positions and forces
  // in the other lines lose their decimals.
  nota.push_back(z.Tekst("LabelDlugoscCalkowitaBelki") + " " + LiczbaOgolna(dlugosc_mm) + "mm");
}

void DopiszPodpory(TNota& nota, const TAnalizaDanychArkuszy_TabPodpor& tab, const TZasobnikRoboczy& z) {
  nota.push_back(Naglowek("LabelPODPORY", tab.size(), z));
  for (const TOpisPodpory& p : tab)
    nota.push_back(z.Tekst("LabelXrownasie") + LiczbaBezDziesietnych(p.x_mm) + "mm   " +
                   z.Tekst(p.utwierdzenie ? "Labelutwierdzenie" : "LabelPodporaPrzegubowa"));
}

void DopiszObciazeniaSkupione(TNota& nota, const TAnalizaDanychArkuszy_TabObcSkupionych& tab,
                              const TZasobnikRoboczy& z) {
  nota.push_back(Naglowek("LabelSilySkupione", tab.size(), z));
  for (const TOpisObciazeniaSkupionego& o : tab)
    nota.push_back(z.Tekst("LabelXrownasie") + LiczbaBezDziesietnych(o.x_mm) + "mm " +
                   z.Tekst("LabelPrownasie") + LiczbaBezDziesietnych(o.sila_N) + "N " + Rodzaj(o.stale, z));
}

void DopiszObciazeniaRozlozone(TNota& nota, const TAnalizaDanychArkuszy_TabObcRozlozonych& tab,
                               const TZasobnikRoboczy& z) {
  nota.push_back(Naglowek("LabelSilyRozlozone", tab.size(), z));
  for (const TOpisObciazeniaRozlozonego& o : tab)
    nota.push_back(z.Tekst("LabelXrownasie") + LiczbaBezDziesietnych(o.x_mm) + "mm " +
                   z.Tekst("LabelPrownasie") + LiczbaBezDziesietnych(o.sila_N) + "N " +
                   z.Tekst("LabelWrownasie") + LiczbaBezDziesietnych(o.szerokosc_mm) + "mm " +
                   Rodzaj(o.stale, z));
}

}  // namespace travo
