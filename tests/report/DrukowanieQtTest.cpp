// The Qt back end: the page font's cell height on a printer, the PDF path
// that never leaves a half-written file, the drawings as images for a printer
// and as vector graphics for a PDF, and the window's print command with
// its dialogs driven by the test.
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "AplikacjaRaportu.h"
#include "RaportTestowy.h"
#include "app/report/UrzadzenieDrukarki.h"
#include "graphics/qt/CzcionkiQt.h"
#include "tests/cli/Program.h"

namespace travo::testy {
namespace {

TArkuszeWejsciowe BelkaProsta() {
  return Belka("2000", {{"utwierdzenie", "0"}, {"przegub", "1500"}}, {{"stałe", "1000", "800"}});
}

int LiczbaStron(const std::string& pdf) {
  const std::string info = WyjsciePolecenia("pdfinfo " + Cytat(pdf) + " 2>/dev/null");
  const auto p = info.find("Pages:");
  return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
}

class DrukowanieQt : public RaportTestowy {
 protected:
  void SetUp() override { AplikacjaRaportu(); }
  QString Obrazki() const { return QString::fromUtf8(TRAVO_BIN_DIR "/pictures"); }
};

TEST_F(DrukowanieQt, PageFontCellHasTheAskedHeight) {
  TKatalogRoboczy k("raport_czcionka");
  QPrinter drukarka(QPrinter::HighResolution);
  drukarka.setOutputFormat(QPrinter::PdfFormat);
  drukarka.setOutputFileName(QString::fromStdString(k.Plik("x.pdf")));
  drukarka.setResolution(600);
  TUrzadzenieDrukarki u(drukarka, Obrazki());
  EXPECT_EQ(u.DpiX(), 600);
  EXPECT_EQ(u.DpiY(), 600);
  // The face's own line height differs from its cell (ascent + descent of the
  // classic metric); the cell is what the report asks for.
  for (const char* kroj : {"Tahoma", "no such face"})
    for (const int komorka : {42, 83, 166})
      for (const bool pogrubiona : {false, true}) {
        const TMetrykaStrony m = u.Metryka({kroj, komorka, pogrubiona});
        EXPECT_NEAR(m.Wysokosc, komorka, 1) << kroj << " " << komorka;
        EXPECT_GE(m.OdstepZewnetrzny, 0);
        EXPECT_GT(m.MaxSzerokoscZnaku, komorka / 3);
      }
}

TEST_F(DrukowanieQt, PdfAppearsOnlyWhenComplete) {
  if (!SaNarzedziaPdf()) GTEST_SKIP() << "poppler-utils not installed";
  TKatalogRoboczy k("raport_pdf");
  const std::string plik = k.Plik("raport.pdf");
  { std::ofstream(plik) << "earlier"; }
  const QString q = QString::fromStdString(plik);

  // Nothing selected: the file stays as it was.
  ASSERT_EQ(Analizuj(BelkaProsta(), Lista({Profil("S", 20, 1e-10, 1e-9)})), TWynikAktualizacji::RysujWyniki);
  EXPECT_EQ(DrukujRaportDoPdf(q, 300, dane, modul, zasobnik, Obrazki()), TWynikWydruku::BrakProfilu);
  EXPECT_EQ(ZawartoscPliku(plik), "earlier");

  ASSERT_EQ(Analizuj(BelkaProsta()), TWynikAktualizacji::RysujWyniki);
  EXPECT_EQ(DrukujRaportDoPdf(q, 10, dane, modul, zasobnik, Obrazki()), TWynikWydruku::Blad);
  EXPECT_EQ(ZawartoscPliku(plik), "earlier");

  EXPECT_EQ(DrukujRaportDoPdf(q, 300, dane, modul, zasobnik, Obrazki()), TWynikWydruku::Wydrukowano);
  EXPECT_EQ(ZawartoscPliku(plik).substr(0, 5), "%PDF-");
  EXPECT_EQ(LiczbaStron(plik), 2);
  EXPECT_EQ(modul.RozmiarCzcionki(), 15);
  // Only the report is left in the folder.
  int pliki = 0;
  for ([[maybe_unused]] const auto& p : std::filesystem::directory_iterator(k.Sciezka())) ++pliki;
  EXPECT_EQ(pliki, 1);
  const std::string info = WyjsciePolecenia("pdfinfo " + Cytat(plik));
  EXPECT_NE(info.find("TorvenTravo"), std::string::npos) << info;
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
}

TEST_F(DrukowanieQt, MissingHeaderPicturesAreLeftOut) {
  if (!SaNarzedziaPdf()) GTEST_SKIP() << "poppler-utils not installed";
  TKatalogRoboczy k("raport_obrazki");
  const std::string plik = k.Plik("raport.pdf");
  ASSERT_EQ(Analizuj(BelkaProsta()), TWynikAktualizacji::RysujWyniki);
  dane.DrukujWykresy = false;
  auto obrazy = [&] { return WyjsciePolecenia("pdfimages -list " + Cytat(plik) + " 2>/dev/null"); };
  // The shipped pictures: logo, banner, logotypes and web address; the logo
  // at the page's dots, 38 × 10.4 mm at 254 dpi.
  ASSERT_EQ(DrukujRaportDoPdf(QString::fromStdString(plik), 254, dane, modul, zasobnik, Obrazki()),
            TWynikWydruku::Wydrukowano);
  EXPECT_NE(obrazy().find(" 380   104 "), std::string::npos) << obrazy();
  ASSERT_EQ(DrukujRaportDoPdf(QString::fromStdString(plik), 254, dane, modul, zasobnik,
                              QString::fromStdString(k.Plik("none"))),
            TWynikWydruku::Wydrukowano);
  EXPECT_EQ(obrazy().find(" image "), std::string::npos) << obrazy();
  EXPECT_EQ(LiczbaStron(plik), 1);
}

// The command writes its PDF with Qt's PDF writer, which needs no print
// support; a printer printing to a file uses the same engine. The pages are
// the same: their text, and their pictures rendered from either file.
TEST_F(DrukowanieQt, ThePdfWriterMakesThePagesOfAPrinterPrintingToAFile) {
  if (!SaNarzedziaPdf()) GTEST_SKIP() << "poppler-utils not installed";
  TKatalogRoboczy k("raport_pdf_drukarka");
  ASSERT_EQ(Analizuj(BelkaProsta()), TWynikAktualizacji::RysujWyniki);
  const std::string zapisany = k.Plik("zapisany.pdf"), wydrukowany = k.Plik("wydrukowany.pdf");
  ASSERT_EQ(DrukujRaportDoPdf(QString::fromStdString(zapisany), 300, dane, modul, zasobnik, Obrazki()),
            TWynikWydruku::Wydrukowano);
  {
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(QString::fromStdString(wydrukowany));
    drukarka.setResolution(300);
    drukarka.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(3.5, 3.5, 3.5, 3.5), QPageLayout::Millimeter));
    ASSERT_EQ(DrukujNaDrukarce(drukarka, dane, modul, zasobnik, Obrazki()), TWynikWydruku::Wydrukowano);
  }
  ASSERT_EQ(LiczbaStron(zapisany), 2);
  ASSERT_EQ(LiczbaStron(wydrukowany), 2);
  const auto tekst = [](const std::string& pdf) {
    return WyjsciePolecenia("pdftotext -layout " + Cytat(pdf) + " - 2>/dev/null");
  };
  EXPECT_EQ(tekst(zapisany), tekst(wydrukowany));
  for (const std::string* pdf : {&zapisany, &wydrukowany})
    WyjsciePolecenia("pdftoppm -r 60 -png " + Cytat(*pdf) + " " + Cytat(*pdf + ".strona") + " 2>/dev/null");
  for (const char* strona : {"-1.png", "-2.png"}) {
    std::ifstream a(zapisany + ".strona" + strona, std::ios::binary),
        b(wydrukowany + ".strona" + strona, std::ios::binary);
    const std::string pa((std::istreambuf_iterator<char>(a)), {}),
        pb((std::istreambuf_iterator<char>(b)), {});
    EXPECT_FALSE(pa.empty()) << strona;
    EXPECT_TRUE(pa == pb) << strona;
  }
}

