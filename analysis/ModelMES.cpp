// Plane-frame finite-element model: sizing, assembly, solution, end forces,
// reactions and the results table.
#include "analysis/ModelMES.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "files/ZapisPliku.h"

namespace travo {

namespace {

// Counts beyond this are refused; the beams of the program stay far below it.
constexpr int MaxLiczba = 1'000'000;

// The stiffness of a well-supported frame never comes near this; a diagonal
// above it means the data are absurd and the results will be too.
constexpr double ProgPrzepelnienia = 1e38;

template <typename V>
bool Rozmiar(const V& v, int liczba) {
  return v.size() == static_cast<std::size_t>(liczba) + 1;
}

// Infinities and NaN are the doubles whose exponent bits are all set; the test
// is on the upper 32 bits, without an early exit, so that it vectorises.
bool WszystkieSkonczone(const std::vector<double>& v) {
  constexpr std::uint32_t kWykladnik = 0x7ff00000;
  std::uint32_t nieskonczone = 0;
  for (const double x : v) {
    const auto gora = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(x) >> 32);
    nieskonczone |= (gora & kWykladnik) == kWykladnik;
  }
  return nieskonczone == 0;
}

// Appends one printf-formatted line ended by CR LF; numbers wider than their
// field simply widen it.
__attribute__((format(printf, 2, 3))) void Wiersz(std::string& t, const char* format, ...) {
  char bufor[2048];
  std::va_list argumenty;
  va_start(argumenty, format);
  std::vsnprintf(bufor, sizeof bufor, format, argumenty);
  va_end(argumenty);
  t += bufor;
  t += "\r\n";
}

// A value that would print as zero with `miejsca` decimals becomes +0, so that
// round-off residue of a true zero is not written as "-0.000".
double DoWydruku(double x, int miejsca) {
  char bufor[400];
  std::snprintf(bufor, sizeof bufor, "%.*f", miejsca, x);
  return std::string_view(bufor).find_first_of("123456789") == std::string_view::npos ? 0.0 : x;
}

}  // namespace

// Back to an empty model; the overflow notice stays connected and every
// table keeps its storage for the next model.
void TModelMES::Wyczysc() {
  LiczbaWezlow = LiczbaElementow = LiczbaMaterialow = 0;
  for (auto* v : {&WspX, &WspY, &MaterialE, &MaterialA, &MaterialJ, &Przemieszczenia, &Reakcje, &N, &M1, &T,
                  &M2, &Obciazenia})
    v->clear();
  for (auto* v : {&ElemMaterial, &ElemWezel1, &ElemWezel2}) v->clear();
  Warunki.clear();
  ZapomnijRozwiazanie();
}

// The factorisation and everything derived from the structure go; the tables stay.
void TModelMES::ZapomnijRozwiazanie() {
  SzerokoscPasma = 0;
  K.Zeruj();
  typy_.Wyczysc();
  elementy_.clear();
  utwierdzone_.clear();
  Rozlozona = false;
}

bool TModelMES::UtworzModel(int liczbaWezlow, int liczbaElementow, int liczbaMaterialow) {
  return Wymiaruj(liczbaWezlow, liczbaElementow, liczbaMaterialow, true);
}

bool TModelMES::WymiarujModel(int liczbaWezlow, int liczbaElementow, int liczbaMaterialow) {
  return Wymiaruj(liczbaWezlow, liczbaElementow, liczbaMaterialow, false);
}

