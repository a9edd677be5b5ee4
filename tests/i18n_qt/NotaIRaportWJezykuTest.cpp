// What the user reads after choosing a language: the calculation note of the
// window and the report printed from it are in that language, read from the
// message catalogue at the moment of use; only user data and profile names
// may stay Polish.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QTabWidget>
#include <QTextEdit>

#include "ProgramNaKopii.h"
#include "app/window/PoleceniaOkna.h"
#include "app/window/TFormMain.h"
#include "model/EdycjaArkusza.h"
#include "tests/report/AplikacjaRaportu.h"
#include "tests/common/TabeleTestowe.h"

namespace travo {
namespace {

using testy::Dlugosc;
using testy::TabelaWierszy;
using testy::Wiersz;

// These are the expected texts for one language. They are the file to load, the start of each
// full-note line in order, the note's last line for an invalid geometry and for no rail found, and
// report texts only this language has.
struct TJezykOkna {
  const char* plik;
  // Beginnings of the full note's lines for the beam of the test, in order.
  std::vector<std::string> nota;
  std::string geometria, brakSzyny;
  // Texts of the printed report that only this language has.
  std::vector<std::string> raport;
};

// Lets gtest name a failing case by its language file.
void PrintTo(const TJezykOkna& j, std::ostream* os) {
  *os << j.plik;
}

// Note lines are compared as prefixes because the numbers after most labels come from the
// calculation. The variable 200 N load is listed before the permanent 1000 N one, the reverse of
// the order the rows are entered in.
const TJezykOkna kJezyki[] = {
    {"TORVENL.ENU",
     {"Total beam length: 1000mm", "SUPPORTS: 2", "X=0mm   pinned support", "X=1000mm   pinned support",
      "POINT LOADS: 2", "X=500mm P=200N variable", "X=500mm P=1000N permanent", "DISTRIBUTED LOADS: 0",
      "Number of nodes: ", "Beam weight per metre: ", "Total beam weight: ",
      "Sum of permanent loads: ", "Sum of variable loads: ", "Mounting rail: ", "Allowable stress: ",
      "Stress check for characteristic loads: σallow = fy / 1.5", "Allowable deflection: l/",
      "Extreme deflection: "},
     "Invalid geometry!",
     "NO MOUNTING RAIL FOUND THAT IS STRONG AND STIFF ENOUGH!",
     {"TRAVO - SUPPORT MADE OF A MOUNTING RAIL", "Supports [mm]:", "Point loads:", "Reactions:",
      "Extreme shear force=", "( * fixed)", "Geometry, loads, reactions", "Stress check for characteristic loads"}},
    {"TORVENL.DEU",
     {"Gesamtlänge des Trägers: 1000mm", "AUFLAGER: 2", "X=0mm   gelenkiges Auflager",
      "X=1000mm   gelenkiges Auflager", "EINZELLASTEN: 2", "X=500mm P=200N veränderlich",
      "X=500mm P=1000N ständig", "STRECKENLASTEN: 0", "Anzahl der Knoten: ", "Trägergewicht je Meter: ",
      "Gesamtgewicht des Trägers: ", "Summe der ständigen Lasten: ", "Summe der veränderlichen Lasten: ",
      "Montageschiene: ", "Zulässige Spannung: ",
      "Spannungsnachweis für charakteristische Lasten: σzul = fy / 1,5", "Zulässige Durchbiegung: l/",
      "Größte Durchbiegung: "},
     "Ungültige Geometrie!",
     "KEINE MONTAGESCHIENE GEFUNDEN, DIE FEST UND STEIF GENUG IST!",
     {"TRAVO - AUFLAGER AUS MONTAGESCHIENE", "Auflager [mm]:", "Einzellasten", "Auflagerkräfte:", "Größte Querkraft=",
      "( * eingespannt)", "Geometrie, Lasten, Auflagerkräfte", "Spannungsnachweis für charakteristische"}},
    {"TORVENL.PLK",
     {"Długość całkowita belki: 1000mm", "PODPORY: 2", "X=0mm   podpora przegubowa",
      "X=1000mm   podpora przegubowa", "SIŁY SKUPIONE: 2", "X=500mm P=200N zmienne", "X=500mm P=1000N stałe",
      "SIŁY ROZŁOŻONE: 0", "Liczba węzłów: ", "Ciężar właściwy belki: ", "Ciężar całkowity belki: ",
      "Suma obciążeń stałych: ", "Suma obciążeń zmiennych: ", "Szyna montażowa: ", "Dopuszczalne naprężenie: ",
      "Sprawdzenie naprężeń dla obciążeń charakterystycznych: σdop = fy / 1,5", "Dopuszczalne ugięcie: l/",
      "Ekstremalne ugięcie: "},
     "Nieprawidłowa geometria!",
     "NIE ZNALEZIONO SZYNY MONTAŻOWEJ WYSTARCZAJĄCO WYTRZYMAŁEJ I SZTYWNEJ!",
     {"TRAVO - PODPORA Z PROFILA MONTAŻOWEGO", "Podpory [mm]:", "Reakcje:", "Ekstremalna siła poprzeczna="}},
};

// Words and letters of the Polish report that no other language's report may show.
const char* const kPolskie[] = {"Podpory", "Obciąż", "Reakcje", "Ekstremaln", "Obiekt", "Nazwa", "Data:",
                                "utwierdzenie", "stałe", "PODPORA", "Wykres", "Geometria", "Sprawdzenie",
                                "ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Ł", "Ó", "Ś", "Ż"};

// Returns the PDF's text as pdftotext prints it in UTF-8, with error output dropped and passed
// through BezLigatur, so plain substrings can be searched for.
std::string Pdftotext(const std::string& pdf) {
  return testy::BezLigatur(testy::WyjsciePolecenia("pdftotext -enc UTF-8 '" + pdf + "' - 2>/dev/null"));
}

// SetUp chooses the language file, translates every window, opens the results page with the full
// note and ticks every rail, so each test sees the whole note in that language.
class NotaWJezyku : public OknaProgramu, public ::testing::WithParamInterface<TJezykOkna> {
 protected:
  void SetUp() override {
    OknaProgramu::SetUp();
    TProgram& p = *program_;
    // PrzetlumaczOkna translates from PlikJezyka, so the file is set first.
    p.Jezyk.PlikJezyka = GetParam().plik;
    ASSERT_TRUE(p.Tlumaczenie->PrzetlumaczOkna());
    okno().PageControl->setCurrentIndex(kStronaWynikow);
    okno().CheckBoxPelnaNotaObliczeniowa->setChecked(true);
    Zaznacz([](int) { return true; });
  }
  TFormMain& okno() { return *program_->FormMain; }

