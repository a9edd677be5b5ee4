// Any number of load cases solved on the factorisation a model keeps.
#include <algorithm>
#include <new>

#include "analysis/ModelMES.h"

namespace travo {

namespace {

bool WymiarujPrzypadek(TPrzypadekMES& p, std::size_t s, std::size_t e) {
  try {
    for (auto* v : {&p.Przemieszczenia, &p.Reakcje}) v->resize(s);
    for (auto* v : {&p.N, &p.M1, &p.T, &p.M2}) v->resize(e);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

}  // namespace

bool TModelMES::ObliczNaRozkladzie(std::span<TPrzypadekMES> przypadki) {
  if (!Rozlozona || !TabliceNaMiejscu() || K.LiczbaRownan() != 3 * LiczbaWezlow ||
      elementy_.size() != static_cast<std::size_t>(LiczbaElementow) + 1)
    return false;
  const auto s = static_cast<std::size_t>(3 * LiczbaWezlow) + 1;
  const auto e = static_cast<std::size_t>(LiczbaElementow) + 1;
  bool wszystkie = true;
  TPrzypadekMES* czekajacy = nullptr;  // a case waiting for a partner to share a sweep
  for (TPrzypadekMES& p : przypadki) {
    if (!WymiarujPrzypadek(p, s, e)) {
      wszystkie = false;
      continue;
    }
    if (p.Obciazenia.size() != s) {
      WyzerujWyniki(Tablice(p));
      wszystkie = false;
      continue;
    }
    if (czekajacy == nullptr) {
      czekajacy = &p;
      continue;
    }
    wszystkie = RozwiazPare(*czekajacy, &p) && wszystkie;
    czekajacy = nullptr;
  }
  if (czekajacy != nullptr) wszystkie = RozwiazPare(*czekajacy, nullptr) && wszystkie;
  return wszystkie;
}

// One case, or two side by side in one sweep: each substitution is a chain of
// dependent operations, and a second chain fills the time the first waits.
bool TModelMES::RozwiazPare(TPrzypadekMES& p1, TPrzypadekMES* p2) {
  std::copy(p1.Obciazenia.begin(), p1.Obciazenia.end(), p1.Przemieszczenia.begin());
  const TTabliceWynikow w1 = Tablice(p1);
  if (p2 == nullptr) {
    K.Rozwiaz(p1.Przemieszczenia.data());
    return Wyniki(w1);
  }
  std::copy(p2->Obciazenia.begin(), p2->Obciazenia.end(), p2->Przemieszczenia.begin());
  K.Rozwiaz(p1.Przemieszczenia.data(), p2->Przemieszczenia.data());
  const TTabliceWynikow w2 = Tablice(*p2);
  bool pierwszy = false, drugi = false;
  WynikiPrzypadkow(w1, &w2, pierwszy, drugi);
  return pierwszy && drugi;
}

}  // namespace travo
