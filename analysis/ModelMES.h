// Plane-frame finite-element model: nodes with three degrees of freedom, two-node
// Euler–Bernoulli frame elements, restraints, nodal loads, and its solution.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "analysis/MacierzPasmowa.h"
#include "analysis/MacierzPasmowaRozszerzona.h"
#include "analysis/TypyElementow.h"

namespace travo {

// The loads and results of a load case solved on a model's factorisation
// beside its own (TModelMES::Oblicz with a second case, TModelMES::ObliczNaRozkladzie);
// the tables mean what the model's do.
struct TPrzypadekMES {
  std::vector<double> Obciazenia;       // [1..3n] set by the caller
  std::vector<double> Przemieszczenia;  // [1..3n]
  std::vector<double> Reakcje;          // [1..3n]
  std::vector<double> N, M1, T, M2;     // [1..elements]
};

// A plane frame and its results.
//
// All tables are 1-based, exactly as the engineering numbering goes: entry 0 of
// every vector exists but is never used. Degrees of freedom are numbered node by
// node: node k owns 3k-2 (translation along global X), 3k-1 (translation along
// global Y, upwards positive) and 3k (rotation, counter-clockwise positive).
// Units are whatever the caller uses consistently (the program: N, m, N/m²).
//
// How a caller fills and solves a model:
//   TModelMES m;
//   m.UtworzModel(n, liczbaElementow, liczbaMaterialow);  // sizes every table, all zero
//   m.WspX[k] = ...; m.WspY[k] = ...;                       // k = 1 … n
//   m.ElemWezel1[e] = a; m.ElemWezel2[e] = b; m.ElemMaterial[e] = s;  // e = 1 … liczbaElementow
//   m.MaterialE[s] = E; m.MaterialA[s] = A; m.MaterialJ[s] = J;       // s = 1 … liczbaMaterialow
//   m.Warunki[3 * k - 1] = 1;                               // restrain Y of node k (1 = restrained)
//   m.Obciazenia[3 * k - 1] = -1000;                        // downward force at node k
//   if (!m.Oblicz()) { /* mechanism, bad model or overflow: no results */ }
//   ... read Przemieszczenia, N, T, M1, M2, Reakcje ...
//   m.Obciazenia = ...new loads, same structure...;
//   if (!m.ObliczPonownie()) { ... }                        // reuses the factorisation
//
// The counts are fixed by UtworzModel; a caller must not resize the tables or
// change the counts by hand (Oblicz refuses a model whose tables do not match
// its counts). The stiffness store grows with the model: there is no fixed
// node limit, only a sanity limit on the band store (TMacierzPasmowa). Tables
// keep their storage from one model to the next, so that analysing structure
// after structure of similar size allocates nothing.
class TModelMES {
 public:
  int LiczbaWezlow = 0;               // number of nodes n
  int LiczbaElementow = 0;            // number of elements
  int LiczbaMaterialow = 0;           // number of material sets
  std::vector<double> WspX;           // [1..n] node X coordinate
  std::vector<double> WspY;           // [1..n] node Y coordinate
  std::vector<int> ElemMaterial;      // [1..elements] material set number
  std::vector<int> ElemWezel1;        // [1..elements] first node
  std::vector<int> ElemWezel2;        // [1..elements] second node
  std::vector<std::uint8_t> Warunki;  // [1..3n] 1 = restrained, 0 = free
  // Every solve is refined until its results are exact to about eleven
  // digits. A caller that measures its own round-off and allows for it (the
  // profile screening) may spare the refinement's cost.
  bool Doprecyzowanie = true;
  std::vector<double> MaterialE;      // [1..materials] Young's modulus
  std::vector<double> MaterialA;      // [1..materials] cross-section area
  std::vector<double> MaterialJ;      // [1..materials] second moment of area
  int SzerokoscPasma = 0;             // band width of the stiffness matrix, diagonal included (set by Oblicz)
  std::vector<double> Przemieszczenia;  // [1..3n] displacements after a solve (loads during it)
  std::vector<double> Reakcje;          // [1..3n] support force per degree of freedom (at restrained ones)
  std::vector<double> N;                // [1..elements] axial force, tension positive
  std::vector<double> M1;               // [1..elements] end moment at the first node
  std::vector<double> T;                // [1..elements] shear force
  std::vector<double> M2;               // [1..elements] end moment at the second node
  std::vector<double> Obciazenia;       // [1..3n] nodal load per degree of freedom

