// Skins: the colour table, switching themes on the application, and readable themes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>

#include "app/settings/Koszulki.h"
#include "app/settings/MotywyKoszulek.h"
#include "tests/settings/AplikacjaWidgetow.h"

namespace travo {
namespace {

// The four colours the tests compare against; from the table below, kZielony is the
// compatible-rail colour of Diamond, Windows and every unknown name, while Glossy, Metropolis UI
// Blue and Obsidian use kLimonkowy.
const QColor kCzarny(0, 0, 0);
const QColor kBialy(255, 255, 255);
const QColor kZielony(0x00, 0x80, 0x00);
const QColor kLimonkowy(0x00, 0xFF, 0x00);

// A system palette whose text, base and button colours are all told apart.
QPalette PaletaSystemowa() {
  // Each role gets its own colour, so an expected value in the table shows which system role a
  // skin colour was copied from.
  QPalette p;
  p.setColor(QPalette::Text, QColor(0x10, 0x20, 0x30));
  p.setColor(QPalette::Base, QColor(0xFA, 0xFB, 0xFC));
  p.setColor(QPalette::Button, QColor(0xC1, 0xC2, 0xC3));
  p.setColor(QPalette::Window, QColor(0xE0, 0xE1, 0xE2));
  return p;
}

// Each row pairs a skin name with the colours KoloryKoszulki should give for the system palette.
// The partly-compatible and incompatible rail colours are checked as the same for every row.
TEST(KoloryKoszulki, TabelaKolorowWedlugNazwy) {
  const QPalette sys = PaletaSystemowa();
  const QColor tekst = sys.color(QPalette::Text), tlo = sys.color(QPalette::Base);
  const QColor twarz = sys.color(QPalette::Button);
  struct Wiersz {
    std::string nazwa;
    QColor linie;
    bool logoCiemne;
    QColor tekstOpisow;
    // std::nullopt, as in the Diamond row, means the skin sets no date text colour at all.
    std::optional<QColor> tekstDaty;
    QColor tloDaty, tloSzyny, tekstSzyny, zgodna;
  };
  const std::vector<Wiersz> tabela = {
      {"Diamond", kCzarny, false, tekst, std::nullopt, kBialy, QColor(0xD2D7DA), kCzarny, kZielony},
      {"Glossy", kBialy, true, tlo, tlo, QColor(0x346BAC), QColor(0x222222), kBialy, kLimonkowy},
      {"Metropolis UI Blue", kCzarny, true, tekst, tekst, kBialy, QColor(0x1373A9), kBialy, kLimonkowy},
      {"Obsidian", kBialy, true, tekst, tekst, kBialy, QColor(0x535353), kBialy, kLimonkowy},
      {"Windows", kCzarny, false, tekst, tekst, kBialy, twarz, tekst, kZielony},
      // Exact names only: everything else takes the system look's column.
      {"", kCzarny, false, tekst, tekst, kBialy, twarz, tekst, kZielony},
      {"glossy", kCzarny, false, tekst, tekst, kBialy, twarz, tekst, kZielony},
      {"Obsidian ", kCzarny, false, tekst, tekst, kBialy, twarz, tekst, kZielony},
      {"Metropolis", kCzarny, false, tekst, tekst, kBialy, twarz, tekst, kZielony},
  };
  for (const Wiersz& w : tabela) {
    SCOPED_TRACE("skin \"" + w.nazwa + "\"");
    const TKolorySkorki k = KoloryKoszulki(w.nazwa, sys);
    EXPECT_EQ(k.KolorLinii, w.linie);
    // KolorPodpor is expected to equal KolorLinii in every row.
    EXPECT_EQ(k.KolorPodpor, w.linie);
    EXPECT_EQ(k.LogoNaCiemnaKoszulke, w.logoCiemne);
    EXPECT_EQ(k.TekstOpisow, w.tekstOpisow);
    EXPECT_EQ(k.TekstDaty, w.tekstDaty);
    EXPECT_EQ(k.TloDaty, w.tloDaty);
    EXPECT_EQ(k.TloSzyny, w.tloSzyny);
    EXPECT_EQ(k.TekstSzyny, w.tekstSzyny);
    EXPECT_EQ(k.KolorSzynyZgodnej, w.zgodna);
    EXPECT_EQ(k.KolorSzynyCzesciowo, QColor(0xFFFF00));
    EXPECT_EQ(k.KolorSzynyNiezgodnej, QColor(0xFF0000));
  }
}

// WCAG contrast ratio of two opaque colours.
double Kontrast(const QColor& a, const QColor& b) {
  // Relative luminance: each channel in 0..1 is linearised (divided by 12.92 up to 0.03928,
  // otherwise raised to 2.4) and then weighted, so green counts most.
  auto luminancja = [](const QColor& c) {
    auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
  };
  const double la = luminancja(a), lb = luminancja(b);
  // The brighter colour always goes on top, so the ratio runs from 1 to 21. For black on white, (1
  // + 0.05) / (0 + 0.05) = 21; the 0.05 keeps black from dividing by zero.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The five names with their own table rows, each checked for readable colour pairs.
const std::vector<std::string> kKoszulki = {"Diamond", "Obsidian", "Glossy", "Metropolis UI Blue", "Windows"};

TEST(KoloryKoszulki, TekstyIRysunekCzytelneNaSwoimTle) {
  // A dark desktop as well: the drawing's black lines must still show.
  QPalette ciemna = PaletaSystemowa();
  // Only the window colour changes, so any failure on the dark desktop comes from that role alone.
  ciemna.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
  for (const QPalette& sys : {PaletaSystemowa(), ciemna}) {
    for (const std::string& nazwa : kKoszulki) {
      SCOPED_TRACE(nazwa);
      const TKolorySkorki k = KoloryKoszulki(nazwa, sys);
      // 4.5 is the WCAG minimum contrast for normal text.
      EXPECT_GE(Kontrast(k.KolorLinii, k.TloRysunku), 4.5);
      EXPECT_GE(Kontrast(k.TekstOpisow, k.TloOpisow), 4.5);
      EXPECT_GE(Kontrast(k.TekstSzyny, k.TloSzyny), 4.5);
      // The date pair is checked only when the skin sets a date text colour.
      if (k.TekstDaty) {
        EXPECT_GE(Kontrast(*k.TekstDaty, k.TloDaty), 4.5);
      }
    }
  }
}

// Only the four named skins have themes. "Windows" keeps the system look and has none.
TEST(MotywyKoszulek, CzteryRozneCzytelneMotywy) {
  std::vector<QColor> okna;
  for (const char* nazwa : {"Diamond", "Obsidian", "Glossy", "Metropolis UI Blue"}) {
    SCOPED_TRACE(nazwa);
    TMotyw m;
    ASSERT_TRUE(MotywKoszulki(nazwa, m));
    EXPECT_FALSE(m.Arkusz.isEmpty());
    const QPalette& p = m.Paleta;
    for (auto [przod, tyl] : {std::pair{QPalette::WindowText, QPalette::Window},
                              {QPalette::Text, QPalette::Base},
                              {QPalette::Text, QPalette::AlternateBase},
                              {QPalette::ButtonText, QPalette::Button},
                              {QPalette::HighlightedText, QPalette::Highlight},
                              {QPalette::ToolTipText, QPalette::ToolTipBase}}) {
      EXPECT_GE(Kontrast(p.color(QPalette::Active, przod), p.color(QPalette::Active, tyl)), 4.5)
          << "roles " << przod << " on " << tyl;
    }
    // Disabled text is dimmer than enabled text but still tells from its background.
    EXPECT_GE(Kontrast(p.color(QPalette::Disabled, QPalette::WindowText), p.color(QPalette::Window)), 1.8);
    // Each theme's window colour must differ from those of the themes checked before it, so all
    // four come out distinct.
    for (const QColor& inne : okna) EXPECT_NE(p.color(QPalette::Window), inne);
    okna.push_back(p.color(QPalette::Window));
  }
  TMotyw m;
  EXPECT_FALSE(MotywKoszulki("Windows", m));
  // Theme lookup is exact too: a lower-case name finds nothing.
  EXPECT_FALSE(MotywKoszulki("diamond", m));
}

// Each test starts and ends in the system look.
class Koszulki : public ::testing::Test {
 protected:
  void SetUp() override { AplikacjaWidgetow(); }
  // Puts back the system look so the next test starts from it; the result is ignored.
  void TearDown() override {
    TKolorySkorki k;
    std::string blad;
    koszulki_->UstawKoszulke("Windows", k, blad);
  }
  // Member initialisers run before SetUp, so the lambda creates the offscreen application itself.
  // This way TKoszulki is never built before the QApplication exists.
  std::unique_ptr<TKoszulki> koszulki_ = [] {
    AplikacjaWidgetow();
    return std::make_unique<TKoszulki>();
  }();
};

TEST_F(Koszulki, GlossyAPotemWindowsPrzywracaCzarneLinieIZielonyKolor) {
  // The system style and window colour are captured before any skin is applied, so that restoring
  // "Windows" can be checked against them.
  const QString stylSystemu = QApplication::style()->name();
  const QColor oknoSystemu = QApplication::palette().color(QPalette::Window);
  TKolorySkorki k;
  std::string blad;

  ASSERT_TRUE(koszulki_->UstawKoszulke("Glossy", k, blad));
  EXPECT_EQ(k.KolorLinii, kBialy);
  EXPECT_EQ(k.KolorPodpor, kBialy);
  EXPECT_EQ(k.KolorSzynyZgodnej, kLimonkowy);
  EXPECT_EQ(koszulki_->AktywnaKoszulka(), "Glossy");
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0x1B, 0x33, 0x58));
  EXPECT_FALSE(qApp->styleSheet().isEmpty());

