// Pages of the report on a recording printer: font and image sizes per
// resolution, the header pictures and texts, which pages are printed, the
// print drawings and the failures that stop a job.
#include <algorithm>

#include "RaportTestowy.h"

namespace travo::testy {
namespace {

// L = 2000 mm, fixed at 0, pinned at 1500, 1000 N permanent at 1000 mm and 400 N variable at 1800 mm.
TArkuszeWejsciowe BelkaZmienna() {
  return Belka("2000", {{"utwierdzenie", "0"}, {"przegub", "1500"}},
               {{"stałe", "1000", "1000"}, {"zmienne", "1800", "400"}});
}

struct TRozdzielczosc {
  int dpi;
  int czcionka;                  // print module font size [pt]
  int szerokosc, model, wykres;  // print images [dots]
  int tekst;                     // page text cell [dots]
};

class UkladStron : public RaportTestowy, public ::testing::WithParamInterface<TRozdzielczosc> {};

TEST_P(UkladStron, FontImagesAndTextFollowThePrinterResolution) {
  const TRozdzielczosc r = GetParam();
  ASSERT_EQ(Analizuj(BelkaZmienna()), TWynikAktualizacji::RysujWyniki);
  ASSERT_TRUE(Drukuj(r.dpi));
  EXPECT_EQ(modul.RozmiarCzcionki(), r.czcionka);

  // Model, deflection and stress drawings, in this order, 190 mm wide.
  ASSERT_EQ(u->ObrazyWydruku.size(), 3u);
  EXPECT_EQ(u->ObrazyWydruku[0]->Szerokosc(), r.szerokosc);
  EXPECT_EQ(u->ObrazyWydruku[0]->Wysokosc(), r.model);
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ(u->ObrazyWydruku[i]->Szerokosc(), r.szerokosc);
    EXPECT_EQ(u->ObrazyWydruku[i]->Wysokosc(), r.wykres);
  }
  for (std::size_t s = 0; s < 2; ++s)
    for (const TZapisStrony& z : u->Teksty(s)) {
      EXPECT_EQ(z.Czcionka.WysokoscKomorki, r.tekst) << z.Tekst;
      EXPECT_EQ(z.Czcionka.Nazwa, "Tahoma");
    }
}

INSTANTIATE_TEST_SUITE_P(Drukarki, UkladStron,
                         ::testing::Values(TRozdzielczosc{600, 30, 4488, 2008, 1299, 83},
                                           TRozdzielczosc{300, 15, 2244, 1004, 650, 42}),
                         [](const auto& p) { return std::to_string(p.param.dpi) + "dpi"; });

using Raport = RaportTestowy;

TEST_F(Raport, DrawingsPagePlacesTheThreeDrawingsUnderTheirCaptions) {
  ASSERT_EQ(Analizuj(BelkaZmienna()), TWynikAktualizacji::RysujWyniki);
  ASSERT_TRUE(Drukuj(kDpiMm));
  ASSERT_EQ(u->Strony.size(), 2u);
  std::vector<TZapisStrony> obrazy;
  for (const TZapisStrony& z : u->Strony[0].Zapisy)
    if (z.Rodzaj == TRodzajZapisuStrony::ObrazWydruku) obrazy.push_back(z);
  // Model 75 to 160 mm, deflection 225 to 280 mm, stress 165 to 220 mm; all from 13 mm.
  ASSERT_EQ(obrazy.size(), 3u);
  EXPECT_EQ(obrazy[0].Pole, (TProstokatStrony{130, 750, 2030, 1600}));
  EXPECT_EQ(obrazy[1].Pole, (TProstokatStrony{130, 2250, 2030, 2800}));
  EXPECT_EQ(obrazy[2].Pole, (TProstokatStrony{130, 1650, 2030, 2200}));

  // Each caption stands on its drawing's top edge, 32 mm from the left, in normal weight.
  for (const auto& [naglowek, gora] :
       {std::pair{"Geometria, obciążenia, reakcje", 750}, std::pair{"Wykres przemieszczeń", 2250},
        std::pair{"Wykres naprężeń", 1650}}) {
    const TZapisStrony* z = u->TekstOd(0, naglowek);
    ASSERT_NE(z, nullptr) << naglowek;
    EXPECT_EQ(z->Pole.x1, 320);
    EXPECT_EQ(z->Pole.y2, gora);
    EXPECT_FALSE(z->Czcionka.Pogrubiona);
  }
  // The tables page has the header but no drawing.
  for (const TZapisStrony& z : u->Strony[1].Zapisy) EXPECT_NE(z.Rodzaj, TRodzajZapisuStrony::ObrazWydruku);
}

TEST_F(Raport, TextBoxesFollowTheFontMetric) {
  ASSERT_EQ(Analizuj(BelkaZmienna()), TWynikAktualizacji::RysujWyniki);
  u = std::make_unique<TUrzadzenieZapisujace>(600, 600, 4724, 6780);
  u->OdstepZewnetrzny = 7;
  TRaport r(*u, modul, dane, zasobnik);
  ASSERT_TRUE(u->RozpocznijStrone());
  // Top at the position, 29 mm added to x; as wide as its characters at the widest.
  r.TekstWydruku("Ab", 10, 1);
  // Standing on the position: the box is raised by the text height less the leading.
  r.TekstWydrukuNad("Ab", 10, 1);
  r.PrzesuniecieStrony = -5;
  r.TekstWydruku("Ab", 10, 1);
  const auto t = u->Teksty(0);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].Pole, (TProstokatStrony{709, 236, 709 + 2 * 83, 236 + 83 + 7}));
  EXPECT_EQ(t[1].Pole, (TProstokatStrony{709, 236 + 7 - 83, 709 + 2 * 83, 236 + 7 - 83 + 83 + 7}));
  EXPECT_EQ(t[2].Pole.y1, 118);
}