  // Called with the value (general format, 15 significant digits) when the
  // largest diagonal stiffness exceeds 1e38; the computation goes on.
  std::function<void(const std::string&)> KomunikatPrzepelnienia;

  // Discards any previous model and results and sizes every table for the given
  // counts, filled with zeros (the storage is reused). Negative counts, or more than the sanity limit,
  // leave an empty model and return false.
  bool UtworzModel(int liczbaWezlow, int liczbaElementow, int liczbaMaterialow);

  // The same sizing for a caller that writes every input table (coordinates,
  // elements, materials, restraints, loads) in full right afterwards: tables
  // that already have the size keep their contents instead of being cleared
  // first, and the result tables hold the previous numbers until the next
  // solve. A model rebuilt profile after profile is then written only once.
  bool WymiarujModel(int liczbaWezlow, int liczbaElementow, int liczbaMaterialow);

  // Full analysis: assembly, factorisation, displacements, end forces and
  // reactions for the current Obciazenia. False when the model is inconsistent
  // (node or material number out of range, zero-length element, non-finite
  // data), when the structure is a mechanism (zero or non-finite pivot), or when
  // any result is not finite; the results are then all zero. A mechanism whose
  // zero pivot round-off turns into a tiny non-zero one is not recognised here;
  // callers keep such structures away (the support arrangement is checked first).
  bool Oblicz();

  // Solves the structure factorised by the last successful Oblicz for the
  // current Obciazenia (only the loads may have changed: the elements, their
  // nodes and stiffnesses are those Oblicz found). False without such a
  // factorisation, when a table was resized, or when a result is not finite.
  bool ObliczPonownie();

  // Which of two load cases solved together has results.
  struct TWynikDwoch {
    bool pierwszy = false;
    bool drugi = false;
  };

  // Oblicz for the current Obciazenia and, on the same factorisation, a solve
  // for drugi.Obciazenia into drugi's tables: the numbers of Oblicz followed by
  // ObliczPonownie with those loads, but the two substitutions share one sweep
  // through the factorised matrix, which costs little more than one. A case
  // without results (not finite, or drugi's loads not sized 3n + 1) has zeros in
  // its tables; without a factorisation neither case has results, and drugi's
  // tables are left as they were.
  TWynikDwoch Oblicz(TPrzypadekMES& drugi);

  // Solves every case of `przypadki` on the factorisation of the last
  // successful Oblicz: the numbers of ObliczPonownie with each case's loads,
  // written into the case's own tables, the model's own left as they are. Two
  // cases share each sweep through the factorised matrix, so k cases cost
  // about k / 2 substitutions. False without such a factorisation (every
  // case's tables then as they were), or when a case's loads are not sized
  // 3n + 1, its tables cannot be sized or its results are not finite (that
  // case then has zeros; the others their results).
  bool ObliczNaRozkladzie(std::span<TPrzypadekMES> przypadki);

  // Makes the second case the model's own, as if ObliczPonownie had solved its
  // loads: Obciazenia and the result tables trade places with drugi's, nothing
  // is copied. False, and nothing changed, when drugi's tables do not fit the model.
  bool Przyjmij(TPrzypadekMES& drugi);

  // Writes the results table of the latest solve (ASCII text, CR LF lines),
  // whole or not at all, never through a symbolic link. False when the file
  // cannot be written.
  bool ZapiszWyniki(const std::string& nazwaPliku) const;

 private:
  // One element of the factorised structure: the first equations of its two
  // nodes (3a − 2, 3b − 2) and its stiffness type.
  struct TElementModelu {
    int r1, r2, typ;
  };

  // The result tables of one load case, the model's own or a second case's, and its loads.
  struct TTabliceWynikow {
    std::vector<double>& x;  // loads on entry, displacements after the solve
    std::vector<double>& R;
    std::vector<double>& N;
    std::vector<double>& T;
    std::vector<double>& M1;
    std::vector<double>& M2;
    const std::vector<double>& F;
  };
  TTabliceWynikow WlasneWyniki() { return {Przemieszczenia, Reakcje, N, T, M1, M2, Obciazenia}; }

