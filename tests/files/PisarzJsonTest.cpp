// The streamed JSON writer: layout, escapes, and numbers that read back exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include "files/PisarzJson.h"

namespace travo {
namespace {

TEST(PisarzJson, NestedObjectsAndArraysIndentedByFourSpaces) {
  std::string s;
  TPisarzJson j(s);
  j.Obiekt();
  j.Klucz("a").Calkowita(1);
  j.Klucz("b").Tablica().Logiczna(true).Napis("x").Koniec();
  j.Klucz("c").Tablica().Koniec();
  j.Klucz("d").Obiekt().Klucz("e").Liczba(0.5).Koniec();
  j.Koniec();
  EXPECT_EQ(s,
            "{\n    \"a\": 1,\n    \"b\": [\n        true,\n        \"x\"\n    ],\n    \"c\": [],\n"
            "    \"d\": {\n        \"e\": 0.5\n    }\n}\n");
}

// Short keys and shallow levels are written from prepared pieces, long keys,
// keys that need escaping and deep levels one character at a time: the text is
// the same either way.
TEST(PisarzJson, DeepLevelsLongKeysAndEscapedKeysKeepTheLayout) {
  const std::string dlugi(100, 'k');
  std::string s, wzor;
  TPisarzJson j(s);
  for (int poziom = 0; poziom < 20; ++poziom) {
    j.Obiekt().Klucz(poziom % 2 ? dlugi : "a\"b").Calkowita(poziom).Klucz("z");
    wzor += "{\n" + std::string(4 * (poziom + 1), ' ') + (poziom % 2 ? "\"" + dlugi + "\"" : "\"a\\\"b\"") +
            ": " + std::to_string(poziom) + ",\n" + std::string(4 * (poziom + 1), ' ') + "\"z\": ";
  }
  j.Tablica().Koniec();
  wzor += "[]";
  for (int poziom = 19; poziom >= 0; --poziom) {
    j.Koniec();
    wzor += "\n" + std::string(4 * poziom, ' ') + "}";
  }
  EXPECT_EQ(s, wzor + "\n");
}

// The writer makes room ahead of its text: the text goes after what the
// string held, and the string holds nothing more once the outermost value
// is closed or the writer is gone, even with a value left open.
TEST(PisarzJson, TheStringHoldsTheTextAndNothingAfterIt) {
  std::string s = "x";
  {
    TPisarzJson j(s);
    j.Tablica();
    for (int i = 0; i < 3000; ++i) j.Liczba(i + 0.25);
    j.Koniec();
    EXPECT_EQ(s.size(), s.find_last_not_of('\0') + 1);
    EXPECT_EQ(s.substr(0, 14), "x[\n    0.25,\n ");
    EXPECT_EQ(s.substr(s.size() - 14), "    2999.25\n]\n");
  }
  std::string otwarty;
  {
    TPisarzJson j(otwarty);
    j.Obiekt().Klucz("a").Tablica().Calkowita(-7);
  }
  EXPECT_EQ(otwarty, "{\n    \"a\": [\n        -7");
}

TEST(PisarzJson, StringsAreEscaped) {
  EXPECT_EQ(JsonNapis("a\"b\\c\n\x01ż"), "\"a\\\"b\\\\c\\u000a\\u0001ż\"");
}

TEST(PisarzJson, NumbersReadBackToTheSameDoubleWhateverTheirSize) {
  std::mt19937_64 los(7);
  for (int i = 0; i < 20000; ++i) {
    double v;
    const std::uint64_t bity = los();
    std::memcpy(&v, &bity, sizeof v);
    if (!std::isfinite(v)) continue;
    const std::string t = JsonLiczba(v);
    EXPECT_EQ(std::strtod(t.c_str(), nullptr), v) << t;
  }
  EXPECT_EQ(JsonLiczba(16000), "16000");
  EXPECT_EQ(JsonLiczba(1e200), "1e+200");
  EXPECT_EQ(JsonLiczba(-0.0), "0");
  EXPECT_EQ(JsonLiczba(std::numeric_limits<double>::quiet_NaN()), "null");
  EXPECT_EQ(JsonLiczba(-std::numeric_limits<double>::infinity()), "null");
}

}  // namespace
}  // namespace travo
