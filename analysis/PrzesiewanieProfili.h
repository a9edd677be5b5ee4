// Quick rejection of rail profiles that certainly fail on a beam, so that a
// profile search analyses in full only the profiles that might pass.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "files/TRekordBazyDanych.h"
#include "model/AnalizaDanychArkuszy.h"

namespace travo {

class TObliczenia;
struct TPrzypadekMES;

// A profile changes the beam's analysis only through its stiffness and its
// self weight. The beam is straight and every element has the profile's EJ,
// so its bending moments do not depend on EJ and its deflections scale with
// 1/EJ; the loads are the fixed ones plus the self weight, which is linear in
// the weight per metre. One analysis of the beam with unit stiffness for the
// permanent loads without self weight, a self weight of 1 N/m and the variable
// loads therefore gives every profile's envelopes as weighted sums, at a few
// microseconds per profile instead of a whole analysis. Variable loads acting
// one by one fit the same scheme: the envelopes add their positive or their
// negative parts, and those sums do not depend on the profile either.
//
// The sums carry round-off of their own: they are not the numbers of the
// profile's own analysis to the last digit. A profile is therefore only
// passed over when it misses a check by a margin thousands of times larger
// than that difference; whatever might pass, and every profile whose values
// are out of the ordinary, is left to the full analysis.
class TPrzesiewanieProfili {
 public:
  TPrzesiewanieProfili();
  ~TPrzesiewanieProfili();
  TPrzesiewanieProfili(const TPrzesiewanieProfili&) = delete;
  TPrzesiewanieProfili& operator=(const TPrzesiewanieProfili&) = delete;

  // Analyses the beam with unit stiffness and measures the margin on
  // `profil`, whose whole evaluation on this beam `ocena` holds (an ordinary
  // profile, see below), made with the same rule for the variable loads
  // (all together, or one by one when `zmienneNiezalezne`: the cases that
  // evaluation solved serve the sums). False when the
  // beam cannot be screened (no node table, a mechanism, a result not finite,
  // no such evaluation); no profile is then rejected.
  bool Przygotuj(const TAnalizaDanychArkuszy& model, const TObliczenia& ocena,
                 const TRekordBazyDanych& profil, bool zmienneNiezalezne = false);

  // True when the profile certainly fails the stress check or the deflection
  // check l/x, by the full analysis as much as by these sums. False after a
  // failed or missing Przygotuj and for profiles outside the ordinary.
  bool NaPewnoOdpada(const TRekordBazyDanych& profil, double x) const;

  // Profiles rejected by this object so far.
  std::size_t LiczbaOdrzuconych() const { return odrzucone_; }

  // A profile whose values lie in the ordinary range: positive and finite,
  // nowhere near the limits of the arithmetic, with a section modulus. Its
  // whole evaluation on a beam that stands runs to the end and computes a stress.
  static bool ProfilZwykly(const TRekordBazyDanych& profil);

  // The profile's values as the sums give them, for the checks above and for
  // tests: the largest |bending moment| of the envelopes [N·m], each span's
  // largest |deflection| of the envelopes [mm] with the span's length [mm],
  // and how far the profile's own analysis may lie from them.
  struct TOszacowanie {
    double Moment = 0;
    double TolerancjaMomentu = 0;
    std::vector<double> UgieciePrzesla;
    std::vector<double> DlugoscPrzesla;
    double TolerancjaUgiecia = 0;
  };
  bool Oszacuj(const TRekordBazyDanych& profil, TOszacowanie& wynik) const;

 private:
  // One span: numbered nodes [pierwszy, ostatni] (0-based) and its length.
  struct TPrzeslo {
    std::int32_t pierwszy, ostatni;
    double dlugosc;
  };
  bool Rozwiaz(TPrzypadekMES& ciezar, const TObliczenia* niezalezne, double EJ);
  bool Kalibruj(const TObliczenia& ocena, const TRekordBazyDanych& profil);
  bool Szacuj(const TRekordBazyDanych& profil, TOszacowanie& wynik) const;
  bool Odpada(const TRekordBazyDanych& profil, double x) const;
  double SkalaMomentu(double q) const;
  double SkalaUgiecia(double q, double s) const;
  void ZapiszPrzypadek(int przypadek);
  void ZapiszWartosci(const double* x, const double* M1, const double* M2, std::vector<double>& w,
                      std::vector<double>& mom) const;
  void DodajZmienny(const double* x, const double* M1, const double* M2, double EJ = 1.0);
  void WyznaczPrzesla();
  double NajwiekszyMoment(double q) const;
  void UgieciaPrzesel(double q, double s, std::vector<double>& ugiecia) const;

  std::unique_ptr<TObliczenia> obl_;
  bool gotowe_ = false;
  double zapas_ = 0;  // the margin, relative to the sizes of the results
  // Node values with EJ = 1 for the fixed permanent loads (0) and the self
  // weight of 1 N/m (1): deflection [mm] per node and the moments just left
  // and just right of each node [N·m], side by side. The variable loads as
  // the envelopes add them: the sum of their positive parts (2) and of their
  // negative parts (3), one case or many. maks*_ hold each part's largest
  // magnitude, the variable loads' the largest sum of their magnitudes.
  std::vector<double> w_[4];
  std::vector<double> m_[4];
  double maksW_[3] = {0, 0, 0};
  double maksM_[3] = {0, 0, 0};
  std::vector<double> wPrzypadku_, mPrzypadku_;  // one variable case while it is added
  std::vector<TPrzeslo> przesla_;
  mutable TOszacowanie oszacowanie_;
  mutable std::size_t odrzucone_ = 0;
};

}  // namespace travo
