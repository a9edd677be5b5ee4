// The main window's update cycle: a beam typed in and checked against beam
// formulas, the model page, the geometry tests, re-entry during a search,
// skins, the hint line and the drawing surface.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "app/window/Kontrolki.h"
#include "app/window/TPanelRysunku.h"
#include "app/window/TPoleNapisuSzyny.h"
#include "app/window/TPasekTekstowy.h"
#include "tests/window/OknoTestowe.h"

namespace travo::testy {
namespace {

constexpr double E = 205e9;  // N/m²

class Cykl : public Okno {
 protected:
  void SetUp() override {
    Okno::SetUp();
    Utworz();
    Pokaz();
  }
  // The number in the note line that starts with `poczatek`, before `jednostka`.
  double Wartosc(const QString& poczatek, const QString& jednostka) const {
    for (const QString& w : Nota()) {
      if (!w.startsWith(poczatek)) continue;
      const QRegularExpression liczba("(-?[0-9]+(?:[.,][0-9]+)?)" + QRegularExpression::escape(jednostka));
      const QRegularExpressionMatch m = liczba.match(w.mid(poczatek.size()));
      if (m.hasMatch()) return m.captured(1).replace(',', '.').toDouble();
    }
    ADD_FAILURE() << "no note line " << poczatek.toStdString();
    return NAN;
  }
  QColor KolorNapisu() const { return okno->LabeledEditSzyna->palette().color(QPalette::Text); }
  bool NapisWidoczny() const { return okno->LabeledEditSzyna->isVisibleTo(okno.get()); }
};

TEST_F(Cykl, ABeamTypedInGetsItsProfileWithStressAndDeflectionOfTheBeamFormulas) {
  Strona(1);
  Zaznacz(okno->CheckListBoxSzynyMontazowe, {0});
  UstawBelke(Belka("", {}));
  EXPECT_EQ(Nota(), QStringList{"Nieprawidłowa geometria!"});
  EXPECT_FALSE(NapisWidoczny());

  const TRekordBazyDanych& profil = okno->Baza.TabProfili[0];
  const double L = 1.0;  // m
  const double EJ = E * profil.MomentJx_m4;
  // A midspan load that keeps the profile well inside both limits.
  const double P = std::floor(std::min(0.5 * profil.MaxNapr_kPa * 1e3 * profil.WskaznikWx_m3 * 4 / L,
                                       0.5 * (L / 200) * 48 * EJ / (L * L * L)));
  ASSERT_GT(P, 10);

  Idz(okno->StringGridDlugoscBelki, 1, 0);
  Wpisz("1000");
  Idz(okno->StringGridPodpory, 1, 1);
  Wpisz("0");
  Klawisz(Qt::Key_Down);
  Wpisz("1000");
  ASSERT_TRUE(NapisWidoczny());
  EXPECT_EQ(okno->LabeledEditSzyna->text().toStdString(), profil.NazwaProfila);
  Idz(okno->StringGridObciazenieSkupione, 1, 1);
  Wpisz("500");
  Klawisz(Qt::Key_Return);
  Wpisz(QString::number(P));

  // Simply supported beam: midspan moment PL/4 + qL²/8, deflection PL³/48EJ + 5qL⁴/384EJ.
  const double q = profil.Masa_N_m;
  const double M = P * L / 4 + q * L * L / 8;
  const double sigma_MPa = M / profil.WskaznikWx_m3 / 1e6;
  const double f_mm = (P * L * L * L / (48 * EJ) + 5 * q * std::pow(L, 4) / (384 * EJ)) * 1000;
  EXPECT_EQ(Nota().value(0).toStdString(), "Szyna montażowa: " + profil.NazwaProfila);
  EXPECT_NEAR(Wartosc("Dopuszczalne naprężenie: ", "MPa"), sigma_MPa, 0.06 + 0.01 * sigma_MPa);
  EXPECT_NEAR(Wartosc("Ekstremalne ugięcie: ", "mm"), f_mm, 0.06 + 0.01 * f_mm);
  EXPECT_EQ(okno->LabeledEditSzyna->text().toStdString(), profil.NazwaProfila);
  EXPECT_TRUE(okno->LabeledEditSzyna->font().bold());
  EXPECT_FALSE(okno->LabeledEditSzyna->font().strikeOut());
  EXPECT_EQ(KolorNapisu(), okno->Kolory.KolorSzynyZgodnej);
  EXPECT_EQ(okno->ParametrySzyny().NazwaProfila, profil.NazwaProfila);

  // A hundred times the load: the stress check fails.
  Wpisz("00");
  EXPECT_EQ(Nota().value(0), "NIE ZNALEZIONO SZYNY MONTAŻOWEJ WYSTARCZAJĄCO WYTRZYMAŁEJ I SZTYWNEJ!");
  EXPECT_EQ(okno->LabeledEditSzyna->text().toStdString(), " " + profil.NazwaProfila + " ");
  EXPECT_TRUE(okno->LabeledEditSzyna->font().strikeOut());
  EXPECT_FALSE(okno->LabeledEditSzyna->font().bold());
  EXPECT_EQ(KolorNapisu(), okno->Kolory.KolorSzynyNiezgodnej);
}

TEST_F(Cykl, TheModelPageRunsNoAnalysis) {
  UstawBelke(BelkaWzorcowa());
  Strona(0);
  EXPECT_TRUE(Nota().isEmpty());
  EXPECT_FALSE(NapisWidoczny());
  EXPECT_EQ(okno->Cykl.Obliczenia.LiczbaWezlowObl, 0);
  EXPECT_EQ(okno->Cykl.Wybor.Indeks, -1);
  EXPECT_TRUE(okno->Cykl.Wybor.BrakZaznaczonych);

  okno->CheckBoxPelnaNotaObliczeniowa->click();  // the full note: the model summary alone
  const QStringList nota = Nota();
  EXPECT_FALSE(nota.isEmpty());
  for (const QString& w : nota) EXPECT_FALSE(w.startsWith("Szyna montażowa:")) << w.toStdString();
  EXPECT_EQ(okno->Cykl.Obliczenia.LiczbaWezlowObl, 0);

  // Something is drawn, on the panel's own colour, and the purple key colour
  // of a screen drawing shows nowhere.
  const QImage& widok = okno->PanelRysunek->Widok();
  ASSERT_EQ(widok.size(), okno->PanelRysunek->size());
  const QRgb tlo = okno->PanelRysunek->Tlo().rgb();
  EXPECT_EQ(widok.pixel(1, 1), tlo);
  int narysowane = 0;
  for (int x = 0; x < widok.width(); ++x) narysowane += widok.pixel(x, widok.height() / 2) != tlo;
  EXPECT_GT(narysowane, widok.width() / 2);
  for (int y = 0; y < widok.height(); ++y)
    for (int x = 0; x < widok.width(); ++x) ASSERT_NE(widok.pixel(x, y), qRgb(128, 0, 128)) << x << "," << y;
}

struct TPrzypadekGeometrii {
  const char* Opis;
  TArkuszeWejsciowe Belka;
  bool Poprawna;
  bool Komunikat;  // the length message over the last picture
};

TEST_F(Cykl, UnusableSupportsOrLengthWriteTheGeometryMessage) {
  Strona(1);
  const TPrzypadekGeometrii przypadki[] = {
      {"one pinned support", Belka("1000", {{"przegub", "500"}}), false, false},
      {"one fixed support", Belka("1000", {{"utwierdzenie", "0"}}), true, false},
      {"L = 99", Belka("99", {{"przegub", "0"}, {"przegub", "99"}}), false, true},
      {"L = 100", Belka("100", {{"przegub", "0"}, {"przegub", "100"}}), true, false},
      {"L = 16000", Belka("16000", {{"przegub", "0"}, {"przegub", "16000"}}), true, false},
      {"L = 16001", Belka("16001", {{"przegub", "0"}, {"przegub", "16001"}}), false, true},
  };
  for (const TPrzypadekGeometrii& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    UstawBelke(BelkaWzorcowa());
    ASSERT_TRUE(NapisWidoczny());
    const QImage przed = okno->Image;
    UstawBelke(p.Belka);
    EXPECT_EQ(NapisWidoczny(), p.Poprawna);
    if (p.Poprawna) {
      EXPECT_NE(Nota().value(0), "Nieprawidłowa geometria!");
      continue;
    }
    EXPECT_EQ(Nota(), QStringList{"Nieprawidłowa geometria!"});
    const QImage& po = okno->Image;
    ASSERT_EQ(po.size(), przed.size());
    // No new drawing: the corner stays; only the message may appear in the middle.
    EXPECT_EQ(po.pixel(2, 2), przed.pixel(2, 2));
    EXPECT_EQ(po == przed, !p.Komunikat);
  }
}

TEST_F(Cykl, CyclesAskedForDuringASearchWaitForItsEnd) {
  Strona(1);
  // A search as long as a slow machine's: events are handled from its first evaluation.
  okno->ZdarzeniaPoCzasie_ms = 0;
  okno->SpeedButtonWszystkieSzyny->click();
  UstawBelke(Belka("16000", {{"przegub", "0"}, {"przegub", "16000"}}, {{"stałe", "8000", "99999"}}));
  ASSERT_FALSE(okno->Cykl.Wybor.Znaleziony);

  const int przed = okno->LiczbaCykli();
  const QSize rozmiar = okno->Image.size();
  bool wTrakcie = false, wywolano = false;
  int cykleWTrakcie = -1;
  QSize rozmiarWTrakcie;
  QTimer::singleShot(0, okno.get(), [&] {
    wywolano = true;
    wTrakcie = okno->Cykl.TrwaAktualizacja;
    okno->Aktualizacja();
    okno->PanelRysunek->resize(okno->PanelRysunek->width() - 50, okno->PanelRysunek->height() - 30);
    okno->PageControl->setCurrentIndex(0);
    cykleWTrakcie = okno->LiczbaCykli();
    rozmiarWTrakcie = okno->Image.size();
  });
  okno->Aktualizacja();
  ASSERT_TRUE(wywolano);
  EXPECT_TRUE(wTrakcie);
  // Nothing started inside the search: no cycle, no new surface.
  EXPECT_EQ(cykleWTrakcie, przed + 1);
  EXPECT_EQ(rozmiarWTrakcie, rozmiar);
  // Right after it, one more cycle on the new page, on a surface the size of the panel.
  EXPECT_EQ(okno->LiczbaCykli(), przed + 2);
  EXPECT_EQ(okno->Cykl.Strona, 0);
  EXPECT_FALSE(NapisWidoczny());
  EXPECT_EQ(okno->Image.size(), okno->PanelRysunek->size());
  EXPECT_FALSE(okno->Cykl.TrwaAktualizacja);

  // While the splitter is dragged the search handles no events, and the next search clears the flag.
  Strona(1);
  wywolano = false;
  QTimer::singleShot(0, okno.get(), [&] { wywolano = true; });
  okno->Cykl.BezOdswiezania = true;
  okno->Aktualizacja();
  EXPECT_FALSE(wywolano);
  EXPECT_FALSE(okno->Cykl.BezOdswiezania);
  QTRY_VERIFY(wywolano);
}

// A search shorter than a frame does not stop for events: a stop would
// repaint the window with the note emptied for the search.
TEST_F(Cykl, AShortSearchHandlesNoEvents) {
  Strona(1);
  okno->SpeedButtonWszystkieSzyny->click();
  UstawBelke(Belka("1200", {{"przegub", "0"}, {"przegub", "1200"}}, {{"stałe", "600", "500"}}));
  bool wywolano = false;
  QTimer::singleShot(0, okno.get(), [&] { wywolano = true; });
  okno->Aktualizacja();
  EXPECT_FALSE(wywolano);
  EXPECT_FALSE(Nota().isEmpty());
  QTRY_VERIFY(wywolano);
}

TEST_F(Cykl, SkinsSetTheDrawingAndCaptionColours) {
  Strona(1);
  UstawBelke(BelkaWzorcowa());
  ASSERT_TRUE(okno->Cykl.Wybor.Znaleziony);

  okno->UstawKoszulke("Glossy");
  EXPECT_EQ(okno->AktywnaKoszulka(), "Glossy");
  EXPECT_EQ(okno->ModulEkranowy.KolorLinii, kolory::Bialy);
  EXPECT_EQ(okno->ModulEkranowy.KolorPodpor, kolory::Bialy);
  EXPECT_TRUE(okno->ImageLogoNaCiemnaKoszulke->isVisibleTo(okno.get()));
  EXPECT_FALSE(okno->ImageLogoNaJasnaKoszulke->isVisibleTo(okno.get()));
  EXPECT_EQ(okno->StringGridPodpory->TloRodzaju(), QColor(0x22, 0x22, 0x22));
  // The picture is drawn again on the skin's panel colour.
  EXPECT_EQ(okno->PanelRysunek->Widok().pixel(1, 1), okno->PanelRysunek->Tlo().rgb());
  okno->Aktualizacja();
  EXPECT_EQ(KolorNapisu(), QColor(0x00, 0xFF, 0x00));
  EXPECT_EQ(okno->LabeledEditSzyna->palette().color(QPalette::Base), QColor(0x22, 0x22, 0x22));

  okno->UstawKoszulke("Windows");
  EXPECT_EQ(okno->ModulEkranowy.KolorLinii, kolory::Czarny);
  EXPECT_FALSE(okno->ImageLogoNaCiemnaKoszulke->isVisibleTo(okno.get()));
  okno->Aktualizacja();
  EXPECT_EQ(KolorNapisu(), QColor(0x00, 0x80, 0x00));

  // A name that is no skin: the colours of the system look, the theme as it was, a message.
  okno->UstawKoszulke("Obsidian");
  okno->UstawKoszulke("Zielona");
  EXPECT_EQ(komunikaty.size(), 1);
  EXPECT_EQ(okno->AktywnaKoszulka(), "Obsidian");
  EXPECT_EQ(okno->ModulEkranowy.KolorLinii, kolory::Czarny);
  okno->UstawKoszulke("Windows");
}

// A page that keeps its last picture (no analysis for one pinned support)
// keeps it on the new skin's panel colour: no rectangle of the old colour.
TEST_F(Cykl, APictureKeptThroughASkinChangeTakesTheNewPanelColour) {
  Strona(1);
  UstawBelke(BelkaWzorcowa());
  UstawBelke(Belka("1000", {{"przegub", "500"}}));
  const QRgb dawne = okno->PanelRysunek->Tlo().rgb();
  const QImage przed = okno->Image.copy();
  okno->UstawKoszulke("Glossy");
  const QRgb nowe = okno->PanelRysunek->Tlo().rgb();
  ASSERT_NE(nowe, dawne);
  const QImage& po = okno->PanelRysunek->Widok();
  ASSERT_EQ(po.size(), przed.size());
  int zmienione = 0;
  for (int y = 0; y < po.height(); ++y)
    for (int x = 0; x < po.width(); ++x) {
      const QRgb p = przed.pixel(x, y);
      ASSERT_EQ(po.pixel(x, y), p == dawne ? nowe : p) << x << "," << y;
      zmienione += p == dawne;
    }
  EXPECT_GT(zmienione, po.width() * po.height() / 4);
  okno->UstawKoszulke("Windows");
}

// The yellow of a partial pass keeps its colour and gets a dark outline on the
// light skins, where it would hardly read; the green of a pass needs none.
TEST_F(Cykl, ThePartialPassCaptionReadsOnLightSkins) {
  Strona(1);
  Zaznacz(okno->CheckListBoxSzynyMontazowe, {0});
  auto* napis = static_cast<TPoleNapisuSzyny*>(okno->LabeledEditSzyna);
  const auto piksele = [&] {
    const QImage obraz = napis->grab().toImage();
    int zolte = 0, ciemne = 0;
    for (int y = 0; y < obraz.height(); ++y)
      for (int x = 0; x < obraz.width(); ++x) {
        const QColor c = obraz.pixelColor(x, y);
        zolte += c == QColor(0xFF, 0xFF, 0x00);
        ciemne += c.lightness() < 60;
      }
    return std::pair{zolte, ciemne};
  };
  for (const char* koszulka : {"Diamond", "Windows", "Metropolis UI Blue", "Obsidian", "Glossy"}) {
    SCOPED_TRACE(koszulka);
    okno->UstawKoszulke(koszulka);
    UstawBelke(Belka("1000", {{"przegub", "0"}, {"przegub", "1000"}}, {{"stałe", "500", "10"}}));
    ASSERT_EQ(okno->Cykl.Napis.Kolor, TKolorNapisu::Zgodny);
    EXPECT_FALSE(napis->KolorObrysu().isValid()) << "the pass colour reads on its own";
    // A 6 m span under its own weight: the stress passes, the deflection fails.
    UstawBelke(Belka("6000", {{"przegub", "0"}, {"przegub", "6000"}}));
    ASSERT_EQ(okno->Cykl.Napis.Kolor, TKolorNapisu::Czesciowy);
    const QColor tlo = napis->palette().color(QPalette::Base);
    const bool jasna = KontrastKolorow(QColor(0xFF, 0xFF, 0x00), tlo) < 3;
    EXPECT_EQ(napis->KolorObrysu().isValid(), jasna);
    const auto [zolte, ciemne] = piksele();
    EXPECT_GT(zolte, 50) << "the caption keeps its yellow";
    if (jasna) {
      EXPECT_GT(ciemne, 50) << "a dark outline round the letters";
    }
  }
  okno->UstawKoszulke("Windows");
}

TEST_F(Cykl, DisplayListsAndTheirButtonsRunOneCycleEach) {
  QListWidget* lista = okno->CheckListBoxModelWyswietlaneElementy;
  const std::tuple<QToolButton*, std::vector<bool>> przypadki[] = {
      {okno->SpeedButtonModelWyswietlaneNic, std::vector<bool>(7, false)},
      {okno->SpeedButtonModelWyswietlaneOdwrotnie, std::vector<bool>(7, true)},
      {okno->SpeedButtonModelWyswietlaneWszytko, std::vector<bool>(7, true)},
  };
  int cykle = okno->LiczbaCykli();
  lista->item(2)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(okno->LiczbaCykli(), ++cykle);
  lista->item(2)->setText("Concentrated loads");  // a translated text is no tick
  EXPECT_EQ(okno->LiczbaCykli(), cykle);
  for (const auto& [przycisk, zaznaczenia] : przypadki) {
    przycisk->click();
    EXPECT_EQ(okno->LiczbaCykli(), ++cykle);
    EXPECT_EQ(okno->StanUstawien().ModelWyswietlaneElementy, zaznaczenia);
  }
  okno->SpeedButtonBrakSzyn->click();
  EXPECT_EQ(okno->LiczbaCykli(), ++cykle);
  for (const TProfilNaLiscie& p : okno->StanUstawien().Profile) EXPECT_FALSE(p.Zaznaczony);
}

TEST_F(Cykl, TheHintLineShowsTheLongPartOfTheHint) {
  EXPECT_EQ(okno->StatusBar->Tekst(), "TORVEN KALDEXION");
  EXPECT_EQ(okno->StatusBarMenu->Tekst(), "  Plik   Konfiguracja   Koszulka   Pomoc");
  QStatusTipEvent podpowiedz(okno->SpeedButtonWyczyszczenieAutora->statusTip());
  QApplication::sendEvent(okno->SpeedButtonWyczyszczenieAutora, &podpowiedz);
  EXPECT_EQ(okno->StatusBar->Tekst(), " Wyczyszczenie imienia i nazwiska autora obliczeń.");
  QStatusTipEvent dwuczesciowa("Kasuj|Kasowanie wszystkich danych");
  QApplication::sendEvent(okno->StringGridPodpory, &dwuczesciowa);
  EXPECT_EQ(okno->StatusBar->Tekst(), " Kasowanie wszystkich danych");
  EXPECT_EQ(KrotkaPodpowiedz("Kasuj|Kasowanie"), "Kasuj");
  EXPECT_EQ(okno->CheckBoxPelnaNotaObliczeniowa->statusTip(),
            "Pełna nota obliczeniowa z wynikami cząstkowymi (dotyczy monitora)");
}

TEST_F(Cykl, TheStripsPaintWhiteTextOnTheirColour) {
  const std::pair<TPasekTekstowy*, QColor> paski[] = {{okno->StatusBarMenu, QColor(0x00, 0x4A, 0x93)},
                                                      {okno->StatusBar, QColor(0x00, 0x8A, 0xCB)}};
  for (const auto& [pasek, kolor] : paski) {
    EXPECT_EQ(pasek->height(), 24);
    const QImage obraz = pasek->grab().toImage();
    EXPECT_EQ(obraz.pixelColor(0, 0), kolor);
    EXPECT_EQ(obraz.pixelColor(obraz.width() - 1, obraz.height() - 1), kolor);
    int biale = 0;
    for (int y = 0; y < obraz.height(); ++y) {
      for (int x = 0; x < 120; ++x) biale += obraz.pixelColor(x, y) == Qt::white;
    }
    EXPECT_GT(biale, 10);
  }
}

TEST_F(Cykl, TheDrawingSurfaceFollowsTheDrawingPanel) {
  EXPECT_EQ(okno->Image.size(), okno->PanelRysunek->size());
  EXPECT_EQ(okno->SzerokoscEkranuPix, okno->PanelRysunek->width());
  EXPECT_EQ(okno->WysokoscEkranuPix, okno->PanelRysunek->height());
  okno->resize(1100, 900);
  QTRY_COMPARE(okno->Image.size(), okno->PanelRysunek->size());
  const QList<int> rozmiary = okno->Splitter->sizes();
  const int cykle = okno->LiczbaCykli();
  okno->Splitter->setSizes({rozmiary[0] - 40, rozmiary[1] + 40});
  QTRY_COMPARE(okno->Image.height(), okno->PanelRysunek->height());
  EXPECT_GT(okno->LiczbaCykli(), cykle);
  EXPECT_GE(okno->PanelRysunek->height(), 272);
  EXPECT_GE(okno->PanelOpis->height(), 216);
}

TEST_F(Cykl, TheWindowKeepsItsLeastSize) {
  okno->resize(800, 300);
  EXPECT_GE(okno->width(), 1024);
  EXPECT_GE(okno->height(), 720);
}

}  // namespace
}  // namespace travo::testy