TEST_F(Raport, HeaderPicturesKeepTheirPlacesFromTheEdges) {
  ASSERT_EQ(Analizuj(BelkaZmienna()), TWynikAktualizacji::RysujWyniki);
  ASSERT_TRUE(Drukuj(kDpiMm));
  std::vector<TZapisStrony> obrazy;
  for (const TZapisStrony& z : u->Strony[1].Zapisy)
    if (z.Rodzaj == TRodzajZapisuStrony::ObrazNaglowka) obrazy.push_back(z);
  ASSERT_EQ(obrazy.size(), 4u);
  // Printable area 2000 × 2870 dots.
  EXPECT_EQ(obrazy[0].Obraz, TObrazNaglowka::Logo);
  EXPECT_EQ(obrazy[0].Pole, (TProstokatStrony{320, 118, 700, 222}));
  EXPECT_EQ(obrazy[1].Obraz, TObrazNaglowka::Opis);
  EXPECT_EQ(obrazy[1].Pole, (TProstokatStrony{2000 - 852, 122, 2000 - 852 + 530, 122 + 146}));
  EXPECT_EQ(obrazy[2].Obraz, TObrazNaglowka::Logotypy);
  EXPECT_EQ(obrazy[2].Pole, (TProstokatStrony{1780, 118, 1780 + 142, 118 + 490}));
  EXPECT_EQ(obrazy[3].Obraz, TObrazNaglowka::WWW);
  // 1.24 mm is 12.4 dots: 12.
  EXPECT_EQ(obrazy[3].Pole, (TProstokatStrony{1630, 2870 - 138, 1630 + 260, 2870 - 138 + 12}));
}

