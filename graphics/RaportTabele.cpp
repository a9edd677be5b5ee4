// The report's tables: supports, point and distributed loads, reactions, the
// extreme results and the checks, in rows 3 mm apart under the header, on as many pages
// as they need.
#include <algorithm>
#include <cmath>
#include <string>

#include "graphics/FormatLiczb.h"
#include "graphics/Raport.h"
#include "graphics/RaportEkstrema.h"
#include "graphics/RaportSprawdzenia.h"
#include "graphics/WidokModelu.h"
#include "graphics/WidokWynikow.h"
#include "graphics/ZawijanieTekstu.h"

namespace travo {

namespace {

// Columns of the tables [mm right of the text indent].
constexpr double kKolumnaNaglowka = 3;
constexpr double kKolumnaX = 40;
constexpr double kKolumnaSily = 70;
constexpr double kKolumnaSzerokosci = 100;
constexpr double kKolumnaMomentu = 115;
constexpr double kKolumnaLegendy = 130;
// The comparison's columns: profile, σ, σ/σdop, l/f, f/fdop, utilisation, mass, verdict.
constexpr double kKolumnyPorownania[] = {3, 34, 52, 68, 84, 100, 125, 145};
// Rows and gaps [mm]; the rule under a header is 5 dots thick and 150 mm long.
constexpr double kPoczatekTabel = 175;  // 75 mm on paper, with the header's −100 mm offset
constexpr double kPrzesuniecieTabel = -100;
constexpr double kMiedzyEkstremami = 5;
// The rows end this far above the printable area's bottom edge: above the
// web address picture, which lies 13.8 mm above it [mm].
constexpr double kNadAdresem = 15;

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

std::vector<TTabelaRaportu> TRaport::Tabele() {
  std::vector<TTabelaRaportu> tabele;
  if (dane_.Model == nullptr || dane_.TabObl == nullptr) return tabele;
  const TAnalizaDanychArkuszy& model = *dane_.Model;
  const TObliczenia_TabObl& tab = *dane_.TabObl;
  const std::string& sep = dane_.Separator;
  auto liczba = [&](double x) { return FormatStaly(x, 0, sep); };
  auto sila = [&](double F, bool stale) { return (stale ? "*" : "") + liczba(F); };

  // Supports: their positions in a line, fixed ones starred, wrapped at the
  // rule's length. The header's closing colon gives way to the unit.
  TTabelaRaportu& podpory = tabele.emplace_back();
  std::string naglowek = Przytnij(dane_.Napisy.GroupBoxPodpory);
  if (!naglowek.empty() && naglowek.back() == ':') naglowek.back() = ' ';
  podpory.Naglowek = {{kKolumnaNaglowka, naglowek + " [mm]:"},
                      {kKolumnaLegendy, Napis("LabelOpisUtwierdzenia")}};
  std::vector<std::string> pozycje;
  for (const TOpisPodpory& p : model.TabPodpor)
    pozycje.push_back((p.utwierdzenie ? "*" : "") + liczba(p.x_mm) + ", ");
  for (std::string& linia :
       PakujKawalki(pozycje, [&](const std::string& t) { return Miesci(t, kDlugoscKreski); }))
    podpory.Wiersze.push_back({{kKolumnaNaglowka, std::move(linia)}});

  // Point loads.
  TTabelaRaportu& skupione = tabele.emplace_back();
  skupione.Naglowek = {{kKolumnaNaglowka, Przytnij(dane_.Napisy.GroupBoxObciazeniaSkupione)},
                       {kKolumnaLegendy, Napis("LabelOpisStaleObciazenie")},
                       {kKolumnaX, Napis("LabelOpisXmm")},
                       {kKolumnaSily, Napis("LabelOpisSkupioneN")}};
  for (const TOpisObciazeniaSkupionego& q : model.TabObcSkupionych)
    skupione.Wiersze.push_back({{kKolumnaX, liczba(q.x_mm)}, {kKolumnaSily, sila(q.sila_N, q.stale)}});

  // Distributed loads.
  TTabelaRaportu& rozlozone = tabele.emplace_back();
  rozlozone.Naglowek = {{kKolumnaNaglowka, Przytnij(dane_.Napisy.GroupBoxObciazeniaRozlozone)},
                        {kKolumnaLegendy, Napis("LabelOpisStaleObciazenie")},
                        {kKolumnaX, Napis("LabelOpisXmm")},
                        {kKolumnaSily, Napis("LabelOpisSkupioneN")},
                        {kKolumnaSzerokosci, Napis("LabelOpisWmm")}};
  for (const TOpisObciazeniaRozlozonego& q : model.TabObcRozlozonych)
    rozlozone.Wiersze.push_back({{kKolumnaX, liczba(q.x_mm)},
                                 {kKolumnaSily, sila(q.sila_N, q.stale)},
                                 {kKolumnaSzerokosci, liczba(q.szerokosc_mm)}});

  // Reactions of every support node, as the envelope when variable loads are present.
  TTabelaRaportu& reakcje = tabele.emplace_back();
  reakcje.Naglowek = {{kKolumnaNaglowka, Przytnij(Napis("LabelReakcje"))},
                      {kKolumnaX, Napis("LabelOpisXmm")},
                      {kKolumnaSily, Napis("LabelReakcjaV")},
                      {kKolumnaMomentu, Napis("LabelReakcjaM")}};
  TWidokModelu widokModelu(m_, model, dane_.MaxWysokoscProfilu, sep);
  const bool v = TWidokWynikow(m_, widokModelu, *dane_.TabObl, sep).SaObciazeniaZmienne();
  for (std::size_t i = 0; i < tab.size(); ++i) {
    const PRekordWezlowy r = tab[i];
    if (r == nullptr || !r->podpora) continue;
    TWierszTabeli w = {{kKolumnaX, std::to_string(i)}};
    if (std::string R = Para(r->MaxReakcja, r->MinReakcja, v, sep); !R.empty())
      w.push_back({kKolumnaSily, R});
    if (std::string M = Para(r->MaxMomentPodporowy, r->MinMomentPodporowy, v, sep); !M.empty())
      w.push_back({kKolumnaMomentu, M});
    reakcje.Wiersze.push_back(std::move(w));
  }

  // Extremes over the whole beam, one line each.
  TTabelaRaportu& ekstrema = tabele.emplace_back();
  ekstrema.OdstepWierszy = kMiedzyEkstremami;
  auto linia = [](std::string t) { return TWierszTabeli{{kKolumnaNaglowka, std::move(t)}}; };
  ekstrema.Wiersze = {linia(Przytnij(Napis("LabelNapisSilaPoprzeczna")) + EkstremumPoprzecznej(tab, sep)),
                      linia(Przytnij(Napis("LabelNapisMomentZginajacy")) + EkstremumMomentu(tab, sep)),
                      linia(Przytnij(Napis("LabelNapisNaprezenie")) + " " +
                            EkstremumNaprezenia(tab, dane_.ParametrySzyny.WskaznikWx_m3, sep)),
                      linia(Przytnij(Napis("LabelNapisUgiecie")) + " " + EkstremumUgiecia(tab, sep))};

  // The checks, each line wrapped at the rule's length.
  TTabelaRaportu& sprawdzenia = tabele.emplace_back();
  sprawdzenia.OdstepWierszy = kMiedzyEkstremami;
  for (const std::string& l : LinieSprawdzen(dane_, zasobnik_))
    for (std::string& z : Zawin(l, kDlugoscKreski)) sprawdzenia.Wiersze.push_back(linia(std::move(z)));

  // The comparison of the ticked profiles, under its title.
  if (!dane_.WierszePorownania.empty()) {
    sprawdzenia.Wiersze.push_back(linia(dane_.TytulPorownania));
    sprawdzenia.PoTabeli = kMiedzyEkstremami;
    TTabelaRaportu& porownanie = tabele.emplace_back();
    auto wiersz = [](const std::vector<std::string>& komorki) {
      TWierszTabeli w;
      for (std::size_t k = 0; k < komorki.size() && k < std::size(kKolumnyPorownania); ++k)
        if (!komorki[k].empty()) w.push_back({kKolumnyPorownania[k], komorki[k]});
      return w;
    };
    porownanie.Naglowek = wiersz(dane_.NaglowkiPorownania);
    for (const auto& komorki : dane_.WierszePorownania) porownanie.Wiersze.push_back(wiersz(komorki));
  }
  return tabele;
}

std::vector<TStronaTabel> TRaport::StronyTabel() {
  const TMetrykaStrony m = u_.Metryka(CzcionkaStrony());
  TPasmoTabel pasmo;
  pasmo.Gora = kPoczatekTabel;
  // Rows end above the web address at the foot of the page; the tables count
  // from 100 mm above the page top.
  pasmo.Dol = WysokoscStrony() - kNadAdresem - kPrzesuniecieTabel;
  pasmo.WysokoscWiersza = (m.Wysokosc + m.OdstepZewnetrzny) * kMilimetryNaCal / std::max(1, u_.DpiY());
  return UlozTabele(Tabele(), pasmo);
}

void TRaport::DrukujTabele(const TStronaTabel& strona) {
  PogrubienieWydruku = false;
  PrzesuniecieStrony = kPrzesuniecieTabel;
  for (const TElementStrony& e : strona) {
    if (e.Kreska)
      KreskaWydruku(kGruboscKreski, kDlugoscKreski, e.y, e.x);
    else
      TekstWydruku(e.Tekst, e.y, e.x);
  }
}

}  // namespace travo
