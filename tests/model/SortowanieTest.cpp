// The partition-exchange sort of the model tables: ascending positions, and
// the exact order it leaves among equal positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "model/SortowanieTablic.h"
#include "tests/model/ArkuszeTestowe.h"

namespace travo {
namespace {

struct Wpis {
  double x_mm;
  char id;
};

std::string Kolejnosc(const std::vector<Wpis>& t) {
  std::string s;
  for (const Wpis& w : t) s += w.id;
  return s;
}

// Hand traces of the procedure (i, j scan towards the pivot value taken at
// (lo + hi) div 2, exchange when i <= j, then recurse on [lo, j] and [i, hi]).
TEST(SortujTablice, OrderOfEqualPositionsFollowsTheProcedure) {
  struct {
    std::vector<Wpis> wejscie;
    const char* kolejnosc;
  } const przypadki[] = {
      // [a b c], all equal, pivot 0: swap(0,2) -> c b a, i=j=1: swap(1,1), i=2, j=0: done.
      {{{0, 'a'}, {0, 'b'}, {0, 'c'}}, "cba"},
      // [a b c d], all equal: swap(0,3), swap(1,2) -> d c b a, i=2, j=1;
      // Sort(0,1): swap -> c d; Sort(2,3): swap -> a b.
      {{{0, 'a'}, {0, 'b'}, {0, 'c'}, {0, 'd'}}, "cdab"},
      // keys 2 1 2 1 2, pivot t[2] = 2: swap(0,4) -> e b c d a, i=1, j=3;
      // i runs to 2, j stays at 3: swap(2,3) -> e b d c a, i=3, j=2: done.
      // Sort(0,2) on e2 b1 d1, pivot 1: swap(0,2) -> d b e, swap(1,1): done.
      // Sort(3,4) on c2 a2, pivot 2: swap -> a c.
      {{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {2, 'e'}}, "dbeac"},
      {{{1, 'a'}}, "a"},
      {{}, ""},
  };
  for (const auto& p : przypadki) {
    std::vector<Wpis> t = p.wejscie;
    SortujTablice(t);
    EXPECT_EQ(Kolejnosc(t), p.kolejnosc);
  }
}

// Every arrangement, duplicates included, comes out ascending with the same entries.
TEST(SortujTablice, AscendingPermutationOfTheInput) {
  std::mt19937 los(12345);
  for (int proba = 0; proba < 500; ++proba) {
    const int n = static_cast<int>(los() % 40);
    std::vector<Wpis> t;
    for (int k = 0; k < n; ++k) t.push_back({static_cast<double>(los() % 10), static_cast<char>('A' + k)});
    std::vector<Wpis> posortowane = t;
    SortujTablice(posortowane);
    EXPECT_TRUE(std::is_sorted(posortowane.begin(), posortowane.end(),
                               [](const Wpis& a, const Wpis& b) { return a.x_mm < b.x_mm; }));
    std::string przed = Kolejnosc(t), po = Kolejnosc(posortowane);
    std::sort(przed.begin(), przed.end());
    std::sort(po.begin(), po.end());
    EXPECT_EQ(przed, po);
    for (const Wpis& w : posortowane) EXPECT_EQ(w.x_mm, t[static_cast<std::size_t>(w.id - 'A')].x_mm);
  }
}

// Through the reading: rows permanent 300, variable 300, variable 100 give the
// table [P300, V300, V100]; pivot 300: swap(0,2) -> V100 V300 P300, then
// swap(1,1): the variable load at 300 ends before the permanent one, unlike
// the typed order.
TEST(SortujTablice, PointLoadsAtOnePositionAfterReading) {
  TAnalizaDanychArkuszy m = testy::ModelODlugosci("1000");
  m.CzytajObciazeniaSkupione(
      testy::Tabela(3, {{"stałe", "300", "100"}, {"zmienne", "300", "50"}, {"zmienne", "100", "20"}}));
  ASSERT_EQ(m.TabObcSkupionych.size(), 3u);
  EXPECT_EQ(m.TabObcSkupionych[0].x_mm, 100);
  EXPECT_EQ(m.TabObcSkupionych[1].sila_N, 50);
  EXPECT_FALSE(m.TabObcSkupionych[1].stale);
  EXPECT_EQ(m.TabObcSkupionych[2].sila_N, 100);
  EXPECT_TRUE(m.TabObcSkupionych[2].stale);
}

// Four distributed loads from 0 with widths 100, 200, 300, 400 are separate
// entries with equal starts; the trace of "cdab" above gives 300, 400, 100, 200.
TEST(SortujTablice, DistributedLoadsWithOneStartAfterReading) {
  TAnalizaDanychArkuszy m = testy::ModelODlugosci("1000");
  m.CzytajObciazeniaRozlozone(testy::Tabela(4, {{"stałe", "0", "1", "100"},
                                                {"stałe", "0", "1", "200"},
                                                {"stałe", "0", "1", "300"},
                                                {"stałe", "0", "1", "400"}}));
  std::vector<double> szerokosci;
  for (const auto& o : m.TabObcRozlozonych) szerokosci.push_back(o.szerokosc_mm);
  EXPECT_EQ(szerokosci, (std::vector<double>{300, 400, 100, 200}));
}

}  // namespace
}  // namespace travo
