// A beam whose report runs over several pages: 16 m on 33 supports 500 mm
// apart, 70 point loads, permanent and variable by turns.
#pragma once

#include <string>

#include "tests/cycle/CyklTestowy.h"

namespace travo::testy {

inline constexpr int kPodporyDlugie = 33;
inline constexpr int kObciazeniaDlugie = 70;

inline int PozycjaPodpory(int i) {
  return 500 * i;
}
// Point loads 225 mm apart, none on a support.
inline int PozycjaObciazenia(int i) {
  return 110 + 225 * i;
}
inline int SilaObciazenia(int i) {
  return 100 + 7 * i;
}

inline TArkuszeWejsciowe BelkaDluga() {
  TArkuszeWejsciowe a = Belka("16000", {});
  a.StringGridPodpory = TArkusz(2, 1);
  a.StringGridPodpory.UstawLiczbeWierszy(kPodporyDlugie + 1);
  for (int i = 0; i < kPodporyDlugie; ++i) {
    a.StringGridPodpory.UstawKomorke(0, i + 1, i == 0 ? "utwierdzenie" : "przegub");
    a.StringGridPodpory.UstawKomorke(1, i + 1, std::to_string(PozycjaPodpory(i)));
  }
  a.StringGridObciazenieSkupione = TArkusz(3, 1);
  a.StringGridObciazenieSkupione.UstawLiczbeWierszy(kObciazeniaDlugie + 1);
  for (int i = 0; i < kObciazeniaDlugie; ++i) {
    a.StringGridObciazenieSkupione.UstawKomorke(0, i + 1, i % 2 == 0 ? "stałe" : "zmienne");
    a.StringGridObciazenieSkupione.UstawKomorke(1, i + 1, std::to_string(PozycjaObciazenia(i)));
    a.StringGridObciazenieSkupione.UstawKomorke(2, i + 1, std::to_string(SilaObciazenia(i)));
  }
  return a;
}

}  // namespace travo::testy
