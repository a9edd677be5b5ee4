// Texts a read-only language file lacks go to a per-user file, never into the
// program directory; a writable program directory keeps appending in place.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "KatalogTymczasowy.h"
#include "i18n/Jezyk.h"
#include "i18n/PlikBrakujacych.h"
#include "i18n/RekordSlownika.h"

namespace travo {
namespace {

TEST(PlikBrakujacych, KatalogiZapisywalne) {
  const std::string tmp = std::filesystem::temp_directory_path().string();
  struct TPrzypadek {
    std::string katalog;
    bool zapisywalny;
  };
  const std::vector<TPrzypadek> przypadki = {
      {tmp, true},
      // /usr belongs to the package manager: never written, not even by root.
      {"/usr", false},
      {"/usr/lib", false},
      {"/usr/lib/travo", false},
      {"/usr/../usr/lib", false},
      {tmp + "/nie-ma-takiego-katalogu-travo", false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.katalog);
    EXPECT_EQ(KatalogZapisywalny(p.katalog), p.zapisywalny);
  }
}

TEST(PlikBrakujacych, WyborPliku) {
  struct TPrzypadek {
    std::string sciezka;
    bool zapisywalny;
    std::string uzytkownika;
    std::string oczekiwany;
  };
  const std::vector<TPrzypadek> przypadki = {
      {"/opt/travo/TORVENL.ENU", true, "/home/a/.local/share/Torven/Travo", "/opt/travo/TORVENL.ENU"},
      {"/usr/lib/travo/TORVENL.ENU", false, "/home/a/.local/share/Torven/Travo",
       "/home/a/.local/share/Torven/Travo/TORVENL.ENU"},
      {"/usr/lib/travo/TORVENL.ENU", false, "", ""},
      {"", true, "/home/a/.local/share/Torven/Travo", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.sciezka + " " + (p.zapisywalny ? "writable" : "read-only") + " " + p.uzytkownika);
    EXPECT_EQ(PlikBrakujacych(p.sciezka, p.zapisywalny, p.uzytkownika), p.oczekiwany);
  }
  EXPECT_EQ(KatalogSlownikowUzytkownika("/home/a/.local/share"), "/home/a/.local/share/Torven/Travo");
  EXPECT_EQ(KatalogSlownikowUzytkownika(""), "");
}

// An installed language file in a program directory the user may not write.
class SlownikTylkoDoOdczytu : public test::KatalogTymczasowy {
 protected:
  void SetUp() override {
    KatalogTymczasowy::SetUp();
    std::filesystem::create_directories(Sciezka("program"));
    zainstalowany_ = Sciezka("program/TORVENL.ENU");
    ZapiszSlownik(zainstalowany_, u"English", {{"Plik", u"File", ""}});
    przed_ = Bajty(zainstalowany_);
    uzytkownika_ = Sciezka("dane/Torven/Travo/TORVENL.ENU");
    jezyk_.UstawStartowo("/usr/lib/travo/travo", "en_US");
    jezyk_.KatalogUzytkownika = Sciezka("dane/Torven/Travo");
    jezyk_.Zapisywalny = [](const std::string&) { return false; };
  }
  std::vector<TRekordSlownika> RekordyUzytkownika() const {
    std::vector<TRekordSlownika> r;
    EXPECT_TRUE(CzytajRekordy(uzytkownika_, r));
    return r;
  }

