// The 259-byte language file record, byte for byte, and whole-record file access.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "KatalogTymczasowy.h"
#include "i18n/RekordSlownika.h"

namespace travo {
namespace {

using test::KatalogTymczasowy;
class PlikRekordow : public KatalogTymczasowy {};

// The record layout written out by hand: reserved byte, key with its length,
// 64 high bytes, 64 low bytes, comment with its length.
std::string RecznyRekord(const std::string& klucz, const std::u16string& tlum, const std::string& komentarz) {
  std::string b(259, '\0');
  b[1] = static_cast<char>(klucz.size());
  b.replace(2, klucz.size(), klucz);
  for (std::size_t i = 0; i < tlum.size(); ++i) {
    b[66 + i] = static_cast<char>(tlum[i] >> 8);
    b[130 + i] = static_cast<char>(tlum[i] & 0xFF);
  }
  b[194] = static_cast<char>(komentarz.size());
  b.replace(195, komentarz.size(), komentarz);
  return b;
}

TEST(RekordSlownika, UkladBajtow) {
  const std::string b = KatalogTymczasowy::BajtyRekordu({"Plik", u"Datei ł", "TRAVO; MenuPlik"});
  ASSERT_EQ(b.size(), 259u);
  EXPECT_EQ(b[0], '\0');
  EXPECT_EQ(b[1], '\x04');
  EXPECT_EQ(b.substr(2, 4), "Plik");
  EXPECT_EQ(b.substr(6, 60), std::string(60, '\0'));
  // 'ł' is U+0142: high byte 0x01 in the first half, low byte 0x42 in the second.
  EXPECT_EQ(b.substr(66, 8), std::string("\0\0\0\0\0\0\x01\0", 8));
  EXPECT_EQ(b.substr(130, 8), std::string("Datei \x42\0", 8));
  EXPECT_EQ(b.substr(138, 56), std::string(56, '\0'));
  EXPECT_EQ(b[194], '\x0F');
  EXPECT_EQ(b.substr(195, 15), "TRAVO; MenuPlik");
  EXPECT_EQ(b.substr(210), std::string(49, '\0'));
  EXPECT_EQ(b, RecznyRekord("Plik", u"Datei ł", "TRAVO; MenuPlik"));
}

TEST_F(PlikRekordow, RekordZapisanyIOdczytanyBajtWBajt) {
  const std::string sciezka = Sciezka("TORVENL.TST");
  const std::string naglowek = RecznyRekord("KEY", u"", "Comments");
  Zapisz(sciezka, naglowek);
  const TRekordSlownika r{"D\xB3ugo\x9C\xE6", u"Länge ≥ Żar", "TRAVO; Label&Dlugosc"};
  ASSERT_TRUE(DopiszRekord(sciezka, r));
  EXPECT_EQ(Bajty(sciezka), naglowek + RecznyRekord(r.Klucz, r.Tlumaczenie, r.Komentarz));

  std::vector<TRekordSlownika> odczytane;
  ASSERT_TRUE(CzytajRekordy(sciezka, odczytane));
  ASSERT_EQ(odczytane.size(), 2u);
  EXPECT_EQ(odczytane[0].Klucz, "KEY");
  EXPECT_EQ(odczytane[0].Komentarz, "Comments");
  EXPECT_EQ(odczytane[1].Klucz, r.Klucz);
  EXPECT_EQ(odczytane[1].Tlumaczenie, r.Tlumaczenie);
  EXPECT_EQ(odczytane[1].Komentarz, r.Komentarz);
}

TEST(RekordSlownika, TlumaczenieObcinaneDo64Jednostek) {
  std::u16string dlugie;
  for (int i = 0; i < 70; ++i) dlugie += static_cast<char16_t>(u'A' + i % 26);
  const TRekordSlownika r = OdkodujRekord(ZakodujRekord({"k", dlugie, ""}));
  EXPECT_EQ(r.Tlumaczenie, dlugie.substr(0, 64));

  // A pair of surrogates is never split: the half that would remain is dropped.
  const std::u16string para = std::u16string(63, u'x') + u"\U0001F601";
  EXPECT_EQ(OdkodujRekord(ZakodujRekord({"k", para, ""})).Tlumaczenie, std::u16string(63, u'x'));
  const std::u16string miesci = std::u16string(62, u'x') + u"\U0001F601";
  EXPECT_EQ(OdkodujRekord(ZakodujRekord({"k", miesci, ""})).Tlumaczenie, miesci);
}

TEST(RekordSlownika, KluczIKomentarzObcinaneDo64Bajtow) {
  const std::string dlugi(80, 'k');
  const TRekordSlownika r = OdkodujRekord(ZakodujRekord({dlugi, u"", dlugi}));
  EXPECT_EQ(r.Klucz, std::string(64, 'k'));
  EXPECT_EQ(r.Komentarz, std::string(64, 'k'));
}

TEST(RekordSlownika, JednostkaOMlodszymBajcieZeroKonczyTlumaczenie) {
  // U+4100 has a low byte of 0: the text ends there, whatever follows.
  std::string b = RecznyRekord("k", u"AB\u4100CD", "");
  TBajtyRekordu bajty;
  std::copy(b.begin(), b.end(), bajty.begin());
  EXPECT_EQ(OdkodujRekord(bajty).Tlumaczenie, u"AB");

  // Characters whose low byte is not 0 pass, whatever their high byte.
  b = RecznyRekord("k", u"ĄŁ\u4101", "");
  std::copy(b.begin(), b.end(), bajty.begin());
  EXPECT_EQ(OdkodujRekord(bajty).Tlumaczenie, u"ĄŁ\u4101");

  // A full 64-unit translation has no end mark and is read whole.
  b = RecznyRekord("k", std::u16string(64, u'z'), "");
  std::copy(b.begin(), b.end(), bajty.begin());
  EXPECT_EQ(OdkodujRekord(bajty).Tlumaczenie, std::u16string(64, u'z'));
}

TEST(RekordSlownika, ZbytDuzyBajtDlugosciCzytanyJako64) {
  std::string b = RecznyRekord(std::string(64, 'a'), u"", std::string(64, 'c'));
  b[1] = '\xFF';
  b[194] = '\x41';
  TBajtyRekordu bajty;
  std::copy(b.begin(), b.end(), bajty.begin());
  const TRekordSlownika r = OdkodujRekord(bajty);
  EXPECT_EQ(r.Klucz, std::string(64, 'a'));
  EXPECT_EQ(r.Komentarz, std::string(64, 'c'));
}

TEST_F(PlikRekordow, CzytanieZatrzymujeSieNaNiepelnymRekordzie) {
  const std::string sciezka = Sciezka("TORVENL.TST");
  const std::string dwa = RecznyRekord("a", u"A", "") + RecznyRekord("b", u"B", "");
  Zapisz(sciezka, dwa + std::string(100, 'x'));
  std::vector<TRekordSlownika> r;
  EXPECT_FALSE(CzytajRekordy(sciezka, r));
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1].Klucz, "b");

