// travo-cli report run as a program: the PDF it writes read back with
// pdftotext and pdfimages, its pages, its vector drawings and its refusals.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

#include "AplikacjaRaportu.h"
#include "DlugiRaportTest.h"
#include "files/IODane.h"
#include "tests/cli/Program.h"
#include "tests/cycle/CyklTestowy.h"

namespace travo::testy {
namespace {

// L = 2000 mm, fixed at 0, pinned at 1500, point and distributed loads, some variable.
TProjekt ProjektRaportu() {
  TProjekt p;
  p.Autor = "inż. Jan Kowalski";
  p.NazwaPodpory = "Podpora P-7";
  p.Obiekt = {"Hala C, estakada rurowa", "DN80 woda lodowa"};
  p.Arkusze = Belka("2000", {{"utwierdzenie", "0"}, {"przegub", "1500"}},
                    {{"stałe", "600", "700"}, {"zmienne", "1800", "250"}}, {{"stałe", "200", "300", "400"}});
  return p;
}

class CliReport : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!SaNarzedziaPdf()) GTEST_SKIP() << "poppler-utils not installed";
    ASSERT_TRUE(ZapiszProjekt(projekt, {"", ""}, ProjektRaportu()));
  }
  TWynikProgramu Raport(std::vector<std::string> opcje) {
    std::vector<std::string> a = {"report", projekt, pdf};
    a.insert(a.end(), opcje.begin(), opcje.end());
    return UruchomCli(a, k);
  }
  std::string Tekst() const {
    return BezLigatur(WyjsciePolecenia("pdftotext -layout " + Cytat(pdf) + " - 2>/dev/null"));
  }
  int Strony() const {
    const std::string info = WyjsciePolecenia("pdfinfo " + Cytat(pdf) + " 2>/dev/null");
    const auto p = info.find("Pages:");
    return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
  }
  static bool Pasuje(const std::string& tekst, const std::string& wzor) {
    return std::regex_search(tekst, std::regex(wzor));
  }

  TKatalogRoboczy k{"raport_cli_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
  std::string projekt = k.Plik("projekt.TRV");
  std::string pdf = k.Plik("raport.pdf");
};

TEST_F(CliReport, WritesBothPagesWithHeaderTablesAndExtremes) {
  const TWynikProgramu w = Raport({"--profile", "C 41x52x2,5"});
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_EQ(Strony(), 2);
  const std::string t = Tekst();
  EXPECT_TRUE(Pasuje(t, "TRAVO - PODPORA Z PROFILA MONTAŻOWEGO +C 41x52x2,5; L= 2000mm")) << t;
  EXPECT_TRUE(Pasuje(t, "Obiekt: +Hala C, estakada rurowa\n +DN80 woda lodowa")) << t;
  EXPECT_TRUE(Pasuje(t, "Nazwa: +Podpora P-7")) << t;
  EXPECT_TRUE(Pasuje(t, "Autor: +inż. Jan Kowalski")) << t;
  for (const char* naglowek : {"Geometria, obciążenia, reakcje", "Wykres naprężeń", "Wykres przemieszczeń"})
    EXPECT_NE(t.find(naglowek), std::string::npos) << naglowek;
  EXPECT_TRUE(Pasuje(t, "Podpory +\\[mm\\]: +\\( \\* utwierdzenie\\)\n\\*0, 1500,\n")) << t;
  EXPECT_TRUE(Pasuje(
      t, "Obciążenia skupione: +X \\[mm\\] +P \\[N\\] +\\( \\* stałe\\)\n +600 +\\*700\n +1800 +250\n"))
      << t;
  EXPECT_TRUE(Pasuje(
      t, "Obciążenia rozłożone: +X \\[mm\\] +P \\[N\\] +w \\[mm\\] +\\( \\* stałe\\)\n +200 +\\*300 +400\n"))
      << t;
  // Variable loads: every reaction as largest/smallest; the fixed support has a moment.
  EXPECT_TRUE(Pasuje(t,
                     "Reakcje: +X \\[mm\\] +R \\[N\\] +M \\[Nm\\]\n +0 +-?\\d+/-?\\d+ +-?\\d+/-?\\d+\n +1500 "
                     "+-?\\d+/-?\\d+\n"))
      << t;
  EXPECT_TRUE(Pasuje(t, "Ekstremalna siła poprzeczna= -?\\d+\\.\\d\\dN\n")) << t;
  EXPECT_TRUE(Pasuje(t, "Ekstremalny moment zginający= -?\\d+\\.\\d\\dNm\n")) << t;
  EXPECT_TRUE(Pasuje(t, "Ekstremalne naprężenie= -?\\d+\\.\\d\\dMPa\n")) << t;
  EXPECT_TRUE(Pasuje(t, "Ekstremalne ugięcie= +-?\\d+\\.\\d\\dmm\n")) << t;
}

