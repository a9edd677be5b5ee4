// The report's tables page: supports, point and distributed loads, reactions
// and the extreme results, in rows 3 mm apart under the header.
#include <cmath>
#include <string>

#include "graphics/FormatLiczb.h"
#include "graphics/Raport.h"
#include "graphics/RaportEkstrema.h"
#include "graphics/WidokModelu.h"
#include "graphics/WidokWynikow.h"

namespace travo {

namespace {

// Columns of the tables [mm right of the text indent].
constexpr double kKolumnaNaglowka = 3;
constexpr double kKolumnaX = 40;
constexpr double kKolumnaSily = 70;
constexpr double kKolumnaSzerokosci = 100;
constexpr double kKolumnaMomentu = 115;
constexpr double kKolumnaLegendy = 130;
// Rows and gaps [mm]; the rule under a header is 5 dots thick and 150 mm long.
constexpr double kPoczatekTabel = 175;  // 75 mm on paper, with the header's −100 mm offset
constexpr double kPodNaglowkiem = 4;
constexpr double kWiersz = 3;
constexpr double kPoTabeli = 9;
constexpr double kMiedzyEkstremami = 5;
constexpr int kGruboscKreski = 5;
constexpr double kDlugoscKreski = 150;
// Reactions and support moments of this magnitude or less are left blank [N, N·m].
constexpr double kMinReakcja = 0.01;

// Blanks and control characters cut from both ends.
std::string Przytnij(const std::string& s) {
  std::size_t a = 0;
  std::size_t b = s.size();
  while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
  while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
  return s.substr(a, b - a);
}

// "max" alone, or "max/min" when variable loads make an envelope; blank when both are negligible.
std::string Para(double max, double min, bool v, const std::string& separator) {
  if (!(std::fabs(max) > kMinReakcja) && !(std::fabs(min) > kMinReakcja)) return {};
  const std::string a = FormatStaly(max, 0, separator);
  return v ? a + "/" + FormatStaly(min, 0, separator) : a;
}

}  // namespace

void TRaport::DrukujTabele() {
  if (dane_.Model == nullptr || dane_.TabObl == nullptr) return;
  const TAnalizaDanychArkuszy& model = *dane_.Model;
  const TObliczenia_TabObl& tab = *dane_.TabObl;
  const std::string& sep = dane_.Separator;
  auto liczba = [&](double x) { return FormatStaly(x, 0, sep); };
  auto sila = [&](double F, bool stale) { return (stale ? "*" : "") + liczba(F); };
  auto kreska = [&](double y) { KreskaWydruku(kGruboscKreski, kDlugoscKreski, y, kKolumnaNaglowka); };
  PogrubienieWydruku = false;
  double y = kPoczatekTabel;

  // Supports: one line of positions, fixed ones starred. The header's closing
  // colon gives way to the unit.
  std::string podpory = Przytnij(dane_.Napisy.GroupBoxPodpory);
  if (!podpory.empty() && podpory.back() == ':') podpory.back() = ' ';
  TekstWydruku(podpory + " [mm]:", y, kKolumnaNaglowka);
  TekstWydruku(Napis("LabelOpisUtwierdzenia"), y, kKolumnaLegendy);
  y += kPodNaglowkiem;
  kreska(y);
  std::string linia;
  for (const TOpisPodpory& p : model.TabPodpor) linia += (p.utwierdzenie ? "*" : "") + liczba(p.x_mm) + ", ";
  TekstWydruku(linia, y, kKolumnaNaglowka);
  y += kPoTabeli;

  // Point loads.
  TekstWydruku(Przytnij(dane_.Napisy.GroupBoxObciazeniaSkupione), y, kKolumnaNaglowka);
  TekstWydruku(Napis("LabelOpisStaleObciazenie"), y, kKolumnaLegendy);
  TekstWydruku(Napis("LabelOpisXmm"), y, kKolumnaX);
  TekstWydruku(Napis("LabelOpisSkupioneN"), y, kKolumnaSily);
  y += kPodNaglowkiem;
  kreska(y);
  y -= kWiersz;
  for (const TOpisObciazeniaSkupionego& q : model.TabObcSkupionych) {
    y += kWiersz;
    TekstWydruku(liczba(q.x_mm), y, kKolumnaX);
    TekstWydruku(sila(q.sila_N, q.stale), y, kKolumnaSily);
  }
  y += kPoTabeli;

  // Distributed loads.
  TekstWydruku(Przytnij(dane_.Napisy.GroupBoxObciazeniaRozlozone), y, kKolumnaNaglowka);
  TekstWydruku(Napis("LabelOpisStaleObciazenie"), y, kKolumnaLegendy);
  TekstWydruku(Napis("LabelOpisXmm"), y, kKolumnaX);
  TekstWydruku(Napis("LabelOpisSkupioneN"), y, kKolumnaSily);
  TekstWydruku(Napis("LabelOpisWmm"), y, kKolumnaSzerokosci);
  y += kPodNaglowkiem;
  kreska(y);
  y -= kWiersz;
  for (const TOpisObciazeniaRozlozonego& q : model.TabObcRozlozonych) {
    y += kWiersz;
    TekstWydruku(liczba(q.x_mm), y, kKolumnaX);
    TekstWydruku(sila(q.sila_N, q.stale), y, kKolumnaSily);
    TekstWydruku(liczba(q.szerokosc_mm), y, kKolumnaSzerokosci);
  }
  y += kPoTabeli;

  // Reactions of every support node, as the envelope when variable loads are present.
  TekstWydruku(Przytnij(Napis("LabelReakcje")), y, kKolumnaNaglowka);
  TekstWydruku(Napis("LabelOpisXmm"), y, kKolumnaX);
  TekstWydruku(Napis("LabelReakcjaV"), y, kKolumnaSily);
  TekstWydruku(Napis("LabelReakcjaM"), y, kKolumnaMomentu);
  y += kPodNaglowkiem;
  kreska(y);
  y -= kWiersz;
  TWidokModelu widokModelu(m_, model, dane_.MaxWysokoscProfilu, sep);
  const bool v = TWidokWynikow(m_, widokModelu, *dane_.TabObl, sep).SaObciazeniaZmienne();
  for (std::size_t i = 0; i < tab.size(); ++i) {
    const PRekordWezlowy r = tab[i];
    if (r == nullptr || !r->podpora) continue;
    y += kWiersz;
    TekstWydruku(std::to_string(i), y, kKolumnaX);
    TekstWydruku(Para(r->MaxReakcja, r->MinReakcja, v, sep), y, kKolumnaSily);
    TekstWydruku(Para(r->MaxMomentPodporowy, r->MinMomentPodporowy, v, sep), y, kKolumnaMomentu);
  }
  y += kPoTabeli;

  // Extremes over the whole beam.
  TekstWydruku(Przytnij(Napis("LabelNapisSilaPoprzeczna")) + EkstremumPoprzecznej(tab, sep), y,
               kKolumnaNaglowka);
  y += kMiedzyEkstremami;
  TekstWydruku(Przytnij(Napis("LabelNapisMomentZginajacy")) + EkstremumMomentu(tab, sep), y,
               kKolumnaNaglowka);
  y += kMiedzyEkstremami;
  TekstWydruku(Przytnij(Napis("LabelNapisNaprezenie")) + " " +
                   EkstremumNaprezenia(tab, dane_.ParametrySzyny.WskaznikWx_m3, sep),
               y, kKolumnaNaglowka);
  y += kMiedzyEkstremami;
  TekstWydruku(Przytnij(Napis("LabelNapisUgiecie")) + " " + EkstremumUgiecia(tab, sep), y, kKolumnaNaglowka);
  // The stress above is that of unfactored loads: the basis of its limit.
  y += kMiedzyEkstremami;
  TekstWydruku(Napis("LabelPodstawaNaprezen"), y, kKolumnaNaglowka);
}

}  // namespace travo