  // A limit reached before the partial record reads cleanly.
  r.clear();
  EXPECT_TRUE(CzytajRekordy(sciezka, r, 2));
  EXPECT_EQ(r.size(), 2u);

  r.clear();
  Zapisz(sciezka, "");
  EXPECT_TRUE(CzytajRekordy(sciezka, r));
  EXPECT_TRUE(r.empty());
}

TEST_F(PlikRekordow, CzytanieTylkoZwyklychPlikow) {
  std::vector<TRekordSlownika> r;
  EXPECT_FALSE(CzytajRekordy(Sciezka("brak"), r));
  EXPECT_FALSE(CzytajRekordy(Katalog(), r));
  EXPECT_FALSE(CzytajRekordy("", r));
  EXPECT_TRUE(r.empty());
}

TEST_F(PlikRekordow, DopisywanieNieNaruszaPliku) {
  const TRekordSlownika nowy{"nowy", u"", "c"};
  // A missing file is not created.
  EXPECT_FALSE(DopiszRekord(Sciezka("TORVENL.XXX"), nowy));
  EXPECT_FALSE(std::filesystem::exists(Sciezka("TORVENL.XXX")));
  // A file that is not a whole number of records is left as it is.
  const std::string sciezka = Sciezka("TORVENL.TST");
  const std::string uszkodzony = RecznyRekord("a", u"A", "") + "xyz";
  Zapisz(sciezka, uszkodzony);
  EXPECT_FALSE(DopiszRekord(sciezka, nowy));
  EXPECT_EQ(Bajty(sciezka), uszkodzony);
  // A directory is not a file.
  EXPECT_FALSE(DopiszRekord(Katalog(), nowy));
  // An empty file takes the record as its first.
  Zapisz(sciezka, "");
  EXPECT_TRUE(DopiszRekord(sciezka, nowy));
  EXPECT_EQ(Bajty(sciezka), RecznyRekord("nowy", u"", "c"));
}

}  // namespace
}  // namespace travo
