// Every label of every picture over a table of beams, from the three examples
// to dense loads, long chains of supports and a beam of 100 mm: no label covers
// another, none leaves the picture, and the values that decide the design
// (extreme moment, stress and deflection, each span ratio, each reaction) are
// all there. The window's pictures at three sizes and the report's drawings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/cycle/CyklAktualizacji.h"
#include "files/IODane.h"
#include "files/IObaza.h"
#include "graphics/PlotnoZapisujace.h"
#include "graphics/Raport.h"
#include "graphics/RaportZapisujacy.h"
#include "graphics/RysunekStrony.h"
#include "tests/common/TabeleTestowe.h"

namespace travo::testy {
namespace {

using R = TRekordWezlowy;

// Row 0 is left for the header, so data rows start at 1 and the row count is the number of rows
// plus one.
TArkusz Tabela(int kolumny, const std::vector<Wiersz>& wiersze) {
  TArkusz a(kolumny, 2);
  a.UstawLiczbeWierszy(static_cast<int>(wiersze.size()) + 1);
  for (int w = 0; w < static_cast<int>(wiersze.size()); ++w)
    for (int k = 0; k < static_cast<int>(wiersze[w].size()); ++k) a.UstawKomorke(k, w + 1, wiersze[w][k]);
  return a;
}

// Supports take two columns (kind and position), point loads three (kind, position and force), and
// distributed loads four.
TArkuszeWejsciowe Belka(int L, const std::vector<Wiersz>& podpory, const std::vector<Wiersz>& skupione,
                        const std::vector<Wiersz>& rozlozone = {}) {
  TArkuszeWejsciowe a;
  a.StringGridDlugoscBelki = Dlugosc(std::to_string(L));
  a.StringGridPodpory = Tabela(2, podpory);
  a.StringGridObciazenieSkupione = Tabela(3, skupione);
  a.StringGridObciazenieRozlozone = Tabela(4, rozlozone);
  return a;
}

std::string S(int v) {
  return std::to_string(v);
}

// EXPECT is used instead of ASSERT because the function returns a value; after a failed read the
// test goes on with the default sheets and a recorded failure.
TArkuszeWejsciowe Przyklad(const std::string& plik) {
  TProjekt p;
  EXPECT_TRUE(CzytajProjekt(std::string(TRAVO_DATA_DIR) + "/examples/" + plik,
                            TPlikiProjektu::Ustal(TRAVO_BIN_DIR), p))
      << plik;
  return p.Arkusze;
}

struct TBelka {
  std::string nazwa;
  TArkuszeWejsciowe arkusze;
};

std::vector<TBelka> Belki() {
  std::vector<TBelka> b;
  for (const char* plik : {"PipeRack.TRV", "Cantilever.TRV", "ContinuousRail.TRV"})
    b.push_back({plik, Przyklad(plik)});
  b.push_back({"cantilever fixed left", Belka(1200, {{"utwierdzenie", "0"}}, {{"stałe", "1200", "800"}})});
  b.push_back({"cantilever fixed right",
               Belka(1200, {{"utwierdzenie", "1200"}}, {{"stałe", "0", "800"}, {"zmienne", "300", "300"}})});
  std::vector<Wiersz> gesto;
  // There are twelve loads of 557 N each, at 900, 920, … 1120 mm.
  for (int i = 0; i < 12; ++i) gesto.push_back({"stałe", S(900 + 20 * i), "557"});
  b.push_back({"12 loads 20 mm apart", Belka(2000, {{"przegub", "0"}, {"przegub", "2000"}}, gesto)});
  std::vector<Wiersz> co1m, przesla;
  // There are supports at 0, 1000, … 16000 mm, which makes 17 supports and 16 spans.
  for (int x = 0; x <= 16000; x += 1000) co1m.push_back({"przegub", S(x)});
  // A load sits at the middle of each span; where x % 3000 == 500 (500, 3500, … 15500) it is
  // variable, and every other one is permanent.
  for (int x = 500; x < 16000; x += 1000)
    przesla.push_back({x % 3000 == 500 ? "zmienne" : "stałe", S(x), "300"});
  b.push_back({"16 000 mm, a support every metre", Belka(16000, co1m, przesla)});
  b.push_back({"100 mm", Belka(100, {{"przegub", "0"}, {"przegub", "100"}}, {{"stałe", "50", "2000"}})});
  b.push_back({"upward variable load", Belka(1500, {{"przegub", "0"}, {"przegub", "1500"}},
                                             {{"stałe", "500", "800"}, {"zmienne", "1000", "-400"}},
                                             {{"stałe", "200", "300", "400"}})});
  std::vector<Wiersz> p52;
  for (int i = 0; i < 52; ++i)
    p52.push_back({i % 2 ? "zmienne" : "stałe", S(50 + 100 * i), S(100 + 10 * (i % 7))});
  b.push_back(
      {"52 point loads", Belka(5200, {{"przegub", "0"}, {"przegub", "2600"}, {"przegub", "5200"}}, p52)});
  std::vector<Wiersz> p33, q33;
  // There are supports every 100 mm from 0 to 3200; every fifth one, starting at 0, is fixed,
  // which gives 7 fixed supports.
  for (int i = 0; i <= 32; ++i) p33.push_back({i % 5 ? "przegub" : "utwierdzenie", S(100 * i)});
  // One load sits at the middle of each of the 32 spans of 100 mm.
  for (int i = 0; i < 32; ++i) q33.push_back({"stałe", S(50 + 100 * i), "200"});
  b.push_back({"33 supports", Belka(3200, p33, q33)});
  return b;
}

// The number a label starts with after its prefix, e.g. 12 in "R=12/3N".
bool Liczba(const std::string& tekst, const std::string& przedrostek, double& v) {
  const std::string t = TekstBezOdstepow(tekst);
  // rfind starting at position 0 matches only a prefix at the very start.
  if (t.rfind(przedrostek, 0) != 0) return false;
  char* koniec = nullptr;
  const char* poczatek = t.c_str() + przedrostek.size();
  v = std::strtod(poczatek, &koniec);
  // It succeeds only if strtod read at least one character; "R=N" therefore fails.
  return koniec != poczatek;
}

// A label that starts with the prefix, reads the value to its last digit and ends with the unit.
bool JestOpis(const TOpisyObrazu& o, const std::string& przedrostek, double wartosc,
              const std::string& jednostka) {
  for (const TOpisUmieszczony& u : o.Opisy) {
    const std::string t = TekstBezOdstepow(u.Tekst);
    double v = 0;
    if (!Liczba(t, przedrostek, v)) continue;
    // The label must end with the unit, and an empty unit always passes; for example "123Nm"
    // matches 123.4 Nm, since 0.4 ≤ 0.5.
    if (t.size() < jednostka.size() ||
        t.compare(t.size() - jednostka.size(), jednostka.size(), jednostka) != 0)
      continue;
    if (std::fabs(v - wartosc) <= 0.5) return true;
  }
  return false;
}

// The value of largest magnitude among the fields over all nodes (widening the envelope keeps it).
double Najwiekszy(const TObliczenia_TabObl& tab, std::initializer_list<double R::*> pola) {
  // w starts at 0 and is replaced only by a strictly larger magnitude, so the sign is kept, the
  // first of equal values wins, null records are skipped, and an all-zero table gives 0.
  double w = 0;
  for (std::size_t i = 0; i < tab.size(); ++i)
    if (const PRekordWezlowy r = tab[i]; r != nullptr)
      for (auto p : pola)
        if (std::fabs(r->*p) > std::fabs(w)) w = r->*p;
  return w;
}

void SprawdzUklad(const TOpisyObrazu& o, const std::string& gdzie) {
  // Every label must lie inside the picture, and each pair is compared once, since j starts after
  // i.
  const TProstokat obraz{0, 0, o.Szerokosc, o.Wysokosc};
  for (std::size_t i = 0; i < o.Opisy.size(); ++i) {
    const TOpisUmieszczony& a = o.Opisy[i];
    EXPECT_TRUE(Zawiera(obraz, a.Pole)) << gdzie << ": '" << a.Tekst << "' leaves the picture";
    for (std::size_t j = i + 1; j < o.Opisy.size(); ++j)
      EXPECT_FALSE(Przecinaja(a.Pole, o.Opisy[j].Pole))
          << gdzie << ": '" << a.Tekst << "' covers '" << o.Opisy[j].Tekst << "'";
  }
}

struct TWartosci {
  bool ugiecia = false, naprezenia = false, momenty = false, reakcje = false;
};

void SprawdzWartosci(const TOpisyObrazu& o, const TObliczenia_TabObl& tab, double Wx, TWartosci co,
                     const std::string& gdzie) {
  // u and m are the signed extremes over all nodes.
  const double u = Najwiekszy(tab, {&R::maxUgiecie, &R::minUgiecie});
  const double m = Najwiekszy(tab, {&R::maxMomentL, &R::maxMomentP, &R::minMomentL, &R::minMomentP});
  if (co.ugiecia) {
    EXPECT_TRUE(JestOpis(o, "", u, "mm")) << gdzie << ": deflection " << u;
    for (std::size_t i = 0; i < tab.size(); ++i) {
      const PRekordWezlowy r = tab[i];
      if (r == nullptr) continue;
      const double q = std::fabs(r->MaxUgieciePrzeslaWzgledne);
      // Only span ratios between 1e-5 and 10000 are required to appear as an "l/" label.
      if (q > 1e-5 && q < 10000) {
        EXPECT_TRUE(JestOpis(o, "l/", q, "")) << gdzie << ": l/" << q << " at " << i;
      }
    }
  }
  if (co.momenty) {
    EXPECT_TRUE(JestOpis(o, "", m, "Nm")) << gdzie << ": moment " << m;
  }
  if (co.naprezenia) {
    // Dividing Nm by m³ gives Pa, and /1e6 gives MPa, with the sign flipped; for example m = 1000
    // Nm and Wx = 8e-6 m³ give -125 MPa.
    EXPECT_TRUE(JestOpis(o, "", -m / Wx / 1e6, "MPa")) << gdzie << ": stress";
  }
  if (!co.reakcje) return;
  for (std::size_t i = 0; i < tab.size(); ++i) {
    const PRekordWezlowy r = tab[i];
    // Only support nodes count; the maximum reaction must be shown when either extreme exceeds
    // 0.01 N.
    if (r == nullptr || !r->podpora) continue;
    if (std::fabs(r->MaxReakcja) > 0.01 || std::fabs(r->MinReakcja) > 0.01) {
      EXPECT_TRUE(JestOpis(o, "R=", r->MaxReakcja, "N")) << gdzie << ": reaction at " << i;
    }
    // A support moment, labelled M=, is required on the same terms whenever either of its extremes
    // is above 0.01 Nm.
    if (std::fabs(r->MaxMomentPodporowy) > 0.01 || std::fabs(r->MinMomentPodporowy) > 0.01) {
      EXPECT_TRUE(JestOpis(o, "M=", r->MaxMomentPodporowy, "Nm")) << gdzie << ": support moment at " << i;
    }
  }
}

class OpisyBelek : public ::testing::Test {
 protected:
  // The profile database is loaded once for the whole suite and shared by every test through
  // baza_.
  static void SetUpTestSuite() {
    baza_ = new TIObaza(TRAVO_BIN_DIR);
    ASSERT_TRUE(baza_->CzytajBazeProfili()) << baza_->SciezkaBazyProfili;
    ASSERT_TRUE(baza_->PrzeliczBazeProfili());
  }
  static void TearDownTestSuite() {
    delete baza_;
    baza_ = nullptr;
  }

