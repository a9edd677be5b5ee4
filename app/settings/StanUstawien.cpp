// Tick helpers of the persisted check lists.
#include "app/settings/StanUstawien.h"

#include <algorithm>

namespace travo {

void ZaznaczWszystkie(std::vector<bool>& lista) {
  std::fill(lista.begin(), lista.end(), true);
}

std::string TekstAktywnychProfili(const TListaProfili& profile) {
  std::string tekst;
  for (const TProfilNaLiscie& p : profile) {
    // Each ticked name is preceded by a bar. Ticked A and C give "|A|C" before the closing bar.
    if (p.Zaznaczony) tekst += "|" + p.Profil.NazwaProfila;
  }
  // The closing bar makes "|A|C|", so every name is enclosed in bars. With nothing ticked the
  // result stays "".
  if (!tekst.empty()) tekst += "|";
  return tekst;
}

void ZaznaczAktywneProfile(TListaProfili& profile, const std::string& tekst) {
  if (tekst.empty()) {
    if (!profile.empty()) profile.back().Zaznaczony = true;
    return;
  }
  for (TProfilNaLiscie& p : profile) {
    p.Zaznaczony = tekst.find("|" + p.Profil.NazwaProfila + "|") != std::string::npos;
  }
}

}  // namespace travo
