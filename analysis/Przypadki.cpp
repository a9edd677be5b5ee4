// The permanent and variable load cases on one factorisation, merged into per-node envelopes.
#include <algorithm>
#include <cmath>
#include <new>
#include <span>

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

// Node values of a solved case at node o, in the beam's signs: deflection w
// [mm] down, moments ML/MP [N·m] sagging, shears VL/VP [N] left and right of
// the node, support reaction r [N] up (the shear jump) and fixed-end moment m.
// Where no shear jump belongs, the lumping of distributed loads would leave an
// artificial step, so the two sides are averaged.
inline TObliczenia::TWartosciWezla TObliczenia::WartosciWezla(std::int32_t o, const TPrzypadek& p) const {
  const std::int32_t n = LiczbaWezlowObl;
  const TRekordWezlowy& rek = *Wezel(o);
  TWartosciWezla v;
  v.w = -1000.0 * p.x[3 * o - 1];
  v.ML = o > 1 ? -p.M2[o - 1] : 0.0;
  v.MP = o < n ? p.M1[o] : 0.0;
  v.VL = o > 1 ? -p.T[o - 1] : 0.0;
  v.VP = o < n ? -p.T[o] : 0.0;
  if (o > 1 && o < n && !rek.SkokPoprzecznejStale) v.VL = v.VP = (v.VL + v.VP) / 2;
  v.r = rek.podpora ? v.VL - v.VP : 0.0;
  v.m = rek.utwierdzenie ? p.R[3 * o] : 0.0;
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

// The permanent case starts every envelope.
inline void TObliczenia::Poczatek(TRekordWezlowy& k, const TWartosciWezla& v) {
  k.maxUgiecie = k.minUgiecie = v.w;
  k.maxMomentL = k.minMomentL = v.ML;
  k.maxMomentP = k.minMomentP = v.MP;
  k.maxPoprzecznaL = k.minPoprzecznaL = v.VL;
  k.maxPoprzecznaP = k.minPoprzecznaP = v.VP;
  if (k.podpora) k.MaxReakcja = k.MinReakcja = v.r;
  if (k.utwierdzenie) k.MaxMomentPodporowy = k.MinMomentPodporowy = v.m;
}

// The fields along the beam (deflection, moments and shears either side) of
// a variable case widen the envelopes where they make an extreme worse.
inline void TObliczenia::PoszerzWzdluzBelki(TRekordWezlowy& k, const TWartosciWezla& v) {
  Podnies(k.maxUgiecie, v.w);
  Obniz(k.minUgiecie, v.w);
  Podnies(k.maxMomentP, v.MP);
  Obniz(k.minMomentP, v.MP);
  Podnies(k.maxMomentL, v.ML);
  Obniz(k.minMomentL, v.ML);
  Podnies(k.maxPoprzecznaP, v.VP);
  Podnies(k.maxPoprzecznaL, v.VL);
  Obniz(k.minPoprzecznaP, v.VP);
  Obniz(k.minPoprzecznaL, v.VL);
}

// The variable case widens the envelopes where it makes an extreme worse.
inline void TObliczenia::Poszerz(TRekordWezlowy& k, const TWartosciWezla& v) {
  PoszerzWzdluzBelki(k, v);
  if (k.podpora) {
    // The forces standing on the support itself were never put on the
    // frame; they reach the support directly.
    Podnies(k.MaxReakcja, v.r);
    Obniz(k.MinReakcja, v.r);
    k.MaxReakcja += k.silaStala;
    k.MinReakcja += k.silaStala;
    Podnies(k.MaxReakcja, k.silaZmienna);
    Obniz(k.MinReakcja, k.silaZmienna);
  }
  if (k.utwierdzenie) {
    Podnies(k.MaxMomentPodporowy, v.m);
    Obniz(k.MinMomentPodporowy, v.m);
  }
}

// One of the variable loads acting on its own widens the envelopes where it
// makes an extreme worse; its share standing on a support belongs to the same
// load, so it joins the support's reaction from the frame before the test.
// The permanent forces on supports are added once all loads are merged.
inline void TObliczenia::PoszerzNiezaleznie(TRekordWezlowy& k, const TWartosciWezla& v,
                                            double silaNaPodporze) {
  PoszerzWzdluzBelki(k, v);
  if (k.podpora) {
    Podnies(k.MaxReakcja, v.r + silaNaPodporze);
    Obniz(k.MinReakcja, v.r + silaNaPodporze);
  }
  if (k.utwierdzenie) {
    Podnies(k.MaxMomentPodporowy, v.m);
    Obniz(k.MinMomentPodporowy, v.m);
  }
}

TObliczenia::TPrzypadek TObliczenia::Przypadek(const TModelMES& m) {
  return {m.Przemieszczenia.data(), m.Reakcje.data(), m.T.data(), m.M1.data(), m.M2.data()};
}

TObliczenia::TPrzypadek TObliczenia::Przypadek(const TPrzypadekMES& d) {
  return {d.Przemieszczenia.data(), d.Reakcje.data(), d.T.data(), d.M1.data(), d.M2.data()};
}

void TObliczenia::ZapiszPrzypadekStaly(const TPrzypadek& stale) {
  for (std::int32_t o = 1; o <= LiczbaWezlowObl; ++o) Poczatek(*Wezel(o), WartosciWezla(o, stale));
}

void TObliczenia::DolaczPrzypadekZmienny(const TPrzypadek& zmienne) {
  for (std::int32_t o = 1; o <= LiczbaWezlowObl; ++o) Poszerz(*Wezel(o), WartosciWezla(o, zmienne));
}

// Both cases node by node, so that each record is visited once.
void TObliczenia::ZapiszObwiednie(const TPrzypadek& stale, const TPrzypadek& zmienne) {
  for (std::int32_t o = 1; o <= LiczbaWezlowObl; ++o) {
    TRekordWezlowy& k = *Wezel(o);
    Poczatek(k, WartosciWezla(o, stale));
    Poszerz(k, WartosciWezla(o, zmienne));
  }
}

// The variable loads one by one on the factorisation of the permanent case,
// merged case after case into the envelopes that the permanent case started.
bool TObliczenia::DolaczPrzypadkiNiezalezne() {
  const std::size_t liczba = liczbaNiezaleznych_;
  if (!ModelMES.ObliczNaRozkladzie(std::span<TPrzypadekMES>(niezalezne_.data(), liczba))) return false;
  try {
    silaPodporyPrzypadku_.assign(static_cast<std::size_t>(LiczbaWezlowObl) + 1, 0.0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  std::size_t j = 0;
  for (std::size_t c = 0; c < liczba; ++c) {
    const std::size_t od = j;
    for (; j < silyNaPodporach_.size() && silyNaPodporach_[j].przypadek == c; ++j)
      silaPodporyPrzypadku_[static_cast<std::size_t>(silyNaPodporach_[j].wezel)] += silyNaPodporach_[j].sila;
    const TPrzypadek p = Przypadek(niezalezne_[c]);
    for (std::int32_t o = 1; o <= LiczbaWezlowObl; ++o)
      PoszerzNiezaleznie(*Wezel(o), WartosciWezla(o, p), silaPodporyPrzypadku_[static_cast<std::size_t>(o)]);
    for (std::size_t k = od; k < j; ++k)
      silaPodporyPrzypadku_[static_cast<std::size_t>(silyNaPodporach_[k].wezel)] = 0;
  }
  for (std::int32_t o = 1; o <= LiczbaWezlowObl; ++o) {
    TRekordWezlowy& k = *Wezel(o);
    if (!k.podpora) continue;
    k.MaxReakcja += k.silaStala;
    k.MinReakcja += k.silaStala;
  }
  return true;
}

// The permanent loads in the model and the variable ones beside it, solved
// on one factorisation in one sweep; nothing solved when memory runs out.
inline TModelMES::TWynikDwoch TObliczenia::RozwiazDwaPrzypadki() {
  try {
    zmienne_.Obciazenia.resize(ModelMES.Obciazenia.size());
  } catch (const std::bad_alloc&) {
    return {};
  }
  UstawObciazenia(true, ModelMES.Obciazenia);
  UstawObciazenia(false, zmienne_.Obciazenia);
  return ModelMES.Oblicz(zmienne_);
}

// Both cases on one factorisation and in one sweep of substitutions; the
// model ends holding the variable case, as if the two had been solved one
// after the other.
bool TObliczenia::ObliczPrzypadki(double E, double A, double J) {
  if (!UkladNiezmienny(E, J) || !ZbudujModelMES(E, A, J)) return false;
  if (EchoObliczen) return ObliczPrzypadkiZEchem(false);
  const TModelMES::TWynikDwoch wynik = RozwiazDwaPrzypadki();
  if (!wynik.pierwszy) return false;
  if (wynik.drugi) {
    ZapiszObwiednie(Przypadek(ModelMES), Przypadek(zmienne_));
  } else {
    ZapiszPrzypadekStaly(Przypadek(ModelMES));
  }
  return ModelMES.Przyjmij(zmienne_) && wynik.drugi;
}

// The permanent case, then the variable loads one by one, on one
// factorisation; the variable loads all together are solved beside the
// permanent case only to leave the model as ObliczPrzypadki leaves it.
bool TObliczenia::ObliczPrzypadkiNiezalezne(double E, double A, double J,
                                            const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
                                            const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone) {
  liczbaNiezaleznych_ = 0;
  if (!UkladNiezmienny(E, J) || !ZbudujModelMES(E, A, J)) return false;
  if (!UstawPrzypadkiNiezalezne(skupione, rozlozone)) return false;
  if (EchoObliczen) return ObliczPrzypadkiZEchem(true);
  const TModelMES::TWynikDwoch wynik = RozwiazDwaPrzypadki();
  if (!wynik.pierwszy) return false;
  ZapiszPrzypadekStaly(Przypadek(ModelMES));
  const bool niezalezne = DolaczPrzypadkiNiezalezne();
  return ModelMES.Przyjmij(zmienne_) && wynik.drugi && niezalezne;
}

// The same one case after the other, with the model and the results of each
// written to the echo files as they are reached. The files describe the
// permanent case and the variable loads together whichever rule forms the
// envelopes. A file that cannot be written is named in BladZapisuEcha.
bool TObliczenia::ObliczPrzypadkiZEchem(bool niezalezne) {
  const auto zapisany = [this](bool wynik, const char* plik) {
    if (!wynik) BladZapisuEcha = plik;
    return wynik;
  };
  UstawObciazenia(true, ModelMES.Obciazenia);
  if (!zapisany(ZapiszDaneRaMes("KontrolaStale.RMD"), "KontrolaStale.RMD") || !ModelMES.Oblicz())
    return false;
  ZapiszPrzypadekStaly(Przypadek(ModelMES));
  if (!zapisany(ModelMES.ZapiszWyniki("KontrolaStale.Wyn"), "KontrolaStale.Wyn")) return false;
  if (niezalezne && !DolaczPrzypadkiNiezalezne()) return false;

  // Variable case on the same factorisation, wholly present or wholly absent.
  UstawObciazenia(false, ModelMES.Obciazenia);
  if (!zapisany(ZapiszDaneRaMes("KontrolaZmienne.RMD"), "KontrolaZmienne.RMD") || !ModelMES.ObliczPonownie())
    return false;
  if (!niezalezne) DolaczPrzypadekZmienny(Przypadek(ModelMES));
  return zapisany(ModelMES.ZapiszWyniki("KontrolaZmienne.Wyn"), "KontrolaZmienne.Wyn");
}

}  // namespace travo
