// Small helpers for the beam-analysis tests: a beam description and look-ups by position.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/Obliczenia.h"

namespace travo::test {

// Steel and a slender section: EJ = 2050 N·m².
inline constexpr double E = 2.05e11;
inline constexpr double A = 1e-4;
inline constexpr double J = 1e-8;

struct TBelka {
  double L = 1000;  // [mm]
  TAnalizaDanychArkuszy_TabPodpor podpory;
  TAnalizaDanychArkuszy_TabObcSkupionych skupione;
  TAnalizaDanychArkuszy_TabObcRozlozonych rozlozone;
};

inline TOpisPodpory Przegub(double x) {
  return {x, false};
}
inline TOpisPodpory Utwierdzenie(double x) {
  return {x, true};
}
inline TOpisObciazeniaSkupionego Stale(double x, double P) {
  return {x, P, true};
}
inline TOpisObciazeniaSkupionego Zmienne(double x, double P) {
  return {x, P, false};
}

inline bool Generuj(TObliczenia& o, const TBelka& b, double q = 0, double* ciezar = nullptr) {
  double c = 0;
  const bool ok = o.GenerujTabObl(b.L, b.podpory, b.skupione, b.rozlozone, q, c);
  if (ciezar != nullptr) *ciezar = c;
  return ok;
}

// Node table, frame model and both load cases with the test section.
inline bool Analizuj(TObliczenia& o, const TBelka& b, double q = 0, double EJ_J = J) {
  return Generuj(o, b, q) && o.ObliczPrzypadki(E, A, EJ_J);
}

// Everything an evaluation leaves behind, flags and node numbers included;
// the frame model only when the evaluation got as far as building one (a beam
// that cannot stand is refused before, and the model of the evaluation before
// it stays).
inline std::vector<double> Stan(const TObliczenia& o, bool wynik, bool zModelem) {
  std::vector<double> s{double(wynik), double(o.LiczbaWezlowObl), double(o.TabObl.size())};
  const TWynikiOceny& w = o.Wyniki;
  s.insert(s.end(), {w.CiezarWlasciwyBelki, w.PrzekrojBelki, w.MomentBezwladnosciBelki,
                     w.CiezarCalkowityBelki, w.SumaObciazenStalych, w.SumaObciazenZmiennych,
                     w.MaxNaprezenieObl, w.EkstremalneUgiecie, w.MinUgiecieWzgledne});
  for (std::size_t i = 0; i < o.TabObl.size(); ++i) {
    const PRekordWezlowy r = o.TabObl[i];
    if (r == nullptr) continue;
    s.insert(s.end(), {double(i),
                       double(r->nrWezel),
                       double(r->podpora),
                       double(r->obciazenie),
                       double(r->odczyt),
                       double(r->utwierdzenie),
                       double(r->SkokPoprzecznejStale),
                       double(r->SkokPoprzecznejZmienne),
                       double(r->DodatkowyPunktDlaPoprzecznej),
                       r->silaStala,
                       r->silaZmienna,
                       r->maxUgiecie,
                       r->minUgiecie,
                       r->maxMomentL,
                       r->minMomentL,
                       r->maxMomentP,
                       r->minMomentP,
                       r->maxPoprzecznaL,
                       r->minPoprzecznaL,
                       r->maxPoprzecznaP,
                       r->minPoprzecznaP,
                       r->maxNaprezenie,
                       r->minNaprezenie,
                       r->MaxUgieciePrzeslaWzgledne,
                       r->MaxReakcja,
                       r->MinReakcja,
                       r->MaxMomentPodporowy,
                       r->MinMomentPodporowy});
  }
  if (!zModelem) return s;
  const TModelMES& m = o.ModelMES;
  for (const auto* v : {&m.WspX, &m.Przemieszczenia, &m.Reakcje, &m.N, &m.T, &m.M1, &m.M2, &m.Obciazenia})
    s.insert(s.end(), v->begin(), v->end());
  return s;
}

inline std::vector<int> PozycjeRekordow(const TObliczenia& o) {
  std::vector<int> p;
  for (std::size_t i = 0; i < o.TabObl.size(); ++i)
    if (o.TabObl[i] != nullptr) p.push_back(static_cast<int>(i));
  return p;
}

// The record at position x; the test fails (and a blank record is returned) when there is none.
inline const TRekordWezlowy& Rek(const TObliczenia& o, int x) {
  static const TRekordWezlowy pusty{};
  const PRekordWezlowy r = o.TabObl[static_cast<std::size_t>(x)];
  EXPECT_NE(r, nullptr) << "no node at " << x;
  return r != nullptr ? *r : pusty;
}
inline TRekordWezlowy& RekZmienny(TObliczenia& o, int x) {
  return const_cast<TRekordWezlowy&>(Rek(o, x));
}

inline std::string CzytajPlik(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Runs a test body in a fresh empty current directory (the echo files land there).
class WKatalogu {
 public:
  explicit WKatalogu(const std::string& nazwa) : stary_(std::filesystem::current_path()) {
    katalog_ = std::filesystem::temp_directory_path() /
               ("travo_obliczenia_" + nazwa + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(katalog_);
    std::filesystem::create_directories(katalog_);
    std::filesystem::current_path(katalog_);
  }
  ~WKatalogu() {
    std::error_code ec;
    std::filesystem::current_path(stary_, ec);
    std::filesystem::remove_all(katalog_, ec);
  }
  const std::filesystem::path& Sciezka() const { return katalog_; }

 private:
  std::filesystem::path stary_;
  std::filesystem::path katalog_;
};

}  // namespace travo::test
