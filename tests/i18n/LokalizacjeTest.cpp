// The table of locales and the resolution of locale names.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <utility>

#include "i18n/Lokalizacje.h"

namespace travo {
namespace {

// One expected lookup: the locale name, its three-letter code and its numeric id.
struct TPrzypadekLokalizacji {
  const char* nazwa;
  const char* skrot;
  unsigned lcid;
};

TEST(Lokalizacje, NazwyLokalizacjiNaSkrotyIIdentyfikatory) {
  // Case and the "_"/"-" separator do not matter, and a codeset suffix or "@euro" is ignored.
  // "@latin" and "Latn" select their own rows. A bare language gets a default row, a territory
  // with no row of its own ("de_BE") falls back to that default, and old codes such as "iw" and
  // "no" are accepted.
  const TPrzypadekLokalizacji przypadki[] = {
      {"pl_PL.UTF-8", "PLK", 0x0415}, {"pl_PL", "PLK", 0x0415},       {"pl-PL", "PLK", 0x0415},
      {"PL_pl.utf8", "PLK", 0x0415},  {"pl", "PLK", 0x0415},          {"en_US", "ENU", 0x0409},
      {"en_US.UTF-8", "ENU", 0x0409}, {"en_GB.UTF-8", "ENG", 0x0809}, {"en", "ENU", 0x0409},
      {"de_DE", "DEU", 0x0407},       {"de_DE@euro", "DEU", 0x0407},  {"de_AT", "DEA", 0x0C07},
      {"de_CH", "DES", 0x0807},       {"de_BE", "DEU", 0x0407},       {"fr_FR", "FRA", 0x040C},
      {"fr_CA", "FRC", 0x0C0C},       {"es_ES", "ESN", 0x0C0A},       {"es", "ESN", 0x0C0A},
      {"es_MX", "ESM", 0x080A},       {"it_IT", "ITA", 0x0410},       {"cs_CZ", "CSY", 0x0405},
      {"sk_SK", "SKY", 0x041B},       {"ru_RU", "RUS", 0x0419},       {"uk_UA", "UKR", 0x0422},
      {"hu_HU", "HUN", 0x040E},       {"nl_NL", "NLD", 0x0413},       {"pt_BR", "PTB", 0x0416},
      {"pt-BR", "PTB", 0x0416},       {"pt_PT", "PTG", 0x0816},       {"sv_SE", "SVE", 0x041D},
      {"nb_NO", "NOR", 0x0414},       {"no_NO", "NOR", 0x0414},       {"da_DK", "DAN", 0x0406},
      {"fi_FI", "FIN", 0x040B},       {"tr_TR", "TRK", 0x041F},       {"el_GR", "ELL", 0x0408},
      {"lt_LT", "LTH", 0x0427},       {"lv_LV", "LVI", 0x0426},       {"et_EE", "ETI", 0x0425},
      {"sl_SI", "SLV", 0x0424},       {"hr_HR", "HRV", 0x041A},       {"ro_RO", "ROM", 0x0418},
      {"bg_BG", "BGR", 0x0402},       {"sr_RS", "SRO", 0x281A},       {"sr_RS@latin", "SRM", 0x241A},
      {"sr-Latn-RS", "SRM", 0x241A},  {"sr_CS@latin", "SRL", 0x081A}, {"ja_JP", "JPN", 0x0411},
      {"zh_CN", "CHS", 0x0804},       {"zh", "CHS", 0x0804},          {"zh_TW", "CHT", 0x0404},
      {"zh-Hant", "CHT", 0x0404},     {"ko_KR", "KOR", 0x0412},       {"ar_SA", "ARA", 0x0401},
      {"he_IL", "HEB", 0x040D},       {"iw_IL", "HEB", 0x040D},       {"th_TH", "THA", 0x041E},
      {"vi_VN", "VIT", 0x042A},       {"id_ID", "IND", 0x0421},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const TLokalizacja* l = ZnajdzLokalizacje(p.nazwa);
    // Ends the whole test at the first unknown name, before the pointer is used.
    ASSERT_NE(l, nullptr);
    EXPECT_STREQ(l->Skrot, p.skrot);
    EXPECT_EQ(l->LCID, p.lcid);
  }
}

// Lookup by name and lookup by numeric id reach the same table row, as the pointer comparison at
// the end shows.
TEST(Lokalizacje, NazwyJezykow) {
  const TLokalizacja* pl = ZnajdzLokalizacje("pl_PL");
  ASSERT_NE(pl, nullptr);
  EXPECT_STREQ(pl->NazwaAngielska, "Polish (Poland)");
  EXPECT_STREQ(pl->NazwaRodzima, "polski (Polska)");
  const TLokalizacja* de = ZnajdzLokalizacjeLCID(0x0407);
  ASSERT_NE(de, nullptr);
  EXPECT_STREQ(de->NazwaRodzima, "Deutsch (Deutschland)");
  EXPECT_EQ(ZnajdzLokalizacjeLCID(0x0415), pl);
}

TEST(Lokalizacje, NieznaneLokalizacje) {
  // Empty, C and POSIX names, unknown pairs, and names with no language part all give null.
  for (const char* n : {"", "C", "POSIX", "xx_YY", "_PL", ".UTF-8", "@latin", "klingon"}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(ZnajdzLokalizacje(n), nullptr);
  }
  // Neither 0 nor 0x7FFF is in the table.
  EXPECT_EQ(ZnajdzLokalizacjeLCID(0), nullptr);
  EXPECT_EQ(ZnajdzLokalizacjeLCID(0x7FFF), nullptr);
}

// Checks the table invariants: ids strictly ascending, and codes of exactly three upper-case
// letters with no duplicates. Both names must be non-empty, and every row must be found again from
// its language, territory and modifier.
TEST(Lokalizacje, TabelaSpojna) {
  const auto tabela = ZainstalowaneLokalizacje();
  EXPECT_GE(tabela.size(), 40u);
  std::set<std::string> skroty;
  unsigned poprzedni = 0;
  for (const auto& l : tabela) {
    SCOPED_TRACE(l.Skrot);
    EXPECT_GT(l.LCID, poprzedni);  // ascending, so every identifier is unique
    poprzedni = l.LCID;
    const std::string s = l.Skrot;
    ASSERT_EQ(s.size(), 3u);
    for (char c : s) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(skroty.insert(s).second);
    EXPECT_NE(std::string(l.NazwaAngielska), "");
    EXPECT_NE(std::string(l.NazwaRodzima), "");
    // Every row is reachable by its own name.
    std::string nazwa = std::string(l.Jezyk) + "_" + l.Terytorium;
    // Odmiana is an empty C string for rows without a modifier, so only rows that have one get "@"
    // appended.
    if (*l.Odmiana) nazwa += std::string("@") + l.Odmiana;
    // Addresses are compared, so the lookup must return this very row, not another row with equal
    // fields.
    EXPECT_EQ(ZnajdzLokalizacje(nazwa), &l);
  }
}

// lcAll, lcMessages and lang in the order passed, with null meaning unset, followed by the
// expected name.
struct TPrzypadekSrodowiska {
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  const char* wynik;
};

// The first non-empty value among lcAll, lcMessages and lang is used. If that value is C, C.UTF-8
// or POSIX, or if all are unset or empty, the result is "en_US". A C value in lcAll is not skipped
// in favour of later variables.
TEST(Lokalizacje, LokalizacjaZeZmiennychSrodowiska) {
  const TPrzypadekSrodowiska przypadki[] = {
      {"de_DE.UTF-8", "pl_PL.UTF-8", "en_GB.UTF-8", "de_DE.UTF-8"},
      {nullptr, "pl_PL.UTF-8", "en_GB.UTF-8", "pl_PL.UTF-8"},
      {"", "", "fr_FR.UTF-8", "fr_FR.UTF-8"},
      {nullptr, nullptr, nullptr, "en_US"},
      {"", "", "", "en_US"},
      {"C", "pl_PL.UTF-8", "pl_PL.UTF-8", "en_US"},
      {nullptr, nullptr, "C.UTF-8", "en_US"},
      {nullptr, nullptr, "POSIX", "en_US"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wynik);
    EXPECT_EQ(NazwaLokalizacjiSystemu(p.lcAll, p.lcMessages, p.lang), p.wynik);
  }
}

// The results fit the id being split into a sub-language above a 10-bit primary language: 0x0C0A
// is 3 * 1024 + 0x0A.
TEST(Lokalizacje, CzesciIdentyfikatora) {
  EXPECT_EQ(PodstawowyJezykLCID(0x0415), 0x15);
  EXPECT_EQ(PodjezykLCID(0x0415), 1);
  EXPECT_EQ(PodstawowyJezykLCID(0x0C0A), 0x0A);
  EXPECT_EQ(PodjezykLCID(0x0C0A), 3);
  // The ids used here are the Japanese and Chinese rows from the table above; the Middle East ones
  // are the Arabic and Hebrew rows.
  EXPECT_TRUE(JezykDalekiegoWschodu(0x0411));
  EXPECT_TRUE(JezykDalekiegoWschodu(0x0804));
  EXPECT_FALSE(JezykDalekiegoWschodu(0x0415));
  EXPECT_TRUE(JezykBliskiegoWschodu(0x0401));
  EXPECT_TRUE(JezykBliskiegoWschodu(0x040D));
  EXPECT_FALSE(JezykBliskiegoWschodu(0x0409));
}

// JezykSkrotu accepts a code with or without the leading dot and in either case. Several codes
// share one language, e.g. DES and DEU both give "de", and unknown or empty codes give "".
TEST(JezykSkrotu, ExtensionOfALanguageFileGivesItsIsoLanguage) {
  const std::pair<const char*, const char*> przypadki[] = {
      {"PLK", "pl"}, {".DEU", "de"}, {".enu", "en"}, {"DES", "de"}, {"ENG", "en"}, {"XYZ", ""}, {"", ""}, {".", ""}};
  for (const auto& [skrot, jezyk] : przypadki) EXPECT_EQ(JezykSkrotu(skrot), jezyk) << skrot;
}

}  // namespace
}  // namespace travo
