// Re-translating all windows and the message catalogue at an idle moment.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "AplikacjaTestowa.h"
#include "i18n/Jezyk.h"
#include "i18n/ZasobnikRoboczy.h"
#include "i18n/qt/TBezczynnosc.h"
#include "i18n/qt/TlumaczenieOkien.h"

namespace travo {
namespace {

// A small About box: a caption, a version and the rights holder.
struct TOkienko {
  QWidget okno;
  // okno is declared first, so it exists before these initializers make the widgets its children,
  // and Qt deletes them together with okno.
  QLabel* Copyright = new QLabel("Prawa autorskie:", &okno);
  QLabel* CopyrightVal = new QLabel("Torven Kaldexion 2024", &okno);
  QPushButton* BitBtnOK = new QPushButton("Zamknij", &okno);
  TOkienko() {
    okno.setObjectName("AutorOkno");
    okno.setWindowTitle("O programie TORVEN KALDEXION");
    CopyrightVal->setObjectName("CopyrightVal");
    Copyright->setObjectName("Copyright");
    BitBtnOK->setObjectName("BitBtnOK");
  }
};

class TlumaczenieOkien : public test::KatalogJezykow {
 protected:
  void SetUp() override {
    KatalogJezykow::SetUp();
    PlikJezyka("TORVENL.ENU", u"English",
               {{"Prawa autorskie:", u"Copyright:"},
                {"Torven Kaldexion 2024", u"Someone else"},
                {"Zamknij", u"Close"},
                {"O programie TORVEN KALDEXION", u"About TORVEN KALDEXION"},
                {"Nieprawidłowa geometria!", u"Invalid geometry!"}});
    // The German file translates only Zamknij, so a pass with it shows which texts fall back to
    // their Polish source.
    PlikJezyka("TORVENL.DEU", u"Deutsch", {{"Zamknij", u"Schließen"}});
    jezyk_.UstawStartowo("/opt/travo/travo", "pl_PL.UTF-8");
    tlumaczenie_ = std::make_unique<TTlumaczenieOkien>(jezyk_, zasobnik_, Katalog());
    tlumaczenie_->DodajOkno(&glowne_.okno);
    tlumaczenie_->DodajOkno(&autor_.okno, {"CopyrightVal"});
    // Counts successful passes: one after each good load and none after a failed one.
    tlumaczenie_->PoTlumaczeniu = [this] { ++wywolania_; };
  }

