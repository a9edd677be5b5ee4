// Values left by the last profile evaluation, read by the calculation note and the report.
#pragma once

namespace travo {

struct TWynikiOceny {
  double CiezarWlasciwyBelki = 0;      // unit weight of the profile [N/m]
  double PrzekrojBelki = 0;            // cross-section area [m²]
  double MomentBezwladnosciBelki = 0;  // second moment of area [m⁴]
  double CiezarCalkowityBelki = 0;     // self weight of the beam [N]
  double SumaObciazenStalych = 0;      // permanent loads without the self weight [N]
  double SumaObciazenZmiennych = 0;    // variable loads [N]
  double MaxNaprezenieObl = 0;    // largest bending stress of the last stress check that computed one [kPa]
  double EkstremalneUgiecie = 0;  // signed deflection of largest magnitude [mm]
  double MinUgiecieWzgledne = 0;  // smallest span ratio above 0.001, 1e200 when there is none

  // The profile values that every re-reading of the input tables clears.
  void ZerujParametryBelki() {
    CiezarWlasciwyBelki = 0;
    PrzekrojBelki = 0;
    MomentBezwladnosciBelki = 0;
    CiezarCalkowityBelki = 0;
  }
};

}  // namespace travo
