// Result lines of the calculation note.
#include "app/cycle/NotaWynikow.h"

#include <charconv>
#include <string>

#include "analysis/DoborProfilu.h"

namespace travo {

std::string LiczbaStala(double v, int miejsca, std::string_view separator) {
  // Large enough for every finite double in fixed notation (309 digits) with its decimals.
  char bufor[400];
  // std::to_chars rounds exactly and, unlike printf, ignores the process locale,
  // which a Qt application sets from the environment.
  const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::fixed, miejsca);
  if (wynik.ec != std::errc{}) return {};
  std::string tekst(bufor, wynik.ptr);
  if (!tekst.empty() && tekst.front() == '-' &&
      tekst.find_first_not_of("-0.") == std::string::npos)  // "-0.0": the sign of nothing
    tekst.erase(0, 1);
  if (const auto kropka = tekst.find('.'); kropka != std::string::npos) tekst.replace(kropka, 1, separator);
  return tekst;
}

void DopiszWynikiProfilu(TNota& nota, const TObliczenia& obl, const TRekordBazyDanych& profil, bool pelna,
                         const TZasobnikRoboczy& z, std::string_view separator, double granicaUgiecia) {
  const TWynikiOceny& w = obl.Wyniki;
  auto liczba = [separator](double v, int miejsca) { return LiczbaStala(v, miejsca, separator); };
  if (pelna) {
    nota.push_back(z.Tekst("LabelLiczbaWezlow") + " " + std::to_string(obl.LiczbaWezlowObl));
    nota.push_back(z.Tekst("LabelCiezarWlasciwyBelki") + " " + liczba(w.CiezarWlasciwyBelki, 0) + "N/m");
    nota.push_back(z.Tekst("LabelCiezarCalkowityBelki") + " " + liczba(w.CiezarCalkowityBelki, 0) + "N");
    nota.push_back(z.Tekst("LabelSumaObciazenStalych") + " " + liczba(w.SumaObciazenStalych, 2) + "N");
    nota.push_back(z.Tekst("LabelSumaObciazenZmiennych") + " " + liczba(w.SumaObciazenZmiennych, 2) + "N");
  }
  nota.push_back(z.Tekst("LabelSzynaMontazowa") + " " + profil.NazwaProfila);
  // Stresses are held in kPa and shown in MPa.
  nota.push_back(z.Tekst("LabelDopuszczalneNaprezenie") + " " + liczba(w.MaxNaprezenieObl / 1000, 1) +
                 "MPa < " + liczba(profil.MaxNapr_kPa / 1000, 1) + "MPa");
  // The stress is that of unfactored loads; say what the allowable one must carry.
  if (pelna) nota.push_back(z.Tekst("LabelPodstawaNaprezen"));
  nota.push_back(z.Tekst("LabelDopuszczalneUgiecie") + " l/" + liczba(w.MinUgiecieWzgledne, 0) + " < l/" +
                 liczba(granicaUgiecia, 0));
  nota.push_back(z.Tekst("LabelEkstremalneUgiecie") + " " + liczba(w.EkstremalneUgiecie, 1) + "mm");
}

void DopiszBrakSzyny(TNota& nota, const TZasobnikRoboczy& z) {
  nota.push_back(z.Tekst("LabelKomunikatBrakOdpowiedniejSzyny1") +
                 z.Tekst("LabelKomunikatBrakOdpowiedniejSzyny2"));
}

}  // namespace travo
