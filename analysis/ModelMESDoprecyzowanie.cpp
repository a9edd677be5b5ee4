// End forces and reactions of solved load cases, with the displacements
// refined until every result is exact to about eleven digits.
//
// Why: a beam of 16 m with elements of 1 mm beside supports and loads. A
// 1 mm element's bending stiffness 12EJ/l³ exceeds the beam's by (L/l)³, and
// its shear is the small difference of large terms in its end deflections and
// rotations, which are of the beam's size. A deflection stored as a double is
// known to 1.1e-16 of itself; times 12EJ/l³ that leaves the shear of a 1 mm
// element near the end of a 16 m cantilever uncertain by 2e-3 of the load,
// and the elimination's own round-off is of the same size. No solution held
// in doubles can do better, whatever the elimination.
//
// Hence iterative refinement on the existing factorisation. The residual
// F − K·x is formed element by element as the nodal forces g of the element
// end forces; the end forces come from the element's deformation
// σ = l·(θ₁ + θ₂) + 2·(v₁ − v₂), which vanishes for a rigid rotation and is
// formed in extended precision (64-bit significand), so that its cancellation
// costs nothing. A correction solved from the residual on the double
// factorisation removes all but a fraction of about 1e-16·(L/l)³ of the error
// (1e-7 on spans of a metre, 2e-3 on a 16 m cantilever). Its end forces,
// small as they are, are added in doubles to those of the solution, so the
// sums are never rounded to the first solution's precision; the next residual
// is F − g of the summed forces. The steps go on until the expected next change
// is below 1e-11 of each field's size: one step for ordinary beams. Where the
// double factorisation removes too little per step (long cantilevers crowded
// with 1 mm elements keep nearly half of the error), the corrections are
// solved on a factorisation in extended precision instead.
#include <algorithm>
#include <cmath>
#include <new>

#include "analysis/ModelMES.h"