  TJezyk jezyk_;
  std::string zainstalowany_, przed_, uzytkownika_;
};

TEST_F(SlownikTylkoDoOdczytu, BrakujaceDoPlikuUzytkownikaRaz) {
  ASSERT_TRUE(jezyk_.WczytajSlownik(zainstalowany_));
  EXPECT_EQ(jezyk_.PlikDopisywania, uzytkownika_);
  // A text the file has: nothing is written anywhere.
  EXPECT_EQ(jezyk_.Przetlumacz("Plik", "MenuPlik").Tekst, "File");
  EXPECT_FALSE(std::filesystem::exists(Sciezka("dane")));

  for (int i = 0; i < 2; ++i) {
    const TWynikTlumaczenia w = jezyk_.Przetlumacz("Nowy", "MenuNowy");
    EXPECT_FALSE(w.Znaleziony);
    EXPECT_EQ(w.Tekst, "");
  }
  EXPECT_EQ(Bajty(zainstalowany_), przed_);
  // The per-user file is a language file of its own: the installed header
  // and description, then the missing text once, with its control.
  const auto r = RekordyUzytkownika();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].Klucz, "KEY");
  EXPECT_EQ(r[0].Komentarz, "Comments");
  EXPECT_EQ(OpisSlownika(uzytkownika_), "English");
  EXPECT_EQ(r[2].Klucz, "Nowy");
  EXPECT_EQ(r[2].Tlumaczenie, u"");
  EXPECT_EQ(r[2].Komentarz, "TRAVO; MenuNowy");

  // Loaded again, the text is known (empty translation) and not appended again.
  ASSERT_TRUE(jezyk_.WczytajSlownik(zainstalowany_));
  const TWynikTlumaczenia w = jezyk_.Przetlumacz("Nowy", "MenuNowy");
  EXPECT_TRUE(w.Znaleziony);
  EXPECT_EQ(w.Tekst, "");
  EXPECT_EQ(RekordyUzytkownika().size(), 3u);
}

TEST_F(SlownikTylkoDoOdczytu, TlumaczeniaUzytkownikaUzupelniajaZainstalowane) {
  std::filesystem::create_directories(Sciezka("dane/Torven/Travo"));
  ZapiszSlownik(uzytkownika_, u"English", {{"Nowy", u"New", ""}, {"Plik", u"My file", ""}});
  ASSERT_TRUE(jezyk_.WczytajSlownik(zainstalowany_));
  EXPECT_EQ(jezyk_.Przetlumacz("Nowy", "MenuNowy").Tekst, "New");
  // The installed translation wins over the user's.
  EXPECT_EQ(jezyk_.Przetlumacz("Plik", "MenuPlik").Tekst, "File");

  // A damaged per-user file neither fails the load nor hides the installed texts.
  Zapisz(uzytkownika_, "krotki");
  ASSERT_TRUE(jezyk_.WczytajSlownik(zainstalowany_));
  EXPECT_EQ(jezyk_.Przetlumacz("Plik", "MenuPlik").Tekst, "File");
}

TEST_F(SlownikTylkoDoOdczytu, BezKataloguUzytkownikaNicNieJestPisane) {
  jezyk_.KatalogUzytkownika.clear();
  ASSERT_TRUE(jezyk_.WczytajSlownik(zainstalowany_));
  EXPECT_EQ(jezyk_.PlikDopisywania, "");
  EXPECT_FALSE(jezyk_.Przetlumacz("Nowy", "MenuNowy").Znaleziony);
  EXPECT_EQ(Bajty(zainstalowany_), przed_);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Katalog()), {}), 1);
}

// A real read-only folder; the superuser may write any folder outside /usr,
// so this case only means something for an ordinary user.
TEST_F(SlownikTylkoDoOdczytu, KatalogBezPrawaZapisu) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write a folder without write permission";
  jezyk_.Zapisywalny = KatalogZapisywalny;
  ASSERT_EQ(::chmod(Sciezka("program").c_str(), 0555), 0);
  EXPECT_FALSE(KatalogZapisywalny(Sciezka("program")));
  ASSERT_TRUE(jezyk_.WczytajSlownik(zainstalowany_));
  EXPECT_FALSE(jezyk_.Przetlumacz("Nowy", "MenuNowy").Znaleziony);
  EXPECT_EQ(Bajty(zainstalowany_), przed_);
  EXPECT_EQ(RekordyUzytkownika().size(), 3u);
  ::chmod(Sciezka("program").c_str(), 0755);
}

}  // namespace
}  // namespace travo
