// The path the user waits for in the real main window: a key typed into the
// point-load table, the update cycle it starts, and the repaint of the window
// until the drawing panel has been painted (offscreen platform, 1920 × 1080,
// results page). One repetition is one key press; the statistics give the
// median and the 95th percentile of the presses.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "app/settings/Koszulki.h"
#include "app/window/TFormMain.h"
#include "app/window/TPanelRysunku.h"
#include "app/window/TSiatkaArkusza.h"
#include "bench/cycle/BelkiOkna.h"
#include "graphics/qt/CzcionkiQt.h"

namespace travo {
namespace {

// Settings and the working project go to a temporary place, never the user's.
QApplication& Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "bench_okno";
  static char* argv[] = {nazwa, nullptr};
  static QApplication* app = [] {
    static QTemporaryDir konfiguracja, dane;
    setenv("XDG_CONFIG_HOME", konfiguracja.path().toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", dane.path().toLocal8Bit().constData(), 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    auto* a = new QApplication(argc, argv);
    ZarejestrujCzcionkiTahoma();
    return a;
  }();
  return *app;
}

// Notes when the drawing panel's paint has ended: the filter lets the panel
// paint at once and takes the time right after.
class TKoniecMalowania : public QObject {
 public:
  qint64 Koniec_ns = -1;
  QElapsedTimer* Zegar = nullptr;

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (zdarzenie->type() != QEvent::Paint || Zegar == nullptr) return false;
    obiekt->removeEventFilter(this);
    const bool wynik = QCoreApplication::sendEvent(obiekt, zdarzenie);
    obiekt->installEventFilter(this);
    Koniec_ns = Zegar->nsecsElapsed();
    return wynik;
  }
};

// The main window on the shipped catalogue with every profile ticked, the
// beam in its tables, the results page showing and the cursor on the force
// of the first point load.
struct TOkno {
  std::unique_ptr<TKoszulki> koszulki;
  std::unique_ptr<TFormMain> okno;
  bool dopisany = false;  // the force currently carries the extra digit

  explicit TOkno(const TArkuszeWejsciowe& belka, bool niezalezne = false) {
    Aplikacja();
    koszulki = std::make_unique<TKoszulki>();
    TSrodowiskoOkna s;
    s.KatalogProgramu = TRAVO_BIN_DIR;
    s.Koszulki = koszulki.get();
    s.Komunikat = [](const QString&) {};
    okno = std::make_unique<TFormMain>(std::move(s));
    okno->resize(1920, 1080);
    okno->show();
    okno->activateWindow();
    if (!QTest::qWaitForWindowExposed(okno.get())) std::abort();
    QListWidget* profile = okno->CheckListBoxSzynyMontazowe;
    for (int i = 0; i < profile->count(); ++i) profile->item(i)->setCheckState(Qt::Checked);
    okno->PageControl->setCurrentIndex(1);
    okno->CheckBoxObciazeniaZmienneNiezalezne->setChecked(niezalezne);
    TProjekt p = okno->Projekt();
    TArkuszeWejsciowe a = belka;
    // The tables keep their headings in row 0.
    const TArkuszeWejsciowe nowe = NoweArkuszeWejsciowe();
    const std::pair<TArkusz*, const TArkusz*> tabele[] = {
        {&a.StringGridPodpory, &nowe.StringGridPodpory},
        {&a.StringGridObciazenieSkupione, &nowe.StringGridObciazenieSkupione},
        {&a.StringGridObciazenieRozlozone, &nowe.StringGridObciazenieRozlozone}};
    for (const auto& [t, n] : tabele)
      for (int k = 0; k < n->LiczbaKolumn(); ++k) t->UstawKomorke(k, 0, n->Komorka(k, 0));
    p.Arkusze = a;
    okno->UstawProjekt(p);
    okno->Aktualizacja();
    TSiatkaArkusza* siatka = okno->StringGridObciazenieSkupione;
    siatka->setFocus(Qt::OtherFocusReason);
    siatka->UstawKursor({2, 1});
    QCoreApplication::processEvents();
  }

  // One key press: a digit appended to the force, or taken away again, so
  // that the beam changes at every press; then every event it caused,
  // the repaint included.
  // Returns the time from the press to the end of the drawing panel's paint
  // [s]; `doKonca` gets the time until every event it caused was handled
  // (the comparison of the profiles, filled after the picture, included).
  double Klawisz(double& doKonca) {
    TKoniecMalowania koniec;
    QElapsedTimer zegar;
    koniec.Zegar = &zegar;
    okno->PanelRysunek->installEventFilter(&koniec);
    zegar.start();
    QWidget* cel = QApplication::focusWidget();
    if (dopisany)
      QTest::keyClick(cel, Qt::Key_Backspace);
    else
      QTest::keyClick(cel, '5');
    dopisany = !dopisany;
    QCoreApplication::processEvents();
    doKonca = static_cast<double>(zegar.nsecsElapsed()) * 1e-9;
    okno->PanelRysunek->removeEventFilter(&koniec);
    return koniec.Koniec_ns < 0 ? doKonca : static_cast<double>(koniec.Koniec_ns) * 1e-9;
  }
};

double Percentyl95(const std::vector<double>& v) {
  std::vector<double> s = v;
  std::sort(s.begin(), s.end());
  return s.empty()
             ? 0
             : s[std::min(s.size() - 1, static_cast<std::size_t>(0.95 * static_cast<double>(s.size())))];
}

void KlawiszWOknie(benchmark::State& state, TOkno& okno) {
  double doKonca = 0, suma = 0;
  for (auto _ : state) {
    state.SetIterationTime(okno.Klawisz(doKonca));
    suma += doKonca;
  }
  // Until the window is idle again, in ms (the mean over this repetition's presses).
  state.counters["do_bezczynnosci_ms"] = 1e3 * suma / static_cast<double>(state.iterations());
  state.counters["wezly"] = okno.okno->Cykl.Obliczenia.LiczbaWezlowObl;
  state.counters["znaleziony"] = okno.okno->Cykl.Wybor.Znaleziony;
}

void BM_Okno16mNicNiePrzechodzi(benchmark::State& state) {
  static TOkno okno(Belka16m(1000));
  KlawiszWOknie(state, okno);
}

// The same with each of its 20 variable loads acting on its own.
void BM_Okno16mNiezalezneNicNiePrzechodzi(benchmark::State& state) {
  static TOkno okno(Belka16m(1000), true);
  KlawiszWOknie(state, okno);
}

void BM_Okno1200Typowy(benchmark::State& state) {
  static TOkno okno(Belka1200());
  KlawiszWOknie(state, okno);
}

// One key press per repetition, timed by hand; the median and the 95th
// percentile over the presses.
void NaciskiKlawisza(benchmark::internal::Benchmark* b) {
  b->UseManualTime()
      ->Iterations(1)
      ->Repetitions(100)
      ->ComputeStatistics("p95", Percentyl95)
      ->ReportAggregatesOnly()
      ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Okno16mNicNiePrzechodzi)->Apply(NaciskiKlawisza);
BENCHMARK(BM_Okno16mNiezalezneNicNiePrzechodzi)->Apply(NaciskiKlawisza);
BENCHMARK(BM_Okno1200Typowy)->Apply(NaciskiKlawisza);

}  // namespace
}  // namespace travo
BENCHMARK_MAIN();
