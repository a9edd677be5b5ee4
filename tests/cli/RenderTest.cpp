// travo-cli render: the PNG pictures of both pages, the display items, the size and the usage errors.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "KatalogRoboczy.h"
#include "Program.h"
#include "Przyklady.h"

namespace travo::testy {
namespace {

const std::string kPrzyklady = std::string(TRAVO_DATA_DIR) + "/examples/";
const std::string kEstakada = kPrzyklady + "PipeRack.TRV";

constexpr QRgb kCzerwony = 0xFFFF0000;   // deflection
constexpr QRgb kZielony = 0xFF008000;    // shear force
constexpr QRgb kFuksja = 0xFFFF00FF;     // bending moment
constexpr QRgb kNiebieski = 0xFF0000FF;  // pinned supports, axes symbol
constexpr QRgb kZolty = 0xFFFFFF00;      // text background
constexpr QRgb kPurpurowy = 0xFF800080;  // the key colour

int Piksele(const QImage& obraz, QRgb kolor) {
  int n = 0;
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x) n += obraz.pixel(x, y) == kolor;
  return n;
}

bool Przezroczysty(const QImage& obraz) {
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x)
      if (qAlpha(obraz.pixel(x, y)) != 0) return false;
  return true;
}

// Renders with the arguments after "render <project> <out.png>"; a null image when the program failed.
QImage Rysuj(const TKatalogRoboczy& k, const std::string& projekt, std::vector<std::string> opcje = {}) {
  std::vector<std::string> argumenty = {"render", projekt, k.Plik("obraz.png")};
  argumenty.insert(argumenty.end(), opcje.begin(), opcje.end());
  const TWynikProgramu w = UruchomCli(argumenty, k);
  EXPECT_EQ(w.Kod, 0) << w.Bledy;
  return QImage(QString::fromStdString(k.Plik("obraz.png")));
}

std::string ZapiszPrzyklad(const TKatalogRoboczy& k, TProjekt p) {
  const std::string plik = k.Plik("projekt.TRV");
  EXPECT_TRUE(ZapiszProjekt(plik, TPlikiProjektu::Ustal(k.Sciezka().string()), p));
  return plik;
}

TEST(CliRender, BothPagesOfAnExampleAtTheDrawingAreaSize) {
  TKatalogRoboczy k("render_strony");
  const QImage model = Rysuj(k, kEstakada, {"--page", "0"});
  const QImage wyniki = Rysuj(k, kEstakada);
  for (const QImage* o : {&model, &wyniki}) {
    ASSERT_FALSE(o->isNull());
    EXPECT_EQ(o->size(), QSize(1014, 270));
    EXPECT_TRUE(o->hasAlphaChannel());
    // The key colour is written as transparent: the corner, and no opaque purple anywhere.
    EXPECT_EQ(qAlpha(o->pixel(1010, 135)), 0);
    EXPECT_EQ(Piksele(*o, kPurpurowy), 0);
    EXPECT_GT(Piksele(*o, kNiebieski), 0);
    EXPECT_GT(Piksele(*o, kZolty), 0);
  }
  // Only the results page has diagrams.
  EXPECT_EQ(Piksele(model, kCzerwony), 0);
  EXPECT_GT(Piksele(wyniki, kCzerwony), 0);
  EXPECT_GT(Piksele(wyniki, kZielony), 0);
  EXPECT_GT(Piksele(wyniki, kFuksja), 0);
}

TEST(CliRender, DisplayItemsAreSwitchedByName) {
  TKatalogRoboczy k("render_elementy");
  const struct {
    std::vector<std::string> opcje;
    bool ugiecie, poprzeczne, tekst;
  } przypadki[] = {
      {{"--hide", "all"}, false, false, false},
      {{"--hide", "all", "--show", "deflection"}, true, false, false},
      {{"--hide", "shear", "--hide", "descriptions:1", "--hide", "all", "--show", "elements:3"},
       false,
       true,
       false},
      {{"--hide", "deflection", "--size", "1920x540"}, false, true, true},
  };
  for (const auto& p : przypadki) {
    const QImage o = Rysuj(k, kEstakada, p.opcje);
    ASSERT_FALSE(o.isNull());
    EXPECT_EQ(Piksele(o, kCzerwony) > 0, p.ugiecie) << p.opcje.size();
    EXPECT_EQ(Piksele(o, kZielony) > 0, p.poprzeczne) << p.opcje.size();
    EXPECT_EQ(Piksele(o, kZolty) > 0, p.tekst) << p.opcje.size();
  }
  EXPECT_EQ(Rysuj(k, kEstakada, {"--size", "1920x540"}).size(), QSize(1920, 540));
}

TEST(CliRender, ResultsPageOfAnUnusableBeamShowsOnlyWhatTheWindowWould) {
  TKatalogRoboczy k("render_geometria");
  // A length out of range: the message centred on the axis, nothing else.
  TProjekt dluga = PrzykladEstakada();
  dluga.Arkusze.StringGridDlugoscBelki.UstawKomorke(1, 0, "16001");
  const QImage komunikat = Rysuj(k, ZapiszPrzyklad(k, dluga));
  ASSERT_FALSE(komunikat.isNull());
  EXPECT_GT(Piksele(komunikat, kZolty), 0);
  for (int y = 0; y < komunikat.height(); ++y) {
    for (int x = 0; x < komunikat.width(); ++x) {
      const bool wRamce = std::abs(y - 135) < 10 && std::abs(x - 507) < 150;
      if (!wRamce && qAlpha(komunikat.pixel(x, y)) != 0) FAIL() << "drawn at " << x << ", " << y;
    }
  }
  // One pinned support: no drawing at all.
  TProjekt jednaPodpora = PrzykladEstakada();
  jednaPodpora.Arkusze.StringGridPodpory.UstawLiczbeWierszy(2);
  EXPECT_TRUE(Przezroczysty(Rysuj(k, ZapiszPrzyklad(k, jednaPodpora))));
}

TEST(CliRender, WrongUsageAndUnwritableOutput) {
  TKatalogRoboczy k("render_bledy");
  const std::string png = k.Plik("x.png");
  const struct {
    std::vector<std::string> argumenty;
    int kod;
  } przypadki[] = {
      {{"render", kEstakada}, 2},
      {{"render", kEstakada, png, "extra"}, 2},
      {{"render", kEstakada, png, "--size", "0x5"}, 2},
      {{"render", kEstakada, png, "--size", "1014"}, 2},
      {{"render", kEstakada, png, "--size", "20000x10"}, 2},
      {{"render", kEstakada, png, "--hide", "rails"}, 2},
      // Labels of the model page's point loads are no item of the results page.
      {{"render", kEstakada, png, "--hide", "point-load-labels"}, 2},
      {{"render", kEstakada, png, "--hide", "elements:8"}, 2},
      {{"render", kEstakada, k.Plik("brak/x.png")}, 1},
      {{"render", k.Plik("brak.TRV"), png}, 1},
  };
  for (const auto& p : przypadki) {
    const TWynikProgramu w = UruchomCli(p.argumenty, k);
    EXPECT_EQ(w.Kod, p.kod) << p.argumenty.back() << "\n" << w.Bledy;
    EXPECT_FALSE(std::filesystem::exists(png)) << p.argumenty.back();
  }
}

}  // namespace
}  // namespace travo::testy