namespace travo {

namespace {

// Expected change of the next step, relative to each field's size, below
// which the refinement stops; the results are then exact to about this.
constexpr double kCel = 1e-11;
// A step of the double factorisation that leaves more than this share of the
// error hands the further steps to the extended factorisation.
constexpr double kSlabaZbieznosc = 1e-2;
// More steps than any beam of the program needs.
constexpr int kMaxKrokow = 12;

double Wzgledna(double zmiana, double skala) {
  if (zmiana == 0) return 0;
  return skala > 0 ? zmiana / skala : 1;
}

}  // namespace

// The largest magnitudes of a case's results (skala…) and of the latest
// change to them (zmiana…): end moments, shears, axial forces, translations and rotations.
struct TModelMES::TSkale {
  double M = 0, T = 0, N = 0, u = 0, fi = 0;
  double Wzgledna(const TSkale& skala) const {
    return std::max({travo::Wzgledna(M, skala.M), travo::Wzgledna(T, skala.T), travo::Wzgledna(N, skala.N),
                     travo::Wzgledna(u, skala.u), travo::Wzgledna(fi, skala.fi)});
  }
};

// End forces of every element from the displacements u, in the model's tables
// of w (written, or added to when `dodaj`), and the nodal forces they exert,
// in g (likewise). R is the precision of the deformation σ: long double for a
// whole solution, double for a correction, whose own size is small. `skale`
// receives the largest end forces computed.
template <typename R>
void TModelMES::SilyDokladne(const TTabliceWynikow& w, const double* u, std::vector<double>& g, bool dodaj,
                             TSkale& skale) const {
  if (!dodaj) std::fill(g.begin(), g.end(), 0.0);
  double mM = 0, mT = 0, mN = 0;
  for (int e = 1; e <= LiczbaElementow; ++e) {
    const TElementModelu& el = elementy_[static_cast<std::size_t>(e)];
    const TElementRamy& k = typy_[el.typ].element;
    const double* u1 = u + el.r1;
    const double* u2 = u + el.r2;
    // Along and across the axis, first end less second end.
    const R dx = R(u1[0]) - R(u2[0]);
    const R dy = R(u1[1]) - R(u2[1]);
    R du, dv;
    if (k.s == 0.0) {
      du = R(k.c) * dx;
      dv = R(k.c) * dy;
    } else {
      du = R(k.c) * dx + R(k.s) * dy;
      dv = R(k.c) * dy - R(k.s) * dx;
    }
    const double sigma = static_cast<double>(R(k.L) * (R(u1[2]) + R(u2[2])) + 2 * dv);
    const double d = u1[2] - u2[2];
    // F = k·d with k's coefficients in terms of σ and d: F₅ = −k22·σ/2,
    // F₃ = k23·σ/2 + k36·d/2, F₆ = k23·σ/2 − k36·d/2, F₄ = −EA/l·(u₁ − u₂).
    const double F4 = -k.EA_L * static_cast<double>(du);
    const double F5 = -0.5 * k.k22 * sigma;
    const double zginanie = 0.5 * k.k23 * sigma, obrot = 0.5 * k.k36 * d;
    const double F3 = zginanie + obrot, F6 = zginanie - obrot;
    const auto ue = static_cast<std::size_t>(e);
    if (dodaj) {
      w.N[ue] += F4;
      w.T[ue] -= F5;
      w.M1[ue] -= F3;
      w.M2[ue] -= F6;
    } else {
      w.N[ue] = F4;
      w.T[ue] = -F5;
      w.M1[ue] = -F3;
      w.M2[ue] = -F6;
    }
    mM = std::max({mM, std::fabs(F3), std::fabs(F6)});
    mT = std::max(mT, std::fabs(F5));
    mN = std::max(mN, std::fabs(F4));
    // The end forces in global axes: (−F₄, −F₅, F₃) at the first node, (F₄, F₅, F₆) at the second.
    const double gx = k.c * F4 - k.s * F5, gy = k.s * F4 + k.c * F5;
    double* g1 = g.data() + el.r1;
    double* g2 = g.data() + el.r2;
    g1[0] -= gx;
    g1[1] -= gy;
    g1[2] += F3;
    g2[0] += gx;
    g2[1] += gy;
    g2[2] += F6;
  }
  skale.M = mM;
  skale.T = mT;
  skale.N = mN;
}

// Refinement needs the restrained displacements to be zero, as they are
// unless a load stands on a restrained equation (the program never puts one
// there: such a force goes to the support directly). Such a case keeps the
// plain solution.
bool TModelMES::Doprecyzowalny(const TTabliceWynikow& w) const {
  for (const int i : utwierdzone_)
    if (w.F[static_cast<std::size_t>(i)] != 0.0) return false;
  return true;
}

void TModelMES::WynikiPrzypadkow(const TTabliceWynikow& w1, const TTabliceWynikow* w2, bool& pierwszy,
                                 bool& drugi) {
  const TTabliceWynikow* przypadki[2] = {nullptr, nullptr};
  int ile = 0;
  const bool d1 = Doprecyzowanie && Doprecyzowalny(w1);
  const bool d2 = Doprecyzowanie && w2 != nullptr && Doprecyzowalny(*w2);
  if (d1) przypadki[ile++] = &w1;
  if (d2) przypadki[ile++] = w2;
  const bool* skonczone[2] = {&skonczone_[0], &skonczone_[d1 ? 1 : 0]};
  bool doprecyzowane = false;
  try {
    if (ile > 0) {
      Doprecyzuj(przypadki, ile);
      doprecyzowane = true;
    }
  } catch (const std::bad_alloc&) {
    doprecyzowane = false;
  }
  // Cases kept plain: their end forces from the solution as it stands, two side by side.
  if (w2 != nullptr && !(d1 && doprecyzowane) && !(d2 && doprecyzowane)) {
    SilyWElementach(w1, w2);
    pierwszy = ZakonczPrzypadek(w1);
    drugi = ZakonczPrzypadek(*w2);
    return;
  }
  // A case whose results are not finite is left with zeros rather than infinities.
  const auto zakoncz = [&](const TTabliceWynikow& w, bool d, bool skonczony) {
    if (!d || !doprecyzowane) {
      SilyWElementach(w);
      return ZakonczPrzypadek(w);
    }
    if (skonczony) return true;
    WyzerujWyniki(w);
    return false;
  };
  pierwszy = zakoncz(w1, d1, *skonczone[0]);
  drugi = w2 != nullptr && zakoncz(*w2, d2, *skonczone[1]);
}

// Along a chain of elements along +X (element e from node e to e + 1) the
// end forces take the short way, for one or two cases in one pass: they share
// the elements' stiffness and keep the processor busy with two independent
// streams. Node k's forces come from the two elements that meet there:
// (N, −T, −M2) of element k − 1 and (−N, T, −M1) of element k.
struct TModelMES::TPrzebiegLancucha {
  const TTabliceWynikow* w;
  const double* u;
  double* r;
  TSkale skale;
  bool skonczone = true;
};

namespace {

// The largest end forces and displacements met along a chain, for its TSkale.
struct TMaksima {
  double M = 0, T = 0, N = 0, u = 0, fi = 0;
  // An element's end forces and its first node's displacements.
  void Element(double F3, double F4, double F5, double F6, const double* u1) {
    M = std::max(M, std::max(std::fabs(F3), std::fabs(F6)));
    T = std::max(T, std::fabs(F5));
    N = std::max(N, std::fabs(F4));
    Wezel(u1);
  }
  void Wezel(const double* uk) {
    u = std::max(u, std::max(std::fabs(uk[0]), std::fabs(uk[1])));
    fi = std::max(fi, std::fabs(uk[2]));
  }
};

}  // namespace

// End forces of the solution u, written to the element tables with σ formed
// in extended precision, and the residual F − g of each node, written to r
// as soon as the node's forces are complete. `skale` receives the largest end
// forces, translations and rotations.
template <int Ile>
void TModelMES::SilyLancucha(TPrzebiegLancucha* przebiegi) const {
  using R = long double;
  const double* u[Ile];
  const double* F[Ile];
  double *r[Ile], *N[Ile], *T[Ile], *M1[Ile], *M2[Ile];
  TMaksima mx[Ile];
  double gx[Ile], gy[Ile], gt[Ile];  // the previous element's forces on the node at hand
  for (int c = 0; c < Ile; ++c) {
    const TTabliceWynikow& w = *przebiegi[c].w;
    u[c] = przebiegi[c].u;
    F[c] = w.F.data();
    r[c] = przebiegi[c].r;
    N[c] = w.N.data();
    T[c] = w.T.data();
    M1[c] = w.M1.data();
    M2[c] = w.M2.data();
    gx[c] = gy[c] = gt[c] = 0;
  }
  const int ne = LiczbaElementow;
  for (int e = 1; e <= ne; ++e) {
    const TElementRamy& k = typy_[elementy_[static_cast<std::size_t>(e)].typ].element;
    const R L = k.L;
    const double EA_L = k.EA_L, k22 = k.k22, k23 = k.k23, k36 = k.k36;
#pragma GCC unroll 2
    for (int c = 0; c < Ile; ++c) {
      const double* u1 = u[c] + 3 * e - 2;
      const double* u2 = u1 + 3;
      const R dv = R(u1[1]) - R(u2[1]);
      const double sigma = static_cast<double>(L * (R(u1[2]) + R(u2[2])) + 2 * dv);
      const double du = static_cast<double>(R(u1[0]) - R(u2[0]));
      const double d = u1[2] - u2[2];
      const double F4 = -EA_L * du;
      const double F5 = -0.5 * k22 * sigma;
      const double zginanie = 0.5 * k23 * sigma, obrot = 0.5 * k36 * d;
      const double F3 = zginanie + obrot, F6 = zginanie - obrot;
      N[c][e] = F4;
      T[c][e] = -F5;
      M1[c][e] = -F3;
      M2[c][e] = -F6;
      const int i = 3 * e - 2;
      r[c][i] = F[c][i] - (gx[c] - F4);
      r[c][i + 1] = F[c][i + 1] - (gy[c] - F5);
      r[c][i + 2] = F[c][i + 2] - (gt[c] + F3);
      gx[c] = F4;
      gy[c] = F5;
      gt[c] = F6;
      mx[c].Element(F3, F4, F5, F6, u1);
    }
  }
  for (int c = 0; c < Ile; ++c) {
    const int i = 3 * ne + 1;
    r[c][i] = F[c][i] - gx[c];
    r[c][i + 1] = F[c][i + 1] - gy[c];
    r[c][i + 2] = F[c][i + 2] - gt[c];
    mx[c].Wezel(u[c] + i);
    przebiegi[c].skale = {mx[c].M, mx[c].T, mx[c].N, mx[c].u, mx[c].fi};
    przebiegi[c].skonczone = true;
  }
}

// A correction u along the chain: its end forces, small as they are, added
// to the element tables in doubles, and u added to the displacements. The
// nodal forces are not gathered here: the supports' reactions, and the
// residual when another step follows, are formed from the summed end forces
// afterwards (SilaWezlaLancucha). `skale` receives the largest end forces,
// translations and rotations of the correction, `skonczone` whether every
// end force and displacement is finite.
template <int Ile>
void TModelMES::PoprawkaLancucha(TPrzebiegLancucha* przebiegi) const {
  const double* u[Ile];
  double *N[Ile], *T[Ile], *M1[Ile], *M2[Ile];
  TMaksima mx[Ile];
  for (int c = 0; c < Ile; ++c) {
    const TTabliceWynikow& w = *przebiegi[c].w;
    u[c] = przebiegi[c].u;
    N[c] = w.N.data();
    T[c] = w.T.data();
    M1[c] = w.M1.data();
    M2[c] = w.M2.data();
  }
  const int ne = LiczbaElementow;
  for (int e = 1; e <= ne; ++e) {
    const TElementRamy& k = typy_[elementy_[static_cast<std::size_t>(e)].typ].element;
    const double L = k.L, EA_L = k.EA_L, k22 = k.k22, k23 = k.k23, k36 = k.k36;
#pragma GCC unroll 2
    for (int c = 0; c < Ile; ++c) {
      const double* u1 = u[c] + 3 * e - 2;
      const double* u2 = u1 + 3;
      const double dv = u1[1] - u2[1];
      const double sigma = L * (u1[2] + u2[2]) + 2 * dv;
      const double du = u1[0] - u2[0];
      const double d = u1[2] - u2[2];
      const double F4 = -EA_L * du;
      const double F5 = -0.5 * k22 * sigma;
      const double zginanie = 0.5 * k23 * sigma, obrot = 0.5 * k36 * d;
      const double F3 = zginanie + obrot, F6 = zginanie - obrot;
      N[c][e] += F4;
      T[c][e] -= F5;
      M1[c][e] -= F3;
      M2[c][e] -= F6;
      mx[c].Element(F3, F4, F5, F6, u1);
    }
  }
  for (int c = 0; c < Ile; ++c) {
    mx[c].Wezel(u[c] + 3 * ne + 1);
    przebiegi[c].skale = {mx[c].M, mx[c].T, mx[c].N, mx[c].u, mx[c].fi};
    // x − x is 0 for every finite x and NaN otherwise, so sums tell whether
    // all are finite; a sum per component keeps the additions independent.
    double n0 = 0, n1 = 0, n2 = 0, n3 = 0;
    double* x = przebiegi[c].w->x.data();
    const double* d = u[c];
    for (int j = 1; j <= 3 * ne + 1; j += 3) {
      const double x0 = x[j] + d[j], x1 = x[j + 1] + d[j + 1], x2 = x[j + 2] + d[j + 2];
      x[j] = x0;
      x[j + 1] = x1;
      x[j + 2] = x2;
      n0 += x0 - x0;
      n1 += x1 - x1;
      n2 += x2 - x2;
    }
    const double *Nc = N[c], *Tc = T[c], *M1c = M1[c], *M2c = M2[c];
    for (int e = 1; e <= ne; ++e) {
      n0 += Nc[e] - Nc[e];
      n1 += Tc[e] - Tc[e];
      n2 += M1c[e] - M1c[e];
      n3 += M2c[e] - M2c[e];
    }
    przebiegi[c].skonczone = n0 == 0 && n1 == 0 && n2 == 0 && n3 == 0;
  }
}

// The nodal force of equation i of a chain, from the end forces in w.
double TModelMES::SilaWezlaLancucha(const TTabliceWynikow& w, int i) const {
  const int k = (i - 1) / 3 + 1;
  const auto ke = static_cast<std::size_t>(k);
  const bool lewy = k > 1, prawy = k <= LiczbaElementow;
  switch ((i - 1) % 3) {
    case 0:
      return (lewy ? w.N[ke - 1] : 0.0) - (prawy ? w.N[ke] : 0.0);
    case 1:
      return (prawy ? w.T[ke] : 0.0) - (lewy ? w.T[ke - 1] : 0.0);
    default:
      return -(lewy ? w.M2[ke - 1] : 0.0) - (prawy ? w.M1[ke] : 0.0);
  }
}

// A chain of elements along +X, each with axial and bending stiffness: the
// structure of every beam of the program, for which the end forces take the short way.
bool TModelMES::LancuchWzdluzX() const {
  if (!lancuch_) return false;
  for (int t = 0; t < typy_.Liczba(); ++t) {
    const TTypElementu& typ = typy_[t];
    if (typ.element.c != 1.0 || typ.element.s != 0.0) return false;
    for (int p = 0; p < 6; ++p)
      if (typ.k[p][p] == 0.0) return false;
  }
  return true;
}

void TModelMES::Doprecyzuj(const TTabliceWynikow* const* w, int ile) {
  const auto s = static_cast<std::size_t>(3 * LiczbaWezlow) + 1;
  const bool lancuch = LancuchWzdluzX();
  if (!lancuch && !ZnajdzBezSztywnosci()) throw std::bad_alloc();
  TSkale skala[2], zmiana[2];
  double poprzednia[2] = {1, 1};
  bool czynny[2] = {false, false};
  const auto reszta = [&](int c) {
    const double* F = w[c]->F.data();
    const double* g = sily_[c].data();
    double* r = reszta_[c].data();
    for (std::size_t i = 1; i < s; ++i) r[i] = F[i] - g[i];
  };
  const auto bezUtwierdzonych = [&](int c) {
    for (const int i : utwierdzone_) reszta_[c][static_cast<std::size_t>(i)] = 0;
  };
  // The nodal forces of u on the equations without stiffness: the unit diagonal's.
  const auto jednostkowe = [this](const double* u, std::vector<double>& g) {
    for (const int i : bezSztywnosci_) g[static_cast<std::size_t>(i)] += u[i];
  };
  // Along a chain the active cases pass together.
  TPrzebiegLancucha przebiegi[2];
  const auto lancuchy = [&](bool poprawka, const double* const* u) {
    int n = 0;
    int ktory[2];
    for (int c = 0; c < ile; ++c)
      if (czynny[c]) {
        przebiegi[n] = {w[c], u[c], reszta_[c].data(), {}, true};
        ktory[n++] = c;
      }
    if (n == 2)
      poprawka ? PoprawkaLancucha<2>(przebiegi) : SilyLancucha<2>(przebiegi);
    else if (n == 1)
      poprawka ? PoprawkaLancucha<1>(przebiegi) : SilyLancucha<1>(przebiegi);
    for (int i = 0; i < n; ++i) {
      (poprawka ? zmiana : skala)[ktory[i]] = przebiegi[i].skale;
      skonczone_[ktory[i]] = przebiegi[i].skonczone;
    }
  };
  // The residual of a chain's summed end forces, for another step.
  const auto resztaLancucha = [&](int c) {
    const double* F = w[c]->F.data();
    double* r = reszta_[c].data();
    for (std::size_t i = 1; i < s; ++i) r[i] = F[i] - SilaWezlaLancucha(*w[c], static_cast<int>(i));
  };
  const double* x[2] = {nullptr, nullptr};
  for (int c = 0; c < ile; ++c) {
    if (!lancuch) sily_[c].resize(s);
    reszta_[c].resize(s);
    x[c] = w[c]->x.data();
    czynny[c] = true;
  }
  if (lancuch) lancuchy(false, x);
  for (int c = 0; c < ile; ++c) {
    if (!lancuch) {
      SilyDokladne<long double>(*w[c], x[c], sily_[c], false, skala[c]);
      jednostkowe(x[c], sily_[c]);
      for (std::size_t i = 1; i < s; i += 3) {
        skala[c].u = std::max({skala[c].u, std::fabs(x[c][i]), std::fabs(x[c][i + 1])});
        skala[c].fi = std::max(skala[c].fi, std::fabs(x[c][i + 2]));
      }
      reszta(c);
    }
    bezUtwierdzonych(c);
  }
  // Per case: its corrections are solved on the extended factorisation.
  bool rozszerzony[2] = {false, false};
  int stanRozszerzonej = 0;  // 0 not tried, 1 factorised, −1 failed
  for (int krok = 0; krok < kMaxKrokow && (czynny[0] || czynny[1]); ++krok) {
    const bool zwykly0 = czynny[0] && !rozszerzony[0], zwykly1 = czynny[1] && !rozszerzony[1];
    if (zwykly0 && zwykly1)
      K.Rozwiaz(reszta_[0].data(), reszta_[1].data());
    else if (zwykly0 || zwykly1)
      K.Rozwiaz(reszta_[zwykly0 ? 0 : 1].data());
    for (int c = 0; c < ile; ++c)
      if (czynny[c] && rozszerzony[c]) KR_.Rozwiaz(reszta_[c].data());
    if (lancuch) {
      const double* d[2] = {reszta_[0].data(), reszta_[1].data()};
      lancuchy(true, d);
    }
    for (int c = 0; c < ile; ++c) {
      if (!czynny[c]) continue;
      if (!lancuch) {
        const double* d = reszta_[c].data();
        SilyDokladne<double>(*w[c], d, sily_[c], true, zmiana[c]);
        jednostkowe(d, sily_[c]);
        zmiana[c].u = zmiana[c].fi = 0;
        double* xc = w[c]->x.data();
        for (std::size_t i = 1; i < s; i += 3) {
          zmiana[c].u = std::max({zmiana[c].u, std::fabs(d[i]), std::fabs(d[i + 1])});
          zmiana[c].fi = std::max(zmiana[c].fi, std::fabs(d[i + 2]));
        }
        for (std::size_t i = 1; i < s; ++i) xc[i] += d[i];
      }
      // The error shrinks by about the same factor each step; the steps
      // end when the next change would be too small to matter, or when
      // the changes no longer shrink (or are not numbers).
      const double z = zmiana[c].Wzgledna(skala[c]);
      const bool dalej = z > 0 && z < poprzednia[c] && z * z > kCel * poprzednia[c];
      // The double factorisation removes too little of the error each step:
      // further corrections are solved on the extended one.
      if (dalej && !rozszerzony[c] && z > kSlabaZbieznosc * poprzednia[c]) {
        if (stanRozszerzonej == 0) stanRozszerzonej = RozlozRozszerzona() ? 1 : -1;
        rozszerzony[c] = stanRozszerzonej > 0;
      }
      if (dalej) {
        lancuch ? resztaLancucha(c) : reszta(c);
        bezUtwierdzonych(c);
      }
      czynny[c] = dalej;
      poprzednia[c] = z;
    }
  }
  for (int c = 0; c < ile; ++c) {
    const TTabliceWynikow& t = *w[c];
    std::fill(t.R.begin(), t.R.end(), 0.0);
    for (const int i : utwierdzone_) {
      const double r = lancuch ? SilaWezlaLancucha(t, i) : sily_[c][static_cast<std::size_t>(i)];
      t.R[static_cast<std::size_t>(i)] = r;
      if (!std::isfinite(r)) skonczone_[c] = false;
    }
    // Along a chain the last correction's pass saw every final value; elsewhere they are read again.
    if (!lancuch) skonczone_[c] = WynikiSkonczone(t);
  }
}

}  // namespace travo