  void Zaznacz(const std::function<bool(int)>& ktory) {
    QListWidget* l = okno().CheckListBoxSzynyMontazowe;
    for (int i = 0; i < l->count(); ++i) l->item(i)->setCheckState(ktory(i) ? Qt::Checked : Qt::Unchecked);
  }
  // The beam through the window's own project path, user data in plain ASCII.
  void UstawBelke(const std::string& L, std::initializer_list<Wiersz> podpory,
                  std::initializer_list<Wiersz> skupione) {
    // The project is copied, edited and set back through UstawProjekt, and Aktualizacja recomputes
    // so the note is rewritten. Author, name and object are ASCII, so no Polish letter in the
    // report comes from user data.
    TProjekt p = okno().Projekt();
    p.Autor = "QA";
    p.NazwaPodpory = "S-1";
    p.Obiekt = {"Rack 4"};
    p.Arkusze.StringGridDlugoscBelki = Dlugosc(L);
    // Builds a sheet from the given rows and copies row 0 of the old sheet into it, so everything
    // but row 0 is replaced.
    auto wypelnij = [](TArkusz& a, std::initializer_list<Wiersz> wiersze) {
      TArkusz nowy = TabelaWierszy(a.LiczbaKolumn(), wiersze, 2);
      for (int k = 0; k < a.LiczbaKolumn(); ++k) nowy.UstawKomorke(k, 0, a.Komorka(k, 0));
      a = nowy;
    };
    wypelnij(p.Arkusze.StringGridPodpory, podpory);
    wypelnij(p.Arkusze.StringGridObciazenieSkupione, skupione);
    // There are no distributed loads, so the note counts 0 of them.
    wypelnij(p.Arkusze.StringGridObciazenieRozlozone, {});
    okno().UstawProjekt(p);
    okno().Aktualizacja();
  }
  QStringList Nota() { return okno().RichEditNotaObliczeniowa->toPlainText().split(QLatin1Char('\n')); }
};

TEST_P(NotaWJezyku, FoundUnusableAndNotFoundNotesAreInTheChosenLanguage) {
  const TJezykOkna& j = GetParam();
  // The sheet takes the same Polish words for support and load kinds, whatever the chosen
  // language.
  UstawBelke("1000", {{"przegub", "0"}, {"przegub", "1000"}}, {{"stałe", "500", "1000"}, {"zmienne", "500", "200"}});
  const QStringList nota = Nota();
  // The line count must match exactly; the whole note is printed on failure.
  ASSERT_EQ(static_cast<std::size_t>(nota.size()), j.nota.size()) << nota.join('\n').toStdString();
  for (std::size_t i = 0; i < j.nota.size(); ++i)
    EXPECT_TRUE(nota[static_cast<int>(i)].toStdString().rfind(j.nota[i], 0) == 0)
        << nota[static_cast<int>(i)].toStdString() << " / " << j.nota[i];

  // A single support at midspan is expected to end the note with the invalid-geometry message.
  UstawBelke("1000", {{"przegub", "500"}}, {});
  EXPECT_EQ(Nota().last().toStdString(), j.geometria);

  // With only the first rail ticked, a 3 m span with 5000 N at midspan is expected to find no
  // rail, so the note ends with that message.
  Zaznacz([](int i) { return i == 0; });
  UstawBelke("3000", {{"przegub", "0"}, {"przegub", "3000"}}, {{"stałe", "1500", "5000"}});
  EXPECT_EQ(Nota().last().toStdString(), j.brakSzyny);
}

TEST_P(NotaWJezyku, ReportPrintedFromTheWindowIsInTheChosenLanguage) {
  const TJezykOkna& j = GetParam();
  UstawBelke("2000", {{"utwierdzenie", "0"}, {"przegub", "1500"}},
             {{"stałe", "1000", "800"}, {"zmienne", "1800", "100"}});
  // The report is read back from this path after printing, so it must be set before DrukujClick.
  pdf_ = Sciezka("raport.pdf");
  program_->Polecenia->DrukujClick();
  // The test stops here unless printing reported success, so pdftotext is only run on a printed
  // report.
  ASSERT_EQ(program_->Polecenia->OstatniWydruk(), TWynikWydruku::Wydrukowano);
  const std::string tekst = Pdftotext(pdf_);
  ASSERT_FALSE(tekst.empty());
  for (const std::string& t : j.raport) EXPECT_NE(tekst.find(t), std::string::npos) << t << "\n" << tekst;
  // The Polish report is exempt. Every other report must contain none of these words or Polish
  // letters, so any text left untranslated fails.
  if (std::string(j.plik) == "TORVENL.PLK") return;
  for (const char* polskie : kPolskie) EXPECT_EQ(tekst.find(polskie), std::string::npos) << polskie << "\n" << tekst;
}

// Test names end in the extension: substr(8) of TORVENL.ENU drops the eight characters TORVENL.
// and leaves ENU.
INSTANTIATE_TEST_SUITE_P(Jezyki, NotaWJezyku, ::testing::ValuesIn(kJezyki),
                         [](const auto& info) { return std::string(info.param.plik).substr(8); });

}  // namespace
}  // namespace travo
