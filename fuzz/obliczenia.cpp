// Fuzz harness of the whole calculation: grid texts read into the beam model,
// the geometry tests, then one profile evaluated, with the invariants that any
// input must keep: ordered tables, finite results, envelopes with max ≥ min,
// and supports that carry the applied loads plus the self weight (to round-off);
// then a profile search around that profile against every profile in turn.
//
// Input: text lines. Line 0 is "L|profile|J|mass" (the profile a number 0 … 3;
// profile 3 takes its second moment of area [m⁴] and weight [N/m] from the
// line). Then the rows of the supports, point loads and distributed loads,
// the tables separated by a line "#", cells within a row by "|".
#include "analysis/Obliczenia.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/DoborProfilu.h"
#include "files/IODane.h"
#include "files/IObaza.h"
#include "files/Kodowanie.h"
#include "fuzz/Wymagaj.h"
#include "model/AnalizaDanychArkuszy.h"

namespace travo {
namespace {

// Rows beyond this are not read: the beam length, not the row count, sizes the analysis.
constexpr int kMaxWierszy = 24;
// Relative tolerance of the force balance, against the sum of all force magnitudes.
constexpr double kTolerancjaRownowagi = 1e-9;
// Multiple of ε·Σ|k|·|u| allowed for the round-off of reactions (observed: below 0.2).
constexpr double kZaokraglenia = 16;

std::vector<std::string_view> Podziel(std::string_view t, char znak) {
  std::vector<std::string_view> czesci;
  size_t start = 0;
  for (size_t i = 0; i <= t.size(); ++i) {
    if (i < t.size() && t[i] != znak) continue;
    czesci.push_back(t.substr(start, i - start));
    start = i + 1;
  }
  return czesci;
}

// Rails of the catalogue's range: a light, a middle and a heavy one.
TRekordBazyDanych Profil(int numer, double J, double masa) {
  switch (numer) {
    case 0:
      return {"C 27x18x1,25", 6.3, 8.1e-5, 3.2e-9, 3.0e-7, 0.018, 227000};
    case 1:
      return {"C 41x41x2,5", 26.7, 3.4e-4, 8.6e-8, 3.9e-6, 0.041, 227000};
    case 2:
      return {"2C 41x82x2,5", 53.4, 6.8e-4, 1.1e-6, 2.7e-5, 0.082, 254000};
    default:
      break;
  }
  // Any profile the catalogue would accept, at the edges of its ranges too.
  const auto wPrzedziale = [](double v, double a, double b) {
    return std::isfinite(v) ? std::clamp(v, a, b) : a;
  };
  return {"X",   wPrzedziale(masa, 1.0001, 199.99), 1e-4, wPrzedziale(J, 1.0001e-9, 0.99999e-5), 1e-6, 0.05,
          235000};
}

struct TWejscie {
  TArkuszeWejsciowe arkusze;
  TRekordBazyDanych profil;
  TOpcjeObliczen opcjeWyboru;  // the rule of the variable loads for the profile search
};

TWejscie Wczytaj(std::string_view tekst) {
  TWejscie we;
  TArkuszeWejsciowe& a = we.arkusze;
  a.StringGridDlugoscBelki = TArkusz(2, 1);
  a.StringGridPodpory = TArkusz(2, 1);
  a.StringGridObciazenieSkupione = TArkusz(3, 1);
  a.StringGridObciazenieRozlozone = TArkusz(4, 1);
  TArkusz* tabele[] = {&a.StringGridPodpory, &a.StringGridObciazenieSkupione,
                       &a.StringGridObciazenieRozlozone};
  const std::vector<std::string_view> wiersze = Podziel(tekst, '\n');
  const std::vector<std::string_view> pierwszy = Podziel(wiersze[0], '|');
  const auto komorka = [&](size_t k) {
    return k < pierwszy.size() ? std::string(pierwszy[k]) : std::string();
  };
  a.StringGridDlugoscBelki.UstawKomorke(1, 0, komorka(0));
  // The profile number: 0–3 the rail, 4–7 the same with the variable loads
  // one by one in the profile search.
  const int numer = ((LiczbaCalkowita(komorka(1)) % 8) + 8) % 8;
  we.profil = Profil(numer % 4, WartoscPola(komorka(2)), WartoscPola(komorka(3)));
  we.opcjeWyboru.ObciazeniaZmienneNiezalezne = numer >= 4;

  size_t tabela = 0;
  for (size_t w = 1; w < wiersze.size() && tabela < 3; ++w) {
    if (wiersze[w] == "#") {
      ++tabela;
      continue;
    }
    TArkusz& t = *tabele[tabela];
    if (t.LiczbaWierszy() > kMaxWierszy) continue;
    const int r = t.LiczbaWierszy();
    const std::vector<std::string_view> komorki = Podziel(wiersze[w], '|');
    for (int k = 0; k < t.LiczbaKolumn(); ++k)
      t.UstawKomorke(k, r, k < static_cast<int>(komorki.size()) ? std::string(komorki[k]) : std::string());
  }
  return we;
}

bool Calkowita(double x) {
  return std::isfinite(x) && x == std::trunc(x);
}

void SprawdzModel(const TAnalizaDanychArkuszy& m, const TNota& nota) {
  const double L = m.DlugoscBelki;
  TRAVO_WYMAGAJ(Calkowita(L));
  for (const auto& w : nota) TRAVO_WYMAGAJ(PoprawnyUtf8(w));
  const auto wBelce = [L](double x) { return Calkowita(x) && x >= 0 && x <= L; };

  for (size_t i = 0; i < m.TabPodpor.size(); ++i) {
    TRAVO_WYMAGAJ(wBelce(m.TabPodpor[i].x_mm));
    if (i > 0) TRAVO_WYMAGAJ(m.TabPodpor[i - 1].x_mm < m.TabPodpor[i].x_mm);
  }
  for (size_t i = 0; i < m.TabObcSkupionych.size(); ++i) {
    const auto& o = m.TabObcSkupionych[i];
    TRAVO_WYMAGAJ(wBelce(o.x_mm) && std::isfinite(o.sila_N) && std::fabs(o.sila_N) >= 0.01);
    TRAVO_WYMAGAJ(std::fabs(o.sila_N) <= m.MaxSilaSkupiona);
    for (size_t j = 0; j < i; ++j) {
      const auto& p = m.TabObcSkupionych[j];
      TRAVO_WYMAGAJ(p.x_mm <= o.x_mm);
      TRAVO_WYMAGAJ(p.x_mm != o.x_mm || p.stale != o.stale);
    }
  }
  for (size_t i = 0; i < m.TabObcRozlozonych.size(); ++i) {
    const auto& o = m.TabObcRozlozonych[i];
    TRAVO_WYMAGAJ(wBelce(o.x_mm) && Calkowita(o.szerokosc_mm) && o.szerokosc_mm >= 0);
    TRAVO_WYMAGAJ(o.x_mm + o.szerokosc_mm <= L);
    TRAVO_WYMAGAJ(std::isfinite(o.sila_N) && std::fabs(o.sila_N) >= 0.01);
    TRAVO_WYMAGAJ(std::fabs(o.sila_N) <= m.MaxSilaRozlozona);
    for (size_t j = 0; j < i; ++j) {
      const auto& p = m.TabObcRozlozonych[j];
      TRAVO_WYMAGAJ(p.x_mm <= o.x_mm);
      TRAVO_WYMAGAJ(p.x_mm != o.x_mm || p.stale != o.stale || p.szerokosc_mm != o.szerokosc_mm);
    }
  }
}

// Equal within the balance tolerance of a problem whose applied forces add up
// to `skala` in magnitude. Reactions are sums of element end forces, each the
// product of a large stiffness and a small displacement, so they carry the
// round-off of those internal forces (`wewnetrzne`, Σ|k|·|u|): a few machine
// epsilons of it, which on a slender long beam exceeds 1e-9 of the loads.
bool Rowne(double a, double b, double skala, double wewnetrzne = 0) {
  constexpr double eps = std::numeric_limits<double>::epsilon();
  return std::fabs(a - b) <= kTolerancjaRownowagi * skala + kZaokraglenia * eps * wewnetrzne;
}

bool Skonczone(const TRekordWezlowy& r) {
  for (const double v :
       {r.silaStala, r.silaZmienna, r.maxUgiecie, r.minUgiecie, r.maxMomentL, r.minMomentL, r.maxMomentP,
        r.minMomentP, r.maxPoprzecznaL, r.minPoprzecznaL, r.maxPoprzecznaP, r.minPoprzecznaP,
        r.MaxUgieciePrzeslaWzgledne, r.MaxReakcja, r.MinReakcja, r.MaxMomentPodporowy, r.MinMomentPodporowy})
    if (!std::isfinite(v)) return false;
  return true;
}

bool Obwiednie(const TRekordWezlowy& r) {
  return r.maxUgiecie >= r.minUgiecie && r.maxMomentL >= r.minMomentL && r.maxMomentP >= r.minMomentP &&
         r.maxPoprzecznaL >= r.minPoprzecznaL && r.maxPoprzecznaP >= r.minPoprzecznaP &&
         r.MaxReakcja >= r.MinReakcja && r.MaxMomentPodporowy >= r.MinMomentPodporowy;
}

// Sum over the supports of the solver's vertical reactions for the loads now in the model.
double SumaReakcjiSolvera(const TObliczenia& obl) {
  double suma = 0;
  for (std::int32_t k = 1; k <= obl.LiczbaWezlowObl; ++k)
    if (obl.Wezel(k)->podpora) suma += obl.ModelMES.Reakcje[3 * k - 1];
  return suma;
}

// Σ over the elements of |k|·|u|: the size of the nodal forces inside the
// frame for the displacements now in the model, from the closed-form stiffness
// of a straight Euler–Bernoulli element along X.
double SilyWewnetrzne(const TModelMES& M) {
  double suma = 0;
  for (int e = 1; e <= M.LiczbaElementow; ++e) {
    const int a = M.ElemWezel1[e], b = M.ElemWezel2[e], s = M.ElemMaterial[e];
    const double l = std::fabs(M.WspX[b] - M.WspX[a]);
    const double EA = M.MaterialE[s] * M.MaterialA[s], EJ = M.MaterialE[s] * M.MaterialJ[s];
    const double u[6] = {M.Przemieszczenia[3 * a - 2], M.Przemieszczenia[3 * a - 1],
                         M.Przemieszczenia[3 * a],     M.Przemieszczenia[3 * b - 2],
                         M.Przemieszczenia[3 * b - 1], M.Przemieszczenia[3 * b]};
    const double k = EJ / (l * l * l);
    const double zginanie[4][4] = {{12 * k, 6 * l * k, 12 * k, 6 * l * k},
                                   {6 * l * k, 4 * l * l * k, 6 * l * k, 2 * l * l * k},
                                   {12 * k, 6 * l * k, 12 * k, 6 * l * k},
                                   {6 * l * k, 2 * l * l * k, 6 * l * k, 4 * l * l * k}};
    const int v[4] = {1, 2, 4, 5};
    suma += 2 * EA / l * (std::fabs(u[0]) + std::fabs(u[3]));
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) suma += zginanie[i][j] * std::fabs(u[v[j]]);
  }
  return suma;
}

double Dodatnia(double v) {
  return v > 0 ? v : 0;
}
double Ujemna(double v) {
  return v < 0 ? v : 0;
}

// The supports carry every applied force. The per-case reactions come from
// the solver (Σ K·u at the restrained equations); the displayed envelope must
// be built from them: the permanent reaction plus the force standing on the
// support, widened by the variable reaction and the variable force on the
// support where each makes the extreme worse.
void SprawdzRownowage(TObliczenia& obl, const TAnalizaDanychArkuszy& m, double ciezar) {
  const std::int32_t n = obl.LiczbaWezlowObl;
  double stale = 0, zmienne = 0, skala = 0;
  for (std::int32_t k = 1; k <= n; ++k) {
    const TRekordWezlowy& r = *obl.Wezel(k);
    stale += r.silaStala;
    zmienne += r.silaZmienna;
    skala += std::fabs(r.silaStala) + std::fabs(r.silaZmienna);
  }
  // The lumped forces are the model's loads and the self weight, nothing lost or added.
  double wejscieStale = ciezar, wejscieZmienne = 0;
  for (const auto& o : m.TabObcSkupionych) (o.stale ? wejscieStale : wejscieZmienne) += o.sila_N;
  for (const auto& o : m.TabObcRozlozonych) (o.stale ? wejscieStale : wejscieZmienne) += o.sila_N;
  TRAVO_WYMAGAJ(Rowne(stale, wejscieStale, skala));
  TRAVO_WYMAGAJ(Rowne(zmienne, wejscieZmienne, skala));

  // The model holds the variable case after the analysis.
  std::vector<double> reakcjaZmienna(static_cast<size_t>(n) + 1);
  for (std::int32_t k = 1; k <= n; ++k) reakcjaZmienna[k] = obl.ModelMES.Reakcje[3 * k - 1];
  double naPodporach = 0;
  for (std::int32_t k = 1; k <= n; ++k)
    if (obl.Wezel(k)->podpora) naPodporach += obl.Wezel(k)->silaZmienna;
  const double wewnetrzneZmienne = SilyWewnetrzne(obl.ModelMES);
  TRAVO_WYMAGAJ(Rowne(SumaReakcjiSolvera(obl) + naPodporach, zmienne, skala, wewnetrzneZmienne));

  // The permanent case, solved again on the same factorisation.
  std::fill(obl.ModelMES.Obciazenia.begin(), obl.ModelMES.Obciazenia.end(), 0.0);
  naPodporach = 0;
  for (std::int32_t k = 1; k <= n; ++k) {
    const TRekordWezlowy& r = *obl.Wezel(k);
    if (r.podpora)
      naPodporach += r.silaStala;
    else
      obl.ModelMES.Obciazenia[3 * k - 1] = -r.silaStala;
  }
  TRAVO_WYMAGAJ(obl.ModelMES.ObliczPonownie());
  const double wewnetrzne = SilyWewnetrzne(obl.ModelMES) + wewnetrzneZmienne;
  TRAVO_WYMAGAJ(Rowne(SumaReakcjiSolvera(obl) + naPodporach, stale, skala, wewnetrzne));

  double sumaMax = 0, sumaMin = 0;
  for (std::int32_t k = 1; k <= n; ++k) {
    const TRekordWezlowy& r = *obl.Wezel(k);
    if (!r.podpora) {
      TRAVO_WYMAGAJ(r.MaxReakcja == 0 && r.MinReakcja == 0);
      continue;
    }
    const double stala = obl.ModelMES.Reakcje[3 * k - 1] + r.silaStala;
    const double zmienna = reakcjaZmienna[k];
    TRAVO_WYMAGAJ(
        Rowne(r.MaxReakcja, stala + Dodatnia(zmienna) + Dodatnia(r.silaZmienna), skala, wewnetrzne));
    TRAVO_WYMAGAJ(Rowne(r.MinReakcja, stala + Ujemna(zmienna) + Ujemna(r.silaZmienna), skala, wewnetrzne));
    sumaMax += r.MaxReakcja;
    sumaMin += r.MinReakcja;
  }
  // max + min of every support is twice its permanent value plus its variable one.
  TRAVO_WYMAGAJ(Rowne(sumaMax + sumaMin, 2 * stale + zmienne, skala, wewnetrzne));
}

void SprawdzWezly(TObliczenia& obl, const TAnalizaDanychArkuszy& m) {
  const double L = m.DlugoscBelki;
  const std::int32_t n = obl.LiczbaWezlowObl;
  TRAVO_WYMAGAJ(obl.TabObl.size() == static_cast<size_t>(L) + 1);
  TRAVO_WYMAGAJ(n >= 2 && obl.PozycjaWezla(1) == 0 && obl.PozycjaWezla(n) == static_cast<std::int32_t>(L));
  size_t podpory = 0;
  for (std::int32_t k = 1; k <= n; ++k) {
    const TRekordWezlowy& r = *obl.Wezel(k);
    const std::int32_t x = obl.PozycjaWezla(k);
    TRAVO_WYMAGAJ(r.nrWezel == k && obl.TabObl[static_cast<size_t>(x)] == obl.Wezel(k));
    if (k > 1) TRAVO_WYMAGAJ(obl.PozycjaWezla(k - 1) < x);
    TRAVO_WYMAGAJ(Skonczone(r));
    TRAVO_WYMAGAJ(Obwiednie(r));
    if (!r.utwierdzenie) TRAVO_WYMAGAJ(r.MaxMomentPodporowy == 0 && r.MinMomentPodporowy == 0);
    TRAVO_WYMAGAJ(!r.utwierdzenie || r.podpora);
    podpory += r.podpora;
  }
  TRAVO_WYMAGAJ(podpory == m.TabPodpor.size());
  for (const auto& p : m.TabPodpor) {
    const PRekordWezlowy r = obl.TabObl[static_cast<size_t>(p.x_mm)];
    TRAVO_WYMAGAJ(r != nullptr && r->podpora && r->utwierdzenie == p.utwierdzenie);
  }
}

// Bit for bit, NaN included.
bool TeSame(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool TeSameRekordy(const TRekordWezlowy& a, const TRekordWezlowy& b) {
  const double x[] = {a.silaStala,
                      a.silaZmienna,
                      a.maxUgiecie,
                      a.minUgiecie,
                      a.maxMomentL,
                      a.minMomentL,
                      a.maxMomentP,
                      a.minMomentP,
                      a.maxPoprzecznaL,
                      a.minPoprzecznaL,
                      a.maxPoprzecznaP,
                      a.minPoprzecznaP,
                      a.MaxReakcja,
                      a.MinReakcja,
                      a.MaxMomentPodporowy,
                      a.MinMomentPodporowy,
                      a.MaxUgieciePrzeslaWzgledne};
  const double y[] = {b.silaStala,
                      b.silaZmienna,
                      b.maxUgiecie,
                      b.minUgiecie,
                      b.maxMomentL,
                      b.minMomentL,
                      b.maxMomentP,
                      b.minMomentP,
                      b.maxPoprzecznaL,
                      b.minPoprzecznaL,
                      b.maxPoprzecznaP,
                      b.minPoprzecznaP,
                      b.MaxReakcja,
                      b.MinReakcja,
                      b.MaxMomentPodporowy,
                      b.MinMomentPodporowy,
                      b.MaxUgieciePrzeslaWzgledne};
  for (size_t i = 0; i < std::size(x); ++i)
    if (!TeSame(x[i], y[i])) return false;
  return a.nrWezel == b.nrWezel && a.podpora == b.podpora && a.utwierdzenie == b.utwierdzenie;
}

bool TeSameWyniki(const TWynikiOceny& a, const TWynikiOceny& b) {
  return TeSame(a.CiezarWlasciwyBelki, b.CiezarWlasciwyBelki) && TeSame(a.PrzekrojBelki, b.PrzekrojBelki) &&
         TeSame(a.MomentBezwladnosciBelki, b.MomentBezwladnosciBelki) &&
         TeSame(a.CiezarCalkowityBelki, b.CiezarCalkowityBelki) &&
         TeSame(a.SumaObciazenStalych, b.SumaObciazenStalych) &&
         TeSame(a.SumaObciazenZmiennych, b.SumaObciazenZmiennych) &&
         TeSame(a.MaxNaprezenieObl, b.MaxNaprezenieObl) &&
         TeSame(a.EkstremalneUgiecie, b.EkstremalneUgiecie) &&
         TeSame(a.MinUgiecieWzgledne, b.MinUgiecieWzgledne);
}

// A search over a list of rails around the fuzzed one, two of them placed on
// its limits, must end exactly where evaluating every ticked profile in turn
// ends: the same profile, flags and every value of the node table. (The
// search passes over profiles that certainly fail without analysing them.)
// `ocena` is the fuzzed profile's evaluation with the variable loads
// together; with them one by one the limits come from an evaluation with that rule.
void SprawdzWybor(const TAnalizaDanychArkuszy& m, const TRekordBazyDanych& profil, TWynikiOceny ocena,
                  const TOpcjeObliczen& opcje) {
  if (opcje.ObciazeniaZmienneNiezalezne) {
    TObliczenia o;
    bool nap = false, ugi = false;
    OcenProfil(o, m, profil, kGranicaUgiecia, nap, ugi, opcje);
    ocena = o.Wyniki;
  }
  TListaProfili lista{{Profil(0, 0, 0), true}, {profil, true}};
  TRekordBazyDanych naNaprezeniu = profil, naUgieciu = profil, bezWskaznika = profil;
  naNaprezeniu.MaxNapr_kPa = ocena.MaxNaprezenieObl;
  naUgieciu.MomentJx_m4 *= kGranicaUgiecia / ocena.MinUgiecieWzgledne;
  bezWskaznika.WskaznikWx_m3 = 0;
  for (const TRekordBazyDanych& p : {naNaprezeniu, Profil(1, 0, 0), bezWskaznika, naUgieciu, Profil(2, 0, 0)})
    lista.push_back({p, true});

  TObliczenia kolejno;
  TWynikWyboru wzor;
  TRekordBazyDanych szynaWzoru = lista.front().Profil;
  szynaWzoru.WskaznikWx_m3 = 0;
  OcenProfil(kolejno, m, szynaWzoru, kGranicaUgiecia, wzor.NaprezeniaOk, wzor.UgieciaOk, opcje);
  for (size_t i = 0; i < lista.size(); ++i) {
    wzor.BrakZaznaczonych = false;
    szynaWzoru = lista[i].Profil;
    if (OcenProfil(kolejno, m, szynaWzoru, kGranicaUgiecia, wzor.NaprezeniaOk, wzor.UgieciaOk, opcje)) {
      wzor.Znaleziony = true;
      wzor.Indeks = static_cast<int>(i);
      break;
    }
  }

  TObliczenia obl;
  TRekordBazyDanych szyna;
  bool bezOdswiezania = false;
  const TWynikWyboru w = WybierzProfil(obl, m, lista, szyna, bezOdswiezania, {}, opcje);
  TRAVO_WYMAGAJ(w.Znaleziony == wzor.Znaleziony && w.Indeks == wzor.Indeks);
  TRAVO_WYMAGAJ(w.NaprezeniaOk == wzor.NaprezeniaOk && w.UgieciaOk == wzor.UgieciaOk);
  TRAVO_WYMAGAJ(szyna.NazwaProfila == szynaWzoru.NazwaProfila &&
                TeSame(szyna.MomentJx_m4, szynaWzoru.MomentJx_m4) &&
                TeSame(szyna.MaxNapr_kPa, szynaWzoru.MaxNapr_kPa) &&
                TeSame(szyna.WskaznikWx_m3, szynaWzoru.WskaznikWx_m3));
  TRAVO_WYMAGAJ(TeSameWyniki(obl.Wyniki, kolejno.Wyniki));
  TRAVO_WYMAGAJ(obl.LiczbaWezlowObl == kolejno.LiczbaWezlowObl);
  for (std::int32_t k = 1; k <= obl.LiczbaWezlowObl; ++k)
    TRAVO_WYMAGAJ(obl.PozycjaWezla(k) == kolejno.PozycjaWezla(k) &&
                  TeSameRekordy(*obl.Wezel(k), *kolejno.Wezel(k)));
}

}  // namespace
}  // namespace travo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  using namespace travo;
  const TWejscie we = Wczytaj(std::string_view(reinterpret_cast<const char*>(dane), rozmiar));

  TAnalizaDanychArkuszy model;
  TNota nota;
  TListaProfili lista{{we.profil, true}};
  model.AnalizujArkusze(we.arkusze, true, nota, lista);
  SprawdzModel(model, nota);
  const double L = model.DlugoscBelki;
  if (!model.PodporyPoprawne() || L < 100 || L > 16000) return 0;

  TObliczenia obl;
  obl.Wyniki.MinUgiecieWzgledne = -1;  // the deflection check always overwrites it
  bool naprezeniaOk = false, ugieciaOk = false;
  const bool wynik = OcenProfil(obl, model, we.profil, kGranicaUgiecia, naprezeniaOk, ugieciaOk);
  // A usable geometry with finite loads is always analysed.
  TRAVO_WYMAGAJ(obl.Wyniki.MinUgiecieWzgledne != -1);
  TRAVO_WYMAGAJ(wynik == (naprezeniaOk && ugieciaOk));
  // The self weight is the weight per metre over the beam length.
  TRAVO_WYMAGAJ(std::fabs(obl.Wyniki.CiezarCalkowityBelki - we.profil.Masa_N_m * L / 1000) <=
                1e-9 * we.profil.Masa_N_m * L / 1000);
  SprawdzWezly(obl, model);
  SprawdzRownowage(obl, model, obl.Wyniki.CiezarCalkowityBelki);
  SprawdzWybor(model, we.profil, obl.Wyniki, we.opcjeWyboru);
  return 0;
}
