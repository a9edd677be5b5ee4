// The result diagrams: deflection, shear force, bending moment and stress along
// the beam and the support reactions, drawn over the model from the node table.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "analysis/TabObl.h"
#include "files/TRekordBazyDanych.h"
#include "graphics/ModulRysunku.h"
#include "graphics/WidokModelu.h"

namespace travo {

// One diagram: its colour, amplitude step, the fields of its two curves and
// where its extremes are sought.
struct TOpisWykresu {
  using TPole = double TRekordWezlowy::*;

  TKolor Kolor;
  int KrokAmplitudy = 1;  // the diagram's half height is H′/2 less this many label steps
  bool WGore = false;     // positive values drawn upwards (the stress diagram)
  // Labels of extremes that round below this magnitude get one decimal: a
  // deflection of a few millimetres read as a whole number is off by up to a
  // quarter. 0: whole numbers always.
  double JednoMiejscePonizej = 0;
  // Upper and lower curve just left and right of a node (the same field where the curve has no jumps).
  TPole GornaL = nullptr, GornaP = nullptr;
  TPole DolnaL = nullptr, DolnaP = nullptr;
  std::vector<TPole> PolaMax;                      // searched for the largest value, in this order
  std::vector<TPole> PolaMin;                      // searched for the smallest value, in this order
  std::vector<std::pair<TPole, TPole>> Obwiednie;  // (upper, lower) pairs widened to reach zero

  static TOpisWykresu Ugiecie();
  static TOpisWykresu Momenty();
  static TOpisWykresu Naprezenia();
  static TOpisWykresu Poprzeczne();
};

// Extreme values of one diagram with the node positions [mm] where they are first reached.
struct TEkstremaWykresu {
  double Max = -1e10;
  int PozycjaMax = 0;
  double Min = 1e10;
  int PozycjaMin = 0;
  double Amplituda = 0;  // largest magnitude of any of the diagram's fields
};

// Draws the result picture of one analysis with one drawing module. Holds
// references only: it lives for one drawing. The node table is written to:
// the envelope widening stays in it.
class TWidokWynikow {
 public:
  // Items of the result elements check list, by index.
  enum TElement : int {
    ElementSzyna = 0,       // "Szyna montażowa"
    ElementObciazenia = 1,  // "Obciążenia"
    ElementUgiecie = 2,     // "Ugięcie"
    ElementPoprzeczne = 3,  // "Siły poprzeczne"
    ElementMomenty = 4,     // "Momenty"
    ElementReakcje = 5,     // "Reakcje"
    ElementNaprezenia = 6,  // "Naprężenia"
    ElementPodpory = 7,     // "Podpory"
  };
  // Items of the result descriptions check list, by index.
  enum TOpis : int {
    OpisWymiary = 0,          // "Linie wymiarowe"
    OpisObciazenia = 1,       // "Obciążenia"
    OpisUgiecie = 2,          // "Ugięcie"
    OpisPoprzeczne = 3,       // "Siły poprzeczne"
    OpisMomenty = 4,          // "Momenty"
    OpisReakcje = 5,          // "Reakcje"
    OpisNaprezenia = 6,       // "Naprężenia"
    OpisUgiecieWzgledne = 7,  // "Ugięcie względne"
  };

  // `widokModelu` draws the beam model under the diagrams with the same module.
  TWidokWynikow(TModulRysunku& modul, TWidokModelu& widokModelu, TObliczenia_TabObl& tabObl,
                std::string separator = ".");

  // The display options of the two check lists (index order as TElement and TOpis).
  static TOpcjeRysunku OpcjeZList(const std::vector<bool>& elementy, const std::vector<bool>& opisy);

  // The screen driver: binds the canvas and the profile (of which only the
  // section modulus is read), sets the options from the two lists and draws
  // the model and the diagrams. The canvas is unbound afterwards. There is no
  // length check here: the caller has made it.
  void RysujWyniki(TPlotno& obraz, const std::vector<bool>& elementy, const std::vector<bool>& opisy,
                   const TRekordBazyDanych& profil);

  // True when some node carries a variable force: the diagrams then show an envelope of two curves.
  bool SaObciazeniaZmienne() const;

  void RysujUgiecie(bool v);
  void RysujMomenty(bool v);
  void RysujNaprezenia(bool v);
  void RysujPoprzeczne(bool v);
  // Reaction arrows and support-moment arcs with their turned labels; the
  // print module draws the labels first.
  void RysujReakcje(bool v);

  // Widens the envelope of every node so that it includes zero: of each pair,
  // the lower value becomes 0 when both are ≥ 0 and the upper one when both are < 0.
  void ObwiedniaZZerem(const std::vector<std::pair<TOpisWykresu::TPole, TOpisWykresu::TPole>>& pary);

  // A vertical reaction: an arrow below the beam pointing up at column x.
  void StrzalkaReakcji(int x);
  // A support moment: an arc about the beam axis at column x with its head at the upper left.
  void LukMomentu(int x);

  // The extremes and amplitude of a diagram over the current node table.
  TEkstremaWykresu Ekstrema(const TOpisWykresu& w) const;

 private:
  bool MaPrzekroj() const;
  double SkalaWykresu(const TOpisWykresu& w, const TEkstremaWykresu& e) const;
  int Y(const TOpisWykresu& w, double s, double wartosc) const;
  void OpisyEkstremow(const TOpisWykresu& w, const TEkstremaWykresu& e, double s,
                      const std::string& jednostka, double mnoznik);
  void KrzywaPrzebiegu(const TOpisWykresu& w, double s, bool gorna);
  void KrzywaUgiecia(double s, bool gorna);
  void KrzywaMomentow(double s, bool gorna);
  void OpisyUgieciaWzglednego(double s);
  void SymboleReakcji();
  void OpisyReakcji(bool v);
  std::string Staly(double wartosc) const;

  TModulRysunku& m_;
  TWidokModelu& widokModelu_;
  TObliczenia_TabObl& tab_;
  std::string separator_;
};

}  // namespace travo
