// Shared pieces of the batch outputs: fixed words, exact numbers, reaction pairs.
#include "app/batch/ZapisZestawienia.h"

#include <charconv>
#include <cmath>

namespace travo {

const char* NazwaStatusu(TStatusProjektu s) {
  switch (s) {
    case TStatusProjektu::Ok:
      return "ok";
    case TStatusProjektu::BrakProfilu:
      return "no profile";
    case TStatusProjektu::Geometria:
      return "geometry";
    case TStatusProjektu::Nieczytelny:
      break;
  }
  return "unreadable";
}

const char* NazwaPowodu(TPowodNieczytelnosci p) {
  switch (p) {
    case TPowodNieczytelnosci::NieZnaleziono:
      return "file not found";
    case TPowodNieczytelnosci::NieProjekt:
      return "not a TRAVO project";
    case TPowodNieczytelnosci::Cykl:
      return "update cycle failed";
    case TPowodNieczytelnosci::Brak:
      break;
  }
  return "";
}

std::string ReakcjeJakoTekst(const TWierszZestawienia& w, std::string (*liczba)(double)) {
  std::string t;
  for (const TReakcjaPodpory& r : w.Reakcje) {
    if (!t.empty()) t += ' ';
    t += std::to_string(r.x_mm) + ':' + liczba(r.Max_N) + '/' + liczba(r.Min_N);
  }
  return t;
}

std::string PlikMaterialowCsv(const std::string& plik) {
  const std::size_t ukosnik = plik.find_last_of('/');
  const std::size_t kropka = plik.find_last_of('.');
  // A dot in a folder name or at the start of a hidden file's name begins no extension.
  const bool maRozszerzenie =
      kropka != std::string::npos && kropka > 0 && (ukosnik == std::string::npos || kropka > ukosnik + 1);
  if (!maRozszerzenie) return plik + "-bom";
  return plik.substr(0, kropka) + "-bom" + plik.substr(kropka);
}

}  // namespace travo
