// Beams, profiles and a ready cycle for the update-cycle tests.
#pragma once

#include <initializer_list>
#include <string>

#include "app/cycle/CyklAktualizacji.h"
#include "tests/common/TabeleTestowe.h"

namespace travo::testy {

// A table with a heading row 0 followed by the given data rows; like the
// window's grids it always has one data row.
inline TArkusz Tabela(int kolumny, std::initializer_list<Wiersz> wiersze) {
  return TabelaWierszy(kolumny, wiersze, 2);
}

inline TArkuszeWejsciowe Belka(const std::string& L, std::initializer_list<Wiersz> podpory,
                               std::initializer_list<Wiersz> skupione = {},
                               std::initializer_list<Wiersz> rozlozone = {}) {
  TArkuszeWejsciowe a;
  a.StringGridDlugoscBelki = Dlugosc(L);
  a.StringGridPodpory = Tabela(2, podpory);
  a.StringGridObciazenieSkupione = Tabela(3, skupione);
  a.StringGridObciazenieRozlozone = Tabela(4, rozlozone);
  return a;
}

// The reference beam: 1000 mm, pinned at both ends, 1000 N permanent and
// 200 N variable at mid-span.
inline TArkuszeWejsciowe BelkaWzorcowa() {
  return Belka("1000", {{"przegub", "0"}, {"przegub", "1000"}},
               {{"stałe", "500", "1000"}, {"zmienne", "500", "200"}});
}

inline TRekordBazyDanych Profil(std::string nazwa, double masa_N_m, double Jx_m4, double Wx_m3,
                                double napr_kPa = 227000, double H_m = 0.041) {
  return {std::move(nazwa), masa_N_m, 2e-4, Jx_m4, Wx_m3, H_m, napr_kPa};
}

// Profiles against the reference beam (E J = 20 500 N·m² for Jx = 1e-7 m⁴):
// "A" passes both checks; "B" is stiff enough in stress but sags l/81;
// "C" is overstressed; "D" passes and is lighter than "A".
inline TRekordBazyDanych ProfilA() {
  return Profil("A", 20, 1e-7, 2.5e-6);
}
inline TRekordBazyDanych ProfilB() {
  return Profil("B", 20, 1e-8, 2.5e-6);
}
inline TRekordBazyDanych ProfilC() {
  return Profil("C", 20, 1e-7, 1e-6);
}
inline TRekordBazyDanych ProfilD() {
  return Profil("D", 10, 1e-7, 2.5e-6);
}

inline TListaProfili Lista(std::initializer_list<TRekordBazyDanych> profile, bool zaznaczone = true) {
  TListaProfili l;
  for (const TRekordBazyDanych& p : profile) l.push_back({p, zaznaczone});
  return l;
}

// A cycle past its start-up block, on the results page, with the given list.
inline TCyklAktualizacji Cykl(TListaProfili lista, bool pelnaNota = false, int strona = kStronaWynikow) {
  TCyklAktualizacji c;
  c.ListaProfili = std::move(lista);
  c.PelnaNota = pelnaNota;
  c.Strona = strona;
  c.BlokadaStartowa = false;
  return c;
}

inline const std::string kBrakSzyny = "NIE ZNALEZIONO SZYNY MONTAŻOWEJ WYSTARCZAJĄCO WYTRZYMAŁEJ I SZTYWNEJ!";
inline const std::string kZlaGeometria = "Nieprawidłowa geometria!";

}  // namespace travo::testy