  // Going back to "Windows" must undo the whole theme: same style name, system window colour,
  // empty style sheet and no error text.
  ASSERT_TRUE(koszulki_->UstawKoszulke("Windows", k, blad));
  EXPECT_EQ(k.KolorLinii, kCzarny);
  EXPECT_EQ(k.KolorPodpor, kCzarny);
  EXPECT_EQ(k.KolorSzynyZgodnej, kZielony);
  EXPECT_EQ(koszulki_->AktywnaKoszulka(), "Windows");
  EXPECT_EQ(QApplication::style()->name(), stylSystemu);
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), oknoSystemu);
  EXPECT_TRUE(qApp->styleSheet().isEmpty());
  EXPECT_TRUE(blad.empty());
}

TEST_F(Koszulki, NieznanaNazwaDajeKoloryOstatniejKolumnyIKomunikat) {
  TKolorySkorki k;
  std::string blad;
  ASSERT_TRUE(koszulki_->UstawKoszulke("Obsidian", k, blad));
  const QString arkusz = qApp->styleSheet();
  const QColor okno = QApplication::palette().color(QPalette::Window);

  // An unknown skin returns false and names itself in the message. It still fills k with the
  // system colours, but leaves the applied theme and the active name at "Obsidian".
  EXPECT_FALSE(koszulki_->UstawKoszulke("Aqua Graphite", k, blad));
  EXPECT_NE(blad.find("Aqua Graphite"), std::string::npos) << blad;
  // The expected colours come from the palette TKoszulki keeps as the system one, not from the
  // current application palette.
  const TKolorySkorki systemowe = KoloryKoszulki("Windows", koszulki_->PaletaSystemowa());
  EXPECT_EQ(k.KolorLinii, systemowe.KolorLinii);
  EXPECT_EQ(k.TloSzyny, systemowe.TloSzyny);
  EXPECT_EQ(k.KolorSzynyZgodnej, kZielony);
  EXPECT_FALSE(k.LogoNaCiemnaKoszulke);
  // The theme stays, and so does the name worth storing.
  EXPECT_EQ(qApp->styleSheet(), arkusz);
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), okno);
  EXPECT_EQ(koszulki_->AktywnaKoszulka(), "Obsidian");
}