bool TModelMES::Wymiaruj(int liczbaWezlow, int liczbaElementow, int liczbaMaterialow, bool zerowanie) {
  // Tables that already have their sizes are handed back as they are: the
  // caller rewrites them, and clearing them first would write them twice.
  if (!zerowanie && liczbaWezlow == LiczbaWezlow && liczbaElementow == LiczbaElementow &&
      liczbaMaterialow == LiczbaMaterialow && TabliceNaMiejscu()) {
    ZapomnijRozwiazanie();
    return true;
  }
  Wyczysc();
  if (liczbaWezlow < 0 || liczbaElementow < 0 || liczbaMaterialow < 0 || liczbaWezlow > MaxLiczba ||
      liczbaElementow > MaxLiczba || liczbaMaterialow > MaxLiczba) {
    return false;
  }
  const auto w = static_cast<std::size_t>(liczbaWezlow) + 1;
  const auto s = static_cast<std::size_t>(3 * liczbaWezlow) + 1;
  const auto e = static_cast<std::size_t>(liczbaElementow) + 1;
  const auto m = static_cast<std::size_t>(liczbaMaterialow) + 1;
  try {
    WspX.assign(w, 0.0);
    WspY.assign(w, 0.0);
    ElemMaterial.assign(e, 0);
    ElemWezel1.assign(e, 0);
    ElemWezel2.assign(e, 0);
    Warunki.assign(s, 0);
    MaterialE.assign(m, 0.0);
    MaterialA.assign(m, 0.0);
    MaterialJ.assign(m, 0.0);
    Przemieszczenia.assign(s, 0.0);
    Reakcje.assign(s, 0.0);
    N.assign(e, 0.0);
    M1.assign(e, 0.0);
    T.assign(e, 0.0);
    M2.assign(e, 0.0);
    Obciazenia.assign(s, 0.0);
  } catch (const std::bad_alloc&) {
    Wyczysc();
    return false;
  }
  LiczbaWezlow = liczbaWezlow;
  LiczbaElementow = liczbaElementow;
  LiczbaMaterialow = liczbaMaterialow;
  return true;
}

// Every table matches its count.
bool TModelMES::TabliceNaMiejscu() const {
  const int n = LiczbaWezlow;
  const int ne = LiczbaElementow;
  const int nm = LiczbaMaterialow;
  if (n < 1 || ne < 0 || nm < 0 || n > MaxLiczba || ne > MaxLiczba || nm > MaxLiczba) return false;
  return Rozmiar(WspX, n) && Rozmiar(WspY, n) && Rozmiar(ElemMaterial, ne) && Rozmiar(ElemWezel1, ne) &&
         Rozmiar(ElemWezel2, ne) && Rozmiar(Warunki, 3 * n) && Rozmiar(MaterialE, nm) &&
         Rozmiar(MaterialA, nm) && Rozmiar(MaterialJ, nm) && Rozmiar(Przemieszczenia, 3 * n) &&
         Rozmiar(Reakcje, 3 * n) && Rozmiar(N, ne) && Rozmiar(M1, ne) && Rozmiar(T, ne) && Rozmiar(M2, ne) &&
         Rozmiar(Obciazenia, 3 * n);
}

// The tables match their counts and the coordinates are finite; the element
// references and materials are checked as the elements are prepared.
bool TModelMES::ModelSpojny() const {
  return TabliceNaMiejscu() && WszystkieSkonczone(WspX) && WszystkieSkonczone(WspY);
}

