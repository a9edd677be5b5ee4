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
// (1e-7 on spans of a metre, 2e-3 on a 16 m cantilever). Its end forces and
// nodal forces, small as they are, are added in doubles to those of the
// solution, so the sums are never rounded to the first solution's precision;
// the next residual is F − g. The steps go on until the expected next change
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

// End forces of a chain of elements along +X (element e from node e to
// e + 1), as SilyDokladne computes them, with the nodal forces gathered node
// by node as the elements pass; with `Dodaj` the forces are added and u, a
// correction, is added to the displacements as well. `skale` receives the
// largest end forces and the largest translations and rotations of u. Returns
// whether every end force and displacement written is finite.
template <typename R, bool Dodaj>
bool TModelMES::SilyLancucha(const TTabliceWynikow& w, const double* u, double* g, TSkale& skale) const {
  const int ne = LiczbaElementow;
  double mM = 0, mT = 0, mN = 0, mu = 0, mfi = 0;
  double gx = 0, gy = 0, gt = 0;  // the previous element's forces on the node at hand
  // x − x is 0 for every finite x and NaN otherwise, so one sum tells whether all are finite.
  double nieskonczone = 0;
  double* N = w.N.data();
  double* T = w.T.data();
  double* M1 = w.M1.data();
  double* M2 = w.M2.data();
  double* x = w.x.data();
  // Node k's displacements: their sizes and, for a correction, the sum.
  const auto wezel = [&](int k) {
    const double* uk = u + 3 * k - 2;
    mu = std::max(mu, std::max(std::fabs(uk[0]), std::fabs(uk[1])));
    mfi = std::max(mfi, std::fabs(uk[2]));
    if constexpr (Dodaj) {
      double* xk = x + 3 * k - 2;
      xk[0] += uk[0];
      xk[1] += uk[1];
      xk[2] += uk[2];
      nieskonczone += (xk[0] - xk[0]) + (xk[1] - xk[1]) + (xk[2] - xk[2]);
    }
  };
  for (int e = 1; e <= ne; ++e) {
    const TElementRamy& k = typy_[elementy_[static_cast<std::size_t>(e)].typ].element;
    const double* u1 = u + 3 * e - 2;
    const double* u2 = u1 + 3;
    const R dv = R(u1[1]) - R(u2[1]);
    const double sigma = static_cast<double>(R(k.L) * (R(u1[2]) + R(u2[2])) + 2 * dv);
    const double du = static_cast<double>(R(u1[0]) - R(u2[0]));
    const double d = u1[2] - u2[2];
    const double F4 = -k.EA_L * du;
    const double F5 = -0.5 * k.k22 * sigma;
    const double zginanie = 0.5 * k.k23 * sigma, obrot = 0.5 * k.k36 * d;
    const double F3 = zginanie + obrot, F6 = zginanie - obrot;
    double* gi = g + 3 * e - 2;
    if constexpr (Dodaj) {
      N[e] += F4;
      T[e] -= F5;
      M1[e] -= F3;
      M2[e] -= F6;
      nieskonczone += (N[e] - N[e]) + (T[e] - T[e]) + (M1[e] - M1[e]) + (M2[e] - M2[e]);
      gi[0] += gx - F4;
      gi[1] += gy - F5;
      gi[2] += gt + F3;
    } else {
      N[e] = F4;
      T[e] = -F5;
      M1[e] = -F3;
      M2[e] = -F6;
      gi[0] = gx - F4;
      gi[1] = gy - F5;
      gi[2] = gt + F3;
    }
    gx = F4;
    gy = F5;
    gt = F6;
    mM = std::max(mM, std::max(std::fabs(F3), std::fabs(F6)));
    mT = std::max(mT, std::fabs(F5));
    mN = std::max(mN, std::fabs(F4));
    wezel(e);
  }
  double* gn = g + 3 * ne + 1;
  if constexpr (Dodaj) {
    gn[0] += gx;
    gn[1] += gy;
    gn[2] += gt;
  } else {
    gn[0] = gx;
    gn[1] = gy;
    gn[2] = gt;
  }
  wezel(ne + 1);
  skale = {mM, mT, mN, mu, mfi};
  return nieskonczone == 0;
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
  TSkale skala[2], zmiana;
  double poprzednia[2] = {1, 1};
  bool czynny[2] = {false, false};
  const auto reszta = [&](int c) {
    const double* F = w[c]->F.data();
    const double* g = sily_[c].data();
    double* r = reszta_[c].data();
    for (std::size_t i = 1; i < s; ++i) r[i] = F[i] - g[i];
    for (const int i : utwierdzone_) r[static_cast<std::size_t>(i)] = 0;
  };
  // The nodal forces of u on the equations without stiffness: the unit diagonal's.
  const auto jednostkowe = [this](const double* u, std::vector<double>& g) {
    for (const int i : bezSztywnosci_) g[static_cast<std::size_t>(i)] += u[i];
  };
  for (int c = 0; c < ile; ++c) {
    sily_[c].resize(s);
    reszta_[c].resize(s);
    const double* x = w[c]->x.data();
    if (lancuch) {
      SilyLancucha<long double, false>(*w[c], x, sily_[c].data(), skala[c]);
    } else {
      SilyDokladne<long double>(*w[c], x, sily_[c], false, skala[c]);
      jednostkowe(x, sily_[c]);
      for (std::size_t i = 1; i < s; i += 3) {
        skala[c].u = std::max({skala[c].u, std::fabs(x[i]), std::fabs(x[i + 1])});
        skala[c].fi = std::max(skala[c].fi, std::fabs(x[i + 2]));
      }
    }
    reszta(c);
    czynny[c] = true;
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
    for (int c = 0; c < ile; ++c) {
      if (!czynny[c]) continue;
      const double* d = reszta_[c].data();
      if (lancuch) {
        skonczone_[c] = SilyLancucha<double, true>(*w[c], d, sily_[c].data(), zmiana);
      } else {
        SilyDokladne<double>(*w[c], d, sily_[c], true, zmiana);
        jednostkowe(d, sily_[c]);
        zmiana.u = zmiana.fi = 0;
        double* x = w[c]->x.data();
        for (std::size_t i = 1; i < s; i += 3) {
          zmiana.u = std::max({zmiana.u, std::fabs(d[i]), std::fabs(d[i + 1])});
          zmiana.fi = std::max(zmiana.fi, std::fabs(d[i + 2]));
        }
        for (std::size_t i = 1; i < s; ++i) x[i] += d[i];
      }
      // The error shrinks by about the same factor each step; the steps
      // end when the next change would be too small to matter, or when
      // the changes no longer shrink (or are not numbers).
      const double z = zmiana.Wzgledna(skala[c]);
      const bool dalej = z > 0 && z < poprzednia[c] && z * z > kCel * poprzednia[c];
      // The double factorisation removes too little of the error each step:
      // further corrections are solved on the extended one.
      if (dalej && !rozszerzony[c] && z > kSlabaZbieznosc * poprzednia[c]) {
        if (stanRozszerzonej == 0) stanRozszerzonej = RozlozRozszerzona() ? 1 : -1;
        rozszerzony[c] = stanRozszerzonej > 0;
      }
      if (dalej) reszta(c);
      czynny[c] = dalej;
      poprzednia[c] = z;
    }
  }
  for (int c = 0; c < ile; ++c) {
    const TTabliceWynikow& t = *w[c];
    std::fill(t.R.begin(), t.R.end(), 0.0);
    for (const int i : utwierdzone_) {
      const double r = sily_[c][static_cast<std::size_t>(i)];
      t.R[static_cast<std::size_t>(i)] = r;
      if (!std::isfinite(r)) skonczone_[c] = false;
    }
    // Along a chain the last correction's pass saw every final value; elsewhere they are read again.
    if (!lancuch) skonczone_[c] = WynikiSkonczone(t);
  }
}

}  // namespace travo
