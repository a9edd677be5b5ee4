// One project of a batch designed on its own: the row of the design table.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/cycle/CyklAktualizacji.h"

namespace travo {

// How the design of one project ended.
enum class TStatusProjektu {
  Ok,           // a ticked profile passed both checks
  BrakProfilu,  // the analysis ran, no ticked profile passed
  Geometria,    // the supports or the length cannot be analysed
  Nieczytelny,  // the file could not be read as a project, or its cycle failed
};

// Why a project is unreadable.
enum class TPowodNieczytelnosci {
  Brak,           // the project was read
  NieZnaleziono,  // no such file
  NieProjekt,     // not a file, not readable, or no TRAVO project header
  Cykl,           // read, but the update cycle did not complete
};

// The reaction envelope of one support [N], upward positive.
struct TReakcjaPodpory {
  std::int32_t x_mm = 0;
  double Max_N = 0;
  double Min_N = 0;

  bool operator==(const TReakcjaPodpory&) const = default;
};

// One row of the design table. Values the project does not have (no profile
// found, geometry not usable, not read) are NaN.
struct TWierszZestawienia {
  static constexpr double kBrak = std::numeric_limits<double>::quiet_NaN();

  std::string Plik;     // as shown: relative to the folder searched, or as given
  std::string Sciezka;  // the path the project was read from
  std::string Opis;     // first line of the object description
  double DlugoscBelki_mm = kBrak;
  int LiczbaPodpor = 0;
  // The selected profile's name, or the note's text saying that none was found
  // or that the geometry is not usable; empty for an unreadable project.
  std::string Profil;
  int IndeksProfilu = -1;                // the selected profile's position in catalogue order
  double Naprezenie_MPa = kBrak;         // largest bending stress
  double WykorzystanieNaprezen = kBrak;  // σ / σdop
  double MinUgiecieWzgledne = kBrak;     // smallest span ratio l/x (1e200 when no span deflects)
  double Masa_kg = kBrak;                // rail mass: catalogue mass per metre times the length
  std::vector<TReakcjaPodpory> Reakcje;  // per support, in position order (only for Ok)
  TStatusProjektu Status = TStatusProjektu::Nieczytelny;
  TPowodNieczytelnosci Powod = TPowodNieczytelnosci::Brak;
  std::vector<std::string> UwagiOdczytu;  // what the reading left out, in the cycle's language
};

// The catalogue's mass per metre is stored as a weight with 10 N per kg;
// the bill gives it back in kilograms by the same factor.
inline constexpr double kNewtonowNaKilogram = 10;

// What every project of a batch is designed with: the ticked profile list in
// catalogue order, the texts of the note and the analysis options.
struct TUstawieniaZestawienia {
  TListaProfili ListaProfili;
  const TZasobnikRoboczy* Zasobnik = nullptr;  // null: the program's own Polish texts
  TOpcjeObliczen OpcjeObliczen;
};

// A cycle set up for designing batch projects on the results page, echo files off.
void PrzygotujCykl(TCyklAktualizacji& cykl, const TUstawieniaZestawienia& ustawienia);

// Reads the project at `sciezka` and designs it with `cykl` (prepared by
// PrzygotujCykl; it may be reused from project to project). `plik` is the
// name the row shows. Never throws.
TWierszZestawienia ZaprojektujProjekt(TCyklAktualizacji& cykl, const std::string& sciezka,
                                      const std::string& plik);

}  // namespace travo