TEST_F(Koszulki, KazdyMotywUstawiaSwojaPaleteIArkusz) {
  for (const char* nazwa : {"Diamond", "Obsidian", "Glossy", "Metropolis UI Blue"}) {
    SCOPED_TRACE(nazwa);
    TMotyw m;
    ASSERT_TRUE(MotywKoszulki(nazwa, m));
    TKolorySkorki k;
    std::string blad;
    ASSERT_TRUE(koszulki_->UstawKoszulke(nazwa, k, blad));
    // The palette and style sheet applied to the application must be the ones MotywKoszulki gives
    // for the same name.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), m.Paleta.color(QPalette::Window));
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), m.Paleta.color(QPalette::Highlight));
    EXPECT_EQ(qApp->styleSheet(), m.Arkusz);
  }
  // "Windows" exists as a skin even though it has no theme.
  EXPECT_TRUE(IstniejeKoszulka("Windows"));
  EXPECT_FALSE(IstniejeKoszulka("Aqua Graphite"));
}

// An unticked check box must show its outline on the dark bases too.
TEST_F(Koszulki, PustePoleWyboruWidocznePodKazdymMotywem) {
  for (const char* nazwa : {"Diamond", "Obsidian", "Glossy", "Metropolis UI Blue"}) {
    SCOPED_TRACE(nazwa);
    TKolorySkorki k;
    std::string blad;
    ASSERT_TRUE(koszulki_->UstawKoszulke(nazwa, k, blad));
    // The check box has no parent and is never shown; grab() still renders it under the current
    // theme.
    QCheckBox pole(QStringLiteral("Pełna nota"));
    pole.resize(pole.sizeHint());
    const QImage obraz = pole.grab().toImage();
    QStyleOptionButton opcje;
    opcje.initFrom(&pole);
    // The indicator rectangle comes from the style, so it follows whatever style the skin set.
    const QRect wskaznik = pole.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcje, &pole);
    ASSERT_FALSE(wskaznik.isEmpty());
    const QColor baza = pole.palette().color(QPalette::Base);
    double najwiekszy = 0;
    // Scans one row through the indicator's centre and keeps the highest contrast against the base
    // colour. 3.0 is the WCAG minimum for non-text graphics, so some outline pixel must reach it.
    for (int x = wskaznik.left(); x <= wskaznik.right(); ++x) {
      najwiekszy = std::max(najwiekszy, Kontrast(obraz.pixelColor(x, wskaznik.center().y()), baza));
    }
    EXPECT_GE(najwiekszy, 3.0);
  }
}

}  // namespace
}  // namespace travo
