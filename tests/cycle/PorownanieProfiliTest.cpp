// The comparison of every ticked profile: each row against the beam formulas
// of a simple span and against a whole evaluation of that profile alone, with
// and without the screening, and the selection's own results left untouched.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "CyklTestowy.h"
#include "app/cycle/TabelaPorownania.h"
#include "model/NotaModelu.h"

namespace travo::testy {
namespace {

// The reference beam: simple span L = 1 m, P = 1000 + 200 N at mid-span
// (both cases together make the envelope's extreme), self weight w [N/m]:
// M = P L / 4 + w L² / 8, f = P L³ / 48 EJ + 5 w L⁴ / 384 EJ.
struct TWzor {
  double sigma_kPa, stosunek;
};
TWzor Wzor(const TRekordBazyDanych& p) {
  constexpr double L = 1, P = 1200;
  const double w = p.Masa_N_m, EJ = kModulYounga * p.MomentJx_m4;
  const double M = P * L / 4 + w * L * L / 8;
  const double f_mm = 1000 * (P * L * L * L / (48 * EJ) + 5 * w * L * L * L * L / (384 * EJ));
  return {M / p.WskaznikWx_m3 / 1000, 1000 / f_mm};
}

TEST(PorownanieProfili, EveryTickedProfileMatchesTheBeamFormulas) {
  // C overstressed, B too flexible (l/81), A and D pass (D lighter); E unticked.
  TListaProfili lista = Lista({ProfilC(), ProfilB(), ProfilA(), Profil("E", 20, 1e-7, 2.5e-6), ProfilD()});
  lista[3].Zaznaczony = false;
  TCyklAktualizacji c = Cykl(lista);
  c.PorownanieWidoczne = true;
  ASSERT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::RysujWyniki);
  ASSERT_EQ(c.Napis.Tekst, "A");
  ASSERT_EQ(c.Porownanie.size(), 4u);
  const struct {
    int indeks;
    bool naprezeniaOk, ugieciaOk;
  } oczekiwane[] = {{0, false, true}, {1, true, false}, {2, true, true}, {4, true, true}};
  for (std::size_t k = 0; k < 4; ++k) {
    const TPorownanieProfilu& r = c.Porownanie[k];
    const TRekordBazyDanych& p = lista[static_cast<std::size_t>(oczekiwane[k].indeks)].Profil;
    SCOPED_TRACE(p.NazwaProfila);
    const TWzor wzor = Wzor(p);
    EXPECT_EQ(r.Indeks, oczekiwane[k].indeks);
    EXPECT_EQ(r.NazwaProfila, p.NazwaProfila);
    EXPECT_TRUE(r.Policzona);
    // Lumped nodal loads give exact moments; the lumped self weight moves the deflection by far less.
    EXPECT_NEAR(r.MaxNaprezenieObl, wzor.sigma_kPa, 1e-6 * wzor.sigma_kPa);
    EXPECT_NEAR(r.WykorzystanieNaprezen, wzor.sigma_kPa / p.MaxNapr_kPa, 1e-6);
    EXPECT_NEAR(r.MinUgiecieWzgledne, wzor.stosunek, 1e-5 * wzor.stosunek);
    EXPECT_NEAR(r.WykorzystanieUgiec, 200 / wzor.stosunek, 1e-5);
    EXPECT_DOUBLE_EQ(r.Wykorzystanie, std::max(r.WykorzystanieNaprezen, r.WykorzystanieUgiec));
    EXPECT_DOUBLE_EQ(r.MasaBelki_kg, p.Masa_N_m / 10 * 1.0);
    EXPECT_EQ(r.NaprezeniaOk, oczekiwane[k].naprezeniaOk);
    EXPECT_EQ(r.UgieciaOk, oczekiwane[k].ugieciaOk);
    EXPECT_EQ(r.NaprezeniaOk && r.UgieciaOk, r.Wykorzystanie <= 1);
  }
}

// A program that writes its results once lets go of the screening's and the
// comparison's storage: the comparison stays, and the next cycles give the
// same results as before, the screening and the comparison made anew.
TEST(PorownanieProfili, LettingGoOfTheHelperAnalysesKeepsTheResults) {
  // Four overstressed profiles before A: the search screens the last three.
  TListaProfili lista = Lista({Profil("C1", 20, 1e-7, 1e-6), Profil("C2", 21, 1e-7, 1e-6),
                               Profil("C3", 22, 1e-7, 1e-6), Profil("C4", 23, 1e-7, 1e-6), ProfilA()});
  TCyklAktualizacji c = Cykl(lista);
  c.PorownanieWidoczne = true;
  ASSERT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::RysujWyniki);
  ASSERT_EQ(c.Napis.Tekst, "A");
  const auto wiersze = [&] {
    std::vector<std::pair<double, double>> w;
    for (const TPorownanieProfilu& r : c.Porownanie) w.emplace_back(r.MaxNaprezenieObl, r.MinUgiecieWzgledne);
    return w;
  };
  const auto przed = wiersze();
  const TNota nota = c.Nota;
  ASSERT_EQ(przed.size(), 5u);

  c.ZwolnijAnalizyPomocnicze();
  EXPECT_EQ(wiersze(), przed);
  EXPECT_EQ(c.Napis.Tekst, "A");

