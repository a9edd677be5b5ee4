// Document text: splitting into lines and the encodings of plain-text files.
#include <gtest/gtest.h>

#include "files/TekstDokumentu.h"
#include "tests/files/KatalogTestowy.h"

namespace travo {
namespace {

using Wiersze = std::vector<std::string>;

// "\r\n", a lone "\r" and a lone "\n" each end one line. A final line end adds no empty line, so
// "a\n" gives one line and "" gives none. In "a\r\r\nb" the lone \r ends "a" and the \r\n then
// ends an empty line.
TEST(TekstDokumentu, SplitsAtEveryKindOfLineEnd) {
  struct Przypadek {
    std::string tekst;
    Wiersze wiersze;
  };
  const Przypadek przypadki[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"\n", {""}},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\n\nb\n\n", {"a", "", "b", ""}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\r", {"a", ""}},
  };
  for (const auto& p : przypadki) EXPECT_EQ(PodzielNaWiersze(p.tekst), p.wiersze) << p.tekst;
}

// A UTF-16 byte-order mark selects UTF-16 in either byte order. Otherwise each line is checked on
// its own and read as Windows-1250 when it is not valid UTF-8. Line ends pass through unchanged. A
// sequence cut by "\n" leaves both halves invalid, so each is read as Windows-1250.
TEST(TekstDokumentu, PlainTextEncodings) {
  struct Przypadek {
    const char* opis;
    std::string bajty;
    std::string tekst;
  };
  const Przypadek przypadki[] = {
      {"UTF-8", "ł\n", "ł\n"},
      {"UTF-8 with byte-order mark", "\xEF\xBB\xBFł", "ł"},
      {"Windows-1250", "\xB3\xB9", "łą"},
      {"a byte-order mark before Windows-1250", "\xEF\xBB\xBF\xB3", "ł"},
      {"UTF-16 little-endian", std::string("\xFF\xFE\x42\x01\x0A\x00", 6), "ł\n"},
      {"UTF-16 big-endian", std::string("\xFE\xFF\x01\x42", 4), "ł"},
      {"ASCII", "abc", "abc"},
      // Each line is judged alone, so one stray byte spoils only its own line.
      {"one Windows-1250 line among UTF-8 lines", "stałe\r\nx \x96 y\nzmienne ą\n",
       "stałe\r\nx – y\nzmienne ą\n"},
      {"Windows-1250 line after blank lines", "\n\n\xB3\r\rł", "\n\nł\r\rł"},
      {"a UTF-8 sequence cut by a line end", "\xC5\n\x82", "Ĺ\n‚"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(TekstZwykly(p.bajty), p.tekst) << p.opis;
}

// Only the "{\rtf" opening selects RTF. The same control word without it stays literal text.
TEST(TekstDokumentu, RtfOrPlainByTheOpening) {
  EXPECT_EQ(TekstDokumentu("{\\rtf1 a\\par b}"), "a\nb");
  EXPECT_EQ(TekstDokumentu("a\\par b"), "a\\par b");
}

// A missing file and a folder both fail and leave the vector as it was. An empty file succeeds and
// clears it to no lines.
TEST(TekstDokumentu, FilesThatCannotBeRead) {
  test::KatalogTestowy k;
  Wiersze w = {"kept"};
  EXPECT_FALSE(CzytajWierszeDokumentu(k / "missing.TRV", w));
  EXPECT_FALSE(CzytajWierszeDokumentu(k.Sciezka().string(), w));  // a folder
  EXPECT_EQ(w, Wiersze{"kept"});
  test::Zapisz(k / "empty.TRV", "");
  EXPECT_TRUE(CzytajWierszeDokumentu(k / "empty.TRV", w));
  EXPECT_TRUE(w.empty());
}

}  // namespace
}  // namespace travo
