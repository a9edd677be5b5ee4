// The beam analysis state: node table, frame model and the two load cases with their envelopes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "analysis/ModelMES.h"
#include "analysis/RekordWezlowy.h"
#include "analysis/TabObl.h"
#include "analysis/WynikiOceny.h"
#include "model/AnalizaDanychArkuszy.h"

namespace travo {

class TPrzesiewanieProfili;

// Young's modulus of the rail steel [N/m²], the same for every profile.
inline constexpr double kModulYounga = 205'000'000'000.0;

// The analysis of one beam for one profile. The application owns one instance
// and reuses it for every evaluation; tests create their own.
//
// The beam runs from x = 0 to x = L (whole millimetres) and is discretised
// with a node every 10 mm, at every support and load end, and 1 mm either
// side of those points so that the shear diagram shows its jumps. Forces are
// lumped onto the nodes; the frame model works in N and m.
class TObliczenia {
 public:
  TObliczenia_TabObl TabObl;         // node records by position [mm]
  std::int32_t LiczbaWezlowObl = 0;  // numbered nodes in TabObl
  TModelMES ModelMES;                // frame model of the last analysis
  bool EchoObliczen = false;         // write the four echo files in the current directory
  TWynikiOceny Wyniki;               // values of the last profile evaluation
  // The echo file that could not be written, empty while none failed. Set by
  // ObliczPrzypadki and kept until the caller clears it: a failed echo is a
  // fault of its own, not a profile that fails the checks.
  std::string BladZapisuEcha;
  // A profile search evaluates every ticked profile in turn, without passing
  // over those that certainly fail: for a caller that evaluates every ticked
  // profile anyway right after (a comparison), the screening's preparation
  // would only add to the work. The search leaves the same state either way.
  bool BezPrzesiewania = false;

  TObliczenia();
  ~TObliczenia();
  TObliczenia(TObliczenia&&);
  TObliczenia& operator=(TObliczenia&&);

  // The profile screening of this analysis' searches, made on first use.
  TPrzesiewanieProfili& Przesiewanie();
  // Lets go of the screening and its storage; the next search makes it again.
  void ZwolnijPrzesiewanie();

  // Builds the node table for a beam of length L [mm] carrying the given
  // tables and its own weight `Masa_N_m` [N/m]; `ciezarWlasny` receives the
  // self weight lumped onto the nodes [N]. False when the table cannot be made.
  // When the node positions are those of the previous call (same length, same
  // support, load and load-end positions) and the table was not touched since,
  // the records are reset and loaded again instead of being made anew: a
  // profile search asks for the same beam with one self weight after another,
  // and the result is the same record for record.
  bool GenerujTabObl(double L, const TAnalizaDanychArkuszy_TabPodpor& podpory,
                     const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
                     const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone, double Masa_N_m,
                     double& ciezarWlasny);

  // Sum of the permanent (stale) or variable forces over all records [N].
  double SumaSil(bool stale) const;

  // Fills ModelMES from the node table: one element between consecutive
  // nodes, one material set each with E [N/m²], A [m²], J [m⁴], X restrained at
  // node 1, Y at every support and the rotation at fixed ones. Loads stay zero.
  bool ZbudujModelMES(double E, double A, double J);

  // Releases all records and sets LiczbaWezlowObl to 0.
  void ZwolnijTabObl();

  // Writes the model held in ModelMES as the analysis input dump (ASCII, CR LF),
  // whole or not at all, never through a symbolic link.
  bool ZapiszDaneRaMes(const std::string& nazwaPliku) const;

  // Solves the permanent and then, on the same factorisation, the variable
  // case, and stores the per-node envelopes in TabObl. False when the beam is
  // a mechanism (fewer than two supports and none fixed, or EJ not positive),
  // the frame cannot be solved, a result is not finite or an echo file cannot
  // be written.
  bool ObliczPrzypadki(double E, double A, double J);

  // The same with each variable load acting on its own, present or absent:
  // the permanent case as above, then one case per variable point or
  // distributed load of the tables (those the node table was generated
  // from), all on the one factorisation. The envelopes add to the permanent
  // value the positive parts (upper) or the negative parts (lower) of the
  // variable cases, which is the extreme over every subset of the variable
  // loads; a variable load's share standing on a support counts with its own
  // case. The model ends holding all variable loads together, and the echo
  // files describe the permanent case and all variable loads together.
  bool ObliczPrzypadkiNiezalezne(double E, double A, double J,
                                 const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
                                 const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone);

  // Variable cases of the last ObliczPrzypadkiNiezalezne (loads that reach no node have none).
  std::size_t LiczbaPrzypadkowZmiennych() const { return liczbaNiezaleznych_; }

  // The variable cases solved by the last ObliczPrzypadkiNiezalezne, for a
  // caller that reads them itself (the profile screening).
  std::span<const TPrzypadekMES> PrzypadkiNiezalezne() const { return {niezalezne_.data(), liczbaNiezaleznych_}; }

  // A straight beam stands when two supports hold it, or one fixed support
  // does, and it can bend at all (E·J positive and finite).
  bool UkladNiezmienny(double E, double J) const;

