// The permanent and variable load cases on one factorisation, merged into per-node envelopes.
#include <algorithm>
#include <cmath>
#include <new>

#include "analysis/Obliczenia.h"

namespace travo {

namespace {

// Envelope merging: a variable-case value is added only where it makes the
// extreme worse. Written as a choice rather than a branch: the sign of v
// changes from node to node and a branch would be mispredicted half the time.
void Podnies(double& F, double v) {
  const double s = F + v;
  F = s > F ? s : F;
}
void Obniz(double& F, double v) {
  const double s = F + v;
  F = s < F ? s : F;
}

}  // namespace

// Nodal loads of one case: the vertical force of every numbered node that is
// not a support (a force on a support goes straight into its reaction).
void TObliczenia::UstawObciazenia(bool stale, std::vector<double>& obciazenia) const {
  std::fill(obciazenia.begin(), obciazenia.end(), 0.0);
  for (std::int32_t k = 1; k <= LiczbaWezlowObl; ++k) {
    const TRekordWezlowy& r = *Wezel(k);
    if (!r.podpora) obciazenia[3 * k - 1] -= stale ? r.silaStala : r.silaZmienna;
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

// The permanent case, solved in ModelMES, starts every envelope.
void TObliczenia::ZapiszPrzypadekStaly() {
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
}

// The variable case, solved in ModelMES, widens the envelopes where it makes
// an extreme worse; the forces standing on a support reach it directly.
void TObliczenia::DolaczPrzypadekZmienny() {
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
}

// Both cases on one factorisation and in one sweep of substitutions; the
// model ends holding the variable case, as if the two had been solved one
// after the other.
bool TObliczenia::ObliczPrzypadki(double E, double A, double J) {
  if (!UkladNiezmienny(E, J) || !ZbudujModelMES(E, A, J)) return false;
  if (EchoObliczen) return ObliczPrzypadkiZEchem();
  try {
    zmienne_.Obciazenia.resize(ModelMES.Obciazenia.size());
  } catch (const std::bad_alloc&) {
    return false;
  }
  UstawObciazenia(true, ModelMES.Obciazenia);
  UstawObciazenia(false, zmienne_.Obciazenia);
  const TModelMES::TWynikDwoch wynik = ModelMES.Oblicz(zmienne_);
  if (!wynik.pierwszy) return false;
  ZapiszPrzypadekStaly();
  if (!ModelMES.Przyjmij(zmienne_) || !wynik.drugi) return false;
  DolaczPrzypadekZmienny();
  return true;
}

// The same one case after the other, with the model and the results of each
// written to the echo files as they are reached.
bool TObliczenia::ObliczPrzypadkiZEchem() {
  UstawObciazenia(true, ModelMES.Obciazenia);
  if (!ZapiszDaneRaMes("KontrolaStale.RMD") || !ModelMES.Oblicz()) return false;
  ZapiszPrzypadekStaly();
  if (!ModelMES.ZapiszWyniki("KontrolaStale.Wyn")) return false;

  // Variable case on the same factorisation, wholly present or wholly absent.
  UstawObciazenia(false, ModelMES.Obciazenia);
  if (!ZapiszDaneRaMes("KontrolaZmienne.RMD") || !ModelMES.ObliczPonownie()) return false;
  DolaczPrzypadekZmienny();
  return ModelMES.ZapiszWyniki("KontrolaZmienne.Wyn");
}

}  // namespace travo
