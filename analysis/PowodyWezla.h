// Why a position of the beam holds a node: the flags of a node record as bits,
// gathered per position before any record exists.
#pragma once

#include <cstdint>

#include "analysis/RekordWezlowy.h"

namespace travo {

enum : std::uint8_t {
  kPodpora = 1,
  kObciazenie = 2,
  kOdczyt = 4,
  kUtwierdzenie = 8,
  kSkokPoprzecznejStale = 16,
  kSkokPoprzecznejZmienne = 32,
  kDodatkowyPunkt = 64,
};

// Sets the flags of a record from the reasons of its position.
inline void UstawPowody(TRekordWezlowy& r, std::uint8_t p) {
  r.podpora = p & kPodpora;
  r.obciazenie = p & kObciazenie;
  r.odczyt = p & kOdczyt;
  r.utwierdzenie = p & kUtwierdzenie;
  r.SkokPoprzecznejStale = p & kSkokPoprzecznejStale;
  r.SkokPoprzecznejZmienne = p & kSkokPoprzecznejZmienne;
  r.DodatkowyPunktDlaPoprzecznej = p & kDodatkowyPunkt;
}

}  // namespace travo
