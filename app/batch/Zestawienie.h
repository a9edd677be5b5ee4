// A batch: every project designed in parallel, the design table in input
// order and the bill of materials over it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/batch/ProjektyZestawienia.h"
#include "app/batch/WierszZestawienia.h"

namespace travo {

// One profile of the bill.
struct TPozycjaMaterialow {
  std::string NazwaProfila;
  int LiczbaSzyn = 0;
  double DlugoscCalkowita_m = 0;
  double MasaCalkowita_kg = 0;
};

// An extreme support reaction of the whole batch and where it acts.
struct TReakcjaSkrajna {
  bool Jest = false;
  double Reakcja_N = 0;
  std::int32_t x_mm = 0;
  std::size_t Wiersz = 0;  // row of the design table
};

// The bill over the projects whose profile was found: one line per profile
// used, in catalogue order; the largest downward push on a support (the
// largest upward reaction) and the largest uplift (the most negative
// reaction; none when no support is ever pulled up). The first row reaching
// an extreme keeps it.
struct TZestawienieMaterialow {
  std::vector<TPozycjaMaterialow> Profile;
  TReakcjaSkrajna WDol;
  TReakcjaSkrajna WGore;
};

struct TZestawienie {
  std::vector<TWierszZestawienia> Projekty;
  TZestawienieMaterialow Materialy;
};

// Worker threads when none are asked for: one per core.
unsigned DomyslnaLiczbaWatkow();

// Designs the projects with `watki` threads (at least one), each with its own
// update cycle; only the settings are shared, read-only. Rows come in the
// order of `projekty` whatever the scheduling.
std::vector<TWierszZestawienia> ZaprojektujProjekty(const std::vector<TProjektZestawienia>& projekty,
                                                    const TUstawieniaZestawienia& ustawienia, unsigned watki);

// The bill of materials of the rows; `lista` is the catalogue order.
TZestawienieMaterialow ZestawMaterialy(const std::vector<TWierszZestawienia>& projekty,
                                       const TListaProfili& lista);

// Exit status of a batch: kKodZestawieniaOk when every project was designed
// and a profile found, kKodZestawieniaCzesciowe when some were not,
// kKodZestawieniaNieczytelne when no project could be read (or none was given).
inline constexpr int kKodZestawieniaOk = 0;
inline constexpr int kKodZestawieniaNieczytelne = 1;
inline constexpr int kKodZestawieniaCzesciowe = 3;
int KodZestawienia(const std::vector<TWierszZestawienia>& projekty);

}  // namespace travo