  // Nodal loads [1..3n] of the permanent (stale) or the variable case: the
  // vertical force of every numbered node that is not a support (a force on
  // a support goes straight into its reaction). `obciazenia` holds 3n + 1 entries.
  void UstawObciazenia(bool stale, std::vector<double>& obciazenia) const;

  // Numbered node k (1 … LiczbaWezlowObl) and its position [mm].
  PRekordWezlowy Wezel(std::int32_t k) const { return wezly_[static_cast<std::size_t>(k - 1)]; }
  std::int32_t PozycjaWezla(std::int32_t k) const { return pozycjeWezlow_[static_cast<std::size_t>(k - 1)]; }

 private:
  void ZwolnijWezly();
  void RozlozSily(std::int64_t RL, const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
                  const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone);
  bool TenSamUklad(double L, const TAnalizaDanychArkuszy_TabPodpor& podpory,
                   const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
                   const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone) const;
  void ZapamietajUklad(double L, const TAnalizaDanychArkuszy_TabPodpor& podpory,
                       const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
                       const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone);
  void OdnowRekordy();
  bool PrzygotujPowody(std::size_t dlugosc);
  void Oznacz(std::int64_t i, std::uint8_t powody, bool zastap = false);
  void OznaczWezly(double L, std::int64_t RL, const TAnalizaDanychArkuszy_TabPodpor& podpory,
                   const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
                   const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone);
  bool UtworzRekordy();
  void UtworzSasiadow(std::int64_t i, std::int64_t RL);
  void OznaczWezelObciazenia(std::int64_t i, std::int64_t RL);
  void DodajSile(PRekordWezlowy r, double sila, bool stale);
  double RozlozCiezarWlasny(double q);
  bool Numeruj();
  void RozlozObciazenieRownomierne(const TOpisObciazeniaRozlozonego& o, std::int64_t RL);
  bool ObliczPrzypadkiZEchem(bool niezalezne);
  TModelMES::TWynikDwoch RozwiazDwaPrzypadki();
  bool UstawPrzypadkiNiezalezne(const TAnalizaDanychArkuszy_TabObcSkupionych& skupione,
                                const TAnalizaDanychArkuszy_TabObcRozlozonych& rozlozone);
  bool DolaczPrzypadkiNiezalezne();

  // A solved load case as the node values read it: displacements, reactions
  // [1..3n] and end forces [1..elements].
  struct TPrzypadek {
    const double* x;
    const double* R;
    const double* T;
    const double* M1;
    const double* M2;
  };
  struct TWartosciWezla {
    double w, ML, MP, VL, VP, r, m;
  };
  static TPrzypadek Przypadek(const TModelMES& m);
  static TPrzypadek Przypadek(const TPrzypadekMES& d);
  TWartosciWezla WartosciWezla(std::int32_t o, const TPrzypadek& p) const;
  static void Poczatek(TRekordWezlowy& k, const TWartosciWezla& v);
  static void PoszerzWzdluzBelki(TRekordWezlowy& k, const TWartosciWezla& v);
  static void Poszerz(TRekordWezlowy& k, const TWartosciWezla& v);
  static void PoszerzNiezaleznie(TRekordWezlowy& k, const TWartosciWezla& v, double silaNaPodporze);
  void ZapiszPrzypadekStaly(const TPrzypadek& stale);
  void DolaczPrzypadekZmienny(const TPrzypadek& zmienne);
  void ZapiszObwiednie(const TPrzypadek& stale, const TPrzypadek& zmienne);

  std::vector<std::uint8_t> powody_;     // [0..R(L)] while generating: why a node stands there, 0 = none
  std::vector<std::int32_t> oznaczone_;  // positions with a reason, in the order first marked
  std::vector<std::int32_t> pozycjeOznaczone_;  // the same, increasing
  std::vector<PRekordWezlowy> wezly_;           // numbered nodes in order
  std::vector<std::int32_t> pozycjeWezlow_;     // their positions [mm]
  TPrzypadekMES zmienne_;                       // the variable case beside the permanent one in ModelMES

  // Variable loads acting one by one: a case per load (the first
  // liczbaNiezaleznych_ entries; the storage is kept), and the shares of
  // those loads that stand on a support, which reach it directly.
  struct TSilaNaPodporze {
    std::size_t przypadek;
    std::int32_t wezel;
    double sila;  // N, downward positive
  };
  std::vector<TPrzypadekMES> niezalezne_;
  std::size_t liczbaNiezaleznych_ = 0;
  std::vector<TSilaNaPodporze> silyNaPodporach_;  // in case order
  std::vector<double> silaPodporyPrzypadku_;      // [1..n] while a case is merged

  // What decided the node positions of the last complete generation: the bit
  // patterns of the length, support positions (with their kind), point-load
  // positions and distributed-load starts and widths. Forces and their kinds
  // only load the nodes, so a beam that differs in those alone keeps its nodes.
  struct TUkladWezlow {
    bool wazny = false;
    std::uint64_t wersjaTabObl = 0;  // TabObl.Wersja() right after that generation
    std::uint64_t L = 0;
    std::vector<std::uint64_t> podpory, skupione, rozlozone;
  };
  TUkladWezlow uklad_;
  std::unique_ptr<TPrzesiewanieProfili> przesiewanie_;
};

}  // namespace travo
