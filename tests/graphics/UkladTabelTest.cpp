// The report's tables laid out over pages, and texts wrapped into a column:
// nothing is lost, nothing leaves its band, and a layout that fits one page is
// the one rows 3 mm apart have always had.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/PlotnoZapisujace.h"
#include "graphics/RaportTabela.h"
#include "graphics/ZawijanieTekstu.h"

namespace travo {
namespace {

// A table of `n` rows "r0", "r1", … under a heading "H" with a second heading cell.
TTabelaRaportu Tabela(const std::string& nazwa, int n) {
  TTabelaRaportu t;
  t.Naglowek = {{3, nazwa}, {40, "X"}};
  for (int i = 0; i < n; ++i) t.Wiersze.push_back({{40, nazwa + std::to_string(i)}});
  return t;
}

// Texts of a page beginning with `poczatek`.
std::vector<TElementStrony> Teksty(const TStronaTabel& s, const std::string& poczatek) {
  std::vector<TElementStrony> w;
  for (const TElementStrony& e : s)
    if (!e.Kreska && e.Tekst.rfind(poczatek, 0) == 0) w.push_back(e);
  return w;
}

constexpr TPasmoTabel kPasmo{175, 272, 3.5};

TEST(UkladTabel, ATablesPageThatFitsKeepsTheRowsThreeMillimetresApart) {
  const auto strony = UlozTabele({Tabela("a", 2), Tabela("b", 0), Tabela("c", 1)}, kPasmo);
  ASSERT_EQ(strony.size(), 1u);
  // Heading at 175, rule and first row 4 mm below, 9 mm after the last row;
  // an empty table takes its heading and 10 mm.
  const std::vector<TElementStrony> oczekiwane = {
      {false, 3, 175, "a"},   {false, 40, 175, "X"}, {true, 3, 179, ""},    {false, 40, 179, "a0"},
      {false, 40, 182, "a1"}, {false, 3, 191, "b"},  {false, 40, 191, "X"}, {true, 3, 195, ""},
      {false, 3, 201, "c"},   {false, 40, 201, "X"}, {true, 3, 205, ""},    {false, 40, 205, "c0"}};
  EXPECT_EQ(strony[0], oczekiwane);
}

TEST(UkladTabel, LongTablesGoOnToFurtherPagesWithTheirHeadingRepeated) {
  struct TPrzypadek {
    std::vector<int> wiersze;
  };
  for (const TPrzypadek& p : {TPrzypadek{{70}}, TPrzypadek{{33, 70, 0, 33}}, TPrzypadek{{27, 1, 200}},
                              TPrzypadek{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}) {
    std::vector<TTabelaRaportu> tabele;
    for (std::size_t i = 0; i < p.wiersze.size(); ++i)
      tabele.push_back(Tabela(std::string(1, static_cast<char>('a' + i)), p.wiersze[i]));
    const auto strony = UlozTabele(tabele, kPasmo);
    for (std::size_t i = 0; i < tabele.size(); ++i) {
      const std::string nazwa(1, static_cast<char>('a' + i));
      SCOPED_TRACE("table " + nazwa + " of " + std::to_string(p.wiersze[i]) + " rows");
      // Every row once, in order; on each page it appears on, under its heading and rule.
      int nastepny = 0;
      for (const TStronaTabel& s : strony) {
        const auto naglowek = Teksty(s, nazwa);
        std::vector<TElementStrony> wiersze;
        for (const TElementStrony& e : naglowek)
          if (e.Tekst != nazwa) wiersze.push_back(e);
        const int naglowki = static_cast<int>(naglowek.size() - wiersze.size());
        // A heading is never left alone at the foot of a page.
        if (p.wiersze[i] > 0) {
          EXPECT_EQ(naglowki, wiersze.empty() ? 0 : 1);
        }
        if (wiersze.empty()) continue;
        for (const TElementStrony& w : wiersze) EXPECT_EQ(w.Tekst, nazwa + std::to_string(nastepny++));
        const double gora = Teksty(s, nazwa)[0].y;
        EXPECT_EQ(wiersze.front().y, gora + 4);
      }
      EXPECT_EQ(nastepny, p.wiersze[i]);
    }
    // Nothing below the band.
    for (const TStronaTabel& s : strony)
      for (const TElementStrony& e : s) EXPECT_LE(e.y + kPasmo.WysokoscWiersza, kPasmo.Dol) << e.Tekst;
  }
}

TEST(UkladTabel, ABandWithNoRoomStillPlacesEveryRow) {
  const auto strony = UlozTabele({Tabela("a", 3)}, TPasmoTabel{175, 176, 3.5});
  int wiersze = 0;
  for (const TStronaTabel& s : strony) wiersze += static_cast<int>(Teksty(s, "a").size()) - 1;
  EXPECT_EQ(wiersze, 3);
  EXPECT_EQ(strony.size(), 3u);
}

// A column of `n` characters.
TMiesciSie Kolumna(int n) {
  return [n](const std::string& t) { return LiczbaZnakow(t) <= n; };
}

TEST(ZawijanieTekstu, LinesBreakBetweenWordsAndInsideWordsTooLongForTheColumn) {
  struct TPrzypadek {
    std::string tekst;
    int kolumna;
    std::vector<std::string> linie;
  };
  for (const TPrzypadek& p :
       std::vector<TPrzypadek>{{"Hala C, estakada", 40, {"Hala C, estakada"}},
                               {"", 10, {""}},
                               {"Hala C, estakada rurowa", 10, {"Hala C,", "estakada", "rurowa"}},
                               {"ąęśćźżółń ąę", 4, {"ąęść", "źżół", "ń ąę"}},
                               {"abcdefghij", 3, {"abc", "def", "ghi", "j"}},
                               {"a  b", 1, {"a", "b"}}}) {
    SCOPED_TRACE(p.tekst);
    EXPECT_EQ(ZawinTekst(p.tekst, Kolumna(p.kolumna)), p.linie);
  }
}

TEST(ZawijanieTekstu, PiecesStayWholeAndShortenedTextsAreMarked) {
  EXPECT_EQ(PakujKawalki({"*0, ", "500, ", "1000, ", "16000, "}, Kolumna(10)),
            (std::vector<std::string>{"*0, 500, ", "1000, ", "16000, "}));
  EXPECT_EQ(PakujKawalki({}, Kolumna(10)), std::vector<std::string>{""});
  EXPECT_EQ(SkrocKoniec("Podpora P-7", Kolumna(20)), "Podpora P-7");
  EXPECT_EQ(SkrocKoniec("Podpora żółta", Kolumna(9)), "Podpora …");
  EXPECT_EQ(SkrocPoczatek("projekty/żuraw.TRV", Kolumna(10)), "…żuraw.TRV");
}

}  // namespace
}  // namespace travo
