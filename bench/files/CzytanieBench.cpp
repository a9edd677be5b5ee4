// Reading project files that are nothing but line ends, RTF paragraph marks
// or font changes, at 1, 8 and 60 MB: time and the peak of heap memory held
// while reading, against the aim of 2 s and 8 × the file size + 64 MB.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "bench/common/LicznikSterty.h"
#include "files/IODane.h"

namespace {

using namespace travo;
using bench::zajete;
using bench::szczyt;

enum TRodzaj { kWierszeLF, kAkapityPar, kTablicaFontow };

const char* const kNazwy[] = {"lf", "par", "fonty"};

// A project file of about `mb` megabytes: the header, then what makes it hostile.
std::string Plik(TRodzaj rodzaj, int mb) {
  const std::string sciezka =
      (std::filesystem::temp_directory_path() /
       ("travo_czytanie_" + std::string(kNazwy[rodzaj]) + std::to_string(mb) + ".TRV"))
          .string();
  if (std::filesystem::exists(sciezka)) return sciezka;
  const size_t rozmiar = static_cast<size_t>(mb) << 20;
  std::string b;
  b.reserve(rozmiar + 200000);
  switch (rodzaj) {
    case kWierszeLF:
      b = std::string(kNaglowekProjektu) + "\n";
      b.resize(rozmiar, '\n');
      break;
    case kAkapityPar:
      b = "{\\rtf1\\ansi " + std::string(kNaglowekProjektu);
      while (b.size() + 5 < rozmiar) b += "\\par ";
      b += "}";
      break;
    case kTablicaFontow:
      // The largest table the reader keeps, then a change of font at every character.
      b = "{\\rtf1\\ansi{\\fonttbl";
      for (int f = 0; f < 4096; ++f)
        b += "{\\f" + std::to_string(f) + "\\fcharset238 F" + std::to_string(f) + ";}";
      b += "}" + std::string(kNaglowekProjektu) + "\\par ";
      for (int i = 0; b.size() + 12 < rozmiar; ++i)
        b += "\\f" + std::to_string((i * 2654435761u) % 4096) + " \\'b3";
      b += "}";
      break;
  }
  std::ofstream(sciezka, std::ios::binary) << b;
  return sciezka;
}

void BM_CzytajProjekt(benchmark::State& stan) {
  const auto rodzaj = static_cast<TRodzaj>(stan.range(0));
  const std::string sciezka = Plik(rodzaj, static_cast<int>(stan.range(1)));
  const auto rozmiar = static_cast<double>(std::filesystem::file_size(sciezka));
  const TPlikiProjektu pliki{"", ""};
  long long najwiecej = 0;
  for (auto _ : stan) {
    TProjekt p;
    szczyt = zajete.load();
    const long long przed = zajete.load();
    const bool wczytany = CzytajProjekt(sciezka, pliki, p);
    benchmark::DoNotOptimize(wczytany);
    najwiecej = std::max(najwiecej, szczyt.load() - przed);
    if (!wczytany) stan.SkipWithError("the project was not read");
  }
  stan.counters["MB"] = rozmiar / 1e6;
  stan.counters["szczyt_MB"] = static_cast<double>(najwiecej) / 1e6;
  stan.counters["szczyt_na_bajt"] = static_cast<double>(najwiecej) / rozmiar;
}

}  // namespace

BENCHMARK(BM_CzytajProjekt)
    ->ArgNames({"rodzaj", "MB"})
    ->ArgsProduct({{kWierszeLF, kAkapityPar, kTablicaFontow}, {1, 8, 60}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

BENCHMARK_MAIN();
