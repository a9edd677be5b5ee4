// Fixture of the result-diagram tests: a beam analysed by the real analysis,
// or a node table filled by hand, drawn on a 1014 × 270 recording canvas.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/DoborProfilu.h"
#include "analysis/Obliczenia.h"
#include "graphics/WidokWynikow.h"
#include "tests/graphics/Zapisy.h"

namespace travo {

// A steel section with EJ = 2050 N·m² and Wx = 1e-6 m³: a 1000 N load at the
// middle of a 1 m simply supported span deflects it by PL³/48EJ = 10.1626 mm
// and bends it by PL/4 = 250 N·m, a stress of 250 MPa.
inline constexpr double kE = 2.05e11;
inline constexpr double kA = 1e-4;
inline constexpr double kJ = 1e-8;
inline constexpr double kWx = 1e-6;

// The 1014 × 270 screen picture: axis 135, label step 18 (text 12, row 14 px);
// without dimension rows the usable height is 266, half of it 133. Lines,
// loads and reaction symbols are white (a dark skin), text frames black.
class WynikiBelka : public ::testing::Test {
 protected:
  void SetUp() override {
    m.UstawKoloryKarnacji("Obsidian");
    model.DlugoscBelki = 1000;
    model.WysokoscSzyny = 41;
    profil.NazwaProfila = "C 41";
    profil.WskaznikWx_m3 = kWx;
  }

  // Node table and both load cases of the model (no self weight), with the span ratios.
  void Analizuj() {
    double ciezar = 0;
    ASSERT_TRUE(obl.GenerujTabObl(model.DlugoscBelki, model.TabPodpor, model.TabObcSkupionych,
                                  model.TabObcRozlozonych, 0, ciezar));
    ASSERT_TRUE(obl.ObliczPrzypadki(kE, kA, kJ));
    ObliczUgieciaWzgledne(obl);
    for (const auto& q : model.TabObcSkupionych)
      model.MaxSilaSkupiona = std::max(model.MaxSilaSkupiona, std::abs(q.sila_N));
  }

  // An empty node table of a beam of L mm, to be filled by hand.
  void PustaTablica(int L) {
    model.DlugoscBelki = L;
    ASSERT_TRUE(obl.TabObl.Utworz(static_cast<std::size_t>(L) + 1));
  }
  TRekordWezlowy& Wezel(int x) {
    PRekordWezlowy r = obl.TabObl[static_cast<std::size_t>(x)];
    if (r == nullptr) r = obl.TabObl.NowyRekord(static_cast<std::size_t>(x));
    return *r;
  }

  void Rysuj(const std::vector<bool>& elementy = std::vector<bool>(8, true),
             const std::vector<bool>& opisy = std::vector<bool>(8, true)) {
    TWidokModelu widokModelu(m, model, 62, ",");
    TWidokWynikow widok(m, widokModelu, obl.TabObl, ",");
    widok.RysujWyniki(plotno, elementy, opisy, profil);
  }

  // Only the items named checked.
  static std::vector<bool> Tylko(std::initializer_list<int> indeksy) {
    std::vector<bool> w(8, false);
    for (int i : indeksy) w[static_cast<std::size_t>(i)] = true;
    return w;
  }

  // Column of a position on the 1 m beam: 20 + RoundEven(0.974 x).
  static int Kol(double x) { return 20 + static_cast<int>(std::nearbyint(0.974 * x)); }

  TPlotnoZapisujace plotno{1014, 270};
  TModulRysunku m = TModulRysunku::Ekranowy();
  TAnalizaDanychArkuszy model;
  TObliczenia obl;
  TRekordBazyDanych profil;
};

// The line records of one colour and pen width, in drawing order.
inline std::vector<TLinia> Linie(const TPlotnoZapisujace& p, TKolor kolor, int szerokosc) {
  std::vector<TLinia> w = Linie(p, kolor);
  std::erase_if(w, [&](const TLinia& l) { return l.szerokosc != szerokosc; });
  return w;
}

// The points a curve passes through: the start and the end of each of its lines.
inline std::vector<TPunkt> Punkty(const std::vector<TLinia>& linie) {
  std::vector<TPunkt> w;
  for (const TLinia& l : linie) {
    if (w.empty() || !(w.back() == l.od)) w.push_back(l.od);
    w.push_back(l.do_);
  }
  return w;
}

// The reference corner of the text record equal to `tekst`, or (-1, -1).
inline TPunkt PolozenieTekstu(const TPlotnoZapisujace& p, const std::string& tekst) {
  const auto z = TekstZapis(p, tekst);
  return z ? z->Punkty[0] : TPunkt{-1, -1};
}

}  // namespace travo