TEST_F(Raport, HeaderTitleIsBoldAndNamesTheProfileAndTheLength) {
  ASSERT_EQ(Analizuj(BelkaZmienna()), TWynikAktualizacji::RysujWyniki);
  dane.Opis = {"13.12.2026", {"linia 1", "linia 2", "linia 3", "linia 4", "linia 5"}, "P-12", "A. Nowak"};
  dane.DrukujWykresy = false;
  ASSERT_TRUE(Drukuj(kDpiMm));
  const TZapisStrony* tytul = u->TekstOd(0, "TRAVO");
  ASSERT_NE(tytul, nullptr);
  EXPECT_EQ(tytul->Tekst, "TRAVO - PODPORA Z PROFILA MONTAŻOWEGO  X; L= 2000mm");
  EXPECT_TRUE(tytul->Czcionka.Pogrubiona);
  EXPECT_EQ(tytul->Pole.x1, 320);
  EXPECT_EQ(tytul->Pole.y1, 330);
  for (const TZapisStrony& z : u->Teksty(0)) {
    if (z.Tekst != tytul->Tekst) {
      EXPECT_FALSE(z.Czcionka.Pogrubiona) << z.Tekst;
    }
  }

  // Captions at 32 mm, values at 54 mm; at most four object lines, 3.7 mm apart.
  EXPECT_EQ(WierszNa(0, 540), (std::vector<std::string>{"Data:", "13.12.2026"}));
  EXPECT_EQ(WierszNa(0, 380), (std::vector<std::string>{"Obiekt: ", "linia 1"}));
  EXPECT_EQ(WierszNa(0, 417), (std::vector<std::string>{"linia 2"}));
  EXPECT_EQ(WierszNa(0, 454), (std::vector<std::string>{"linia 3"}));
  EXPECT_EQ(WierszNa(0, 491), (std::vector<std::string>{"linia 4"}));
  EXPECT_EQ(u->TekstOd(0, "linia 5"), nullptr);
  EXPECT_EQ(WierszNa(0, 580), (std::vector<std::string>{"Nazwa: ", "P-12"}));
  EXPECT_EQ(WierszNa(0, 620), (std::vector<std::string>{"Autor: ", "A. Nowak"}));
  EXPECT_EQ(u->TekstOd(0, "Data:")->Pole.x1, 320);
  EXPECT_EQ(u->TekstOd(0, "13.12.2026")->Pole.x1, 540);
}

TEST_F(Raport, PageTextsUseTheCatalogueFontAndTexts) {
  ASSERT_EQ(Analizuj(BelkaZmienna()), TWynikAktualizacji::RysujWyniki);
  ASSERT_TRUE(zasobnik.UstawTekst("LabelFontTahoma", "Verdana"));
  ASSERT_TRUE(zasobnik.UstawTekst("LabelTytulWydruku", "TRAVO - SUPPORT"));
  dane.Napisy.LabelAutor = "Author: ";
  dane.Opis.Autor = "J. Smith";
  ASSERT_TRUE(Drukuj(kDpiMm));
  ASSERT_NE(u->TekstOd(0, "TRAVO - SUPPORT  X; L= 2000mm"), nullptr);
  EXPECT_EQ(WierszNa(1, 620), (std::vector<std::string>{"Author: ", "J. Smith"}));
  for (const TZapisStrony& z : u->Teksty(1)) EXPECT_EQ(z.Czcionka.Nazwa, "Verdana");
}

struct TStrony {
  const char* nazwa;
  bool wykresy, tabele;
  std::size_t strony, obrazy;
};

class WyborStron : public RaportTestowy, public ::testing::WithParamInterface<TStrony> {};

TEST_P(WyborStron, SwitchesChooseThePages) {
  const TStrony p = GetParam();
  ASSERT_EQ(Analizuj(BelkaZmienna()), TWynikAktualizacji::RysujWyniki);
  dane.DrukujWykresy = p.wykresy;
  dane.DrukujTabele = p.tabele;
  ASSERT_TRUE(Drukuj(kDpiMm));
  ASSERT_EQ(u->Strony.size(), p.strony);
  EXPECT_EQ(u->ObrazyWydruku.size(), p.obrazy);
  for (const TStronaZapisana& s : u->Strony) {
    EXPECT_TRUE(s.Zakonczona);
    // Every page carries the header.
    EXPECT_EQ(
        std::count_if(s.Zapisy.begin(), s.Zapisy.end(),
                      [](const TZapisStrony& z) { return z.Rodzaj == TRodzajZapisuStrony::ObrazNaglowka; }),
        4);
  }
  if (p.tabele) {
    // The tables start 75 mm from the top of the last page.
    const TZapisStrony* podpory = u->TekstOd(u->Strony.size() - 1, "Podpory");
    ASSERT_NE(podpory, nullptr);
    EXPECT_EQ(podpory->Pole.y1, 750);
  }
}