  // The cycle on the results page with every catalogue profile ticked.
  static void Analizuj(TCyklAktualizacji& c, const TArkuszeWejsciowe& arkusze) {
    // Every catalogue profile is ticked on the results page with the start lock off, so the cycle
    // must choose a rail and draw results.
    c.ListaProfili = UtworzListeProfili(baza_->TabProfili);
    for (TProfilNaLiscie& p : c.ListaProfili) p.Zaznaczony = true;
    c.Strona = kStronaWynikow;
    c.BlokadaStartowa = false;
    ASSERT_EQ(c.Aktualizacja(arkusze), TWynikAktualizacji::RysujWyniki);
    // The stress check divides by Wx, so it has to be positive.
    ASSERT_GT(c.ParametrySzyny.WskaznikWx_m3, 1e-12);
  }

  // The data points into c, so c must outlive each use of the result.
  static TDaneRysunku Dane(TCyklAktualizacji& c) {
    TDaneRysunku d;
    d.Model = &c.AnalizaDanychArkuszy;
    d.TabObl = &c.Obliczenia.TabObl;
    d.Profil = c.ParametrySzyny;
    d.MaxWysokoscProfilu = baza_->MaxWysokoscProfilu;
    return d;
  }

  static TIObaza* baza_;
};

TIObaza* OpisyBelek::baza_ = nullptr;

TEST_F(OpisyBelek, WindowPicturesAtThreeSizesShowEveryValueWithoutOverlap) {
  const struct { int W, H; } rozmiary[] = {{1014, 270}, {1920, 540}, {400, 200}};
  for (const TBelka& b : Belki()) {
    TCyklAktualizacji c;
    Analizuj(c, b.arkusze);
    // A failed ASSERT inside Analizuj only leaves the helper, so the test stops here itself.
    if (HasFatalFailure()) return;
    const TDaneRysunku dane = Dane(c);
    for (const auto& r : rozmiary) {
      const std::string gdzie = b.nazwa + " at " + S(r.W) + "x" + S(r.H);
      TModulRysunku ekran = TModulRysunku::Ekranowy();
      TPlotnoZapisujace wyniki(r.W, r.H);
      // The labels are read right after each drawing, so the model page's check sees only the
      // model drawing's labels.
      ASSERT_TRUE(RysujStrone(ekran, wyniki, TZadanieRysunku::Wyniki, dane));
      SprawdzUklad(ekran.OpisyObrazu(), gdzie);
      SprawdzWartosci(ekran.OpisyObrazu(), c.Obliczenia.TabObl, c.ParametrySzyny.WskaznikWx_m3,
                      {true, true, true, true}, gdzie);
      TPlotnoZapisujace model(r.W, r.H);
      ASSERT_TRUE(RysujStrone(ekran, model, TZadanieRysunku::Model, dane));
      SprawdzUklad(ekran.OpisyObrazu(), gdzie + ", model page");
    }
  }
}

TEST_F(OpisyBelek, ReportDrawingsShowEveryValueWithoutOverlap) {
  for (const TBelka& b : Belki()) {
    TCyklAktualizacji c;
    Analizuj(c, b.arkusze);
    if (HasFatalFailure()) return;
    TDaneRaportu dane;
    dane.Model = &c.AnalizaDanychArkuszy;
    dane.TabObl = &c.Obliczenia.TabObl;
    dane.ParametrySzyny = c.ParametrySzyny;
    dane.MaxWysokoscProfilu = baza_->MaxWysokoscProfilu;
    dane.NapisPogrubiony = dane.GeometriaPoprawna = true;
    dane.DrukujTabele = false;
    // A 300 dpi A4 printer's printable area.
    TUrzadzenieZapisujace urzadzenie(300, 300, 2400, 3400);
    TModulRysunku drukarka = TModulRysunku::Drukarki();
    std::vector<TOpisyObrazu> dziennik;
    // The log receives one set of labels for each printed drawing, and the report must print
    // exactly three.
    drukarka.DziennikOpisow = &dziennik;
    const TZasobnikRoboczy zasobnik;
    TRaport raport(urzadzenie, drukarka, dane, zasobnik);
    ASSERT_TRUE(raport.DrukujRaport()) << b.nazwa;
    ASSERT_EQ(dziennik.size(), 3u) << b.nazwa;
    const double Wx = c.ParametrySzyny.WskaznikWx_m3;
    for (const TOpisyObrazu& o : dziennik) {
      const std::string gdzie = b.nazwa + ", printed " + o.Nazwa;
      SprawdzUklad(o, gdzie);
      TWartosci co;
      // Each printed drawing is checked for its own values: reactions on the model, deflections on
      // the deflection drawing, and stress on the stress drawing.
      co.reakcje = o.Nazwa == kRysunekModelu;
      co.ugiecia = o.Nazwa == kRysunekUgiec;
      co.naprezenia = o.Nazwa == kRysunekNaprezen;
      SprawdzWartosci(o, c.Obliczenia.TabObl, Wx, co, gdzie);
    }
  }
}

}  // namespace
}  // namespace travo::testy