TEST_F(CliReport, LanguageOptionPrintsEveryProgramTextInThatLanguage) {
  const TWynikProgramu w = Raport({"--language", "ENU"});
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  std::string t = Tekst();
  for (const char* tekst : {"TRAVO - SUPPORT MADE OF A MOUNTING RAIL", "Object:", "Author:", "Date:",
                            "Geometry, loads, reactions", "Supports [mm]:", "( * fixed)",
                            "Point loads:", "Distributed loads:", "( * permanent)",
                            "Reactions:", "Extreme shear force=", "Stress check for characteristic loads"})
    EXPECT_NE(t.find(tekst), std::string::npos) << tekst << "\n" << t;
  // Only the user's own data may stay Polish.
  for (const std::string dane :
       {"inż. Jan Kowalski", "Podpora P-7", "Hala C, estakada rurowa", "DN80 woda lodowa"})
    for (std::size_t i; (i = t.find(dane)) != std::string::npos;) t.erase(i, dane.size());
  for (const char* polskie : {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Podpory", "Reakcje", "Ekstrem",
                              "Wykres", "Obiekt", "Nazwa", "Data:", "utwierdzenie", "stałe", "PODPORA"})
    EXPECT_EQ(t.find(polskie), std::string::npos) << polskie << "\n" << t;
}

TEST_F(CliReport, ALongReportShowsEveryRowOnNumberedPages) {
  TProjekt p = ProjektRaportu();
  p.Arkusze = BelkaDluga();
  ASSERT_TRUE(ZapiszProjekt(projekt, {"", ""}, p));
  const TWynikProgramu w = Raport({"--profile", "C 41x52x2,5"});
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  const int n = Strony();
  ASSERT_GT(n, 2);
  // pdftotext ends every page with a form feed.
  const std::string t = Tekst();
  std::vector<std::string> strony;
  for (std::size_t a = 0, b; (b = t.find('\f', a)) != std::string::npos; a = b + 1)
    strony.push_back(t.substr(a, b - a));
  ASSERT_EQ(static_cast<int>(strony.size()), n);
  for (int k = 1; k <= n; ++k)
    EXPECT_TRUE(Pasuje(strony[k - 1], "strona " + std::to_string(k) + "/" + std::to_string(n) +
                                          " +TORVEN KALDEXION TRAVO \\d+\\.\\d+\\.\\d+ +projekt\\.TRV"))
        << strony[k - 1];

  // Every support position in order, wrapped over lines under their heading.
  const std::size_t a = t.find("( * utwierdzenie)"), b = t.find("Obciążenia skupione:");
  ASSERT_LT(a, b);
  std::string podpory;
  for (char c : t.substr(a + 17, b - a - 17))
    if (!std::isspace(static_cast<unsigned char>(c))) podpory += c;
  std::string wszystkie = "*0,";
  for (int i = 1; i < kPodporyDlugie; ++i) wszystkie += std::to_string(PozycjaPodpory(i)) + ",";
  EXPECT_EQ(podpory, wszystkie);
  for (int i = 0; i < kObciazeniaDlugie; ++i)
    EXPECT_TRUE(Pasuje(t, "\n +" + std::to_string(PozycjaObciazenia(i)) + " +" + (i % 2 == 0 ? "\\*" : "") +
                              std::to_string(SilaObciazenia(i)) + "\n"))
        << "load " << i;
  for (int i = 0; i < kPodporyDlugie; ++i)
    EXPECT_TRUE(Pasuje(t, "\n +" + std::to_string(PozycjaPodpory(i)) + " +-?\\d+/-?\\d+"))
        << "reaction " << i;
  EXPECT_TRUE(Pasuje(t, "Ekstremalna siła poprzeczna= -?\\d+\\.\\d\\dN\n")) << t;
  EXPECT_TRUE(Pasuje(t, "Ekstremalny moment zginający= -?\\d+\\.\\d\\dNm\n")) << t;
  EXPECT_TRUE(Pasuje(t, "Ekstremalne naprężenie= -?\\d+\\.\\d\\dMPa\n")) << t;
  EXPECT_TRUE(Pasuje(t, "Ekstremalne ugięcie= +-?\\d+\\.\\d\\dmm\n")) << t;
  EXPECT_TRUE(Pasuje(t, "Sprawdzenie ugięcia: f = l/\\d+ ≤ l/200")) << t;
}

