// Element preparation for a frame whose geometry is that of the previous analysis.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "analysis/ModelMES.h"

namespace travo {

namespace {

template <typename T>
bool TeSame(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

// Every material set holds the same constants as set 1, bit for bit.
bool Jednolite(const std::vector<double>& v, int nm) {
  const auto wzor = std::bit_cast<std::uint64_t>(v[1]);
  std::uint64_t rozne = 0;
  for (int m = 2; m <= nm; ++m) rozne |= std::bit_cast<std::uint64_t>(v[static_cast<std::size_t>(m)]) ^ wzor;
  return rozne == 0;
}

}  // namespace

bool TModelMES::GeometriaZnana() const {
  const TGeometria& g = geometria_;
  return g.wazna && g.n == LiczbaWezlow && g.ne == LiczbaElementow && g.nm == LiczbaMaterialow &&
         TeSame(g.x, WspX) && TeSame(g.y, WspY) && TeSame(g.w1, ElemWezel1) && TeSame(g.w2, ElemWezel2) &&
         TeSame(g.mat, ElemMaterial);
}

// Copies the structure and classifies its elements. False, and nothing
// kept, when an element refers to a node or material that does not exist or
// has no length: the element-by-element path then reports it.
bool TModelMES::ZapamietajGeometrie() {
  TGeometria& g = geometria_;
  g.wazna = false;
  const int n = LiczbaWezlow, ne = LiczbaElementow, nm = LiczbaMaterialow;
  if (ne < 1) return false;
  klasy_.Wyczysc();
  try {
    g.klasa.assign(static_cast<std::size_t>(ne) + 1, 0);
    g.wzorzec.clear();
    int odstep = 0;
    bool lancuch = ne == n - 1;
    for (int e = 1; e <= ne; ++e) {
      const int a = ElemWezel1[e], b = ElemWezel2[e], m = ElemMaterial[e];
      if (a < 1 || a > n || b < 1 || b > n || m < 1 || m > nm) return false;
      const int k = klasy_.Typ(WspX[a], WspY[a], WspX[b], WspY[b], 1.0, 1.0, 1.0);
      if (k < 0) return false;
      if (k == static_cast<int>(g.wzorzec.size())) g.wzorzec.push_back(e);
      g.klasa[static_cast<std::size_t>(e)] = k;
      odstep = std::max(odstep, std::abs(b - a));
      lancuch = lancuch && a == e && b == e + 1;
    }
    g.typKlasy.resize(g.wzorzec.size());
    g.x = WspX;
    g.y = WspY;
    g.w1 = ElemWezel1;
    g.w2 = ElemWezel2;
    g.mat = ElemMaterial;
    g.odstep = odstep;
    g.lancuch = lancuch;
  } catch (const std::bad_alloc&) {
    return false;
  }
  g.n = n;
  g.ne = ne;
  g.nm = nm;
  g.wazna = true;
  return true;
}

// With one material for all elements, an element's stiffness type follows
// from its geometric class: a type per class, made from the class's first
// element, as the element-by-element path would make it. 1 done, 0 the
// structure cannot be analysed, -1 the materials differ (the caller goes
// element by element).
int TModelMES::ElementyJednolite() {
  TGeometria& g = geometria_;
  const int nm = LiczbaMaterialow;
  if (!Jednolite(MaterialE, nm) || !Jednolite(MaterialA, nm) || !Jednolite(MaterialJ, nm)) return -1;
  const double E = MaterialE[1], A = MaterialA[1], J = MaterialJ[1];
  if (!std::isfinite(E) || !std::isfinite(A) || !std::isfinite(J)) return 0;
  for (std::size_t k = 0; k < g.wzorzec.size(); ++k) {
    const int e = g.wzorzec[k];
    const int a = g.w1[static_cast<std::size_t>(e)], b = g.w2[static_cast<std::size_t>(e)];
    const int typ = typy_.Typ(WspX[a], WspY[a], WspX[b], WspY[b], E, A, J);
    if (typ < 0) return 0;
    g.typKlasy[k] = typ;
  }
  const int* w1 = g.w1.data();
  const int* w2 = g.w2.data();
  const int* klasa = g.klasa.data();
  const int* typKlasy = g.typKlasy.data();
  TElementModelu* elementy = elementy_.data();
  for (int e = 1; e <= LiczbaElementow; ++e) elementy[e] = {3 * w1[e] - 2, 3 * w2[e] - 2, typKlasy[klasa[e]]};
  lancuch_ = g.lancuch;
  SzerokoscPasma = 3 * g.odstep + 3;
  return 1;
}

}  // namespace travo
