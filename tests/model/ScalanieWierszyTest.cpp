// Merging of rows at one position: the indexed search must pick the same
// partners in the same order as a search from the top of the table, which is
// the rule the tables have always been read by.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "model/AnalizaDanychArkuszy.h"
#include "model/SortowanieTablic.h"
#include "tests/model/ArkuszeTestowe.h"

namespace travo {
namespace {

// The rule written the plain way: a linear search for a row at the same
// rounded position (and width) and of the same kind; supports keep the first.
struct TRegulaLiniowa {
  double L;

  bool Czytelna(const TArkusz& a, int w, int kolumna, double& v) const {
    return ZaokraglijDoCalkowitej(WartoscKomorki(a.Komorka(kolumna, w)), v);
  }
  static bool Pusta(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }
  static bool Stale(const std::string& s) { return s.find("sta") != std::string::npos; }

  TAnalizaDanychArkuszy_TabObcSkupionych Skupione(const TArkusz& a) const {
    TAnalizaDanychArkuszy_TabObcSkupionych t;
    for (int w = 1; w < a.LiczbaWierszy(); ++w) {
      double x = 0;
      const bool ok = Czytelna(a, w, 1, x);
      const double P = WartoscKomorki(a.Komorka(2, w));
      if (!ok || x < 0 || x > L || std::fabs(P) <= 0.01 || Pusta(a.Komorka(1, w)) || Pusta(a.Komorka(2, w)))
        continue;
      const bool stale = Stale(a.Komorka(0, w));
      bool scalony = false;
      for (auto& o : t)
        if (std::fabs(o.x_mm - x) < 1 && o.stale == stale) {
          o.sila_N += P;
          scalony = true;
          break;
        }
      if (!scalony) t.push_back({x, P, stale});
    }
    std::erase_if(t, [](const auto& o) { return std::fabs(o.sila_N) < 0.01; });
    return t;
  }

  TAnalizaDanychArkuszy_TabObcRozlozonych Rozlozone(const TArkusz& a) const {
    TAnalizaDanychArkuszy_TabObcRozlozonych t;
    for (int w = 1; w < a.LiczbaWierszy(); ++w) {
      double x = 0, s = 0;
      const bool ok = Czytelna(a, w, 1, x) && Czytelna(a, w, 3, s);
      const double P = WartoscKomorki(a.Komorka(2, w));
      if (ok && x + s > L) s = L - x;
      if (!ok || x < 0 || x > L || std::fabs(P) <= 0.01 || s < 0 || Pusta(a.Komorka(1, w)) ||
          Pusta(a.Komorka(2, w)))
        continue;
      const bool stale = Stale(a.Komorka(0, w));
      bool scalony = false;
      for (auto& o : t)
        if (std::fabs(o.x_mm - x) < 1 && o.stale == stale && std::fabs(o.szerokosc_mm - s) < 1) {
          o.sila_N += P;
          scalony = true;
          break;
        }
      if (!scalony) t.push_back({x, P, s, stale});
    }
    std::erase_if(t, [](const auto& o) { return std::fabs(o.sila_N) < 0.01; });
    return t;
  }
};

// Random rows crowded onto few positions so that most rows merge, with
// fractional positions, cancelling forces and rows outside the beam.
TArkusz LosowaTabela(std::mt19937& los, int wiersze, int kolumny) {
  TArkusz a(kolumny, wiersze + 1);
  std::uniform_int_distribution<int> poz(-20, 520), sila(-6, 6), szer(0, 40), rodzaj(0, 2);
  for (int w = 1; w <= wiersze; ++w) {
    a.UstawKomorke(0, w, rodzaj(los) == 0 ? "stałe" : "zmienne");
    a.UstawKomorke(1, w, std::to_string(poz(los) / 4) + (poz(los) % 3 == 0 ? ",5" : ""));
    a.UstawKomorke(2, w, std::to_string(sila(los) * 25));
    if (kolumny > 3) a.UstawKomorke(3, w, std::to_string(szer(los) * 5));
  }
  return a;
}

TEST(ScalanieWierszy, SamePartnersAndOrderAsTheLinearSearch) {
  std::mt19937 los(20261213);
  for (const int wiersze : {1, 7, 60, 400, 3000}) {
    SCOPED_TRACE(wiersze);
    TAnalizaDanychArkuszy m = testy::ModelODlugosci("120");
    const TRegulaLiniowa regula{m.DlugoscBelki};
    const TArkusz s = LosowaTabela(los, wiersze, 3);
    const TArkusz r = LosowaTabela(los, wiersze, 4);
    m.CzytajObciazeniaSkupione(s);
    m.CzytajObciazeniaRozlozone(r);
    auto oczekiwaneS = regula.Skupione(s);
    auto oczekiwaneR = regula.Rozlozone(r);
    SortujTablice(oczekiwaneS);
    SortujTablice(oczekiwaneR);
    ASSERT_EQ(m.TabObcSkupionych.size(), oczekiwaneS.size());
    for (std::size_t i = 0; i < oczekiwaneS.size(); ++i) {
      EXPECT_EQ(m.TabObcSkupionych[i].x_mm, oczekiwaneS[i].x_mm);
      EXPECT_EQ(m.TabObcSkupionych[i].sila_N, oczekiwaneS[i].sila_N);
      EXPECT_EQ(m.TabObcSkupionych[i].stale, oczekiwaneS[i].stale);
    }
    ASSERT_EQ(m.TabObcRozlozonych.size(), oczekiwaneR.size());
    for (std::size_t i = 0; i < oczekiwaneR.size(); ++i) {
      EXPECT_EQ(m.TabObcRozlozonych[i].x_mm, oczekiwaneR[i].x_mm);
      EXPECT_EQ(m.TabObcRozlozonych[i].sila_N, oczekiwaneR[i].sila_N);
      EXPECT_EQ(m.TabObcRozlozonych[i].szerokosc_mm, oczekiwaneR[i].szerokosc_mm);
      EXPECT_EQ(m.TabObcRozlozonych[i].stale, oczekiwaneR[i].stale);
    }
  }
}

}  // namespace
}  // namespace travo