  ASSERT_EQ(c.Aktualizacja(Belka("1000", {{"przegub", "0"}, {"przegub", "1000"}}, {{"stałe", "300", "900"}})),
            TWynikAktualizacji::RysujWyniki);
  c.ZwolnijAnalizyPomocnicze();
  ASSERT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::RysujWyniki);
  EXPECT_EQ(c.Napis.Tekst, "A");
  EXPECT_EQ(c.Nota, nota);
  EXPECT_EQ(wiersze(), przed);
}

// Each row holds exactly what a whole evaluation of that profile alone gives,
// whether the search evaluated it, passed it over as certainly failing, or
// never reached it, and whether the rows are filled at once or one profile
// per step (as the window does); the picture's results stay those of the selection.
TEST(PorownanieProfili, RowsEqualAWholeEvaluationOfEachProfileAlone) {
  for (const auto& [x, krokami] : {std::pair{200.0, false}, {250.0, false}, {200.0, true}, {250.0, true}}) {
    SCOPED_TRACE(testing::Message() << x << (krokami ? " step by step" : " at once"));
    // Six overstressed or flexible profiles make the search screen; then A
    // passes and D, after it, is never reached by the search.
    TListaProfili lista =
        Lista({ProfilC(), ProfilB(), ProfilC(), ProfilB(), ProfilC(), ProfilB(), ProfilA(), ProfilD()});
    TCyklAktualizacji c = Cykl(lista);
    c.OpcjeObliczen.GranicaUgiecia = x;
    ASSERT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::RysujWyniki);
    EXPECT_TRUE(c.Porownanie.empty());  // not shown: not computed
    const TWynikiOceny przed = c.Obliczenia.Wyniki;
    const TRekordBazyDanych szyna = c.ParametrySzyny;
    if (krokami) {
      // A, the first that passes, and the six before it are the search's own.
      std::size_t kroki = 0;
      for (; c.KrokPorownania(); ++kroki) EXPECT_TRUE(c.Porownanie.empty());
      EXPECT_GE(kroki, 1u);
      EXPECT_LE(kroki, lista.size() - 1);
      EXPECT_FALSE(c.KrokPorownania());
    } else {
      c.UzupelnijPorownanie();
    }
    ASSERT_EQ(c.Porownanie.size(), lista.size());
    EXPECT_EQ(c.Obliczenia.Wyniki.MinUgiecieWzgledne, przed.MinUgiecieWzgledne);
    EXPECT_EQ(c.Obliczenia.Wyniki.MaxNaprezenieObl, przed.MaxNaprezenieObl);
    EXPECT_EQ(c.ParametrySzyny.NazwaProfila, szyna.NazwaProfila);
    for (std::size_t i = 0; i < lista.size(); ++i) {
      SCOPED_TRACE(i);
      TObliczenia sam;
      bool nap = false, ugi = false;
      OcenProfil(sam, c.AnalizaDanychArkuszy, lista[i].Profil, x, nap, ugi);
      const TPorownanieProfilu& r = c.Porownanie[i];
      EXPECT_EQ(r.MaxNaprezenieObl, sam.Wyniki.MaxNaprezenieObl);
      EXPECT_EQ(r.MinUgiecieWzgledne, sam.Wyniki.MinUgiecieWzgledne);
      EXPECT_EQ(r.NaprezeniaOk, nap);
      EXPECT_EQ(r.UgieciaOk, ugi);
    }
  }
}

// A profile without a section modulus gets no stress: its row says so
// instead of showing a figure left from another profile.
TEST(PorownanieProfili, AProfileWithoutFiguresShowsDashesNotAnotherProfilesNumbers) {
  TCyklAktualizacji c = Cykl(Lista({ProfilA(), Profil("Z", 20, 1e-7, 0)}));
  c.PorownanieWidoczne = true;
  ASSERT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::RysujWyniki);
  ASSERT_EQ(c.Porownanie.size(), 2u);
  const TPorownanieProfilu& z = c.Porownanie[1];
  EXPECT_FALSE(z.Policzona);
  EXPECT_FALSE(z.NaprezeniaOk);
  EXPECT_TRUE(std::isnan(z.MaxNaprezenieObl));
  EXPECT_TRUE(std::isnan(z.Wykorzystanie));
  EXPECT_DOUBLE_EQ(z.MasaBelki_kg, 2);
  const TTabelaPorownania t = TabelaPorownania(c.Porownanie, c.Wybor.Indeks, ZasobnikDomyslny());
  EXPECT_EQ(t.WierszWybranego, 0);
  EXPECT_EQ(t.Wiersze[1], (std::vector<std::string>{"Z", "—", "—", "—", "—", "—", "2.00", "nie spełnia"}));
  EXPECT_EQ(t.Wiersze[0][0], "A");
  EXPECT_EQ(t.Wiersze[0][1], "121.0");
  EXPECT_EQ(t.Wiersze[0][7], "spełnia");
}

TEST(PorownanieProfili, NoSearchNoComparison) {
  TCyklAktualizacji c = Cykl(Lista({ProfilA()}));
  c.PorownanieWidoczne = true;
  ASSERT_EQ(c.Aktualizacja(Belka("1000", {{"przegub", "500"}})), TWynikAktualizacji::BladGeometrii);
  c.UzupelnijPorownanie();
  EXPECT_TRUE(c.Porownanie.empty());
  c.Strona = kStronaModelu;
  ASSERT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::RysujModel);
  c.UzupelnijPorownanie();
  EXPECT_TRUE(c.Porownanie.empty());
}

}  // namespace
}  // namespace travo::testy