// A printer gets the drawings as images of its own dots, placed unscaled (the
// path kept for real printers, forced here onto a PDF file); a PDF file gets
// none: the drawings are drawn onto its pages.
TEST_F(DrukowanieQt, APrinterGetsTheDrawingsAsImagesOfItsDots) {
  if (!SaNarzedziaPdf()) GTEST_SKIP() << "poppler-utils not installed";
  TKatalogRoboczy k("raport_obrazy");
  ASSERT_EQ(Analizuj(BelkaProsta()), TWynikAktualizacji::RysujWyniki);
  dane.DrukujTabele = false;
  ASSERT_TRUE(ZarejestrujCzcionkiTahoma());
  // Every label of the three drawings as text, box and reference corner.
  auto opisy = [](const std::vector<TOpisyObrazu>& rysunki) {
    std::vector<std::tuple<std::string, std::string, int, int, int, int, int, int>> w;
    for (const TOpisyObrazu& r : rysunki)
      for (const TOpisUmieszczony& o : r.Opisy)
        w.emplace_back(r.Nazwa, o.Tekst, o.Pole.x1, o.Pole.y1, o.Pole.x2, o.Pole.y2, o.Odniesienie.x,
                       o.Odniesienie.y);
    return w;
  };
  std::vector<TOpisyObrazu> dziennik;
  modul.DziennikOpisow = &dziennik;
  auto obrazy = [&](TRysunkiWydruku rysunki, bool wektorowe) {
    const std::string plik = k.Plik(wektorowe ? "wektory.pdf" : "obrazy.pdf");
    dziennik.clear();
    {
      QPrinter drukarka(QPrinter::HighResolution);
      drukarka.setOutputFormat(QPrinter::PdfFormat);
      drukarka.setOutputFileName(QString::fromStdString(plik));
      drukarka.setResolution(300);
      // The printer gets the header pictures as well: as they are, with their transparency.
      TUrzadzenieDrukarki u(drukarka, wektorowe ? QString::fromStdString(k.Plik("none")) : Obrazki(),
                            rysunki);
      EXPECT_EQ(u.RysunkiWektorowe(), wektorowe);
      TRaport raport(u, modul, dane, zasobnik);
      EXPECT_TRUE(raport.DrukujRaport());
      EXPECT_TRUE(u.ZakonczDokument());
    }
    return WyjsciePolecenia("pdfimages -list " + Cytat(plik) + " 2>/dev/null");
  };
  // 190 × 85 mm and twice 190 × 55 mm at 300 dpi.
  const std::string drukarki = obrazy(TRysunkiWydruku::Obrazy, false);
  EXPECT_NE(drukarki.find(" 2244  1004 "), std::string::npos) << drukarki;
  EXPECT_NE(drukarki.find(" 2244   650 "), std::string::npos) << drukarki;
  EXPECT_NE(drukarki.find(" 1139   316 "), std::string::npos) << drukarki;
  EXPECT_NE(drukarki.find(" smask "), std::string::npos) << drukarki;
  const auto opisyDrukarki = opisy(dziennik);
  const std::string pdf = obrazy(TRysunkiWydruku::WedlugUrzadzenia, true);
  EXPECT_EQ(pdf.find(" 2244 "), std::string::npos) << pdf;
  // The same geometry: the texts measured on the page lay the labels out as on the images.
  EXPECT_EQ(dziennik.size(), 3u);
  EXPECT_FALSE(opisyDrukarki.empty());
  EXPECT_EQ(opisy(dziennik), opisyDrukarki);
  modul.DziennikOpisow = nullptr;
}

