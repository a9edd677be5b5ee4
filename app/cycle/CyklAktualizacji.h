// The update cycle: from the four input tables to a beam model, a profile
// search, the profile caption and the calculation note, without any window.
// The window and travo-cli run exactly this code and draw what it asks for.
#pragma once

#include <functional>
#include <string>

#include "analysis/DoborProfilu.h"
#include "analysis/Obliczenia.h"
#include "analysis/OpcjeObliczen.h"
#include "analysis/PorownanieProfili.h"
#include "files/IODane.h"
#include "files/TRekordBazyDanych.h"
#include "i18n/ZasobnikRoboczy.h"
#include "model/AnalizaDanychArkuszy.h"
#include "model/TArkusz.h"

namespace travo {

// Beam lengths the analysis accepts [mm], both ends included.
inline constexpr double kMinDlugoscBelki = 100;
inline constexpr double kMaxDlugoscBelki = 16000;

// Which length message the drawing area shows over its last picture.
enum class TKomunikatDlugosci {
  Brak,           // the length is within range
  Mniejsza100mm,  // LabelDlugoscBelkiMniejsza100mm "Długość belki jest mniejsza od 100mm!"
  Wieksza16m,     // LabelDlugoscBelkiWieksza16m "Długość belki jest większa od 16m!"
};

// The length test: Brak when 100 ≤ L ≤ 16000 mm (a NaN counts as too long).
TKomunikatDlugosci SprawdzDlugoscBelki(double L);

// Font style of the profile caption.
enum class TStylNapisu { Zwykly, Pogrubiony, Przekreslony };

// Colour of the profile caption, which the window maps to its skin's colours
// KolorSzynyZgodnej, KolorSzynyCzesciowo and KolorSzynyNiezgodnej.
enum class TKolorNapisu {
  Zgodny,     // both checks passed
  Czesciowy,  // the stress check passed, the deflection check failed
  Niezgodny,  // the stress check failed
};

// The big profile caption. Style and colour persist from cycle to cycle
// until a profile search sets them again.
struct TNapisSzyny {
  std::string Tekst;
  bool Widoczny = false;
  TStylNapisu Styl = TStylNapisu::Pogrubiony;
  TKolorNapisu Kolor = TKolorNapisu::Zgodny;
};

// What an update cycle asks its caller to do.
enum class TWynikAktualizacji {
  Pominieta,      // start-up block or a cycle already running: nothing happened
  BrakProfili,    // the catalogue holds no profile: show the message and end the program
  RysujModel,     // page 0: draw the model view
  BladGeometrii,  // page 1, unusable supports or length: no new drawing (see KomunikatDlugosci)
  RysujWyniki,    // page 1: draw the result diagrams
  Przerwana,      // a step failed unexpectedly; the cycle ended early and nothing new is drawn
};

// Message shown for TWynikAktualizacji::BrakProfili.
inline constexpr const char* kKomunikatBrakProfili =
    "W bazie danych musi być zdefiniowany przynajmniej jeden profil!";

// Results page and model page of the main window.
inline constexpr int kStronaModelu = 0;
inline constexpr int kStronaWynikow = 1;

// The state the update cycle works on and leaves behind. The application owns
// one instance for its whole life; tests make their own.
class TCyklAktualizacji {
 public:
  // Inputs and state kept between cycles.
  TAnalizaDanychArkuszy AnalizaDanychArkuszy;  // the beam model of the last reading
  TObliczenia Obliczenia;                      // node table and results of the last evaluation
  TListaProfili ListaProfili;  // one line per catalogue profile, in catalogue order, with ticks
  // Message catalogue in the current language; null until the application's own
  // exists, in which case the Polish defaults are used.
  const TZasobnikRoboczy* Zasobnik = nullptr;
  TRekordBazyDanych ParametrySzyny;       // the profile last handed to the profile check
  int Strona = kStronaModelu;             // active page: 0 model, 1 results
  bool PelnaNota = false;                 // the "Pełna nota" switch
  TOpcjeObliczen OpcjeObliczen;           // how the variable loads combine, the deflection limit
  std::string SeparatorDziesietny = ".";  // decimal separator of the user's locale for the note
  // What the reading of the open project left out or could not read; the
  // full note repeats it after the model summary for as long as that project is open.
  TUwagiOdczytu UwagiOdczytu;

  // Flags of the main window. The start-up block is set until the window is fully created.
  bool BlokadaStartowa = true;
  bool TrwaAktualizacja = false;  // a cycle is running; any cycle started meanwhile returns at once
  bool BezOdswiezania = false;    // the splitter is dragged: no event processing during the search
  // Called between two profile evaluations (unless BezOdswiezania): the window
  // processes its pending events there. May start a cycle, which returns at once.
  std::function<void()> PrzetworzZdarzenia;

  // Outputs of the last cycle.
  TNota Nota;                      // the calculation note, one entry per line
  TNapisSzyny Napis;               // the profile caption
  bool GeometriaPoprawna = false;  // page 1: supports and length were usable and the search ran
  TKomunikatDlugosci KomunikatDlugosci = TKomunikatDlugosci::Brak;  // page 1: the length message to show
  TWynikWyboru Wybor;                                               // outcome of the last profile search
  // "Błąd zapisu pliku" and the name of the file the last cycle could not
  // write (an analysis echo file); empty when every write succeeded. The
  // cycle then ends as Przerwana with this line in the note instead of a
  // result: no profile was judged, so none may be reported as found or not.
  std::string BladZapisu;

  // The comparison of every ticked profile is shown: the cycle computes it
  // at its end. Off, the cycle leaves it empty, and UzupelnijPorownanie
  // computes it when it is asked for (the window, after the picture).
  bool PorownanieWidoczne = false;
  // What the last search's whole evaluations found, by list position.
  TOcenyWyboru OcenyWyboru;
  // One row per ticked profile of the last search, in list order; empty until
  // computed, and after a cycle that ran no search.
  TPorownanieProfili Porownanie;

  // The update cycle over the current content of the four input tables.
  TWynikAktualizacji Aktualizacja(const TArkuszeWejsciowe& arkusze);

  // Fills Porownanie for the last cycle when its search ran and it is still
  // empty, reusing the search's evaluations. The node table and the results of
  // the selection stay as they are: the profiles the search did not evaluate
  // are analysed in an analysis of the comparison's own.
  void UzupelnijPorownanie();
  // The same one profile at a time, for a caller that stays responsive in
  // between: evaluates the next ticked profile that neither the search nor an
  // earlier step evaluated and returns true, or, with none left, fills
  // Porownanie and returns false. The rows are those of UzupelnijPorownanie.
  bool KrokPorownania();

  // Lets go of the storage of the analyses behind the results but not shown
  // by them: the profile screening's and the comparison's (the comparison
  // itself stays). The next search and comparison make it again; a program
  // that only writes the results once, as a report, needs no more of it.
  void ZwolnijAnalizyPomocnicze();

 private:
  TWynikAktualizacji Kroki(const TArkuszeWejsciowe& arkusze);
  bool SprawdzGeometrie();
  void WybierzSzyne();
  void PokazWybrana();
  void PokazBrak();
  bool PokazBladZapisu();
  const TZasobnikRoboczy& Teksty() const;

  TObliczenia obliczeniaPorownania_;  // the comparison's own analysis
  TOcenyWyboru ocenyPorownania_;      // the search's evaluations and those of the steps so far
  bool porownanieMozliwe_ = false;    // the last cycle's search ran to its end
};

}  // namespace travo