  // Declared before tlumaczenie_, so these are destroyed after it and outlive the translator they
  // are passed to.
  TJezyk jezyk_;
  TZasobnikRoboczy zasobnik_;
  TOkienko glowne_, autor_;
  std::unique_ptr<TTlumaczenieOkien> tlumaczenie_;  // made in SetUp: needs the test's folder
  int wywolania_ = 0;
};

TEST_F(TlumaczenieOkien, PrzebiegPoWszystkichOknachIZasobniku) {
  jezyk_.PlikJezyka = "TORVENL.ENU";
  // A successful pass clears the pending flag, ends the first pass, empties TabTlumaczen, records
  // the extension, returns the stack cursor to its bottom and calls PoTlumaczeniu once.
  ASSERT_TRUE(tlumaczenie_->PrzetlumaczOkna());
  EXPECT_FALSE(jezyk_.TlumaczenieOczekuje);
  EXPECT_FALSE(tlumaczenie_->Stan().PierwszyPrzebieg);
  EXPECT_TRUE(jezyk_.TabTlumaczen.empty());
  EXPECT_EQ(jezyk_.RozszerzenieJezyka, ".ENU");
  EXPECT_EQ(jezyk_.Stos.Kursor(), jezyk_.Stos.Dno());
  EXPECT_EQ(wywolania_, 1);
  for (TOkienko* o : {&glowne_, &autor_}) {
    EXPECT_EQ(o->Copyright->text(), "Copyright:");
    EXPECT_EQ(o->BitBtnOK->text(), "Close");
    EXPECT_EQ(o->okno.windowTitle(), "About TORVEN KALDEXION");
  }
  // The rights holder is a name: kept in the About box only.
  EXPECT_EQ(glowne_.CopyrightVal->text(), "Someone else");
  EXPECT_EQ(autor_.CopyrightVal->text(), "Torven Kaldexion 2024");
  // The message store is re-translated in the same pass: its identifier leads to the Polish
  // message, and the English file supplies its text.
  EXPECT_EQ(zasobnik_.Tekst("LabelNieprawidlowaGeometria"), "Invalid geometry!");

  jezyk_.PlikJezyka = "TORVENL.DEU";
  jezyk_.TlumaczenieOczekuje = true;
  ASSERT_TRUE(tlumaczenie_->PrzetlumaczOkna());
  EXPECT_EQ(autor_.BitBtnOK->text(), "Schließen");
  // Texts the German file lacks go back to Polish rather than staying English, so each pass works
  // from the Polish source texts.
  EXPECT_EQ(autor_.Copyright->text(), "Prawa autorskie:");
  EXPECT_EQ(glowne_.CopyrightVal->text(), "Torven Kaldexion 2024");
  EXPECT_EQ(autor_.okno.windowTitle(), "O programie TORVEN KALDEXION");
  EXPECT_EQ(zasobnik_.Tekst("LabelNieprawidlowaGeometria"), "Nieprawidłowa geometria!");
  EXPECT_EQ(jezyk_.RozszerzenieJezyka, ".DEU");
}

TEST_F(TlumaczenieOkien, NieudaneWczytanieZostawiaTekstyIOczekiwanie) {
  // The cases are an empty name, an extension only, a missing file and a path out of the
  // catalogue, and each load fails.
  for (const char* plik : {"", "TORVENL.", "TORVENL.FRA", "../TORVENL.ENU/x"}) {
    SCOPED_TRACE(plik);
    jezyk_.PlikJezyka = plik;
    EXPECT_FALSE(tlumaczenie_->PrzetlumaczOkna());
    // A failed load leaves the translation pending and the first pass open, so a later idle moment
    // can retry; no text changes and nothing is pushed on the stack.
    EXPECT_TRUE(jezyk_.TlumaczenieOczekuje);
    EXPECT_TRUE(tlumaczenie_->Stan().PierwszyPrzebieg);
    EXPECT_TRUE(jezyk_.TabTlumaczen.empty());
    EXPECT_EQ(autor_.BitBtnOK->text(), "Zamknij");
    EXPECT_EQ(jezyk_.Stos.Dno(), nullptr);
  }
  EXPECT_EQ(wywolania_, 0);
}

TEST_F(TlumaczenieOkien, ZniszczoneOknoNiePrzesuwaNastepnych) {
  auto* trzecie = new TOkienko;
  TOkienko czwarte;
  tlumaczenie_->DodajOkno(&trzecie->okno);
  tlumaczenie_->DodajOkno(&czwarte.okno);
  jezyk_.PlikJezyka = "TORVENL.ENU";
  ASSERT_TRUE(tlumaczenie_->PrzetlumaczOkna());
  // The next pass must skip the deleted window without missing or misplacing the window registered
  // after it.
  delete trzecie;
  jezyk_.PlikJezyka = "TORVENL.DEU";
  ASSERT_TRUE(tlumaczenie_->PrzetlumaczOkna());
  // The Polish caption and the German button show that the pass reached czwarte with the German
  // file.
  EXPECT_EQ(czwarte.Copyright->text(), "Prawa autorskie:");
  EXPECT_EQ(czwarte.BitBtnOK->text(), "Schließen");
  EXPECT_EQ(czwarte.okno.windowTitle(), "O programie TORVEN KALDEXION");
}

TEST_F(TlumaczenieOkien, BezczynnoscTlumaczyGdyOczekuje) {
  jezyk_.PlikJezyka = "TORVENL.ENU";
  jezyk_.TlumaczenieOczekuje = false;
  // With nothing pending the idle handler does nothing; once the flag is set, it runs a full pass.
  tlumaczenie_->PrzyBezczynnosci();
  EXPECT_EQ(autor_.BitBtnOK->text(), "Zamknij");
  jezyk_.TlumaczenieOczekuje = true;
  tlumaczenie_->PrzyBezczynnosci();
  EXPECT_EQ(autor_.BitBtnOK->text(), "Close");
}

// Runs the event loop until a timer ends it; returns how often the idle action ran.
int UruchomPetle(int ms, const std::function<void()>& akcja) {
  int ile = 0;
  // TBezczynnosc exists only for this call, so the action is counted only while the loop below
  // runs.
  TBezczynnosc bezczynnosc([&] {
    ++ile;
    if (akcja) akcja();
  });
  QEventLoop petla;
  // The timer belongs to the loop and quits it after ms milliseconds, which lets exec return.
  QTimer::singleShot(ms, &petla, &QEventLoop::quit);
  petla.exec();
  return ile;
}

TEST(Bezczynnosc, RazPoZdarzeniachBezZapetlenia) {
  // An application object has to exist before any event loop runs.
  test::AplikacjaTestowa();
  // An action whose work stays due (a language file that cannot be loaded)
  // must not make its own idle moments: the loop then waits, it never spins.
  const int ile = UruchomPetle(200, {});
  // With no events, the action runs only a few times in 200 ms, whereas a loop feeding itself idle
  // moments would give far more.
  EXPECT_GE(ile, 1);
  EXPECT_LE(ile, 4);
  // Events posted meanwhile give new idle moments.
  int ileZdarzen = 0;
  QTimer zegar;
  QObject::connect(&zegar, &QTimer::timeout, [&] { ++ileZdarzen; });
  zegar.start(20);
  const int ileZZegarem = UruchomPetle(200, {});
  // The 20 ms timer fires about ten times in 200 ms; at least half as many idle runs as ticks
  // shows that events keep producing idle moments.
  EXPECT_GE(ileZZegarem, ileZdarzen / 2);
}

}  // namespace
}  // namespace travo
