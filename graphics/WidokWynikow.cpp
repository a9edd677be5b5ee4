// Result diagrams: the driver, the diagram descriptions, extremes, scales and the envelope widening.
#include "graphics/WidokWynikow.h"

#include <algorithm>
#include <cmath>

#include "graphics/FormatLiczb.h"
#include "graphics/Zaokraglanie.h"

namespace travo {

namespace {

using R = TRekordWezlowy;

// A section modulus at or below this means no profile section is in use [m³].
constexpr double kMinWskaznik = 1e-12;

}  // namespace

TOpisWykresu TOpisWykresu::Ugiecie() {
  return {.Kolor = kolory::Czerwony,
          .KrokAmplitudy = 1,
          .JednoMiejscePonizej = 10,
          .GornaL = &R::maxUgiecie,
          .GornaP = &R::maxUgiecie,
          .DolnaL = &R::minUgiecie,
          .DolnaP = &R::minUgiecie,
          .PolaMax = {&R::minUgiecie, &R::maxUgiecie},
          .PolaMin = {&R::maxUgiecie, &R::minUgiecie},
          .Obwiednie = {{&R::maxUgiecie, &R::minUgiecie}}};
}

TOpisWykresu TOpisWykresu::Momenty() {
  return {.Kolor = kolory::Fuksja,
          .KrokAmplitudy = 2,
          .GornaL = &R::maxMomentL,
          .GornaP = &R::maxMomentP,
          .DolnaL = &R::minMomentL,
          .DolnaP = &R::minMomentP,
          .PolaMax = {&R::maxMomentL, &R::maxMomentP},
          .PolaMin = {&R::minMomentL, &R::minMomentP},
          .Obwiednie = {{&R::maxMomentL, &R::minMomentL}, {&R::maxMomentP, &R::minMomentP}}};
}

TOpisWykresu TOpisWykresu::Naprezenia() {
  // Drawn from the moments: a sagging moment compresses the top fibre, so the
  // stress −M/Wx is drawn upwards for positive moments.
  TOpisWykresu w = Momenty();
  w.Kolor = kolory::Oliwkowy;
  w.KrokAmplitudy = 3;
  w.WGore = true;
  return w;
}

TOpisWykresu TOpisWykresu::Poprzeczne() {
  return {.Kolor = kolory::Zielony,
          .KrokAmplitudy = 4,
          .GornaL = &R::maxPoprzecznaL,
          .GornaP = &R::maxPoprzecznaP,
          .DolnaL = &R::minPoprzecznaL,
          .DolnaP = &R::minPoprzecznaP,
          .PolaMax = {&R::maxPoprzecznaL, &R::maxPoprzecznaP},
          .PolaMin = {&R::minPoprzecznaL, &R::minPoprzecznaP},
          .Obwiednie = {{&R::maxPoprzecznaL, &R::minPoprzecznaL}, {&R::maxPoprzecznaP, &R::minPoprzecznaP}}};
}

TWidokWynikow::TWidokWynikow(TModulRysunku& modul, TWidokModelu& widokModelu, TObliczenia_TabObl& tabObl,
                             std::string separator)
    : m_(modul), widokModelu_(widokModelu), tab_(tabObl), separator_(std::move(separator)) {}

TOpcjeRysunku TWidokWynikow::OpcjeZList(const std::vector<bool>& elementy, const std::vector<bool>& opisy) {
  auto el = [&](int i) { return i < static_cast<int>(elementy.size()) && elementy[i]; };
  auto op = [&](int i) { return i < static_cast<int>(opisy.size()) && opisy[i]; };
  TOpcjeRysunku o;
  o.PokazSzyne = el(ElementSzyna);
  o.PokazSkupione = o.PokazRozlozone = el(ElementObciazenia);
  o.PokazUgiecie = el(ElementUgiecie);
  o.PokazPoprzeczne = el(ElementPoprzeczne);
  o.PokazMomenty = el(ElementMomenty);
  o.PokazReakcje = el(ElementReakcje);
  o.PokazNaprezenia = el(ElementNaprezenia);
  o.PokazPodpory = el(ElementPodpory);
  o.PokazWymiary = op(OpisWymiary);
  o.OpisySkupionych = o.OpisyRozlozonych = op(OpisObciazenia);
  o.OpisyUgiecia = op(OpisUgiecie);
  o.OpisyPoprzecznych = op(OpisPoprzeczne);
  o.OpisyMomentow = op(OpisMomenty);
  o.OpisyReakcji = op(OpisReakcje);
  o.OpisyNaprezen = op(OpisNaprezenia);
  o.OpisyUgieciaWzglednego = op(OpisUgiecieWzgledne);
  return o;
}

void TWidokWynikow::RysujWyniki(TPlotno& obraz, const std::vector<bool>& elementy,
                                const std::vector<bool>& opisy, const TRekordBazyDanych& profil) {
  m_.StanRysunku.ProfilRysunku = profil;
  m_.StanRysunku.Obraz = &obraz;
  // The printer has no options: its painters always draw everything.
  if (!m_.Wydruk()) m_.OpcjeRysunku = OpcjeZList(elementy, opisy);

  m_.InicjujRysunek(m_.OpcjeRysunku.PokazWymiary);
  m_.WypelnijTlo();
  m_.RozpocznijOpisy();
  widokModelu_.UstawSkale();
  widokModelu_.RysujSzyne();
  widokModelu_.RysujWymiary();
  widokModelu_.RysujUklad();
  widokModelu_.RysujPodpory();
  widokModelu_.RysujSkupione();
  widokModelu_.RysujRozlozone();

  const bool v = SaObciazeniaZmienne();
  // Later diagrams lie over earlier ones: the reaction symbols end on top.
  RysujNaprezenia(v);
  RysujPoprzeczne(v);
  RysujUgiecie(v);
  RysujMomenty(v);
  RysujReakcje(v);
  // The labels last, over the curves, placed clear of each other.
  m_.ZakonczOpisy();
  m_.StanRysunku.Obraz = nullptr;
}

bool TWidokWynikow::SaObciazeniaZmienne() const {
  for (std::size_t i = 0; i < tab_.size(); ++i)
    if (const PRekordWezlowy r = tab_[i]; r != nullptr && std::fabs(r->silaZmienna) > 1e-6) return true;
  return false;
}

void TWidokWynikow::ObwiedniaZZerem(
    const std::vector<std::pair<TOpisWykresu::TPole, TOpisWykresu::TPole>>& pary) {
  for (std::size_t i = 0; i < tab_.size(); ++i) {
    const PRekordWezlowy r = tab_[i];
    if (r == nullptr) continue;
    for (const auto& [gorna, dolna] : pary) {
      if (r->*gorna >= 0 && r->*dolna >= 0) {
        r->*dolna = 0;
      } else if (r->*gorna < 0 && r->*dolna < 0) {
        r->*gorna = 0;
      }
    }
  }
}

TEkstremaWykresu TWidokWynikow::Ekstrema(const TOpisWykresu& w) const {
  TEkstremaWykresu e;
  for (std::size_t i = 0; i < tab_.size(); ++i) {
    const PRekordWezlowy r = tab_[i];
    if (r == nullptr) continue;
    for (const auto pole : {w.GornaL, w.GornaP, w.DolnaL, w.DolnaP})
      e.Amplituda = std::max(e.Amplituda, std::fabs(r->*pole));
    // Only a strictly greater (smaller) value moves the extreme: the first node reaching it keeps it.
    for (const auto pole : w.PolaMax) {
      if (r->*pole > e.Max) {
        e.Max = r->*pole;
        e.PozycjaMax = static_cast<int>(i);
      }
    }
    for (const auto pole : w.PolaMin) {
      if (r->*pole < e.Min) {
        e.Min = r->*pole;
        e.PozycjaMin = static_cast<int>(i);
      }
    }
  }
  return e;
}

bool TWidokWynikow::MaPrzekroj() const {
  return m_.StanRysunku.ProfilRysunku.WskaznikWx_m3 > kMinWskaznik;
}

double TWidokWynikow::SkalaWykresu(const TOpisWykresu& w, const TEkstremaWykresu& e) const {
  if (!(e.Amplituda > 0.0001)) return 0;
  const TStanRysunku& s = m_.StanRysunku;
  // A picture too low for its label steps leaves no room: the diagram lies on
  // the axis instead of turning over to the wrong side.
  const int polowa = std::max(s.WysokoscRobocza / 2 - w.KrokAmplitudy * s.KrokOpisu, 0);
  return polowa / e.Amplituda;
}

int TWidokWynikow::Y(const TOpisWykresu& w, double s, double wartosc) const {
  const int d = ZaokraglijDoPiksela(s * wartosc);
  return w.WGore ? m_.StanRysunku.Os - d : m_.StanRysunku.Os + d;
}

std::string TWidokWynikow::Staly(double wartosc) const {
  return FormatStaly(wartosc, 0, separator_);
}

void TWidokWynikow::OpisyEkstremow(const TOpisWykresu& w, const TEkstremaWykresu& e, double s,
                                   const std::string& jednostka, double mnoznik) {
  auto tekst = [&](double v) {
    // Rounded to one decimal, a value still below the bound keeps that decimal.
    const bool dziesiate = std::fabs(v) + 0.05 < w.JednoMiejscePonizej;
    return (dziesiate ? FormatStaly(v, 1, separator_) : Staly(v)) + jednostka;
  };
  const std::string tekstMax = tekst(mnoznik * e.Max);
  const std::string tekstMin = tekst(mnoznik * e.Min);
  const int xMax = m_.Kolumna(e.PozycjaMax);
  const int yMax = Y(w, s, e.Max) + 2;
  const int xMin = m_.Kolumna(e.PozycjaMin);
  const int yMin = Y(w, s, e.Min) + 2;
  // Each label lies on the far side of its extreme from the axis: below a
  // maximum drawn downwards, above one drawn upwards.
  constexpr TRodzajOpisu r = TRodzajOpisu::WartoscWykresu;
  if (w.WGore) {
    m_.OpisNad(xMax, yMax, tekstMax, r);
    m_.OpisPod(xMin, yMin, tekstMin, r);
  } else {
    m_.OpisPod(xMax, yMax, tekstMax, r);
    m_.OpisNad(xMin, yMin, tekstMin, r);
  }
}

}  // namespace travo