TEST_F(CliReport, PageOptionChoosesThePages) {
  ASSERT_EQ(Raport({"--page", "tables"}).Kod, 0);
  EXPECT_EQ(Strony(), 1);
  EXPECT_NE(Tekst().find("Reakcje:"), std::string::npos);
  EXPECT_EQ(Tekst().find("Wykres naprężeń"), std::string::npos);

  ASSERT_EQ(Raport({"--page", "drawings"}).Kod, 0);
  EXPECT_EQ(Strony(), 1);
  EXPECT_NE(Tekst().find("Wykres naprężeń"), std::string::npos);
  EXPECT_EQ(Tekst().find("Reakcje:"), std::string::npos);

  const TWynikProgramu zle = Raport({"--page", "1"});
  EXPECT_EQ(zle.Kod, 2);
  EXPECT_NE(zle.Bledy.find("drawings, tables or both"), std::string::npos) << zle.Bledy;
}

// The images of a PDF by page: width and height of each, and the number of
// transparency masks.
struct TObrazyPdf {
  std::set<std::pair<int, int>> Rozmiary;
  std::set<int> Obiekty;
  int NaStronie1 = 0;
  int Maski = 0;
};

TObrazyPdf ObrazyPdf(const std::string& lista) {
  TObrazyPdf o;
  std::istringstream wiersze(lista);
  for (std::string w; std::getline(wiersze, w);) {
    std::istringstream pola(w);
    int strona = 0, numer = 0, szerokosc = 0, wysokosc = 0, skladowe = 0, bity = 0, obiekt = 0;
    std::string rodzaj, kolor, kodowanie, interpolacja;
    if (!(pola >> strona >> numer >> rodzaj >> szerokosc >> wysokosc >> kolor >> skladowe >> bity >> kodowanie >>
          interpolacja >> obiekt))
      continue;
    o.Maski += rodzaj == "smask";
    if (rodzaj != "image") continue;
    o.Rozmiary.insert({szerokosc, wysokosc});
    o.Obiekty.insert(obiekt);
    o.NaStronie1 += strona == 1;
  }
  return o;
}

// In a PDF the drawings are vector graphics: the only images are the four
// header pictures, at the page's dots (300 dpi here; they are made finer)
// and laid on the white of the paper, so without transparency masks, each
// stored once for all pages; every label of the three drawings is real text.
TEST_F(CliReport, DrawingsAreVectorGraphicsWithTheirLabelsAsText) {
  const std::string opisy = k.Plik("opisy.json");
  ASSERT_EQ(Raport({"--dpi", "300", "--labels", opisy}).Kod, 0);
  ASSERT_EQ(Strony(), 2);
  const std::string lista = WyjsciePolecenia("pdfimages -list " + Cytat(pdf) + " 2>/dev/null");
  const TObrazyPdf obrazy = ObrazyPdf(lista);
  EXPECT_EQ(obrazy.NaStronie1, 4) << lista;
  EXPECT_EQ(obrazy.Obiekty.size(), 4u) << lista;
  EXPECT_EQ(obrazy.Maski, 0) << lista;
  // 38 × 10.4, 53 × 14.6, 14.2 × 49 and 26 × 1.24 mm at 300 dpi.
  EXPECT_EQ(obrazy.Rozmiary, (std::set<std::pair<int, int>>{{449, 123}, {626, 172}, {168, 579}, {307, 15}}))
      << lista;

  // The labels the report lists, found in the text of the drawings page, the
  // turned reaction labels included.
  std::string tekst = Tekst();
  tekst = tekst.substr(0, tekst.find('\f'));
  std::string bezOdstepow;
  for (char c : tekst)
    if (!std::isspace(static_cast<unsigned char>(c))) bezOdstepow += c;
  std::ifstream plikOpisow(opisy);
  const std::string json((std::istreambuf_iterator<char>(plikOpisow)), std::istreambuf_iterator<char>());
  const std::regex wzor("\"text\": *\"([^\"]*)\"");
  int opisow = 0;
  for (auto it = std::sregex_iterator(json.begin(), json.end(), wzor); it != std::sregex_iterator(); ++it) {
    ++opisow;
    EXPECT_NE(bezOdstepow.find((*it)[1].str()), std::string::npos) << (*it)[1].str() << "\n" << tekst;
  }
  // Dimensions, loads, reactions and the values of both diagrams.
  EXPECT_GE(opisow, 12) << json;
  for (const char* opis : {"1500", "R=", "MPa", "mm", "l/"})
    EXPECT_NE(bezOdstepow.find(opis), std::string::npos) << opis << "\n" << tekst;

  const TWynikProgramu zle = Raport({"--dpi", "20000"});
  EXPECT_EQ(zle.Kod, 2);
}

