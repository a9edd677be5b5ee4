// Program-set colours of the caption, the notes and the date picker survive every skin: rendered pixels.
#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QImage>
#include <QLineEdit>
#include <QTextEdit>

#include "app/settings/Koszulki.h"
#include "app/settings/TEditStyleHookColor.h"
#include "tests/settings/AplikacjaWidgetow.h"

namespace travo {
namespace {

// Counts only exact RGB matches, with alpha ignored. Anti-aliased letter edges are not counted, so
// the tests' threshold of 40 needs solid letter bodies.
int IlePikseli(const QImage& obraz, const QColor& kolor) {
  int n = 0;
  for (int y = 0; y < obraz.height(); ++y) {
    for (int x = 0; x < obraz.width(); ++x) n += obraz.pixelColor(x, y).rgb() == kolor.rgb();
  }
  return n;
}

// Renders the widget and converts it to one fixed pixel format, so pixel comparisons do not depend
// on the format grab() returns.
QImage Obraz(QWidget& w) {
  return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The profile caption: read-only, frameless, big bold text.
std::unique_ptr<QLineEdit> Napis() {
  // Four wide bold letters at 28 px in a 240×40 box give enough solid text pixels to pass the
  // thresholds of 40. Being frameless lets the corner samples land on the background.
  auto e = std::make_unique<QLineEdit>(QStringLiteral("MMMM"));
  e->setObjectName(QStringLiteral("LabeledEditSzyna"));
  e->setReadOnly(true);
  e->setFrame(false);
  e->setAlignment(Qt::AlignCenter);
  QFont f = e->font();
  f.setPixelSize(28);
  f.setBold(true);
  e->setFont(f);
  e->resize(240, 40);
  return e;
}

// Every skin these tests check. "Windows" is also the skin TearDown restores.
const std::vector<std::string> kKoszulki = {"Windows", "Diamond", "Obsidian", "Glossy", "Metropolis UI Blue"};

class KoloryEdycji : public ::testing::Test {
 protected:
  // The widget application must exist before any widget or skin call.
  void SetUp() override { AplikacjaWidgetow(); }
  // Resets to "Windows" so a skin set by one test does not carry into the next. The skin changes
  // the application's palette, which a later test reads.
  void TearDown() override { Ustaw("Windows"); }
  // A failed skin change is recorded with its reason, but the test goes on with
  // default-constructed colours.
  TKolorySkorki Ustaw(const std::string& nazwa) {
    TKolorySkorki k;
    std::string blad;
    EXPECT_TRUE(koszulki_.UstawKoszulke(nazwa, k, blad)) << blad;
    return k;
  }
  // The comma expression creates the widget application before TKoszulki is built. Member
  // initialisers run before SetUp, so SetUp alone would come too late.
  TKoszulki koszulki_ = (AplikacjaWidgetow(), TKoszulki());
};

// Pixel (2, 2) and the pixel three in from the opposite corner both sample the background inside
// the frameless caption. The pixel count checks that the text drew in the program's colour.
TEST_F(KoloryEdycji, NapisPokazujeKoloryProgramuPodKazdaKoszulka) {
  for (const std::string& nazwa : kKoszulki) {
    SCOPED_TRACE(nazwa);
    const TKolorySkorki k = Ustaw(nazwa);
    auto e = Napis();
    TEditStyleHookColor hook(e.get());
    hook.UstawKolory(k.TloSzyny, k.TekstSzyny);
    QImage obraz = Obraz(*e);
    EXPECT_EQ(obraz.pixelColor(2, 2).rgb(), k.TloSzyny.rgb());
    EXPECT_EQ(obraz.pixelColor(obraz.width() - 3, obraz.height() - 3).rgb(), k.TloSzyny.rgb());
    EXPECT_GT(IlePikseli(obraz, k.TekstSzyny), 40);

    // The update cycle recolours the text after a search; the background stays.
    for (const QColor& wynik : {k.KolorSzynyZgodnej, k.KolorSzynyCzesciowo, k.KolorSzynyNiezgodnej}) {
      // Changes the text colour only. The background sample must still show TloSzyny afterwards.
      hook.UstawKolorTekstu(wynik);
      obraz = Obraz(*e);
      EXPECT_EQ(obraz.pixelColor(2, 2).rgb(), k.TloSzyny.rgb());
      EXPECT_GT(IlePikseli(obraz, wynik), 40) << wynik.name().toStdString();
    }
  }
}

// The colours are set under Glossy, then the skin changes to Diamond with no new call to
// UstawKolory. The Glossy colours must still show.
TEST_F(KoloryEdycji, NapisPrzetrwaZmianeKoszulki) {
  auto e = Napis();
  TEditStyleHookColor hook(e.get());
  const TKolorySkorki glossy = Ustaw("Glossy");
  hook.UstawKolory(glossy.TloSzyny, glossy.KolorSzynyZgodnej);
  // A later skin change alone, before the window sets the new skin's colours.
  Ustaw("Diamond");
  const QImage obraz = Obraz(*e);
  EXPECT_EQ(obraz.pixelColor(2, 2).rgb(), glossy.TloSzyny.rgb());
  EXPECT_GT(IlePikseli(obraz, glossy.KolorSzynyZgodnej), 40);
}

// A disabled caption yields to the skin: the background differs from TloSzyny and not one pixel
// has the text colour. Re-enabling must bring the program's colours back without another
// UstawKolory call.
TEST_F(KoloryEdycji, WylaczonyNapisMaKoloryKoszulki) {
  for (const char* nazwa : {"Obsidian", "Diamond"}) {
    SCOPED_TRACE(nazwa);
    const TKolorySkorki k = Ustaw(nazwa);
    auto e = Napis();
    TEditStyleHookColor hook(e.get());
    hook.UstawKolory(k.TloSzyny, k.TekstSzyny);
    e->setEnabled(false);
    QImage obraz = Obraz(*e);
    EXPECT_NE(obraz.pixelColor(2, 2).rgb(), k.TloSzyny.rgb());
    EXPECT_EQ(IlePikseli(obraz, k.TekstSzyny), 0);
    // Enabled again: the program's colours return.
    e->setEnabled(true);
    obraz = Obraz(*e);
    EXPECT_EQ(obraz.pixelColor(2, 2).rgb(), k.TloSzyny.rgb());
  }
}

// Colours are set first, then cleared with nullopt. This proves that clearing undoes them, and
// that they were not merely never applied. The result must match the application palette's Base
// and Text.
TEST_F(KoloryEdycji, BezKolorowProgramuEdycjaMaKoloryKoszulki) {
  Ustaw("Obsidian");
  auto e = Napis();
  e->setReadOnly(false);
  TEditStyleHookColor hook(e.get());
  hook.UstawKolory(QColor(0x12, 0x34, 0x56), QColor(0xFE, 0xDC, 0xBA));
  hook.UstawKolory(std::nullopt, std::nullopt);
  const QImage obraz = Obraz(*e);
  EXPECT_EQ(obraz.pixelColor(2, 2).rgb(), QApplication::palette().color(QPalette::Base).rgb());
  EXPECT_GT(IlePikseli(obraz, QApplication::palette().color(QPalette::Text)), 40);
}

// The note is sampled mid-width, 8 px above its bottom, below the single line of text. The date
// field is sampled 6 px from its left edge at mid-height. When TekstDaty is empty, the date text
// is expected in the palette's Text colour.
TEST_F(KoloryEdycji, NotaIDataCzytelnePodKazdaKoszulka) {
  for (const std::string& nazwa : kKoszulki) {
    SCOPED_TRACE(nazwa);
    const TKolorySkorki k = Ustaw(nazwa);

    QTextEdit nota;
    nota.setObjectName(QStringLiteral("RichEditNotaObliczeniowa"));
    nota.setReadOnly(true);
    QFont f = nota.font();
    f.setPixelSize(28);
    f.setBold(true);
    nota.setFont(f);
    nota.setPlainText(QStringLiteral("MMMM"));
    nota.resize(240, 80);
    TEditStyleHookColor hookNoty(&nota);
    hookNoty.UstawKolory(k.TloOpisow, k.TekstOpisow);
    const QImage obrazNoty = Obraz(nota);
    EXPECT_EQ(obrazNoty.pixelColor(obrazNoty.width() / 2, obrazNoty.height() - 8).rgb(), k.TloOpisow.rgb());
    EXPECT_GT(IlePikseli(obrazNoty, k.TekstOpisow), 40);

    QDateTimeEdit data(QDate(2024, 3, 14));
    data.setObjectName(QStringLiteral("DateTimePicker"));
    data.setCalendarPopup(true);
    data.setFont(f);
    data.resize(260, 44);
    TEditStyleHookColor hookDaty(&data);
    hookDaty.UstawKolory(k.TloDaty, k.TekstDaty);
    const QImage obrazDaty = Obraz(data);
    EXPECT_EQ(obrazDaty.pixelColor(6, obrazDaty.height() / 2).rgb(), k.TloDaty.rgb());
    const QColor tekstDaty = k.TekstDaty.value_or(QApplication::palette().color(QPalette::Text));
    EXPECT_GT(IlePikseli(obrazDaty, tekstDaty), 40);
  }
}

}  // namespace
}  // namespace travo
