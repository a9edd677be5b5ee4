// The example projects and the start file, as the window would hold them. The
// committed .TRV files are these projects written by the project writer
// (PrzykladyTest.cpp checks that, and regenerates them on request).
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "files/IODane.h"

namespace travo::testy {

using Wiersz = std::vector<std::string>;

inline TArkusz Tabela(int kolumny, std::initializer_list<std::string> naglowki,
                      std::initializer_list<Wiersz> wiersze) {
  TArkusz a(kolumny, 1);
  int k = 0;
  for (const std::string& n : naglowki) a.UstawKomorke(k++, 0, n);
  int w = 1;
  for (const Wiersz& wiersz : wiersze) {
    a.UstawLiczbeWierszy(w + 1);
    for (int i = 0; i < static_cast<int>(wiersz.size()); ++i) a.UstawKomorke(i, w, wiersz[i]);
    ++w;
  }
  return a;
}

inline TProjekt Projekt(std::string data, std::string autor, std::string nazwa, std::string L,
                        std::initializer_list<Wiersz> podpory, std::initializer_list<Wiersz> skupione,
                        std::initializer_list<Wiersz> rozlozone, std::vector<std::string> obiekt) {
  TProjekt p;
  p.Data = std::move(data);
  p.Autor = std::move(autor);
  p.NazwaPodpory = std::move(nazwa);
  p.Arkusze.StringGridDlugoscBelki = Tabela(2, {"L [mm] =", L}, {});
  p.Arkusze.StringGridPodpory = Tabela(2, {"Rodzaj", "X [mm]"}, podpory);
  p.Arkusze.StringGridObciazenieSkupione = Tabela(3, {"Rodzaj", "X [mm]", "P [N]"}, skupione);
  p.Arkusze.StringGridObciazenieRozlozone = Tabela(4, {"Rodzaj", "X [mm]", "P [N]", "w [mm]"}, rozlozone);
  p.Obiekt = std::move(obiekt);
  return p;
}

// A pipe rack: a 1200 mm rail bolted to two posts, three pipes resting on it.
// Each pipe weighs on the rail permanently (pipe, insulation, medium); the
// variable part is the sliding friction and maintenance load.
inline TProjekt PrzykladEstakada() {
  return Projekt("14.05.2024 10:30:00", "inż. Anna Nowak", "Estakada E-3, podpora P-12", "1200",
                 {{"przegub", "0"}, {"przegub", "1200"}},
                 {{"stałe", "250", "1450"},
                  {"stałe", "600", "980"},
                  {"stałe", "950", "520"},
                  {"zmienne", "250", "600"},
                  {"zmienne", "600", "400"},
                  {"zmienne", "950", "200"}},
                 {{"stałe", "", "", ""}},
                 {"Hala produkcyjna B, estakada rurowa wzdłuż osi 4.",
                  "Rurociągi: DN150 woda lodowa, DN100 woda chłodząca, DN50 sprężone powietrze."});
}

// A wall bracket: a 450 mm cantilever clamped to a column, one insulated pipe near its tip.
inline TProjekt PrzykladWspornik() {
  return Projekt("14.05.2024 11:05:00", "inż. Anna Nowak", "Wspornik W-7", "450", {{"utwierdzenie", "0"}},
                 {{"stałe", "380", "650"}, {"zmienne", "380", "300"}}, {{"stałe", "", "", ""}},
                 {"Wspornik przyścienny przy słupie S-14.", "Rurociąg DN80 c.o. w izolacji."});
}

// A continuous rail over three supports carrying two pipes and a cable tray:
// the tray weighs evenly over the whole length, its cables are added later
// over the right span, a maintenance load acts on the left span.
inline TProjekt PrzykladCiagla() {
  return Projekt(
      "15.05.2024 09:00:00", "inż. Piotr Zieliński", "Trasa T-2, szyna ciągła", "2400",
      {{"przegub", "0"}, {"przegub", "1200"}, {"przegub", "2400"}},
      {{"stałe", "500", "700"}, {"stałe", "1800", "700"}, {"zmienne", "700", "500"}},
      {{"stałe", "0", "600", "2400"}, {"zmienne", "1200", "900", "1200"}},
      {"Kanał technologiczny K-2, poziom +6,00 m.", "Dwa rurociągi DN65 i korytko kablowe 300 mm."});
}

// The start file: the template "Nowy" loads. A 1000 mm rail on two pinned
// supports and empty load tables, ready for the user's loads.
inline TProjekt PlikStartowyProjektu() {
  return Projekt("", "", "", "1000", {{"przegub", "0"}, {"przegub", "1000"}}, {{"stałe", "", ""}},
                 {{"stałe", "", "", ""}}, {});
}

struct TPrzyklad {
  const char* plik;  // file name under data/examples (the start file: under data)
  TProjekt projekt;
};

inline std::vector<TPrzyklad> Przyklady() {
  return {{"PipeRack.TRV", PrzykladEstakada()},
          {"Cantilever.TRV", PrzykladWspornik()},
          {"ContinuousRail.TRV", PrzykladCiagla()}};
}

}  // namespace travo::testy
