// The menu strip's hit test: gap middles of the menu text, the menu under a
// click, and a real click on the strip.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMenu>
#include <QTest>

#include "app/window/MenuGlowne.h"
#include "app/window/TPasekTekstowy.h"
#include "tests/menu/ProgramTestowy.h"

namespace travo::testy {
namespace {

const QString kDomyslny = QStringLiteral("  Plik   Konfiguracja   Koszulka   Pomoc");

TEST(PrzerwyMenuTest, DefaultTextGivesTheMiddlesOfItsThreeGaps) {
  const TPrzerwyMenu p = PrzerwyMenu(kDomyslny);
  // Gaps 7-9, 22-24 and 33-35 (counted from 1): their middle positions.
  EXPECT_EQ(p.c1, 8);
  EXPECT_EQ(p.c2, 23);
  EXPECT_EQ(p.c3, 34);
}

TEST(PrzerwyMenuTest, GapsOfOtherTexts) {
  struct Przypadek {
    const char* tekst;
    int s, oczekiwany;
  };
  const Przypadek przypadki[] = {
      {"A B", 1, 2},       // a one-space gap: q - 1
      {"AB  CD", 1, 3},    // p = 3, q = 5: (3 + 5 - 1) div 2
      {"AB    CD", 1, 4},  // p = 3, q = 7
      {"  File   Settings", 1, 8},
      {"Plik", 1, 3},    // no gap: the scan stops at the last position
      {"Plik  ", 1, 5},  // trailing spaces only
  };
  for (const Przypadek& c : przypadki)
    EXPECT_EQ(SrodekPrzerwy(QString::fromUtf8(c.tekst), c.s), c.oczekiwany) << c.tekst;
  EXPECT_EQ(SrodekPrzerwy(QString(), 1), 0);
}

// Each menu of the strip gets an Alt+letter of its own in every shipped language.
TEST(MnemonikiMenuTest, OneLetterPerMenuWithoutClashes) {
  const struct {
    const char* tekst;
    std::array<char, 4> klawisze;
  } przypadki[] = {
      {"  Plik   Konfiguracja   Koszulka   Pomoc", {'P', 'K', 'O', 'M'}},
      {"  File   Configuration   Skin   Help", {'F', 'C', 'S', 'H'}},
      {"  Datei   Konfiguration   Design   Hilfe", {'D', 'K', 'E', 'H'}},
      // Letters outside A–Z are passed over; a word with nothing left gets no key.
      {"Łódź Ab A B", {'D', 'A', 0, 'B'}},
      {"", {0, 0, 0, 0}},
  };
  for (const auto& p : przypadki) EXPECT_EQ(MnemonikiMenu(QString::fromUtf8(p.tekst)), p.klawisze) << p.tekst;
}

TEST(PrzerwyMenuTest, MenuUnderTheMouse) {
  const TGraniceMenu g{40, 120, 190};
  struct Przypadek {
    int x;
    TMenuPaska menu;
  };
  const Przypadek przypadki[] = {
      {0, TMenuPaska::Plik},           {40, TMenuPaska::Plik},      {41, TMenuPaska::Konfiguracja},
      {119, TMenuPaska::Konfiguracja}, {120, TMenuPaska::Koszulka}, {190, TMenuPaska::Koszulka},
      {191, TMenuPaska::Pomoc},        {5000, TMenuPaska::Pomoc},
  };
  for (const Przypadek& c : przypadki) EXPECT_EQ(MenuPodKursorem(c.x, g), c.menu) << c.x;
}

TEST(PrzerwyMenuTest, BoundariesAreWidthsOfTheTextUpToEachGapMiddle) {
  Aplikacja();
  QFont f(QStringLiteral("DejaVu Sans"), 10);
  const QFontMetrics m(f);
  const TGraniceMenu g = GraniceMenu(kDomyslny, f);
  EXPECT_EQ(g.w1, m.horizontalAdvance(QStringLiteral("  Plik  ")));
  EXPECT_EQ(g.w2, m.horizontalAdvance(QStringLiteral("  Plik   Konfiguracja  ")));
  EXPECT_EQ(g.w3, m.horizontalAdvance(QStringLiteral("  Plik   Konfiguracja   Koszulka  ")));
}

using MenuKliknieciaTest = ProgramTest;

TEST_F(MenuKliknieciaTest, ClickOnTheStripPopsTheMenuOfItsBoundaries) {
  TProgram& p = Uruchom();
  TFormMain& o = *p.FormMain;
  const TGraniceMenu g = GraniceMenu(o.NapisMenu, o.StatusBarMenu->CzcionkaPaska());
  ASSERT_LT(g.w1, g.w2);
  ASSERT_LT(g.w2, g.w3);
  const std::pair<int, QMenu*> przypadki[] = {
      {g.w1, p.Polecenia->PopupMenuPlik},      {g.w1 + 1, p.Polecenia->PopupMenuKonfiguracja},
      {g.w2, p.Polecenia->PopupMenuKoszulka},  {g.w3, p.Polecenia->PopupMenuKoszulka},
      {g.w3 + 1, p.Polecenia->PopupMenuPomoc},
  };
  o.show();
  for (const auto& [x, menu] : przypadki) {
    // Any button opens a menu; the height is not looked at.
    QTest::mouseClick(o.StatusBarMenu, x % 2 ? Qt::RightButton : Qt::LeftButton, {}, QPoint(x, 2));
    EXPECT_TRUE(menu->isVisible()) << x;
    for (QMenu* m : {p.Polecenia->PopupMenuPlik, p.Polecenia->PopupMenuKonfiguracja,
                     p.Polecenia->PopupMenuKoszulka, p.Polecenia->PopupMenuPomoc}) {
      if (m != menu) {
        EXPECT_FALSE(m->isVisible()) << x;
      }
      m->hide();
    }
  }
}

TEST_F(MenuKliknieciaTest, MenusHoldTheirItemsInOrder) {
  TProgram& p = Uruchom();
  auto teksty = [](QMenu* m) {
    QStringList t;
    for (QAction* a : m->actions()) t << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return t;
  };
  EXPECT_EQ(teksty(p.Polecenia->PopupMenuPlik),
            QStringList({"Nowy", "Otwórz", "Zapisz", "Zapisz jako...", "Drukuj", "Zestawienie projektów...", "-",
                         "Cofnij", "Ponów", "-", "Koniec"}));
  EXPECT_EQ(teksty(p.Polecenia->PopupMenuKonfiguracja),
            QStringList({"Zmiana wersji językowej", "Pliki konfiguracyjne", "Dopuszczalne ugięcie..."}));
  EXPECT_EQ(teksty(p.Polecenia->PopupMenuKoszulka),
            QStringList({"Diamond", "Obsidian", "Glossy", "Metropolis UI Blue", "-", "Windows"}));
  EXPECT_EQ(teksty(p.Polecenia->PopupMenuPomoc), QStringList({"Pomoc", "O programie"}));
}

}  // namespace
}  // namespace travo::testy
