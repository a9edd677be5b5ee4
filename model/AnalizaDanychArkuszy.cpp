// Reading the four input tables into the beam model.
#include "model/AnalizaDanychArkuszy.h"

#include <algorithm>
#include <cmath>

#include "model/IndeksPozycji.h"
#include "model/NotaModelu.h"
#include "model/SortowanieTablic.h"
#include "model/TekstKomorki.h"

namespace travo {

namespace {

// A length that cannot be rounded is replaced by a value the length check rejects.
constexpr double kDlugoscNieczytelna = 99999;
// Forces at or below this magnitude are treated as no load at all [N].
constexpr double kMinSila_N = 0.01;

// Kind words are stored in Polish whatever the interface language.
bool JestUtwierdzeniem(const std::string& komorka) {
  return JestSlowem(komorka, "utwierdzenie");
}
bool JestStale(const std::string& komorka) {
  return JestSlowem(komorka, "stałe");
}

bool JestPusta(const std::string& komorka) {
  return Przytnij(komorka).empty();
}

// A position or width read from a cell and rounded; false when it does not fit
// a 64-bit integer, which makes the row count as out of range.
bool WspolrzednaKomorki(const std::string& komorka, double& wynik) {
  return ZaokraglijDoCalkowitej(WartoscKomorki(komorka), wynik);
}

// Drops the loads whose merged force cancelled out, keeping the order of the rest.
template <typename T>
void UsunZnikomeSily(std::vector<T>& tab) {
  std::erase_if(tab, [](const T& o) { return std::fabs(o.sila_N) < kMinSila_N; });
}

}  // namespace

void TAnalizaDanychArkuszy::AnalizujArkusze(const TArkuszeWejsciowe& arkusze, bool pelnaNota, TNota& nota,
                                            const TListaProfili& aktywneProfile,
                                            const TZasobnikRoboczy* zasobnik) {
  const TZasobnikRoboczy& z = zasobnik ? *zasobnik : ZasobnikDomyslny();
  PelnaNota = pelnaNota;

  if (!ZaokraglijDoCalkowitej(WartoscKomorki(arkusze.StringGridDlugoscBelki.Komorka(1, 0)), DlugoscBelki))
    DlugoscBelki = kDlugoscNieczytelna;
  if (PelnaNota) DopiszDlugoscBelki(nota, DlugoscBelki, z);

  WysokoscSzyny = PierwszyZaznaczonyProfil(aktywneProfile).H_m * 1000;

  CzytajPodpory(arkusze.StringGridPodpory);
  if (PelnaNota) DopiszPodpory(nota, TabPodpor, z);
  CzytajObciazeniaSkupione(arkusze.StringGridObciazenieSkupione);
  if (PelnaNota) DopiszObciazeniaSkupione(nota, TabObcSkupionych, z);
  CzytajObciazeniaRozlozone(arkusze.StringGridObciazenieRozlozone);
  if (PelnaNota) DopiszObciazeniaRozlozone(nota, TabObcRozlozonych, z);
}

void TAnalizaDanychArkuszy::CzytajPodpory(const TArkusz& a) {
  const double L = DlugoscBelki;
  TabPodpor.clear();
  TIndeksPozycji indeks;
  for (int w = 1; w < a.LiczbaWierszy(); ++w) {
    const bool utwierdzenie = JestUtwierdzeniem(a.Komorka(0, w));
    double x = 0;
    if (!WspolrzednaKomorki(a.Komorka(1, w), x) || x < 0 || x > L) continue;
    if (JestPusta(a.Komorka(1, w))) continue;
    // The first row at a position wins, with its kind.
    if (indeks.Znajdz(x, 0, false, TabPodpor.size()) != TIndeksPozycji::brak) continue;
    TabPodpor.push_back({x, utwierdzenie});
  }
  SortujTablice(TabPodpor);
}

void TAnalizaDanychArkuszy::CzytajObciazeniaSkupione(const TArkusz& a) {
  const double L = DlugoscBelki;
  TabObcSkupionych.clear();
  MaxSilaSkupiona = 0;
  TIndeksPozycji indeks;
  for (int w = 1; w < a.LiczbaWierszy(); ++w) {
    const bool stale = JestStale(a.Komorka(0, w));
    double x = 0;
    const bool xCalkowite = WspolrzednaKomorki(a.Komorka(1, w), x);
    const double P = WartoscKomorki(a.Komorka(2, w));
    if (!xCalkowite || x < 0 || x > L || std::fabs(P) <= kMinSila_N) continue;
    if (JestPusta(a.Komorka(1, w)) || JestPusta(a.Komorka(2, w))) continue;

    // Loads of one kind at one position add up.
    const std::size_t i = indeks.Znajdz(x, 0, stale, TabObcSkupionych.size());
    double m = 0;
    if (i != TIndeksPozycji::brak) {
      TabObcSkupionych[i].sila_N += P;
      m = std::fabs(TabObcSkupionych[i].sila_N);
    } else {
      TabObcSkupionych.push_back({x, P, stale});
      m = std::fabs(P);
    }
    // Taken while reading, so loads that later cancel still scale the arrows.
    MaxSilaSkupiona = std::max(MaxSilaSkupiona, m);
  }
  UsunZnikomeSily(TabObcSkupionych);
  SortujTablice(TabObcSkupionych);
}

void TAnalizaDanychArkuszy::CzytajObciazeniaRozlozone(const TArkusz& a) {
  const double L = DlugoscBelki;
  TabObcRozlozonych.clear();
  MaxSilaRozlozona = 0;
  TIndeksPozycji indeks;
  for (int w = 1; w < a.LiczbaWierszy(); ++w) {
    const bool stale = JestStale(a.Komorka(0, w));
    double x = 0;
    double szer = 0;
    const bool calkowite =
        WspolrzednaKomorki(a.Komorka(1, w), x) && WspolrzednaKomorki(a.Komorka(3, w), szer);
    const double P = WartoscKomorki(a.Komorka(2, w));
    // The load is cut at the right end of the beam before the range test.
    if (calkowite && x + szer > L) szer = L - x;
    if (!calkowite || x < 0 || x > L || std::fabs(P) <= kMinSila_N || szer < 0) continue;
    if (JestPusta(a.Komorka(1, w)) || JestPusta(a.Komorka(2, w))) continue;  // an empty width means 0

    const std::size_t i = indeks.Znajdz(x, szer, stale, TabObcRozlozonych.size());
    double m = 0;
    if (i != TIndeksPozycji::brak) {
      TabObcRozlozonych[i].sila_N += P;
      m = std::fabs(TabObcRozlozonych[i].sila_N);
    } else {
      TabObcRozlozonych.push_back({x, P, szer, stale});
      m = std::fabs(P);
    }
    MaxSilaRozlozona = std::max(MaxSilaRozlozona, m);
  }
  UsunZnikomeSily(TabObcRozlozonych);
  SortujTablice(TabObcRozlozonych);
}

bool TAnalizaDanychArkuszy::PodporyPoprawne() const {
  return TabPodpor.size() >= 2 || (TabPodpor.size() == 1 && TabPodpor.front().utwierdzenie);
}

void TAnalizaDanychArkuszy::WyczyscTablice() {
  TabPodpor.clear();
  TabObcSkupionych.clear();
  TabObcRozlozonych.clear();
}

TRekordBazyDanych PierwszyZaznaczonyProfil(const TListaProfili& lista) {
  auto it = std::find_if(lista.begin(), lista.end(), [](const TProfilNaLiscie& p) { return p.Zaznaczony; });
  return it == lista.end() ? TRekordBazyDanych{} : it->Profil;
}

}  // namespace travo
