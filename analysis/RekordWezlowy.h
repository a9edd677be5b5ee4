// One node of the beam analysis: why it exists, the forces lumped onto it and its result envelopes.
#pragma once

#include <cstdint>

namespace travo {

// A node record. Input flags and forces come from the model generation, the
// envelopes from the two load cases and the span ratio from the profile check.
// Forces and deflections are positive downwards, sagging moments positive,
// reactions positive upwards, fixed-end moments positive counter-clockwise.
struct TRekordWezlowy {
  std::int32_t nrWezel = 0;                       // node number 1 … n, 0 = not numbered
  bool podpora = false;                           // a support acts here
  bool obciazenie = false;                        // load position or a neighbour node
  bool odczyt = false;                            // reading point (every 10 mm, beam end) or a neighbour node
  bool utwierdzenie = false;                      // the support is fixed (rotation restrained)
  bool SkokPoprzecznejStale = false;              // permanent shear keeps its left and right values apart
  bool SkokPoprzecznejZmienne = false;            // true at supports, cleared by a variable point load
  bool DodatkowyPunktDlaPoprzecznej = false;      // neighbour node 1 mm beside a special point
  double silaStala = 0;                           // permanent vertical force [N]
  double silaZmienna = 0;                         // variable vertical force [N]
  double maxUgiecie = 0, minUgiecie = 0;          // deflection envelope [mm]
  double maxMomentL = 0, minMomentL = 0;          // bending moment just left of the node [N·m]
  double maxMomentP = 0, minMomentP = 0;          // bending moment just right of the node [N·m]
  double maxPoprzecznaL = 0, minPoprzecznaL = 0;  // shear force just left of the node [N]
  double maxPoprzecznaP = 0, minPoprzecznaP = 0;  // shear force just right of the node [N]
  double maxNaprezenie = 0, minNaprezenie = 0;    // reserved for stresses; not filled
  double MaxUgieciePrzeslaWzgledne = 0;   // span length over the span's extreme deflection, at that node
  double MaxReakcja = 0, MinReakcja = 0;  // support reaction envelope [N]
  double MaxMomentPodporowy = 0, MinMomentPodporowy = 0;  // fixed-end moment envelope [N·m]
};

using PRekordWezlowy = TRekordWezlowy*;

}  // namespace travo
