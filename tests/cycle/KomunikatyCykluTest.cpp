// What the cycle tells the user besides its results: an echo file it could not
// write, and the rows and lines the reading of the project left out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "CyklTestowy.h"
#include "app/cycle/KomunikatyOdczytu.h"

namespace travo::testy {
namespace {

namespace fs = std::filesystem;

// Runs in a scratch folder as the current directory, where the echo files go.
class KatalogEcha : public ::testing::Test {
 protected:
  void SetUp() override {
    poprzedni_ = fs::current_path();
    katalog_ = fs::temp_directory_path() / ("travo_echo_cyklu_" + std::to_string(::getpid()));
    fs::remove_all(katalog_);
    fs::create_directories(katalog_);
    fs::current_path(katalog_);
  }
  void TearDown() override {
    fs::current_path(poprzedni_);
    fs::remove_all(katalog_);
  }
  fs::path poprzedni_, katalog_;
};

// An echo file that cannot be written ends the cycle with the file named in
// the note, in the catalogue's language, and no profile judged; once it can
// be written again the next cycle finds its rail as usual.
TEST_F(KatalogEcha, UnwritableEchoFileIsNamedInsteadOfAResult) {
  fs::create_directory("KontrolaZmienne.RMD");  // a folder where the file should go
  TZasobnikRoboczy angielski;
  ASSERT_TRUE(angielski.UstawTekst("BladZapisuPliku", "File write error"));
  for (const auto& [zasobnik, tekst] :
       {std::pair<const TZasobnikRoboczy*, std::string>{nullptr, "Błąd zapisu pliku KontrolaZmienne.RMD"},
        std::pair<const TZasobnikRoboczy*, std::string>{&angielski,
                                                        "File write error KontrolaZmienne.RMD"}}) {
    TCyklAktualizacji c = Cykl(Lista({ProfilA()}));
    c.Zasobnik = zasobnik;
    c.Obliczenia.EchoObliczen = true;
    EXPECT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::Przerwana) << tekst;
    EXPECT_EQ(c.BladZapisu, tekst);
    EXPECT_EQ(c.Nota, TNota{tekst});
    EXPECT_FALSE(c.Napis.Widoczny);
  }
  fs::remove("KontrolaZmienne.RMD");
  TCyklAktualizacji c = Cykl(Lista({ProfilA()}));
  c.Obliczenia.EchoObliczen = true;
  EXPECT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::RysujWyniki);
  EXPECT_TRUE(c.Wybor.Znaleziony);
  EXPECT_EQ(c.BladZapisu, "");
  EXPECT_TRUE(fs::is_regular_file("KontrolaZmienne.Wyn"));
}

// The full note repeats what the reading left out right after the model
// summary; the short note does not.
TEST(KomunikatyOdczytu, FullNoteRepeatsWhatTheReadingLeftOut) {
  TUwagiOdczytu uwagi;
  uwagi.NieczytelnaLiczba[0] = true;
  uwagi.PominieteWiersze[1] = 10000;
  uwagi.PominieteWierszeOpisu = 7;
  const TNota oczekiwane = {"Nieczytelna liczba wierszy podpór w pliku",
                            "Pominięto 10000 wierszy obciążeń skupionych",
                            "Pominięto 7 wierszy opisu obiektu"};
  for (const bool pelna : {false, true}) {
    TCyklAktualizacji c = Cykl(Lista({ProfilA()}), pelna, kStronaModelu);
    c.UwagiOdczytu = uwagi;
    ASSERT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::RysujModel);
    TCyklAktualizacji bez = Cykl(Lista({ProfilA()}), pelna, kStronaModelu);
    ASSERT_EQ(bez.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::RysujModel);
    TNota spodziewana = bez.Nota;
    if (pelna) spodziewana.insert(spodziewana.end(), oczekiwane.begin(), oczekiwane.end());
    EXPECT_EQ(c.Nota, spodziewana) << pelna;
  }
  TZasobnikRoboczy angielski;
  ASSERT_TRUE(angielski.UstawTekst("LabelPominietoSkupione", "Skipped %1 point-load rows"));
  TUwagiOdczytu skupione;
  skupione.PominieteWiersze[1] = 10000;
  EXPECT_EQ(KomunikatyOdczytu(skupione, angielski),
            std::vector<std::string>{"Skipped 10000 point-load rows"});
  EXPECT_TRUE(KomunikatyOdczytu(TUwagiOdczytu{}, angielski).empty());
}

}  // namespace
}  // namespace travo::testy
