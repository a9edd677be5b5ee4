// The "Obciążenia zmienne niezależne" check box: a click recomputes the beam
// with each variable load acting on its own, the note says so, and the
// choice survives closing and opening the window.
#include <QCheckBox>
#include <QSettings>

#include "tests/window/OknoTestowe.h"

namespace travo::testy {
namespace {

using ObciazeniaZmienne = Okno;

constexpr const char* kLiniaNoty = "Obciążenia zmienne niezależne: obwiednie wszystkich układów";

// Two spans of 4 m, permanent 2 kN/m, variable 1 kN/m on each span on its own.
TArkuszeWejsciowe DwaPrzesla() {
  return Belka("8000", {{"przegub", "0"}, {"przegub", "4000"}, {"przegub", "8000"}}, {},
               {{"stałe", "0", "16000", "8000"},
                {"zmienne", "0", "4000", "4000"},
                {"zmienne", "4000", "4000", "4000"}});
}

double MinReakcjaNaKoncu(const TFormMain& o) {
  const PRekordWezlowy r = o.Cykl.Obliczenia.TabObl[0];
  return r != nullptr ? r->MinReakcja : NAN;
}

TEST_F(ObciazeniaZmienne, TheCheckBoxRecomputesAndTheNoteSaysWhichRule) {
  TFormMain& o = Utworz();
  ASSERT_NE(o.CheckBoxObciazeniaZmienneNiezalezne, nullptr);
  EXPECT_FALSE(o.CheckBoxObciazeniaZmienneNiezalezne->isChecked());
  EXPECT_EQ(o.CheckBoxObciazeniaZmienneNiezalezne->text(), "Obciążenia zmienne niezależne");
  Strona(1);
  Zaznacz(o.CheckListBoxSzynyMontazowe, {0});
  UstawBelke(DwaPrzesla());
  // The end reaction, self weight g·3l/8 aside: all variable loads together
  // never take it below the permanent 3 kN; one span's load alone lifts it by 0.25 kN.
  const double ciezar = 3.0 / 8 * o.Cykl.ParametrySzyny.Masa_N_m * 4;
  EXPECT_NEAR(MinReakcjaNaKoncu(o), 3000 + ciezar, 5);
  EXPECT_FALSE(Nota().contains(kLiniaNoty));

  const int cykle = o.LiczbaCykli();
  o.CheckBoxObciazeniaZmienneNiezalezne->click();
  EXPECT_EQ(o.LiczbaCykli(), cykle + 1);
  EXPECT_TRUE(o.Cykl.OpcjeObliczen.ObciazeniaZmienneNiezalezne);
  EXPECT_NEAR(MinReakcjaNaKoncu(o), 2750 + ciezar, 5);
  EXPECT_EQ(Nota().value(Nota().size() - 1), kLiniaNoty);

  o.CheckBoxObciazeniaZmienneNiezalezne->click();
  EXPECT_FALSE(o.Cykl.OpcjeObliczen.ObciazeniaZmienneNiezalezne);
  EXPECT_NEAR(MinReakcjaNaKoncu(o), 3000 + ciezar, 5);
  EXPECT_FALSE(Nota().contains(kLiniaNoty));
}

TEST_F(ObciazeniaZmienne, TheChoiceIsKeptInTheSettings) {
  {
    TFormMain& o = Utworz();
    o.CheckBoxObciazeniaZmienneNiezalezne->setChecked(true);
    okno.reset();  // destroying the window stores its settings
  }
  QSettings zapisane(Foldery().Konfiguracja.path() + "/Torven/Travo.conf", QSettings::IniFormat);
  EXPECT_EQ(zapisane.value("Konfiguracja/ObciazeniaZmienneNiezalezne").toString(), "1");
  {
    TFormMain& o = Utworz();
    EXPECT_TRUE(o.CheckBoxObciazeniaZmienneNiezalezne->isChecked());
    EXPECT_TRUE(o.StanUstawien().ObciazeniaZmienneNiezalezne);
    Strona(1);
    Zaznacz(o.CheckListBoxSzynyMontazowe, {0});
    UstawBelke(DwaPrzesla());
    EXPECT_TRUE(o.Cykl.OpcjeObliczen.ObciazeniaZmienneNiezalezne);
    EXPECT_TRUE(Nota().contains(kLiniaNoty));
    o.CheckBoxObciazeniaZmienneNiezalezne->setChecked(false);
    okno.reset();
  }
  zapisane.sync();
  EXPECT_EQ(zapisane.value("Konfiguracja/ObciazeniaZmienneNiezalezne").toString(), "0");
  EXPECT_FALSE(Utworz().StanUstawien().ObciazeniaZmienneNiezalezne);
}

}  // namespace
}  // namespace travo::testy
