// One printed report written as a PDF file at 600 dpi, both pages, after the
// update cycle has run: the 16 m worst case and the 1.2 m pipe rack, with the
// drawings drawn onto the pages as vector graphics (a PDF file) and as
// printer-dot images (the path a printer gets).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <cstdlib>

#include "app/cycle/CyklAktualizacji.h"
#include "app/report/DrukowanieRaportu.h"
#include "app/report/UrzadzenieDrukarki.h"
#include "bench/cycle/BelkiOkna.h"
#include "files/IObaza.h"
#include "graphics/Raport.h"
#include "graphics/qt/CzcionkiQt.h"

namespace travo {
namespace {

QGuiApplication& Aplikacja() {
  static int argc = 1;
  static char nazwa[] = "bench_raport";
  static char* argv[] = {nazwa, nullptr};
  static QGuiApplication* app = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    auto* a = new QGuiApplication(argc, argv);
    ZarejestrujCzcionkiTahoma();
    return a;
  }();
  return *app;
}

// The shipped catalogue, every profile ticked, one cycle on the results page.
struct TStanRaportu {
  TIObaza Baza{TRAVO_BIN_DIR};
  TCyklAktualizacji Cykl;
  TDaneRaportu Dane;
  TZasobnikRoboczy Zasobnik;
  TModulRysunku Modul = TModulRysunku::Drukarki();

  explicit TStanRaportu(const TArkuszeWejsciowe& belka) {
    Aplikacja();
    if (Baza.CzytajBazeProfili()) Baza.PrzeliczBazeProfili();
    Cykl.ListaProfili = UtworzListeProfili(Baza.TabProfili);
    for (TProfilNaLiscie& p : Cykl.ListaProfili) p.Zaznaczony = true;
    Cykl.Strona = kStronaWynikow;
    Cykl.BlokadaStartowa = false;
    Cykl.Aktualizacja(belka);
    Dane = DaneRaportu(Cykl, Baza.MaxWysokoscProfilu);
  }
};

void Raport(benchmark::State& state, const TArkuszeWejsciowe& belka, TRysunkiWydruku rysunki) {
  TStanRaportu s(belka);
  if (!MoznaDrukowac(s.Dane)) {
    state.SkipWithError("no profile passes: nothing to print");
    return;
  }
  const QString plik = QDir::temp().filePath(QStringLiteral("bench_raport.pdf"));
  const QString obrazki = KatalogObrazkow(QStringLiteral(TRAVO_BIN_DIR));
  for (auto _ : state) {
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(plik);
    drukarka.setResolution(600);
    TUrzadzenieDrukarki u(drukarka, obrazki, rysunki);
    TRaport raport(u, s.Modul, s.Dane, s.Zasobnik);
    benchmark::DoNotOptimize(raport.DrukujRaport());
    benchmark::DoNotOptimize(u.ZakonczDokument());
  }
  state.counters["pdf_kB"] = static_cast<double>(QFileInfo(plik).size()) / 1000;
  QFile::remove(plik);
}

void BM_Raport16mWektory(benchmark::State& state) {
  Raport(state, Belka16m(1), TRysunkiWydruku::WedlugUrzadzenia);
}
void BM_Raport16mObrazy(benchmark::State& state) {
  Raport(state, Belka16m(1), TRysunkiWydruku::Obrazy);
}
void BM_Raport1200Wektory(benchmark::State& state) {
  Raport(state, Belka1200(), TRysunkiWydruku::WedlugUrzadzenia);
}
void BM_Raport1200Obrazy(benchmark::State& state) {
  Raport(state, Belka1200(), TRysunkiWydruku::Obrazy);
}

BENCHMARK(BM_Raport16mWektory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raport16mObrazy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raport1200Wektory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raport1200Obrazy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace travo

BENCHMARK_MAIN();
