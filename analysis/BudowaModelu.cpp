// The frame model of the beam: one node per numbered record, one element between neighbours.
#include <algorithm>

#include "analysis/Obliczenia.h"

namespace travo {

bool TObliczenia::ZbudujModelMES(double E, double A, double J) {
  const int n = LiczbaWezlowObl;
  // Every input table is written in full below, so a model of the same size
  // is not cleared first.
  if (n < 1 || !ModelMES.WymiarujModel(n, n - 1, n - 1)) return false;

  for (int k = 1; k <= n; ++k) {
    ModelMES.WspX[k] = PozycjaWezla(k) * 0.001;  // mm → m
    ModelMES.WspY[k] = 0;
  }
  for (int e = 1; e <= n - 1; ++e) {
    ModelMES.ElemWezel1[e] = e;
    ModelMES.ElemWezel2[e] = e + 1;
    ModelMES.ElemMaterial[e] = e;
    ModelMES.MaterialE[e] = E;
    ModelMES.MaterialA[e] = A;
    ModelMES.MaterialJ[e] = J;
  }

  std::fill(ModelMES.Warunki.begin(), ModelMES.Warunki.end(), 0);
  std::fill(ModelMES.Obciazenia.begin(), ModelMES.Obciazenia.end(), 0.0);
  // The beam must not slide along its axis even when no support sits at node 1.
  ModelMES.Warunki[1] = 1;
  for (int k = 1; k <= n; ++k) {
    const TRekordWezlowy& r = *Wezel(k);
    if (!r.podpora) continue;
    ModelMES.Warunki[3 * k - 1] = 1;
    if (r.utwierdzenie) ModelMES.Warunki[3 * k] = 1;
  }
  return true;
}

}  // namespace travo
