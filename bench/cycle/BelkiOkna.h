// The beams of the window benchmarks, as the input tables hold them.
#pragma once

#include <initializer_list>
#include <string>

#include "model/EdycjaArkusza.h"

namespace travo {

// One data row appended to a table of texts.
inline void Wiersz(TArkusz& t, std::initializer_list<std::string> komorki) {
  const int w = t.LiczbaWierszy();
  int k = 0;
  for (const std::string& tekst : komorki) t.UstawKomorke(k++, w, tekst);
}

// The longest beam the program takes: 16 m on a support every metre (the
// first fixed), 30 point and 10 distributed loads off the 10 mm grid, half of
// each permanent; `skala` multiplies the forces.
inline TArkuszeWejsciowe Belka16m(int skala) {
  TArkuszeWejsciowe a = NoweArkuszeWejsciowe();
  a.StringGridDlugoscBelki.UstawKomorke(1, 0, "16000");
  for (TArkusz* t : {&a.StringGridPodpory, &a.StringGridObciazenieSkupione, &a.StringGridObciazenieRozlozone})
    t->UstawLiczbeWierszy(1);
  for (int i = 0; i <= 16; ++i)
    Wiersz(a.StringGridPodpory, {i == 0 ? "utwierdzenie" : "przegub", std::to_string(1000 * i)});
  for (int i = 0; i < 30; ++i)
    Wiersz(a.StringGridObciazenieSkupione, {i % 2 == 0 ? "stałe" : "zmienne", std::to_string(137 + 531 * i),
                                            std::to_string(skala * (100 + 10 * i))});
  for (int i = 0; i < 10; ++i)
    Wiersz(a.StringGridObciazenieRozlozone, {i % 2 == 1 ? "stałe" : "zmienne", std::to_string(403 + 1500 * i),
                                             std::to_string(skala * (500 + 50 * i)), "903"});
  return a;
}

// A typical pipe rack beam: 1.2 m on two pinned supports, three pipes with
// their permanent and variable loads.
inline TArkuszeWejsciowe Belka1200() {
  TArkuszeWejsciowe a = NoweArkuszeWejsciowe();
  a.StringGridDlugoscBelki.UstawKomorke(1, 0, "1200");
  for (TArkusz* t : {&a.StringGridPodpory, &a.StringGridObciazenieSkupione}) t->UstawLiczbeWierszy(1);
  Wiersz(a.StringGridPodpory, {"przegub", "0"});
  Wiersz(a.StringGridPodpory, {"przegub", "1200"});
  const char* obciazenia[][3] = {{"stałe", "250", "1450"},  {"stałe", "600", "980"},
                                 {"stałe", "950", "520"},   {"zmienne", "250", "600"},
                                 {"zmienne", "600", "400"}, {"zmienne", "950", "200"}};
  for (const auto& o : obciazenia) Wiersz(a.StringGridObciazenieSkupione, {o[0], o[1], o[2]});
  return a;
}

}  // namespace travo