// The header pictures' memory goes back once the file holds them, before
// the rest of the pages are written: the file holds the whole pictures, as
// the program ships them for 600 dpi, on the paper's white, and both pages
// show those same stored pictures.
TEST_F(CliReport, HeaderPicturesAreStoredWholeAndShownOnEveryPage) {
  AplikacjaRaportu();
  ASSERT_EQ(Raport({"--dpi", "600"}).Kod, 0);
  ASSERT_EQ(Strony(), 2);
  const TObrazyPdf obrazy = ObrazyPdf(WyjsciePolecenia("pdfimages -list " + Cytat(pdf) + " 2>/dev/null"));
  EXPECT_EQ(obrazy.NaStronie1, 4);
  EXPECT_EQ(obrazy.Obiekty.size(), 4u);
  const std::string prefiks = k.Plik("obraz");
  WyjsciePolecenia("pdfimages -png " + Cytat(pdf) + " " + Cytat(prefiks) + " 2>/dev/null");
  // In the order each page draws them; the second page shows the same four.
  const char* pliki[] = {"ImagePrnLogo600.png", "ImagePrnOpis600.png", "ImagePrnLogotypy600.png",
                         "ImagePrnWWW600.png"};
  for (int n = 0; n < 8; ++n) {
    SCOPED_TRACE(n);
    QImage wzor(QStringLiteral(TRAVO_BIN_DIR "/pictures/") + QString::fromLatin1(pliki[n % 4]));
    ASSERT_FALSE(wzor.isNull());
    wzor.convertTo(QImage::Format_ARGB32_Premultiplied);
    {
      QPainter papier(&wzor);
      papier.setCompositionMode(QPainter::CompositionMode_DestinationOver);
      papier.fillRect(wzor.rect(), Qt::white);
    }
    wzor.convertTo(QImage::Format_RGB32);
    char nazwa[16];
    std::snprintf(nazwa, sizeof nazwa, "-%03d.png", n);
    QImage zapisany(QString::fromStdString(prefiks + nazwa));
    ASSERT_EQ(zapisany.size(), wzor.size());
    zapisany.convertTo(QImage::Format_RGB32);
    int rozne = 0;
    for (int y = 0; y < wzor.height(); ++y)
      for (int x = 0; x < wzor.width(); ++x) {
        const QRgb a = wzor.pixel(x, y), b = zapisany.pixel(x, y);
        rozne += std::abs(qRed(a) - qRed(b)) > 1 || std::abs(qGreen(a) - qGreen(b)) > 1 ||
                 std::abs(qBlue(a) - qBlue(b)) > 1;
      }
    EXPECT_EQ(rozne, 0);
  }
}

// Above the pictures' own resolution they are embedded as they are, never enlarged.
TEST_F(CliReport, HeaderPicturesAreNotEnlargedForAFinePdf) {
  ASSERT_EQ(Raport({"--dpi", "1200"}).Kod, 0);
  const std::string lista = WyjsciePolecenia("pdfimages -list " + Cytat(pdf) + " 2>/dev/null");
  const TObrazyPdf obrazy = ObrazyPdf(lista);
  EXPECT_EQ(obrazy.Rozmiary, (std::set<std::pair<int, int>>{{1139, 316}, {1591, 439}, {458, 1582}, {691, 33}}))
      << lista;
  EXPECT_EQ(obrazy.Maski, 0) << lista;
}