INSTANTIATE_TEST_SUITE_P(Raport, WyborStron,
                         ::testing::Values(TStrony{"both", true, true, 2, 3},
                                           TStrony{"drawings", true, false, 1, 3},
                                           TStrony{"tables", false, true, 1, 0},
                                           TStrony{"none", false, false, 0, 0}),
                         [](const auto& p) { return std::string(p.param.nazwa); });

TEST(StronyDoDruku, BothClearedMeansBoth) {
  for (const auto& [w, t, ew, et] :
       {std::tuple{false, false, true, true}, std::tuple{true, false, true, false},
        std::tuple{false, true, false, true}, std::tuple{true, true, true, true}}) {
    bool wykresy = w, tabele = t;
    ZaznaczStronyDoDruku(wykresy, tabele);
    EXPECT_EQ(wykresy, ew);
    EXPECT_EQ(tabele, et);
  }
}

TEST_F(Raport, PrintDrawingsHaveTheirOwnElements) {
  ASSERT_EQ(Analizuj(BelkaZmienna()), TWynikAktualizacji::RysujWyniki);
  ASSERT_TRUE(Drukuj(600));
  ASSERT_EQ(u->ObrazyWydruku.size(), 3u);
  auto niebieskieLinie = [](const TPlotnoZapisujace& p) {
    const auto o = p.Zapisy(TRodzajZapisu::Odcinek);
    return std::count_if(o.begin(), o.end(),
                         [](const TZapis& z) { return z.Pioro.Kolor == kolory::Niebieski; });
  };
  auto teksty = [](const TPlotnoZapisujace& p) {
    std::vector<std::string> t;
    for (const TZapis& z : p.Zapisy(TRodzajZapisu::Tekst)) t.push_back(z.Tekst);
    return t;
  };
  auto zawiera = [](const std::vector<std::string>& t, const std::string& s) {
    return std::any_of(t.begin(), t.end(),
                       [&](const std::string& x) { return x.find(s) != std::string::npos; });
  };
  const TPlotnoZapisujace& model = *u->ObrazyWydruku[0];
  const TPlotnoZapisujace& ugiecia = *u->ObrazyWydruku[1];
  const TPlotnoZapisujace& naprezenia = *u->ObrazyWydruku[2];

  // The model: white background, silver rail, load labels, dimensions and
  // the reactions with their envelope labels, but no axes symbol.
  const auto tlo = model.Zapisy(TRodzajZapisu::WypelnienieProstokata);
  ASSERT_FALSE(tlo.empty());
  EXPECT_EQ(tlo.front().Pedzel.Kolor, kolory::Bialy);
  EXPECT_EQ(niebieskieLinie(model), 0);
  const auto tm = teksty(model);
  EXPECT_TRUE(zawiera(tm, "'1000"));
  EXPECT_TRUE(zawiera(tm, "2000mm"));
  EXPECT_TRUE(zawiera(tm, "R="));
  EXPECT_TRUE(zawiera(tm, "/"));
  const auto prostokaty = model.Zapisy(TRodzajZapisu::Prostokat);
  EXPECT_TRUE(std::any_of(prostokaty.begin(), prostokaty.end(),
                          [](const TZapis& z) { return z.Pedzel.Kolor == kolory::Srebrny; }));

  // The diagrams: the axes symbol and the thick beam line, no loads or dimensions.
  for (const TPlotnoZapisujace* p : {&ugiecia, &naprezenia}) {
    EXPECT_EQ(niebieskieLinie(*p), 10);
    const auto o = p->Zapisy(TRodzajZapisu::Odcinek);
    // 0.6 mm at 600 dpi.
    EXPECT_TRUE(std::any_of(o.begin(), o.end(), [](const TZapis& z) {
      return z.Pioro.Szerokosc == 14 && z.Pioro.Kolor == kolory::Czarny;
    }));
    const auto t = teksty(*p);
    EXPECT_FALSE(zawiera(t, "'1000"));
    EXPECT_FALSE(zawiera(t, "2000mm"));
    EXPECT_FALSE(zawiera(t, "R="));
  }
  EXPECT_TRUE(zawiera(teksty(ugiecia), "mm"));
  EXPECT_TRUE(zawiera(teksty(naprezenia), "MPa"));
}

