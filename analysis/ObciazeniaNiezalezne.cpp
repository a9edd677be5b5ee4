// Load vectors of the variable loads acting one by one: one case per variable
// point or distributed load, lumped onto the nodes as the node table lumps it.
#include <new>

#include "analysis/Obliczenia.h"
#include "analysis/RozkladSil.h"

namespace travo {

bool TObliczenia::UstawPrzypadkiNiezalezne(const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
                                           const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone) {
  liczbaNiezaleznych_ = 0;
  silyNaPodporach_.clear();
  if (TabObl.size() == 0 || LiczbaWezlowObl < 1) return false;
  const auto RL = static_cast<std::int64_t>(TabObl.size()) - 1;
  const auto rozmiar = static_cast<std::size_t>(3 * LiczbaWezlowObl) + 1;
  bool dotkniety = false;  // the case being built received a share

  // A share of case nr on record r: a force on the frame, or, on a support,
  // a force that goes straight into the support's reaction.
  const auto dodaj = [&](std::size_t nr, PRekordWezlowy r, double sila) {
    if (r == nullptr || r->nrWezel < 1) return;
    dotkniety = true;
    if (r->podpora)
      silyNaPodporach_.push_back({nr, r->nrWezel, sila});
    else
      niezalezne_[nr].Obciazenia[static_cast<std::size_t>(3 * r->nrWezel - 1)] -= sila;
  };
  // Opens case nr with zero loads; a case that receives no share is taken back.
  const auto otworz = [&]() {
    if (niezalezne_.size() <= liczbaNiezaleznych_) niezalezne_.emplace_back();
    niezalezne_[liczbaNiezaleznych_].Obciazenia.assign(rozmiar, 0.0);
    dotkniety = false;
    return liczbaNiezaleznych_;
  };
  const auto zamknij = [&]() {
    if (dotkniety) ++liczbaNiezaleznych_;
  };

  try {
    std::int64_t i = 0;
    for (const TOpisObciazeniaSkupionego& p : skupione) {
      if (p.stale || !PozycjaNaBelce(p.x_mm, RL, i)) continue;
      const std::size_t nr = otworz();
      dodaj(nr, TabObl[static_cast<std::size_t>(i)], p.sila_N);
      zamknij();
    }
    for (const TOpisObciazeniaRozlozonego& p : rozlozone) {
      if (p.stale) continue;
      const std::size_t nr = otworz();
      RozlozRownomiernie(TabObl, p, RL, [&](PRekordWezlowy r, double sila) { dodaj(nr, r, sila); });
      zamknij();
    }
  } catch (const std::bad_alloc&) {
    liczbaNiezaleznych_ = 0;
    silyNaPodporach_.clear();
    return false;
  }
  return true;
}

}  // namespace travo