// The checks block names the rule that formed the variable case.
TEST_F(CliReport, TheChecksNameTheRuleOfTheVariableLoads) {
  const std::string niezalezne = "Obciążenia zmienne niezależne: obwiednie wszystkich układów";
  const std::string razem = "Przypadek zmienny: wszystkie obciążenia zmienne działają razem.";
  auto jednaLinia = [&] {
    std::string t = Tekst();
    for (std::size_t i; (i = t.find('\n')) != std::string::npos;) t[i] = ' ';
    for (std::size_t i; (i = t.find("  ")) != std::string::npos;) t.erase(i, 1);
    return t;
  };
  ASSERT_EQ(Raport({"--profile", "C 41x52x2,5", "--variable-loads", "independent"}).Kod, 0);
  std::string t = jednaLinia();
  EXPECT_NE(t.find(niezalezne), std::string::npos) << t;
  EXPECT_EQ(t.find(razem), std::string::npos) << t;
  ASSERT_EQ(Raport({"--profile", "C 41x52x2,5"}).Kod, 0);
  t = jednaLinia();
  EXPECT_EQ(t.find(niezalezne), std::string::npos) << t;
  EXPECT_NE(t.find(razem), std::string::npos) << t;
}

// The deflection check is printed against the limit the search used.
TEST_F(CliReport, TheDeflectionCheckNamesTheChosenLimit) {
  ASSERT_EQ(Raport({"--profile", "C 41x52x2,5", "--page", "tables", "--deflection-limit", "250"}).Kod, 0);
  const std::string t = Tekst();
  EXPECT_TRUE(Pasuje(t, "Sprawdzenie ugięcia: f = l/\\d+ ≤ l/250")) << t;
  EXPECT_FALSE(Pasuje(t, "l/200")) << t;
}

// After the checks, every ticked profile with its figures, the selected one marked.
TEST_F(CliReport, TheTablesPageComparesTheTickedProfiles) {
  ASSERT_EQ(Raport({"--profile", "C 41x21x2,0", "--profile", "C 41x52x2,5", "--page", "tables"}).Kod, 0);
  const std::string t = Tekst();
  const std::size_t sprawdzenia = t.find("Sprawdzenie ugięcia:"),
                    tytul = t.find("Porównanie zaznaczonych profili:");
  ASSERT_NE(tytul, std::string::npos) << t;
  EXPECT_LT(sprawdzenia, tytul);
  EXPECT_TRUE(Pasuje(t, "Profil +σ \\[MPa\\] +σ/σdop +l/f +f/fdop +Wykorzystanie +Masa \\[kg\\]")) << t;
  EXPECT_TRUE(
      Pasuje(t, "\n *C 41x21x2,0 +\\d+\\.\\d +\\d+\\.\\d\\d +l/\\d+ +[\\d.]+ +[\\d.]+ +[\\d.]+ +nie spełnia"))
      << t;
  EXPECT_TRUE(
      Pasuje(t, "\\* C 41x52x2,5 +\\d+\\.\\d +0\\.\\d\\d +l/\\d+ +0\\.\\d\\d +0\\.\\d\\d +6\\.48 +spełnia"))
      << t;  // 2 m · 32.38 N/m at 10 N/kg
}

TEST_F(CliReport, RefusesWithoutAProfileThatPasses) {
  const TWynikProgramu w = Raport({"--profile", "C 27x18x1,25"});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_NE(w.Bledy.find("Wydruk jedynie dla prawidłowo zaprojektowanych beleczek."), std::string::npos)
      << w.Bledy;
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(CliReport, RefusesAnUnusableBeam) {
  TProjekt p = ProjektRaportu();
  p.Arkusze = Belka("2000", {{"przegub", "0"}});
  ASSERT_TRUE(ZapiszProjekt(projekt, {"", ""}, p));
  const TWynikProgramu w = Raport({});
  EXPECT_EQ(w.Kod, 1);
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
}  // namespace travo::testy