  void Wyczysc();
  void ZapomnijRozwiazanie();
  bool Wymiaruj(int liczbaWezlow, int liczbaElementow, int liczbaMaterialow, bool zerowanie);
  bool ModelSpojny() const;
  bool TabliceNaMiejscu() const;
  bool PrzygotujElementy();
  bool ElementyPoKolei();
  bool GeometriaZnana() const;
  bool ZapamietajGeometrie();
  int ElementyJednolite();
  void ZglosPrzepelnienie(double maksPrzekatna) const;
  void Agreguj();
  double AgregujLancuch();
  void AgregujWezel(int k, double (&maks)[3]);
  static double Najwiekszy(const double (&maks)[3]);
  bool RozlozLancuchIPodstaw(double* x, double* y);
  bool AgregujRozlozIPodstaw(double* x, double* y);
  bool PrzygotujMacierz(bool agreguj = true);
  bool Rozloz();
  bool Rozwiaz();
  bool WymiarujDrugi(TPrzypadekMES& drugi);
  static TTabliceWynikow Tablice(TPrzypadekMES& p) {
    return {p.Przemieszczenia, p.Reakcje, p.N, p.T, p.M1, p.M2, p.Obciazenia};
  }
  bool RozwiazPare(TPrzypadekMES& p1, TPrzypadekMES* p2);
  void SilyElementu(int e, const TTabliceWynikow& w1, const TTabliceWynikow& w2) const;
  bool Wyniki(const TTabliceWynikow& w);
  void WynikiPrzypadkow(const TTabliceWynikow& w1, const TTabliceWynikow* w2, bool& pierwszy, bool& drugi);
  bool ZakonczPrzypadek(const TTabliceWynikow& w);
  bool Doprecyzowalny(const TTabliceWynikow& w) const;
  void Doprecyzuj(const TTabliceWynikow* const* w, int ile);
  bool RozlozRozszerzona();
  bool ZnajdzBezSztywnosci();
  struct TSkale;
  template <typename R>
  void SilyDokladne(const TTabliceWynikow& w, const double* u, std::vector<double>& g, bool dodaj,
                    TSkale& skale) const;
  bool LancuchWzdluzX() const;
  struct TPrzebiegLancucha;
  template <int Ile>
  void SilyLancucha(TPrzebiegLancucha* przebiegi) const;
  template <int Ile>
  void PoprawkaLancucha(TPrzebiegLancucha* przebiegi) const;
  double SilaWezlaLancucha(const TTabliceWynikow& w, int i) const;
  void SilyWElementach(const TTabliceWynikow& w1, const TTabliceWynikow* w2 = nullptr) const;
  void ObliczReakcje(const TTabliceWynikow& w) const;
  bool WynikiSkonczone(const TTabliceWynikow& w) const;
  static void WyzerujWyniki(const TTabliceWynikow& w);

  TMacierzPasmowa K;     // stiffness; after a solve: factorised free part, assembled restrained part
  TTypyElementow typy_;  // distinct element stiffnesses of the factorised structure
  std::vector<TElementModelu> elementy_;  // [1..elements] of the factorised structure
  std::vector<int> utwierdzone_;          // restrained equations, increasing
  std::vector<double> drugiX_;            // the second case while it is being reduced
  // Refinement of up to two cases at once: the nodal forces of the elements,
  // and the residual (then the correction solved from it).
  std::vector<double> sily_[2], reszta_[2];
  bool skonczone_[2] = {false, false};  // every result of the refined case is finite
  TMacierzPasmowaRozszerzona KR_;  // the extended factorisation, when the double one converges too slowly
  std::vector<int>
      bezSztywnosci_;  // free equations no element stiffens (the elimination gives them a unit diagonal)

  // The structure of the last analysis, kept so that the same frame with
  // other material constants (a beam evaluated profile after profile) skips
  // the element-by-element look-up of stiffness types: copies of the
  // coordinates and element tables, and every element's geometric class (its
  // x1 − x2 and y1 − y2, numbered through a type table of unit material).
  struct TGeometria {
    bool wazna = false;
    int n = 0, ne = 0, nm = 0;
    std::vector<double> x, y;
    std::vector<int> w1, w2, mat;
    std::vector<int> klasa;     // [1..elements] geometric class
    std::vector<int> wzorzec;   // per class: its first element
    std::vector<int> typKlasy;  // per class: its stiffness type in the current analysis
    int odstep = 0;
    bool lancuch = false;
  };
  TGeometria geometria_;
  TTypyElementow klasy_;
  bool lancuch_ = false;   // element e joins nodes e and e + 1, for every element
  bool Rozlozona = false;  // K holds a valid factorisation of the current structure
};

}  // namespace travo