// The beam's extent across a print image: the rail of the model (a silver
// rectangle) or the thick beam line of a diagram.
std::pair<int, int> ZasiegBelki(const TPlotnoZapisujace& p) {
  for (const TZapis& z : p.Zapisy(TRodzajZapisu::Prostokat))
    if (z.Pedzel.Kolor == kolory::Srebrny) return {z.Punkty[0].x, z.Punkty[1].x};
  std::pair<int, int> zasieg{-1, -1};
  int grubosc = 0;
  for (const TZapis& z : p.Zapisy(TRodzajZapisu::Odcinek))
    if (z.Pioro.Kolor == kolory::Czarny && z.Pioro.Szerokosc > grubosc) {
      grubosc = z.Pioro.Szerokosc;
      zasieg = {z.Punkty[0].x, z.Punkty[1].x};
    }
  return zasieg;
}

// Millimetres of a length in dots.
double Milimetry(int punkty, int dpi) {
  return punkty * 25.4 / dpi;
}

TEST_F(Raport, PrintedSymbolsKeepTheirSizeOnPaperAtAnyResolution) {
  ASSERT_EQ(Analizuj(BelkaZmienna()), TWynikAktualizacji::RysujWyniki);
  for (int dpi : {72, 150, 300, 600, 1200, 2400}) {
    SCOPED_TRACE(std::to_string(dpi) + " dpi");
    ASSERT_TRUE(Drukuj(dpi));
    EXPECT_EQ(modul.RozdzielczoscDrukarki(), dpi);
    int groty = 0, podpory = 0;
    for (const auto& obraz : u->ObrazyWydruku) {
      for (TRodzajZapisu rodzaj : {TRodzajZapisu::Odcinek, TRodzajZapisu::Luk})
        for (const TZapis& z : obraz->Zapisy(rodzaj)) {
          // No line thinner than 0.2 mm (one dot where a dot is more).
          EXPECT_GE(z.Pioro.Szerokosc, std::max(1, Punkty(0.2, dpi)));
        }
      for (const TZapis& z : obraz->Zapisy(TRodzajZapisu::Odcinek)) {
        const int dx = std::abs(z.Punkty[1].x - z.Punkty[0].x), dy = std::abs(z.Punkty[1].y - z.Punkty[0].y);
        if (dx == 0 || 2 * dx > dy) continue;
        // The steep short lines are the arrowheads' sides: about 1.5 mm long.
        ++groty;
        EXPECT_GE(dy, Punkty(1.3, dpi) - 1);
        EXPECT_LE(dy, Punkty(1.5, dpi) + 1);
      }
      // The pinned support's triangle 3 mm high, as on a 600-dpi printer.
      for (const TZapis& z : obraz->Zapisy(TRodzajZapisu::Wielokat)) {
        ++podpory;
        EXPECT_NEAR(Milimetry(z.Punkty[1].y - z.Punkty[0].y, dpi), 70 * 25.4 / 600, 25.4 / dpi);
      }
    }
    EXPECT_GT(groty, 10);
    EXPECT_EQ(podpory, 3) << "the pinned support in each drawing";
    // The labels' text about 1/15 inch high on paper, as at 300 and 600 dpi.
    const int wysokosc = PikseleCzcionki(modul.RozmiarCzcionki(), 96);
    EXPECT_NEAR(Milimetry(wysokosc, dpi), 25.4 / 15, 0.12 * 25.4 / 15);
  }
  // The screen keeps its pixels.
  const TModulRysunku ekran = TModulRysunku::Ekranowy();
  for (int px : {1, 2, 5, 10, 11, 20}) {
    EXPECT_EQ(ekran.Symbol(px), px);
    EXPECT_EQ(ekran.GruboscLinii(px), px);
  }
}

