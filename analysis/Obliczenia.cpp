// Generation of the node table from the beam model: node positions, flags and lumped forces.
#include "analysis/Obliczenia.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "analysis/PowodyWezla.h"
#include "analysis/PrzesiewanieProfili.h"
#include "analysis/RozkladSil.h"

namespace travo {

namespace {

// Longest beam for which a node table is made [mm]; far above any real rail
// beam, it only keeps a mistyped length from asking for gigabytes.
constexpr double kMaxDlugoscTablicy = 1'000'000;

bool Pozycja(double x, std::int64_t RL, std::int64_t& i) {
  return PozycjaNaBelce(x, RL, i);
}

std::size_t U(std::int64_t i) {
  return static_cast<std::size_t>(i);
}

}  // namespace

TObliczenia::TObliczenia() = default;
TObliczenia::~TObliczenia() = default;
TObliczenia::TObliczenia(TObliczenia&&) = default;
TObliczenia& TObliczenia::operator=(TObliczenia&&) = default;

void TObliczenia::ZwolnijPrzesiewanie() {
  przesiewanie_.reset();
}

TPrzesiewanieProfili& TObliczenia::Przesiewanie() {
  if (!przesiewanie_) przesiewanie_ = std::make_unique<TPrzesiewanieProfili>();
  return *przesiewanie_;
}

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

// A position gets its first reason for a node: it joins the positions to be
// given records. `zastap` replaces the reasons gathered so far (a support
// replaces whatever record an earlier support put there).
void TObliczenia::Oznacz(std::int64_t i, std::uint8_t powody, bool zastap) {
  std::uint8_t& p = powody_[U(i)];
  if (p == 0) oznaczone_.push_back(static_cast<std::int32_t>(i));
  p = zastap ? powody : static_cast<std::uint8_t>(p | powody);
}

// Neighbour nodes 1 mm either side of i, never at the beam ends and never over an existing node.
void TObliczenia::UtworzSasiadow(std::int64_t i, std::int64_t RL) {
  for (const std::int64_t j : {i + 1, i - 1}) {
    if (j <= 0 || j >= RL || powody_[U(j)] != 0) continue;
    Oznacz(j, kOdczyt | kObciazenie | kDodatkowyPunkt);
  }
}

void TObliczenia::OznaczWezelObciazenia(std::int64_t i, std::int64_t RL) {
  Oznacz(i, kObciazenie);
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
    wezly_.resize(rekordy.size());
    pozycjeWezlow_.resize(rekordy.size());
  } catch (const std::exception&) {
    ZwolnijWezly();
    return false;
  }
  for (std::size_t k = 0; k < rekordy.size(); ++k) {
    const PRekordWezlowy r = rekordy[k];
    if (!(r->podpora || r->obciazenie || r->odczyt)) continue;
    wezly_[static_cast<std::size_t>(LiczbaWezlowObl)] = r;
    pozycjeWezlow_[static_cast<std::size_t>(LiczbaWezlowObl)] = pozycje[k];
    r->nrWezel = ++LiczbaWezlowObl;
  }
  wezly_.resize(static_cast<std::size_t>(LiczbaWezlowObl));
  pozycjeWezlow_.resize(static_cast<std::size_t>(LiczbaWezlowObl));
  return true;
}

void TObliczenia::RozlozObciazenieRownomierne(const TOpisObciazeniaRozlozonego& o, std::int64_t RL) {
  RozlozRownomiernie(TabObl, o, RL,
                     [this, &o](PRekordWezlowy r, double sila) { DodajSile(r, sila, o.stale); });
}

// Steps 2–5 on the reasons per position: afterwards every node position is
// known. Supports come first, so that a support replaces a neighbour node of
// an earlier support.
void TObliczenia::OznaczWezly(double L, std::int64_t RL, const TAnalizaDanychArkuszy_TabPodpor& podpory,
                              const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
                              const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone) {
  std::int64_t i = 0;
  // 2. Supports replace whatever an earlier support put at their position.
  for (const TOpisPodpory& p : podpory) {
    if (!Pozycja(p.x_mm, RL, i)) continue;
    const std::uint8_t utwierdzenie = p.utwierdzenie ? kUtwierdzenie : 0;
    Oznacz(i, kPodpora | utwierdzenie | kSkokPoprzecznejStale | kSkokPoprzecznejZmienne, true);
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
  Oznacz(0, kOdczyt);
  Oznacz(RL, kOdczyt);
  const auto kMax = static_cast<std::int64_t>(std::trunc(L / 10));
  for (std::int64_t k = 0; k <= kMax && 10 * k <= RL; ++k) Oznacz(10 * k, kOdczyt);
}

// One zero-filled record per marked position, made in position order so that
// the records lie in memory as the nodes lie along the beam and every later
// pass over the nodes reads them in sequence.
bool TObliczenia::UtworzRekordy() {
  if (!UporzadkujPozycje(oznaczone_, pozycjeOznaczone_)) return false;
  for (const std::int32_t i : pozycjeOznaczone_) {
    const std::uint8_t p = powody_[U(i)];
    PRekordWezlowy r = TabObl.NowyRekord(U(i));
    if (r == nullptr) continue;  // the entry stays empty; generation goes on without it
    UstawPowody(*r, p);
  }
  return TabObl.Uporzadkuj();
}

// Clears the reasons of the last generation, also when it ended half-way.
bool TObliczenia::PrzygotujPowody(std::size_t dlugosc) {
  for (const std::int32_t i : oznaczone_) powody_[U(i)] = 0;
  oznaczone_.clear();
  try {
    powody_.resize(dlugosc, 0);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// 8. Point forces; a permanent one keeps the shear jump at its node.
// 9. Distributed forces.
void TObliczenia::RozlozSily(std::int64_t RL, const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
                             const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone) {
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
  for (const TOpisObciazeniaRozlozonego& p : rozlozone) RozlozObciazenieRownomierne(p, RL);
}

bool TObliczenia::GenerujTabObl(double L, const TAnalizaDanychArkuszy_TabPodpor& podpory,
                                const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
                                const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone, double Masa_N_m,
                                double& ciezarWlasny) {
  ciezarWlasny = 0;
  if (TenSamUklad(L, podpory, skupione, rozlozone)) {
    OdnowRekordy();
    ciezarWlasny = RozlozCiezarWlasny(Masa_N_m);
    RozlozSily(static_cast<std::int64_t>(ZaokraglijParzyscie(L)), skupione, rozlozone);
    return true;
  }
  uklad_.wazny = false;
  // 1. An empty table of R(L) + 1 entries.
  ZwolnijWezly();
  const double RLd = ZaokraglijParzyscie(L);
  if (!(RLd >= 0 && RLd <= kMaxDlugoscTablicy)) {
    TabObl.Wyczysc();
    return false;
  }
  const auto RL = static_cast<std::int64_t>(RLd);
  if (!TabObl.Utworz(U(RL) + 1) || !PrzygotujPowody(U(RL) + 1)) return false;
  try {
    OznaczWezly(L, RL, podpory, skupione, rozlozone);
  } catch (const std::bad_alloc&) {
    return false;  // the list of marked positions could not grow
  }
  if (!UtworzRekordy()) return false;

  // 6. Self weight over the final node set, 7. numbering.
  ciezarWlasny = RozlozCiezarWlasny(Masa_N_m);
  if (!Numeruj()) return false;
  RozlozSily(RL, skupione, rozlozone);
  ZapamietajUklad(L, podpory, skupione, rozlozone);
  return true;
}

}  // namespace travo