TEST_F(DrukowanieQt, WindowCommandShowsItsMessagesAndHonoursCancel) {
  if (!SaNarzedziaPdf()) GTEST_SKIP() << "poppler-utils not installed";
  TKatalogRoboczy k("raport_okno");
  std::vector<QString> komunikaty;
  int dialogi = 0;
  std::string cel;
  TOknaWydruku okna;
  okna.Komunikat = [&](const QString& t) { komunikaty.push_back(t); };
  okna.Dialog = [&](QPrinter& p) {
    ++dialogi;
    if (cel.empty()) return false;
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(cel));
    p.setResolution(300);
    return true;
  };
  auto drukuj = [&] { return DrukujRaportZOknem(nullptr, dane, modul, zasobnik, TRAVO_BIN_DIR, okna); };

  // No profile: the message alone, no dialog.
  ASSERT_EQ(Analizuj(BelkaProsta(), Lista({Profil("S", 20, 1e-10, 1e-9)})), TWynikAktualizacji::RysujWyniki);
  EXPECT_EQ(drukuj(), TWynikWydruku::BrakProfilu);
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], QStringLiteral("Wydruk jedynie dla prawidłowo zaprojektowanych beleczek."));
  EXPECT_EQ(dialogi, 0);

  // Cancel: nothing at all.
  ASSERT_EQ(Analizuj(BelkaProsta()), TWynikAktualizacji::RysujWyniki);
  EXPECT_EQ(drukuj(), TWynikWydruku::Anulowano);
  EXPECT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(dialogi, 1);

  // A printer that cannot print.
  cel = k.Plik("no/such/folder/raport.pdf");
  EXPECT_EQ(drukuj(), TWynikWydruku::Blad);
  ASSERT_EQ(komunikaty.size(), 2u);
  EXPECT_EQ(komunikaty[1], QStringLiteral("Błąd wydruku!"));

  // Printed: the chosen pages, no message.
  cel = k.Plik("raport.pdf");
  dane.DrukujWykresy = false;
  EXPECT_EQ(drukuj(), TWynikWydruku::Wydrukowano);
  EXPECT_EQ(komunikaty.size(), 2u);
  EXPECT_EQ(LiczbaStron(cel), 1);
}

}  // namespace
}  // namespace travo::testy