// The elements of the structure with their stiffness types and equations,
// kept for the end forces of every later solve, the restrained equations and
// the band width bw = 3·max|node2 − node1| + 3, the widest coupling an
// element makes. False for a node or material number out of range, a
// material constant that is not finite or a zero-length element.
bool TModelMES::PrzygotujElementy() {
  typy_.Wyczysc();
  try {
    elementy_.resize(static_cast<std::size_t>(LiczbaElementow) + 1);
    utwierdzone_.clear();
    const std::uint8_t* warunki = Warunki.data();
    for (int i = 1; i <= 3 * LiczbaWezlow; ++i)
      if (warunki[i]) utwierdzone_.push_back(i);
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (GeometriaZnana() || ZapamietajGeometrie()) {
    const int jednolite = ElementyJednolite();
    if (jednolite >= 0) return jednolite == 1;
  }
  return ElementyPoKolei();
}

// Every element on its own: its nodes, material and stiffness type.
bool TModelMES::ElementyPoKolei() {
  // Plain pointers and locals: the loop stores into the element table, and
  // through members the compiler would have to reload every table after each
  // store.
  const int n = LiczbaWezlow;
  const int nm = LiczbaMaterialow;
  const int* w1 = ElemWezel1.data();
  const int* w2 = ElemWezel2.data();
  const int* mat = ElemMaterial.data();
  const double* x = WspX.data();
  const double* y = WspY.data();
  TElementModelu* elementy = elementy_.data();
  int odstep = 0;
  bool lancuch = LiczbaElementow >= 1 && LiczbaElementow == n - 1;
  for (int e = 1; e <= LiczbaElementow; ++e) {
    const int a = w1[e];
    const int b = w2[e];
    const int m = mat[e];
    if (a < 1 || a > n || b < 1 || b > n || m < 1 || m > nm) return false;
    const double E = MaterialE[m], A = MaterialA[m], J = MaterialJ[m];
    if (!std::isfinite(E) || !std::isfinite(A) || !std::isfinite(J)) return false;
    const int typ = typy_.Typ(x[a], y[a], x[b], y[b], E, A, J);
    if (typ < 0) return false;
    elementy[e] = {3 * a - 2, 3 * b - 2, typ};
    odstep = std::max(odstep, std::abs(b - a));
    lancuch = lancuch && a == e && b == e + 1;
  }
  lancuch_ = lancuch;
  SzerokoscPasma = 3 * odstep + 3;
  return true;
}

// Adds every element matrix into the upper band, restrained equations
// included, element by element in number order.
void TModelMES::Agreguj() {
  const int bw = SzerokoscPasma;
  for (int e = 1; e <= LiczbaElementow; ++e) {
    const TElementModelu& el = elementy_[e];
    const TTypElementu& t = typy_[el.typ];
    if (el.r2 == el.r1 + 3) {
      // Consecutive nodes, as along a beam: the six equations are six
      // consecutive rows, and a[p·(bw − 1) + q] is coefficient (r1 + p, r1 + q).
      double* a = &K(el.r1, el.r1);
      const int liczba = t.liczbaGornych[0];
      for (int w = 0; w < liczba; ++w) {
        const TTypElementu::TWyraz& k = t.gorne[0][w];
        a[k.p * (bw - 1) + k.q] += k.k;
      }
      continue;
    }
    const int r[6] = {el.r1, el.r1 + 1, el.r1 + 2, el.r2, el.r2 + 1, el.r2 + 2};
    const int wzor = el.r1 < el.r2 ? 0 : 1;
    for (int w = 0; w < t.liczbaGornych[wzor]; ++w) {
      const TTypElementu::TWyraz& k = t.gorne[wzor][w];
      K(r[k.p], r[k.q]) += k.k;
    }
  }
}

namespace {

// Band row of degree of freedom p (0 … 2) of a chain node, between element
// `lewy` before it and `prawy` after it: w[d] is coefficient (r, r + d), which
// is column p + d of `prawy` in its own numbering. Columns beyond `prawy` lie
// outside every element.
template <int p>
void WierszLancucha(double* w, const double (&lewy)[6][6], const double (&prawy)[6][6]) {
  for (int q = p; q < 3; ++q) w[q - p] = (0.0 + lewy[3 + p][3 + q]) + prawy[p][q];
  for (int q = 3; q < 6; ++q) w[q - p] = 0.0 + prawy[p][q];
  for (int q = 6; q < p + 6; ++q) w[q - p] = 0.0;
}

}  // namespace

// Assembly of a chain, element e joining nodes e and e + 1, as a beam is
// built: the rows of node k receive the lower-right block of element k − 1 and
// then the upper rows of element k, the order in which Agreguj adds them, so
// the coefficients are the same. Every coefficient of the band is written
// once, which spares clearing the store and reading it back; each row is
// prepared for the elimination (TMacierzPasmowa::Przygotuj) while at hand.
// Returns the largest masked diagonal.
double TModelMES::AgregujLancuch() {
  double maks[3] = {0.0, 0.0, 0.0};  // per kind of row, so that the comparisons do not wait on each other
  for (int k = 1; k <= LiczbaWezlow; ++k) AgregujWezel(k, maks);
  return Najwiekszy(maks);
}

// The rows of chain node k, each prepared for the elimination; its masked
// diagonals widen the running maxima.
void TModelMES::AgregujWezel(int k, double (&maks)[3]) {
  static constexpr double kBrak[6][6] = {};
  const int n = LiczbaWezlow;
  const auto& lewy = k > 1 ? typy_[elementy_[k - 1].typ].k : kBrak;
  const auto& prawy = k < n ? typy_[elementy_[k].typ].k : kBrak;
  const int r = 3 * k - 2;
  WierszLancucha<0>(&K(r, r), lewy, prawy);
  WierszLancucha<1>(&K(r + 1, r + 1), lewy, prawy);
  WierszLancucha<2>(&K(r + 2, r + 2), lewy, prawy);
  for (int p = 0; p < 3; ++p) {
    const double d = K.PrzygotujWiersz(r + p);
    if (d > maks[p]) maks[p] = d;
  }
}

double TModelMES::Najwiekszy(const double (&maks)[3]) {
  double m = maks[0];
  for (const double d : {maks[1], maks[2]})
    if (d > m) m = d;
  return m;
}

// Along a chain each node's rows are assembled just before the elimination
// reaches them, and the elimination carries both forward substitutions: the
// assembly and the substitutions are independent of the chain of divisions
// and fill the time it waits. The numbers are those of AgregujLancuch,
// TMacierzPasmowa::Rozloz and the forward half of Rozwiaz one after the
// other; the overflow notice covers the whole matrix, also when the
// elimination stops at a zero pivot.
bool TModelMES::RozlozLancuchIPodstaw(double* x, double* y) {
  const int n = LiczbaWezlow;
  double maks[3] = {0.0, 0.0, 0.0};
  AgregujWezel(1, maks);
  int k = 1;
  bool rozlozona = true;
  for (; k <= n; ++k) {
    if (k < n) AgregujWezel(k + 1, maks);
    if (!K.RozlozIPodstawWiersze(3 * k - 2, 3 * k, x, y)) {
      rozlozona = false;
      break;
    }
  }
  for (int j = k + 2; j <= n; ++j) AgregujWezel(j, maks);
  ZglosPrzepelnienie(Najwiekszy(maks));
  return rozlozona;
}

// Everything before the elimination: checks, element types, band sizing,
// restraints and, unless the caller assembles a chain as it eliminates, the
// assembly and the overflow notice. On failure the model's own results are zero.
bool TModelMES::PrzygotujMacierz(bool agreguj) {
  Rozlozona = false;
  if (!ModelSpojny() || !PrzygotujElementy() || !K.Wymiaruj(3 * LiczbaWezlow, SzerokoscPasma, !lancuch_)) {
    WyzerujWyniki(WlasneWyniki());
    return false;
  }
  K.UstawWarunki(Warunki);
  if (!agreguj) return true;
  if (lancuch_) {
    ZglosPrzepelnienie(AgregujLancuch());
  } else {
    Agreguj();
    ZglosPrzepelnienie(K.Przygotuj());
  }
  return true;
}

bool TModelMES::Rozloz() {
  if (!PrzygotujMacierz()) return false;
  if (!K.Rozloz()) {
    WyzerujWyniki(WlasneWyniki());
    return false;
  }
  Rozlozona = true;
  return true;
}

bool TModelMES::Oblicz() {
  return Rozloz() && Rozwiaz();
}

// Sizes the second case's result tables; false (and the model's own results
// zeroed) when memory runs out.
bool TModelMES::WymiarujDrugi(TPrzypadekMES& drugi) {
  const auto s = static_cast<std::size_t>(3 * LiczbaWezlow) + 1;
  const auto e = static_cast<std::size_t>(LiczbaElementow) + 1;
  try {
    for (auto* v : {&drugi.Przemieszczenia, &drugi.Reakcje}) v->resize(s);
    for (auto* v : {&drugi.N, &drugi.M1, &drugi.T, &drugi.M2}) v->resize(e);
  } catch (const std::bad_alloc&) {
    WyzerujWyniki(WlasneWyniki());
    return false;
  }
  return true;
}

// The elimination carries both forward substitutions along; the backward
// substitutions run side by side, and both cases are refined together
// (ModelMESDoprecyzowanie.cpp). The numbers are those of Oblicz followed by
// ObliczPonownie with drugi's loads.
TModelMES::TWynikDwoch TModelMES::Oblicz(TPrzypadekMES& drugi) {
  TWynikDwoch wynik;
  const auto s = static_cast<std::size_t>(3 * LiczbaWezlow) + 1;
  const bool razem = drugi.Obciazenia.size() == s;
  if (!PrzygotujMacierz(!razem)) return wynik;
  if (!razem) {
    if (!K.Rozloz()) {
      WyzerujWyniki(WlasneWyniki());
      return wynik;
    }
    Rozlozona = true;
    if (!WymiarujDrugi(drugi)) return wynik;
    WyzerujWyniki(Tablice(drugi));
    wynik.pierwszy = Rozwiaz();
    return wynik;
  }
  // The second case is reduced in a table of its own, so that its tables stay
  // as they were when the elimination fails.
  try {
    drugiX_.resize(s);
  } catch (const std::bad_alloc&) {
    WyzerujWyniki(WlasneWyniki());
    return wynik;
  }
  std::copy(Obciazenia.begin(), Obciazenia.end(), Przemieszczenia.begin());
  std::copy(drugi.Obciazenia.begin(), drugi.Obciazenia.end(), drugiX_.begin());
  double* x = Przemieszczenia.data();
  double* y = drugiX_.data();
  if (lancuch_ ? !RozlozLancuchIPodstaw(x, y) : !AgregujRozlozIPodstaw(x, y)) {
    WyzerujWyniki(WlasneWyniki());
    return wynik;
  }
  Rozlozona = true;
  if (!WymiarujDrugi(drugi)) return wynik;
  drugi.Przemieszczenia.swap(drugiX_);
  K.PodstawWstecz(Przemieszczenia.data(), drugi.Przemieszczenia.data(), 3 * LiczbaWezlow - 1, 1);
  const TTabliceWynikow w2 = Tablice(drugi);
  WynikiPrzypadkow(WlasneWyniki(), &w2, wynik.pierwszy, wynik.drugi);
  return wynik;
}

bool TModelMES::AgregujRozlozIPodstaw(double* x, double* y) {
  Agreguj();
  ZglosPrzepelnienie(K.Przygotuj());
  return K.RozlozIPodstawWPrzod(x, y);
}

bool TModelMES::Przyjmij(TPrzypadekMES& drugi) {
  const auto s = static_cast<std::size_t>(3 * LiczbaWezlow) + 1;
  const auto e = static_cast<std::size_t>(LiczbaElementow) + 1;
  if (drugi.Obciazenia.size() != s || drugi.Przemieszczenia.size() != s || drugi.Reakcje.size() != s ||
      drugi.N.size() != e || drugi.M1.size() != e || drugi.T.size() != e || drugi.M2.size() != e) {
    return false;
  }
  Obciazenia.swap(drugi.Obciazenia);
  Przemieszczenia.swap(drugi.Przemieszczenia);
  Reakcje.swap(drugi.Reakcje);
  N.swap(drugi.N);
  M1.swap(drugi.M1);
  T.swap(drugi.T);
  M2.swap(drugi.M2);
  return true;
}

void TModelMES::ZglosPrzepelnienie(double maksPrzekatna) const {
  if (!(maksPrzekatna > ProgPrzepelnienia) || !KomunikatPrzepelnienia) return;
  char tekst[40];
  std::snprintf(tekst, sizeof tekst, "%.15G", maksPrzekatna);
  try {
    KomunikatPrzepelnienia(tekst);
  } catch (...) {
    // The notice is informative only; the analysis goes on regardless.
  }
}

bool TModelMES::ObliczPonownie() {
  if (!Rozlozona || !TabliceNaMiejscu() || K.LiczbaRownan() != 3 * LiczbaWezlow ||
      elementy_.size() != static_cast<std::size_t>(LiczbaElementow) + 1) {
    WyzerujWyniki(WlasneWyniki());
    return false;
  }
  return Rozwiaz();
}

// Displacements for the current loads on the factorised matrix, then the end
// forces and reactions that follow from them.
bool TModelMES::Rozwiaz() {
  std::copy(Obciazenia.begin(), Obciazenia.end(), Przemieszczenia.begin());
  K.Rozwiaz(Przemieszczenia.data());
  return Wyniki(WlasneWyniki());
}

// End forces and reactions from the displacements in w.x; a case whose
// results are not finite is left with zeros rather than infinities.
bool TModelMES::Wyniki(const TTabliceWynikow& w) {
  bool wynik = false, brak = false;
  WynikiPrzypadkow(w, nullptr, wynik, brak);
  return wynik;
}

// Reactions after the end forces; a case whose results are not finite is left
// with zeros rather than infinities.
bool TModelMES::ZakonczPrzypadek(const TTabliceWynikow& w) {
  ObliczReakcje(w);
  if (WynikiSkonczone(w)) return true;
  WyzerujWyniki(w);
  return false;
}

void TModelMES::WyzerujWyniki(const TTabliceWynikow& w) {
  for (auto* v : {&w.x, &w.R, &w.N, &w.T, &w.M1, &w.M2}) std::fill(v->begin(), v->end(), 0.0);
}

// F = k·d in local axes; N = F4 (tension positive), T = −F5, M1 = −F3, M2 = −F6,
// for one load case or for two side by side, each element's coefficients read
// once and the two cases' arithmetic done as pairs.
void TModelMES::SilyWElementach(const TTabliceWynikow& w1, const TTabliceWynikow* w2) const {
  const double* x1 = w1.x.data();
  if (w2 == nullptr) {
    for (int e = 1; e <= LiczbaElementow; ++e) {
      const TElementModelu& el = elementy_[e];
      typy_[el.typ].element.SilyKoncowe(x1 + el.r1, x1 + el.r2, w1.N[e], w1.T[e], w1.M1[e], w1.M2[e]);
    }
    return;
  }
  for (int e = 1; e <= LiczbaElementow; ++e) SilyElementu(e, w1, *w2);
}

void TModelMES::SilyElementu(int e, const TTabliceWynikow& w1, const TTabliceWynikow& w2) const {
  const double* x1 = w1.x.data();
  const double* x2 = w2.x.data();
  const TElementModelu& el = elementy_[e];
  const int a = el.r1, b = el.r2;
  const TParaLiczb u1[3] = {{x1[a], x2[a]}, {x1[a + 1], x2[a + 1]}, {x1[a + 2], x2[a + 2]}};
  const TParaLiczb u2[3] = {{x1[b], x2[b]}, {x1[b + 1], x2[b + 1]}, {x1[b + 2], x2[b + 2]}};
  TParaLiczb N, T, M1, M2;
  typy_[el.typ].element.SilyKoncowe(u1, u2, N, T, M1, M2);
  w1.N[e] = N[0];
  w1.T[e] = T[0];
  w1.M1[e] = M1[0];
  w1.M2[e] = M2[0];
  w2.N[e] = N[1];
  w2.T[e] = T[1];
  w2.M1[e] = M1[1];
  w2.M2[e] = M2[1];
}

// Reaction at a restrained equation i: Σⱼ K(i, j)·x(j) with the assembled,
// unmasked stiffness, which the elimination left untouched in those places.
// Every other equation has no reaction.
void TModelMES::ObliczReakcje(const TTabliceWynikow& w) const {
  const int n = 3 * LiczbaWezlow;
  const int bw = SzerokoscPasma;
  std::fill(w.R.begin(), w.R.end(), 0.0);
  for (const int i : utwierdzone_) {
    double r = 0.0;
    for (int j = std::max(1, i - bw + 1); j <= std::min(n, i + bw - 1); ++j)
      r += K.Symetryczny(i, j) * w.x[j];
    w.R[i] = r;
  }
}

// Reactions are zero outside the restrained equations, so only those are looked at.
bool TModelMES::WynikiSkonczone(const TTabliceWynikow& w) const {
  for (const int i : utwierdzone_)
    if (!std::isfinite(w.R[i])) return false;
  return WszystkieSkonczone(w.x) && WszystkieSkonczone(w.N) && WszystkieSkonczone(w.T) &&
         WszystkieSkonczone(w.M1) && WszystkieSkonczone(w.M2);
}

// Nodes with displacements in millimetres, elements with end forces, then the
// reactions of every node with a restraint. Forces stay in the model's units.
bool TModelMES::ZapiszWyniki(const std::string& nazwaPliku) const {
  const int n = LiczbaWezlow;
  const int ne = LiczbaElementow;
  if (n < 0 || ne < 0 || !Rozmiar(Przemieszczenia, 3 * n) || !Rozmiar(Reakcje, 3 * n) ||
      !Rozmiar(Warunki, 3 * n) || !Rozmiar(N, ne) || !Rozmiar(T, ne) || !Rozmiar(M1, ne) ||
      !Rozmiar(M2, ne) || !Rozmiar(ElemWezel1, ne) || !Rozmiar(ElemWezel2, ne)) {
    return false;
  }
  std::string t;
  try {
    t.reserve(static_cast<std::size_t>(n) * 50 + static_cast<std::size_t>(ne) * 75 + 200);
    Wiersz(t, "%4s %14s %14s %10s", "W.", "PRZEM1[mm]", "PRZEM2[mm]", "OBR.[rad]");
    for (int k = 1; k <= n; ++k) {
      Wiersz(t, "%4d %14.6f %14.6f %10.6f", k, DoWydruku(Przemieszczenia[3 * k - 2] * 1000, 6),
             DoWydruku(Przemieszczenia[3 * k - 1] * 1000, 6), DoWydruku(Przemieszczenia[3 * k], 6));
    }
    Wiersz(t, "%4s %12s %12s%4s %12s%4s %12s", "EL.", "N [kN]", "T [kN]", "W1", "M1[kNm]", "W2", "M2[kNm]");
    for (int e = 1; e <= ne; ++e) {
      Wiersz(t, "%4d %12.3f %12.3f%4d %12.3f%4d %12.3f", e, DoWydruku(N[e], 3), DoWydruku(T[e], 3),
             ElemWezel1[e], DoWydruku(M1[e], 3), ElemWezel2[e], DoWydruku(M2[e], 3));
    }
    Wiersz(t, "%4s %10s %10s %10s", "W.", "Re1SS[kN]", "Re2SS[kN]", "Mom.[kNm]");
    for (int k = 1; k <= n; ++k) {
      if (!Warunki[3 * k - 2] && !Warunki[3 * k - 1] && !Warunki[3 * k]) continue;
      Wiersz(t, "%4d %10.3f %10.3f %10.3f", k, DoWydruku(Reakcje[3 * k - 2], 3),
             DoWydruku(Reakcje[3 * k - 1], 3), DoWydruku(Reakcje[3 * k], 3));
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return ZapiszPlikBezDowiazan(nazwaPliku, t);
}

}  // namespace travo
