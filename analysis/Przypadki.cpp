// The permanent and variable load cases on one factorisation, merged into per-node envelopes.
#include <algorithm>
#include <cmath>

#include "analysis/Obliczenia.h"

namespace travo {

namespace {

// Envelope merging: a variable-case value is added only where it makes the extreme worse.
void Podnies(double& F, double v) {
  if (F + v > F) F += v;
}
void Obniz(double& F, double v) {
  if (F + v < F) F += v;
}

}  // namespace

// Nodal loads of one case: the vertical force of every numbered node that is
// not a support (a force on a support goes straight into its reaction).
void TObliczenia::UstawObciazenia(bool stale) {
  std::fill(ModelMES.Obciazenia.begin(), ModelMES.Obciazenia.end(), 0.0);
  for (std::int32_t k = 1; k <= LiczbaWezlowObl; ++k) {
    const TRekordWezlowy& r = *Wezel(k);
    if (!r.podpora) ModelMES.Obciazenia[3 * k - 1] -= stale ? r.silaStala : r.silaZmienna;
  }
}

// Node values of the solved case at node o, in the beam's signs: deflection w
// [mm] down, moments ML/MP [N·m] sagging, shears VL/VP [N] left and right of
// the node, support reaction r [N] up (the shear jump) and fixed-end moment m.
// Where no shear jump belongs, the lumping of distributed loads would leave an
// artificial step, so the two sides are averaged.
TObliczenia::TWartosciWezla TObliczenia::WartosciWezla(std::int32_t o) const {
  const TModelMES& M = ModelMES;
  const std::int32_t n = LiczbaWezlowObl;
  const TRekordWezlowy& rek = *Wezel(o);
  TWartosciWezla v;
  v.w = -1000.0 * M.Przemieszczenia[3 * o - 1];
  v.ML = o > 1 ? -M.M2[o - 1] : 0.0;
  v.MP = o < n ? M.M1[o] : 0.0;
  v.VL = o > 1 ? -M.T[o - 1] : 0.0;
  v.VP = o < n ? -M.T[o] : 0.0;
  if (o > 1 && o < n && !rek.SkokPoprzecznejStale) v.VL = v.VP = (v.VL + v.VP) / 2;
  v.r = rek.podpora ? v.VL - v.VP : 0.0;
  v.m = rek.utwierdzenie ? M.Reakcje[3 * o] : 0.0;
  return v;
}

// A straight beam stands when two supports hold it, or one fixed support
// does, and it can bend at all. Anything else is a mechanism: elimination
// would meet a pivot that is zero only up to round-off and return huge
// displacements instead of failing, so it is refused here.
bool TObliczenia::UkladNiezmienny(double E, double J) const {
  const double EJ = E * J;
  if (!(EJ > 0) || !std::isfinite(EJ)) return false;
  int podpory = 0;
  for (std::int32_t k = 1; k <= LiczbaWezlowObl; ++k) {
    const TRekordWezlowy& r = *Wezel(k);
    if (r.podpora && r.utwierdzenie) return true;
    if (r.podpora) ++podpory;
  }
  return podpory >= 2;
}

bool TObliczenia::ObliczPrzypadki(double E, double A, double J) {
  if (!UkladNiezmienny(E, J) || !ZbudujModelMES(E, A, J)) return false;

  // Permanent case: the start of every envelope.
  UstawObciazenia(true);
  if (EchoObliczen && !ZapiszDaneRaMes("KontrolaStale.RMD")) return false;
  if (!ModelMES.Oblicz()) return false;
  for (std::int32_t o = 1; o <= LiczbaWezlowObl; ++o) {
    TRekordWezlowy& k = *Wezel(o);
    const auto [w, ML, MP, VL, VP, r, m] = WartosciWezla(o);
    k.maxUgiecie = k.minUgiecie = w;
    k.maxMomentL = k.minMomentL = ML;
    k.maxMomentP = k.minMomentP = MP;
    k.maxPoprzecznaL = k.minPoprzecznaL = VL;
    k.maxPoprzecznaP = k.minPoprzecznaP = VP;
    if (k.podpora) k.MaxReakcja = k.MinReakcja = r;
    if (k.utwierdzenie) k.MaxMomentPodporowy = k.MinMomentPodporowy = m;
  }
  if (EchoObliczen && !ModelMES.ZapiszWyniki("KontrolaStale.Wyn")) return false;

  // Variable case on the same factorisation, wholly present or wholly absent.
  UstawObciazenia(false);
  if (EchoObliczen && !ZapiszDaneRaMes("KontrolaZmienne.RMD")) return false;
  if (!ModelMES.ObliczPonownie()) return false;
  for (std::int32_t o = 1; o <= LiczbaWezlowObl; ++o) {
    TRekordWezlowy& k = *Wezel(o);
    const auto [w, ML, MP, VL, VP, r, m] = WartosciWezla(o);
    Podnies(k.maxUgiecie, w);
    Obniz(k.minUgiecie, w);
    Podnies(k.maxMomentP, MP);
    Obniz(k.minMomentP, MP);
    Podnies(k.maxMomentL, ML);
    Obniz(k.minMomentL, ML);
    Podnies(k.maxPoprzecznaP, VP);
    Podnies(k.maxPoprzecznaL, VL);
    Obniz(k.minPoprzecznaP, VP);
    Obniz(k.minPoprzecznaL, VL);
    if (k.podpora) {
      // The forces standing on the support itself were never put on the
      // frame; they reach the support directly.
      Podnies(k.MaxReakcja, r);
      Obniz(k.MinReakcja, r);
      k.MaxReakcja += k.silaStala;
      k.MinReakcja += k.silaStala;
      Podnies(k.MaxReakcja, k.silaZmienna);
      Obniz(k.MinReakcja, k.silaZmienna);
    }
    if (k.utwierdzenie) {
      Podnies(k.MaxMomentPodporowy, m);
      Obniz(k.MinMomentPodporowy, m);
    }
  }
  if (EchoObliczen && !ModelMES.ZapiszWyniki("KontrolaZmienne.Wyn")) return false;
  return true;
}

}  // namespace travo
