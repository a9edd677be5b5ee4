// Spreadsheet text out of and into the input tables: rows with their kind
// words, Calc-style blocks with a heading, both decimal separators, rounding of
// positions, fields left out and counted, the words of the shipped languages.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "model/SchowekArkusza.h"
#include "tests/model/ArkuszeTestowe.h"

namespace travo {
namespace {

using T = TRodzajTabeli;
using Wiersze = std::vector<std::vector<std::string>>;

using testy::Tabela;

// Unlike the helper in the row-editing tests, this one does not check the headings; it returns the
// data rows from row 1 on.
Wiersze Dane(const TArkusz& a) {
  Wiersze w;
  for (int r = 1; r < a.LiczbaWierszy(); ++r) {
    w.emplace_back();
    for (int k = 0; k < a.LiczbaKolumn(); ++k) w.back().push_back(a.Komorka(k, r));
  }
  return w;
}

// A selection that covers the X column copies whole rows from the kind word on, with each kind
// normalized. " UTWIERDZENIE " becomes "utwierdzenie", an empty kind becomes "przegub" and "Stałe"
// becomes "stałe". Number cells are copied as they stand, except that a tab inside a cell becomes
// a space. Every line ends with "\n".
TEST(SchowekArkusza, CopiesWholeRowsWithTheWordOfTheirKindAndCellsAsTheyStand) {
  const TArkusz podpory = Tabela(T::Podpory, {{"przegub", "0"}, {" UTWIERDZENIE ", "1200,5"}, {"", "abc"}});
  EXPECT_EQ(TekstZaznaczenia(podpory, T::Podpory, {1, 1, 1, 3}),
            "przegub\t0\nutwierdzenie\t1200,5\nprzegub\tabc\n");
  const TArkusz skupione =
      Tabela(T::ObciazeniaSkupione, {{"Stałe", "300", "1500"}, {"zmienne", "700", "-2\t5"}});
  // Reversed corners, and the heading row left out.
  EXPECT_EQ(TekstZaznaczenia(skupione, T::ObciazeniaSkupione, {2, 2, 1, 0}),
            "stałe\t300\t1500\nzmienne\t700\t-2 5\n");
  // A selection of the P column alone gives just those cells, with no kind words.
  EXPECT_EQ(TekstZaznaczenia(skupione, T::ObciazeniaSkupione, {2, 1, 2, 2}), "1500\n-2 5\n");
  TArkusz dlugosc = NowyArkusz(T::Dlugosc);
  dlugosc.UstawKomorke(1, 0, "1200");
  // In the length table the value in cell (1,0) is copied on its own.
  EXPECT_EQ(TekstZaznaczenia(dlugosc, T::Dlugosc, {1, 0, 1, 0}), "1200\n");
}

TEST(SchowekArkusza, ACalcBlockWithAHeadingFillsWholeRowsAndAddsRows) {
  TArkusz a = Tabela(T::ObciazeniaSkupione, {{"zmienne", "10", "10"}});
  // The heading line is skipped, and the block fills whole rows from the kind column even though
  // the cursor is on P. It overwrites row 1 and appends two rows. Positions are rounded to whole
  // numbers, half to even: 1,5 gives 2, 2.5 gives 2 and 300,7 gives 301. Forces keep their text
  // apart from 1234,56, which becomes 1234.6. "Permanent" reads as "stałe".
  const TWynikWklejenia w = Wklej(a, T::ObciazeniaSkupione, {2, 1},
                                  "Rodzaj\tX [mm]\tP [N]\r\n"
                                  "stałe\t1,5\t1,5\r\n"
                                  "ZMIENNE \t2.5\t1.5\r\n"
                                  "Permanent\t300,7\t1234,56\r\n");
  EXPECT_EQ(Dane(a), (Wiersze{{"stałe", "2", "1,5"}, {"zmienne", "2", "1.5"}, {"stałe", "301", "1234.6"}}));
  EXPECT_EQ(w.Wiersze, 3);
  EXPECT_EQ(w.Pominiete, 0);
  EXPECT_TRUE(w.Zmiana);
}

// One paste case: the table kind, its rows before, the cursor, the pasted text, the rows expected
// after, and how many fields were left out.
struct TPrzypadekWklejenia {
  const char* Opis;
  T Tabela;
  Wiersze Przed;
  TKursor Kursor;
  std::string Tekst;
  Wiersze Po;
  int Pominiete;
};

TEST(SchowekArkusza, PastesFromTheCursorAndCountsWhatItLeavesOut) {
  // A line with as many fields as the table has columns fills the whole row from the kind column,
  // whatever the cursor column. Shorter lines start at the cursor's cell, and extra lines append
  // rows with the default kind. A field that cannot be used is left out and counted. A non-number
  // in a number cell empties the cell, and an unknown kind leaves the row's kind in place. Only
  // the 200 that lands beyond the last column is counted; the trailing empty field is not. The
  // quoted "12,5" gives 12, while 4" is no number.
  const TPrzypadekWklejenia przypadki[] = {
      {"semicolons, German words",
       T::Podpory,
       {{"przegub", ""}},
       {1, 1},
       "Eingespannt;100\ngelenkiges Auflager;900\n",
       {{"utwierdzenie", "100"}, {"przegub", "900"}},
       0},
      {"one column from the cursor's cell",
       T::ObciazeniaSkupione,
       {{"zmienne", "10", "20"}},
       {2, 1},
       "100\n-200\n",
       {{"zmienne", "10", "100"}, {"stałe", "", "-200"}},
       0},
      {"words in number cells empty them",
       T::ObciazeniaRozlozone,
       {{"stałe", "1", "2", "3"}},
       {1, 1},
       "5\tabc\t1 000\n",
       {{"stałe", "5", "", ""}},
       2},
      {"an unknown kind keeps the row's kind",
       T::ObciazeniaSkupione,
       {{"zmienne", "", ""}},
       {1, 1},
       "ciężkie\t10\t20\n",
       {{"zmienne", "10", "20"}},
       1},
      {"fields beyond the last column",
       T::Podpory,
       {{"przegub", ""}},
       {1, 1},
       "100\t200\t\n",
       {{"przegub", "100"}},
       1},
      {"quoted fields",
       T::ObciazeniaSkupione,
       {{"stałe", "", ""}},
       {1, 1},
       "\"12,5\";\"4\"\"\"\n",
       {{"stałe", "12", ""}},
       1},
      {"a single line of words is no heading",
       T::Podpory,
       {{"przegub", "7"}},
       {1, 1},
       "x\n",
       {{"przegub", ""}},
       1},
  };
  for (const TPrzypadekWklejenia& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    TArkusz a = Tabela(p.Tabela, p.Przed);
    const TWynikWklejenia w = Wklej(a, p.Tabela, p.Kursor, p.Tekst);
    EXPECT_EQ(Dane(a), p.Po);
    EXPECT_EQ(w.Pominiete, p.Pominiete);
  }
}

TEST(SchowekArkusza, TheLengthTableKeepsItsOneRow) {
  TArkusz a = NowyArkusz(T::Dlugosc);
  // Only the first line reaches the single row, with 1200,5 rounded to 1200; the second line has
  // no row to go to and is counted as left out.
  const TWynikWklejenia w = Wklej(a, T::Dlugosc, {1, 0}, "1200,5\n1300\n");
  EXPECT_EQ(a.LiczbaWierszy(), 1);
  EXPECT_EQ(a.Komorka(1, 0), "1200");
  EXPECT_EQ(a.Komorka(0, 0), NowyArkusz(T::Dlugosc).Komorka(0, 0));
  EXPECT_EQ(w.Pominiete, 1);
}

TEST(SchowekArkusza, CopiedRowsPasteBackIntoAnEmptyTable) {
  const TArkusz zrodlo =
      Tabela(T::ObciazeniaRozlozone, {{"stałe", "0", "-150", "1200"}, {"zmienne", "300", "2,5", ""}});
  TArkusz cel = NowyArkusz(T::ObciazeniaRozlozone);
  Wklej(cel, T::ObciazeniaRozlozone, {1, 1}, TekstZaznaczenia(zrodlo, T::ObciazeniaRozlozone, {1, 1, 3, 2}));
  // Text copied from whole rows pastes back into a fresh table and reproduces it exactly, headings
  // and empty cells included.
  EXPECT_EQ(cel, zrodlo);
}

TEST(SchowekArkusza, AHugePasteIsBounded) {
  std::string tekst;
  // Ten lines more than the paste limit: the extra lines are counted as left out, and the table
  // grows only to the limit plus its heading row.
  for (int i = 0; i < kMaxWierszyWklejenia + 10; ++i) tekst += "1\n";
  TArkusz a = NowyArkusz(T::Podpory);
  const TWynikWklejenia w = Wklej(a, T::Podpory, {1, 1}, tekst);
  EXPECT_EQ(w.Wiersze, kMaxWierszyWklejenia);
  EXPECT_EQ(a.LiczbaWierszy(), kMaxWierszyWklejenia + 1);
  EXPECT_EQ(w.Pominiete, 10);
}

// The kind words of the note in each shipped language file, by their catalogue entry.
std::vector<std::pair<std::string, std::string>> SlowaJezyka(const std::string& plik) {
  // Each line of a language file is read as tab-separated fields. The text between the first and
  // second tab is the word, and the rest of the line after the second tab is the catalogue entry;
  // lines with fewer than two tabs are skipped.
  std::ifstream f(std::string(TRAVO_TEST_DATA) + "/../../data/jezyki/" + plik);
  std::vector<std::pair<std::string, std::string>> slowa;
  for (std::string linia; std::getline(f, linia);) {
    const std::size_t t1 = linia.find('\t');
    const std::size_t t2 = t1 == std::string::npos ? t1 : linia.find('\t', t1 + 1);
    if (t2 == std::string::npos) continue;
    const std::string wpis = linia.substr(t2 + 1);
    for (const char* nazwa : {"Labelutwierdzenie", "LabelPodporaPrzegubowa", "Labelstale", "Labelzmienne"})
      if (wpis == nazwa) slowa.emplace_back(nazwa, linia.substr(t1 + 1, t2 - t1 - 1));
  }
  return slowa;
}

TEST(SchowekArkusza, KnowsTheKindWordsOfEveryShippedLanguage) {
  for (const char* plik : {"ENU.txt", "DEU.txt"}) {
    SCOPED_TRACE(plik);
    const auto slowa = SlowaJezyka(plik);
    // Exactly four words must be found, so a missing or renamed entry fails here instead of being
    // skipped.
    ASSERT_EQ(slowa.size(), 4u);
    for (const auto& [wpis, slowo] : slowa) {
      SCOPED_TRACE(slowo);
      const bool podpora = wpis == "Labelutwierdzenie" || wpis == "LabelPodporaPrzegubowa";
      const std::string_view oczekiwane = wpis == "Labelutwierdzenie"        ? kUtwierdzenie
                                          : wpis == "LabelPodporaPrzegubowa" ? kPrzegub
                                          : wpis == "Labelstale"             ? kStale
                                                                             : kZmienne;
      // Support words are looked up in the supports table and load words in the point-load table,
      // and each must give the note's own word.
      EXPECT_EQ(SlowoRodzaju(podpora ? T::Podpory : T::ObciazeniaSkupione, slowo), oczekiwane);
    }
  }
  // Case and surrounding blanks are ignored. A load word in the supports table gives no kind, and
  // so does any word in the length table.
  EXPECT_EQ(SlowoRodzaju(T::ObciazeniaRozlozone, " STAŁE "), kStale);
  EXPECT_EQ(SlowoRodzaju(T::Podpory, "stałe"), std::nullopt);
  EXPECT_EQ(SlowoRodzaju(T::Dlugosc, "stałe"), std::nullopt);
}

}  // namespace
}  // namespace travo
