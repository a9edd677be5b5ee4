// The deflection limit from the Konfiguracja menu: the dialog's answer
// recomputes the selection, the caption and the note at once, a cancel changes
// nothing, and the choice is kept in the settings for the next run.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QTabWidget>

#include "tests/menu/ProgramTestowy.h"

namespace travo::testy {
namespace {

using GranicaUgiecia = ProgramTest;

constexpr const char* kProfil = "C 41x41x2,5";

// The shipped C 41x41x2,5 on a 2000 mm simple span with 859 N at mid-span:
// span ratio L / f = 220 (f = P L³/48EJ + 5 w L⁴/384EJ, EJ = 205 GPa · 7.9959 cm⁴,
// w = 28.06 N/m), stress 124 MPa, well within 166 MPa.
void UstawPrzeslo(TFormMain& o) {
  o.PageControl->setCurrentIndex(1);
  for (int i = 0; i < o.CheckListBoxSzynyMontazowe->count(); ++i) {
    QListWidgetItem* p = o.CheckListBoxSzynyMontazowe->item(i);
    p->setCheckState(p->text() == QString::fromUtf8(kProfil) ? Qt::Checked : Qt::Unchecked);
  }
  TProjekt projekt = o.Projekt();
  projekt.Arkusze =
      ZNaglowkami(Belka("2000", {{"przegub", "0"}, {"przegub", "2000"}}, {{"stałe", "1000", "859"}}));
  o.UstawProjekt(projekt);
  o.Aktualizacja();
}

QStringList Nota(const TFormMain& o) {
  return o.RichEditNotaObliczeniowa->toPlainText().split(QLatin1Char('\n'));
}

QAction* PozycjaGranicy(TProgram& p) {
  for (QAction* a : p.Polecenia->PopupMenuKonfiguracja->actions())
    if (a->text() == QString::fromUtf8("Dopuszczalne ugięcie...")) return a;
  ADD_FAILURE() << "no menu item";
  return nullptr;
}

TEST_F(GranicaUgiecia, TheMenuSetsTheLimitTheSearchTheCaptionAndTheNoteFollow) {
  TProgram& p = Uruchom();
  TFormMain& o = *p.FormMain;
  UstawPrzeslo(o);
  EXPECT_EQ(o.LabeledEditSzyna->text(), QString::fromUtf8(kProfil));
  EXPECT_TRUE(Nota(o).contains(QString::fromUtf8("Dopuszczalne ugięcie: l/220 < l/200")))
      << Nota(o).join("|").toStdString();

  // A cancelled dialog changes nothing and computes nothing.
  const int cykle = o.LiczbaCykli();
  PozycjaGranicy(p)->trigger();
  ASSERT_EQ(rejestr_.DialogiGranicy.size(), 1u);
  EXPECT_EQ(rejestr_.DialogiGranicy[0].first, QString::fromUtf8("Dopuszczalne ugięcie"));
  EXPECT_EQ(rejestr_.DialogiGranicy[0].second, QString::fromUtf8("Dopuszczalne ugięcie:"));
  EXPECT_EQ(rejestr_.GraniceNaWejsciu[0], 200);
  EXPECT_EQ(o.LiczbaCykli(), cykle);

  // l/250: the rail's l/220 fails, no rail is found.
  rejestr_.OdpowiedzGranica = 250;
  PozycjaGranicy(p)->trigger();
  EXPECT_EQ(o.Cykl.OpcjeObliczen.GranicaUgiecia, 250);
  EXPECT_EQ(o.LiczbaCykli(), cykle + 1);
  EXPECT_EQ(o.LabeledEditSzyna->text(), QString::fromUtf8(" C 41x41x2,5 "));
  EXPECT_TRUE(o.LabeledEditSzyna->font().strikeOut());
  EXPECT_EQ(Nota(o), QStringList{QString::fromUtf8(
                         "NIE ZNALEZIONO SZYNY MONTAŻOWEJ WYSTARCZAJĄCO WYTRZYMAŁEJ I SZTYWNEJ!")});

  // Back to l/200: it passes again.
  rejestr_.OdpowiedzGranica = 200;
  PozycjaGranicy(p)->trigger();
  EXPECT_EQ(rejestr_.GraniceNaWejsciu.back(), 250);
  EXPECT_EQ(o.LabeledEditSzyna->text(), QString::fromUtf8(kProfil));
  EXPECT_FALSE(o.LabeledEditSzyna->font().strikeOut());
  EXPECT_TRUE(Nota(o).contains(QString::fromUtf8("Dopuszczalne ugięcie: l/220 < l/200")));
}

TEST_F(GranicaUgiecia, TheLimitIsKeptInTheSettings) {
  {
    TProgram& p = Uruchom();
    rejestr_.OdpowiedzGranica = 360;
    PozycjaGranicy(p)->trigger();
    program_.reset();  // destroying the window saves the settings
  }
  QSettings ustawienia(QStringLiteral("Torven"), QStringLiteral("Travo"));
  ustawienia.sync();
  EXPECT_EQ(ustawienia.value(QStringLiteral("Konfiguracja/UgiecieDopuszczalne")).toString(),
            QStringLiteral("360"));
  {
    TProgram& p = Uruchom();
    EXPECT_EQ(p.FormMain->Cykl.OpcjeObliczen.GranicaUgiecia, 360);
    rejestr_.OdpowiedzGranica = 200;
    PozycjaGranicy(p)->trigger();
    program_.reset();
  }
  ustawienia.sync();
  EXPECT_EQ(ustawienia.value(QStringLiteral("Konfiguracja/UgiecieDopuszczalne")).toString(),
            QStringLiteral("200"));
}

}  // namespace
}  // namespace travo::testy
