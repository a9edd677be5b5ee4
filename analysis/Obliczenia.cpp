// Generation of the node table from the beam model: node positions, flags and lumped forces.
#include "analysis/Obliczenia.h"

#include <algorithm>
#include <cmath>

namespace travo {

namespace {

// Longest beam for which a node table is made [mm]; far above any real rail
// beam, it only keeps a mistyped length from asking for gigabytes.
constexpr double kMaxDlugoscTablicy = 1'000'000;

// Index of position x: R(x) when it lies in 0 … RL.
bool Pozycja(double x, std::int64_t RL, std::int64_t& i) {
  const double r = ZaokraglijParzyscie(x);
  if (!(r >= 0 && r <= static_cast<double>(RL))) return false;  // NaN fails too
  i = static_cast<std::int64_t>(r);
  return true;
}

std::size_t U(std::int64_t i) {
  return static_cast<std::size_t>(i);
}

}  // namespace

void TObliczenia::ZwolnijWezly() {
  wezly_.clear();
  pozycjeWezlow_.clear();
  LiczbaWezlowObl = 0;
}

void TObliczenia::ZwolnijTabObl() {
  TabObl.Wyczysc();
  ZwolnijWezly();
}

double TObliczenia::SumaSil(bool stale) const {
  double suma = 0;
  for (const PRekordWezlowy r : TabObl.Rekordy()) suma += stale ? r->silaStala : r->silaZmienna;
  return suma;
}

// Neighbour nodes 1 mm either side of i, never at the beam ends and never over an existing record.
void TObliczenia::UtworzSasiadow(std::int64_t i, std::int64_t RL) {
  for (const std::int64_t j : {i + 1, i - 1}) {
    if (j <= 0 || j >= RL || TabObl[U(j)] != nullptr) continue;
    if (PRekordWezlowy r = TabObl.NowyRekord(U(j))) {
      r->odczyt = true;
      r->obciazenie = true;
      r->DodatkowyPunktDlaPoprzecznej = true;
    }
  }
}

void TObliczenia::OznaczWezelObciazenia(std::int64_t i, std::int64_t RL) {
  PRekordWezlowy r = TabObl[U(i)];
  if (r == nullptr) r = TabObl.NowyRekord(U(i));
  if (r != nullptr) r->obciazenie = true;
  UtworzSasiadow(i, RL);
}

void TObliczenia::DodajSile(PRekordWezlowy r, double sila, bool stale) {
  (stale ? r->silaStala : r->silaZmienna) += sila;
}

// Each record takes half the weight of the segment to its left and gives the
// other half to its predecessor: q·(i − a)/2000 N with q in N/m and mm positions.
double TObliczenia::RozlozCiezarWlasny(double q) {
  const auto& pozycje = TabObl.Pozycje();
  const auto& rekordy = TabObl.Rekordy();
  std::int32_t a = 0;
  PRekordWezlowy poprzedni = nullptr;
  for (std::size_t k = 0; k < rekordy.size(); ++k) {
    const std::int32_t i = pozycje[k];
    const PRekordWezlowy r = rekordy[k];
    const double udzial = q * (i - a) / 2000.0;
    r->silaStala += udzial;
    if (i > 0 && poprzedni != nullptr) poprzedni->silaStala += udzial;
    a = i;
    poprzedni = r;
  }
  return SumaSil(true);
}

bool TObliczenia::Numeruj() {
  ZwolnijWezly();
  const auto& pozycje = TabObl.Pozycje();
  const auto& rekordy = TabObl.Rekordy();
  try {
    for (std::size_t k = 0; k < rekordy.size(); ++k) {
      const PRekordWezlowy r = rekordy[k];
      if (!(r->podpora || r->obciazenie || r->odczyt)) continue;
      wezly_.push_back(r);
      pozycjeWezlow_.push_back(pozycje[k]);
      r->nrWezel = ++LiczbaWezlowObl;
    }
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// A load spread evenly over [s, e]: intensity p = P / width in N/mm, each
// segment between consecutive records gives half its load to either end.
void TObliczenia::RozlozObciazenieRownomierne(const TOpisObciazeniaRozlozonego& o, std::int64_t RL) {
  std::int64_t s = 0, e = 0;
  if (!Pozycja(o.x_mm, RL, s) || !Pozycja(o.x_mm + o.szerokosc_mm, RL, e)) return;
  if (TabObl[U(s)] == nullptr || TabObl[U(e)] == nullptr || e < s) return;
  if (s == e) {
    DodajSile(TabObl[U(s)], o.sila_N, o.stale);
    return;
  }
  const double p = o.sila_N / o.szerokosc_mm;
  const auto& poz = TabObl.Pozycje();
  std::int64_t l = s;
  PRekordWezlowy poprzedni = nullptr;
  for (auto it = std::lower_bound(poz.begin(), poz.end(), s); it != poz.end() && *it <= e; ++it) {
    const PRekordWezlowy r = TabObl[U(*it)];
    const double udzial = static_cast<double>(*it - l) * p / 2;
    DodajSile(r, udzial, o.stale);
    if (*it > s) DodajSile(poprzedni, udzial, o.stale);
    l = *it;
    poprzedni = r;
  }
}

// Steps 2–5: every node exists afterwards. Supports come first, so that a
// support replaces a neighbour record of an earlier support.
void TObliczenia::UtworzWezly(double L, std::int64_t RL, const TAnalizaDanychArkuszy_TabPodpor& podpory,
                              const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
                              const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone) {
  std::int64_t i = 0;
  // 2. Supports replace whatever an earlier support put at their position.
  for (const TOpisPodpory& p : podpory) {
    if (!Pozycja(p.x_mm, RL, i)) continue;
    if (PRekordWezlowy r = TabObl.NowyRekord(U(i))) {
      r->podpora = true;
      r->utwierdzenie = p.utwierdzenie;
      r->SkokPoprzecznejStale = true;
      r->SkokPoprzecznejZmienne = true;
    }
    UtworzSasiadow(i, RL);
  }
  // 3. Point-load positions.
  for (const TOpisObciazeniaSkupionego& p : skupione)
    if (Pozycja(p.x_mm, RL, i)) OznaczWezelObciazenia(i, RL);
  // 4. Both ends of every distributed load; an end beyond the beam is pulled back to it.
  for (const TOpisObciazeniaRozlozonego& p : rozlozone) {
    if (!Pozycja(p.x_mm, RL, i)) continue;
    OznaczWezelObciazenia(i, RL);
    const double e = std::min(ZaokraglijParzyscie(p.x_mm + p.szerokosc_mm), static_cast<double>(RL));
    if (Pozycja(e, RL, i)) OznaczWezelObciazenia(i, RL);
  }
  // 5. Reading points: both ends and every 10 mm.
  const auto odczyt = [&](std::int64_t j) {
    PRekordWezlowy r = TabObl[U(j)];
    if (r == nullptr) r = TabObl.NowyRekord(U(j));
    if (r != nullptr) r->odczyt = true;
  };
  odczyt(0);
  odczyt(RL);
  const auto kMax = static_cast<std::int64_t>(std::trunc(L / 10));
  for (std::int64_t k = 0; k <= kMax && 10 * k <= RL; ++k) odczyt(10 * k);
}

bool TObliczenia::GenerujTabObl(double L, const TAnalizaDanychArkuszy_TabPodpor& podpory,
                                const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
                                const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone, double Masa_N_m,
                                double& ciezarWlasny) {
  ciezarWlasny = 0;
  // 1. An empty table of R(L) + 1 entries.
  ZwolnijWezly();
  const double RLd = ZaokraglijParzyscie(L);
  if (!(RLd >= 0 && RLd <= kMaxDlugoscTablicy)) {
    TabObl.Wyczysc();
    return false;
  }
  const auto RL = static_cast<std::int64_t>(RLd);
  if (!TabObl.Utworz(U(RL) + 1)) return false;
  UtworzWezly(L, RL, podpory, skupione, rozlozone);
  if (!TabObl.Uporzadkuj()) return false;

  // 6. Self weight over the final node set, 7. numbering.
  ciezarWlasny = RozlozCiezarWlasny(Masa_N_m);
  if (!Numeruj()) return false;

  // 8. Point forces; a permanent one keeps the shear jump at its node.
  std::int64_t i = 0;
  for (const TOpisObciazeniaSkupionego& p : skupione) {
    if (!Pozycja(p.x_mm, RL, i) || TabObl[U(i)] == nullptr) continue;
    const PRekordWezlowy r = TabObl[U(i)];
    DodajSile(r, p.sila_N, p.stale);
    if (p.stale)
      r->SkokPoprzecznejStale = true;
    else
      r->SkokPoprzecznejZmienne = false;
  }
  // 9. Distributed forces.
  for (const TOpisObciazeniaRozlozonego& p : rozlozone) RozlozObciazenieRownomierne(p, RL);
  return true;
}

}  // namespace travo