TEST_F(Raport, TheThreeDrawingsShareOneHorizontalScale) {
  // Short beams, whose scale the pictures' heights limit, and a long one limited by the width.
  for (const char* L : {"100", "150", "400", "669", "2000"}) {
    SCOPED_TRACE(std::string("L = ") + L);
    ASSERT_EQ(Analizuj(Belka(L, {{"utwierdzenie", "0"}}, {{"stałe", L, "100"}})),
              TWynikAktualizacji::RysujWyniki);
    for (int dpi : {72, 300, 600}) {
      ASSERT_TRUE(Drukuj(dpi));
      ASSERT_EQ(u->ObrazyWydruku.size(), 3u);
      const auto model = ZasiegBelki(*u->ObrazyWydruku[0]);
      EXPECT_EQ(model.first, Punkty(70 * 25.4 / 600, dpi)) << "the print module's margin, 3 mm";
      EXPECT_GT(model.second, model.first);
      // The drawings are placed at the same x, so the same columns line up on paper.
      EXPECT_EQ(ZasiegBelki(*u->ObrazyWydruku[1]), model) << dpi << " dpi";
      EXPECT_EQ(ZasiegBelki(*u->ObrazyWydruku[2]), model) << dpi << " dpi";
    }
  }
  // The screen module keeps its own scale.
  EXPECT_EQ(TModulRysunku::Ekranowy().WysokoscWspolnejSkali, 0);
  EXPECT_EQ(modul.WysokoscWspolnejSkali, 0) << "the print module is left as it was";
}

TEST_F(Raport, PrintedDiagramsWidenTheEnvelopesTheTablesRead) {
  ASSERT_EQ(Analizuj(BelkaZmienna()), TWynikAktualizacji::RysujWyniki);
  // A node whose deflection envelope lies wholly below the axis before printing.
  auto dodatnie = [&] {
    int n = 0;
    for (std::size_t i = 0; i < dane.TabObl->size(); ++i)
      if (const PRekordWezlowy r = (*dane.TabObl)[i]; r && r->maxUgiecie > 1e-9 && r->minUgiecie > 1e-9) ++n;
    return n;
  };
  ASSERT_GT(dodatnie(), 0);
  dane.DrukujWykresy = false;
  ASSERT_TRUE(Drukuj(300));
  EXPECT_GT(dodatnie(), 0) << "the tables alone change nothing";
  dane.DrukujWykresy = true;
  ASSERT_TRUE(Drukuj(300));
  EXPECT_EQ(dodatnie(), 0);
}

TEST_F(Raport, APrinterFailureEndsTheJob) {
  ASSERT_EQ(Analizuj(BelkaZmienna()), TWynikAktualizacji::RysujWyniki);
  u = std::make_unique<TUrzadzenieZapisujace>(600, 600, 4724, 6780);
  u->OdmowObrazu = true;
  TRaport raport(*u, modul, dane, zasobnik);
  EXPECT_FALSE(raport.DrukujRaport());
  ASSERT_EQ(u->Strony.size(), 1u);
  EXPECT_FALSE(u->Strony[0].Zakonczona);

  TDaneRaportu bezModelu;
  TRaport pusty(*u, modul, bezModelu, zasobnik);
  EXPECT_FALSE(pusty.DrukujRaport());
}

TEST_F(Raport, OnlyASelectedProfileOnAUsableBeamIsPrinted) {
  ASSERT_EQ(Analizuj(BelkaZmienna()), TWynikAktualizacji::RysujWyniki);
  EXPECT_TRUE(MoznaDrukowac(dane));
  // Too weak a profile: the caption is struck out.
  ASSERT_EQ(Analizuj(BelkaZmienna(), Lista({Profil("S", 20, 1e-10, 1e-9)})), TWynikAktualizacji::RysujWyniki);
  EXPECT_FALSE(dane.NapisPogrubiony);
  EXPECT_FALSE(MoznaDrukowac(dane));
  // A found profile, then a beam too short: the caption keeps its bold style
  // but the results belong to the earlier beam.
  ASSERT_EQ(Analizuj(BelkaZmienna()), TWynikAktualizacji::RysujWyniki);
  ASSERT_EQ(Analizuj(Belka("50", {{"utwierdzenie", "0"}})), TWynikAktualizacji::BladGeometrii);
  EXPECT_TRUE(dane.NapisPogrubiony);
  EXPECT_FALSE(MoznaDrukowac(dane));
}

}  // namespace
}  // namespace travo::testy
