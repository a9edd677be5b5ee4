// Result diagrams: support reactions as arrows and moment arcs with their turned labels.
#include <cmath>

#include "graphics/WidokWynikow.h"

namespace travo {

namespace {

// Reactions and support moments of this magnitude or less are not shown [N, N·m].
constexpr double kMinReakcja = 0.01;

bool MaReakcje(const TRekordWezlowy& r) {
  return std::fabs(r.MaxReakcja) > kMinReakcja || std::fabs(r.MinReakcja) > kMinReakcja;
}

bool MaMomentPodporowy(const TRekordWezlowy& r) {
  return std::fabs(r.MaxMomentPodporowy) > kMinReakcja || std::fabs(r.MinMomentPodporowy) > kMinReakcja;
}

}  // namespace

void TWidokWynikow::RysujReakcje(bool v) {
  const TOpcjeRysunku& o = m_.OpcjeRysunku;
  // On paper the symbols are drawn over their labels when the labels are
  // drawn at once; collected labels come last, placed clear of each other.
  if (m_.Wydruk()) {
    if (o.OpisyReakcji) OpisyReakcji(v);
    if (o.PokazReakcje) SymboleReakcji();
    return;
  }
  if (o.PokazReakcje) SymboleReakcji();
  if (o.OpisyReakcji) OpisyReakcji(v);
}

void TWidokWynikow::SymboleReakcji() {
  for (std::size_t i = 0; i < tab_.size(); ++i) {
    const PRekordWezlowy r = tab_[i];
    if (r == nullptr || !r->podpora) continue;
    const int x = m_.Kolumna(static_cast<double>(i));
    if (MaReakcje(*r)) StrzalkaReakcji(x);
    if (MaMomentPodporowy(*r)) LukMomentu(x);
  }
}

void TWidokWynikow::OpisyReakcji(bool v) {
  for (std::size_t i = 0; i < tab_.size(); ++i) {
    const PRekordWezlowy r = tab_[i];
    if (r == nullptr || !r->podpora) continue;
    const int x = m_.Kolumna(static_cast<double>(i));
    // With variable loads the envelope shows as "largest/smallest".
    if (MaReakcje(*r)) {
      const std::string wartosc =
          v ? Staly(r->MaxReakcja) + "/" + Staly(r->MinReakcja) : Staly(r->MaxReakcja);
      m_.OpisPionowyLewy(x, "R=" + wartosc + "N", TRodzajOpisu::Reakcja);
    }
    if (MaMomentPodporowy(*r)) {
      const std::string wartosc = v ? Staly(r->MaxMomentPodporowy) + "/" + Staly(r->MinMomentPodporowy)
                                    : Staly(r->MaxMomentPodporowy);
      m_.OpisPionowyPrawy(x, "M=" + wartosc + "Nm", TRodzajOpisu::Reakcja);
    }
  }
}

void TWidokWynikow::StrzalkaReakcji(int x) {
  const TStanRysunku& s = m_.StanRysunku;
  const TKolor k = m_.KolorLinii;
  // The printed arrow starts below the larger printed support symbol.
  const int grot = m_.Wydruk() ? m_.RozmiarWydruku(71) : 21;
  const int ogon = s.Os + s.WysokoscRobocza / 4 + grot - 1;
  const int y = s.Os + grot;
  const int yg = y + m_.Symbol(10);
  m_.Linia(x, ogon, x, y, k, 1);
  for (int dx : {-2, 2, -1, 1}) m_.Linia(x + m_.Symbol(dx), yg, x, y, k, 1);
}

void TWidokWynikow::LukMomentu(int x) {
  const int os = m_.StanRysunku.Os;
  const TKolor k = m_.KolorLinii;
  TPlotno& p = m_.Plotno();
  const TKolor pioro = p.Pioro.Kolor;
  // The head at the arc's end, upper left of the support; on paper as large as the other arrowheads.
  auto d = [this](int px) { return m_.Symbol(px); };
  const TPunkt czubek{x - d(13), os - d(13)};
  const TPunkt konce[] = {{x - d(6), os - d(20)}, {x - d(5), os - d(17)}, {x - d(3), os - d(17)},
                          {x - d(5), os - d(19)}, {x - d(3), os - d(14)}, {x - d(3), os - d(15)},
                          {x - d(3), os - d(16)}};
  for (const TPunkt& t : konce) m_.Linia(czubek.x, czubek.y, t.x, t.y, k, 1);
  // From the lower right over the top to the upper left, counter-clockwise on the screen.
  p.PrzesunDo(x + d(13), os + d(13));
  p.LukKatowy(x, os, d(18), -45, 180);
  p.Pioro.Kolor = pioro;
}

}  // namespace travo
