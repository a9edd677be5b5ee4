// Reuse of the node table when only the loads on the beam have changed.
#include <bit>

#include "analysis/Obliczenia.h"
#include "analysis/PowodyWezla.h"

namespace travo {

namespace {

std::uint64_t Bity(double x) {
  return std::bit_cast<std::uint64_t>(x);
}

// The words of the key in one order for making it and for comparing with it.
template <typename F>
void SlowaUkladu(const TAnalizaDanychArkuszy_TabPodpor& podpory,
                 const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
                 const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone, F&& slowo) {
  for (const TOpisPodpory& p : podpory) {
    slowo(0, Bity(p.x_mm));
    slowo(0, p.utwierdzenie ? 1u : 0u);
  }
  for (const TOpisObciazeniaSkupionego& p : skupione) slowo(1, Bity(p.x_mm));
  for (const TOpisObciazeniaRozlozonego& p : rozlozone) {
    slowo(2, Bity(p.x_mm));
    slowo(2, Bity(p.szerokosc_mm));
  }
}

}  // namespace

bool TObliczenia::TenSamUklad(double L, const TAnalizaDanychArkuszy_TabPodpor& podpory,
                              const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
                              const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone) const {
  const TUkladWezlow& u = uklad_;
  if (!u.wazny || u.wersjaTabObl != TabObl.Wersja() || u.L != Bity(L)) return false;
  if (u.podpory.size() != 2 * podpory.size() || u.skupione.size() != skupione.size() ||
      u.rozlozone.size() != 2 * rozlozone.size() || wezly_.size() != pozycjeWezlow_.size())
    return false;
  const std::vector<std::uint64_t>* tablice[3] = {&u.podpory, &u.skupione, &u.rozlozone};
  std::size_t i[3] = {0, 0, 0};
  bool ten = true;
  SlowaUkladu(podpory, skupione, rozlozone,
              [&](int t, std::uint64_t w) { ten = ten && (*tablice[t])[i[t]++] == w; });
  return ten;
}

void TObliczenia::ZapamietajUklad(double L, const TAnalizaDanychArkuszy_TabPodpor& podpory,
                                  const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
                                  const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone) {
  TUkladWezlow& u = uklad_;
  u.wazny = false;
  u.podpory.clear();
  u.skupione.clear();
  u.rozlozone.clear();
  try {
    std::vector<std::uint64_t>* tablice[3] = {&u.podpory, &u.skupione, &u.rozlozone};
    SlowaUkladu(podpory, skupione, rozlozone, [&](int t, std::uint64_t w) { tablice[t]->push_back(w); });
  } catch (const std::exception&) {
    return;  // without a key the next generation simply starts afresh
  }
  u.L = Bity(L);
  u.wersjaTabObl = TabObl.Wersja();
  u.wazny = true;
}

// Every record back to what the generation made before loading it: zeros,
// its reasons restored (the loads change some of the shear-jump flags) and
// its node number kept.
void TObliczenia::OdnowRekordy() {
  TabObl.WyzerujRekordy();
  const auto& pozycje = TabObl.Pozycje();
  const auto& rekordy = TabObl.Rekordy();
  for (std::size_t k = 0; k < rekordy.size(); ++k)
    UstawPowody(*rekordy[k], powody_[static_cast<std::size_t>(pozycje[k])]);
  LiczbaWezlowObl = static_cast<std::int32_t>(wezly_.size());
  for (std::int32_t k = 1; k <= LiczbaWezlowObl; ++k) Wezel(k)->nrWezel = k;
}

}  // namespace travo
