// The settings store: first run, round trip, file layout and hand-edited values.
#include <gtest/gtest.h>

#include "app/settings/Ustawienia.h"
#include "tests/settings/MagazynTestowy.h"

namespace travo {
namespace {

// Profiles carry names only and start unticked, as the window fills its list.
TListaProfili Profile(std::initializer_list<const char*> nazwy) {
  TListaProfili lista;
  for (const char* n : nazwy) {
    TProfilNaLiscie p;
    p.Profil.NazwaProfila = n;
    lista.push_back(p);
  }
  return lista;
}

// Ticks in list order, for comparing whole lists at once.
std::vector<bool> Zaznaczenia(const TListaProfili& lista) {
  std::vector<bool> z;
  for (const TProfilNaLiscie& p : lista) z.push_back(p.Zaznaczony);
  return z;
}

// The window's state right after creation: design states, profile list filled, nothing ticked.
TStanUstawien StanPoUtworzeniu() {
  // Four profiles in a fixed order. "Łącznik ż" is last, the one ticked when no stored text names
  // a profile.
  TStanUstawien s;
  s.Profile = Profile({"C 27x18", "C 41x41", "C 41x41x2,5", "Łącznik ż"});
  return s;
}

// The base fixture gives every test its own empty store folder.
class Ustawienia : public MagazynTestowy {};

// With no file yet, reading still succeeds. Fields start away from their defaults (skin "Diamond",
// two display lists all false) so each default is shown to be written. The lists must grow to 7, 8
// and 8 entries, all true, and only the last profile is ticked.
TEST_F(Ustawienia, PierwszeUruchomienieDajeWartosciDomyslne) {
  TStanUstawien s = StanPoUtworzeniu();
  s.Koszulka = "Diamond";  // the theme of start-up, before the settings are read
  s.ModelWyswietlaneElementy.assign(LiczbaModelWyswietlaneElementy, false);
  s.ObliczeniaWyswietlaneOpisy.assign(LiczbaObliczeniaWyswietlaneOpisy, false);

  EXPECT_TRUE(WczytajUstawienia(s));
  EXPECT_EQ(s.Koszulka, "Windows");
  EXPECT_FALSE(s.PelnaNotaObliczeniowa);
  EXPECT_TRUE(s.DrukujWykresy);
  EXPECT_TRUE(s.DrukujTabele);
  EXPECT_FALSE(s.Optymalizacja);
  EXPECT_FALSE(s.ObciazeniaZmienneNiezalezne);
  EXPECT_EQ(s.UgiecieDopuszczalne, 200);
  EXPECT_EQ(Zaznaczenia(s.Profile), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(s.ModelWyswietlaneElementy, std::vector<bool>(7, true));
  EXPECT_EQ(s.ObliczeniaWyswietlaneElementy, std::vector<bool>(8, true));
  EXPECT_EQ(s.ObliczeniaWyswietlaneOpisy, std::vector<bool>(8, true));
}

// Every field differs from its default, so the round trip cannot pass by reading defaults back.
// The file must exist after the save.
TEST_F(Ustawienia, ZapisIOdczytOdtwarzajaWszystko) {
  TStanUstawien zapisany = StanPoUtworzeniu();
  zapisany.Koszulka = "Metropolis UI Blue";
  zapisany.PelnaNotaObliczeniowa = true;
  zapisany.DrukujWykresy = false;
  zapisany.DrukujTabele = false;
  zapisany.Optymalizacja = true;
  zapisany.ObciazeniaZmienneNiezalezne = true;
  zapisany.UgiecieDopuszczalne = 360;
  zapisany.Profile[0].Zaznaczony = true;
  zapisany.Profile[2].Zaznaczony = true;
  zapisany.Profile[3].Zaznaczony = true;
  zapisany.ModelWyswietlaneElementy = {true, false, true, true, false, false, true};
  zapisany.ObliczeniaWyswietlaneElementy = {false, true, false, true, true, false, false, true};
  zapisany.ObliczeniaWyswietlaneOpisy = {true, true, false, false, true, false, true, false};
  ASSERT_TRUE(ZapiszUstawienia(zapisany));
  EXPECT_TRUE(QFile::exists(Plik()));

  TStanUstawien odczytany = StanPoUtworzeniu();
  ASSERT_TRUE(WczytajUstawienia(odczytany));
  EXPECT_EQ(odczytany.Koszulka, zapisany.Koszulka);
  EXPECT_EQ(odczytany.PelnaNotaObliczeniowa, zapisany.PelnaNotaObliczeniowa);
  EXPECT_EQ(odczytany.DrukujWykresy, zapisany.DrukujWykresy);
  EXPECT_EQ(odczytany.DrukujTabele, zapisany.DrukujTabele);
  EXPECT_EQ(odczytany.Optymalizacja, zapisany.Optymalizacja);
  EXPECT_EQ(odczytany.ObciazeniaZmienneNiezalezne, zapisany.ObciazeniaZmienneNiezalezne);
  EXPECT_EQ(odczytany.UgiecieDopuszczalne, 360);
  EXPECT_EQ(Zaznaczenia(odczytany.Profile), Zaznaczenia(zapisany.Profile));
  EXPECT_EQ(odczytany.ModelWyswietlaneElementy, zapisany.ModelWyswietlaneElementy);
  EXPECT_EQ(odczytany.ObliczeniaWyswietlaneElementy, zapisany.ObliczeniaWyswietlaneElementy);
  EXPECT_EQ(odczytany.ObliczeniaWyswietlaneOpisy, zapisany.ObliczeniaWyswietlaneOpisy);
}

// The whole map is compared, so an extra or missing key fails too. Booleans are stored as "1"/"0"
// and the limit as a plain number. Each display list is stored as its length under Konfiguracja
// plus a section of its own with keys from 0.
TEST_F(Ustawienia, PlikMaSekcjeNazwyIWartosciTekstowe) {
  TStanUstawien s = StanPoUtworzeniu();
  s.Koszulka = "Glossy";
  s.PelnaNotaObliczeniowa = true;
  s.DrukujWykresy = false;
  s.ObciazeniaZmienneNiezalezne = true;
  s.UgiecieDopuszczalne = 250;
  s.Profile[1].Zaznaczony = true;
  s.Profile[3].Zaznaczony = true;
  s.ModelWyswietlaneElementy[6] = false;
  s.ObliczeniaWyswietlaneOpisy[0] = false;
  ASSERT_TRUE(ZapiszUstawienia(s));

  std::map<std::string, std::string> oczekiwane = {
      {"Konfiguracja/Koszulka", "Glossy"},
      {"Konfiguracja/PelnaNotaObliczeniowa", "1"},
      {"Konfiguracja/WydrukWykresow", "0"},
      {"Konfiguracja/WydrukTabel", "1"},
      {"Konfiguracja/Optymalizacja", "0"},
      {"Konfiguracja/ObciazeniaZmienneNiezalezne", "1"},
      {"Konfiguracja/UgiecieDopuszczalne", "250"},
      {"Konfiguracja/AktywneProfile", "|C 41x41|Łącznik ż|"},
      {"Konfiguracja/ModelWyswietlaneElementy", "7"},
      {"Konfiguracja/ObliczeniaWyswietlaneElementy", "8"},
      {"Konfiguracja/ObliczeniaWyswietlaneOpisy", "8"},
  };
  // Only index 6 of the model list was cleared, and only index 0 of the descriptions list.
  for (int i = 0; i < 7; ++i)
    oczekiwane["ModelWyswietlaneElementy/" + std::to_string(i)] = i == 6 ? "0" : "1";
  for (int i = 0; i < 8; ++i) oczekiwane["ObliczeniaWyswietlaneElementy/" + std::to_string(i)] = "1";
  for (int i = 0; i < 8; ++i)
    oczekiwane["ObliczeniaWyswietlaneOpisy/" + std::to_string(i)] = i == 0 ? "0" : "1";
  EXPECT_EQ(OdczytajPlik(), oczekiwane);
}

// No tick saves an empty text, and reading that ticks the last profile. So "nothing ticked" does
// not survive a save and load.
TEST_F(Ustawienia, BrakZaznaczonychProfiliZapisujePustyTekstAOdczytZaznaczaOstatni) {
  TStanUstawien s = StanPoUtworzeniu();
  ASSERT_TRUE(ZapiszUstawienia(s));
  EXPECT_EQ(OdczytajPlik()["Konfiguracja/AktywneProfile"], "");

  TStanUstawien odczytany = StanPoUtworzeniu();
  ASSERT_TRUE(WczytajUstawienia(odczytany));
  EXPECT_EQ(Zaznaczenia(odczytany.Profile), (std::vector<bool>{false, false, false, true}));
}

// A quoted value is unquoted before matching. An unknown name ticks nothing, with no fallback to
// the last profile. Only an empty value ticks the last one.
TEST_F(Ustawienia, ProfileZapisaneRecznie) {
  struct Przypadek {
    const char* wiersz;
    std::vector<bool> zaznaczenia;
  };
  // List: "C 27x18", "C 41x41", "C 41x41x2,5", "Łącznik ż".
  const std::vector<Przypadek> przypadki = {
      {"AktywneProfile=|C 41x41x2,5|",
       {false, false, true, false}},  // unquoted comma, split by the INI reader
      {"AktywneProfile=\"|C 41x41|\"", {false, true, false, false}},
      {"AktywneProfile=|Usunięty profil|", {false, false, false, false}},
      {"AktywneProfile=", {false, false, false, true}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.wiersz);
    // A new folder for each case, so the store does not serve the previous case's file.
    NowyMagazyn();
    ZapiszPlik(std::string("[Konfiguracja]\n") + p.wiersz + "\n");
    TStanUstawien s = StanPoUtworzeniu();
    ASSERT_TRUE(WczytajUstawienia(s));
    EXPECT_EQ(Zaznaczenia(s.Profile), p.zaznaczenia);
  }
}

// Booleans are read as whole numbers: any nonzero integer is true and "0" is false. Text, an empty
// value, a decimal, "true" or a number too large fall back to that key's own default. So "abc"
// gives false for the note but true for chart printing and list item 3.
TEST_F(Ustawienia, WartosciLogiczneToLiczbyCalkowite) {
  struct Przypadek {
    const char* tekst;
    bool domyslnieWylaczona;  // read of a value whose default is off
    bool domyslnieWlaczona;   // read of a value whose default is on
  };
  const std::vector<Przypadek> przypadki = {
      {"1", true, true},    {"7", true, true},     {"-3", true, true},
      {"0", false, false},  {"abc", false, true},  {"", false, true},
      {"1.5", false, true}, {"true", false, true}, {"99999999999999999999", false, true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    const std::string t = p.tekst;
    NowyMagazyn();
    ZapiszPlik("[Konfiguracja]\nPelnaNotaObliczeniowa=" + t + "\nWydrukWykresow=" + t +
               "\n[ModelWyswietlaneElementy]\n3=" + t + "\n");
    TStanUstawien s = StanPoUtworzeniu();
    ASSERT_TRUE(WczytajUstawienia(s));
    EXPECT_EQ(s.PelnaNotaObliczeniowa, p.domyslnieWylaczona);
    EXPECT_EQ(s.DrukujWykresy, p.domyslnieWlaczona);
    EXPECT_EQ(s.ModelWyswietlaneElementy[3], p.domyslnieWlaczona);
    // Item 2 is absent from the file and keeps its default, so a bad item does not disturb its
    // neighbours.
    EXPECT_TRUE(s.ModelWyswietlaneElementy[2]);
  }
}

// The deflection limit changes every result: a stored x outside 100 … 1000,
// or one that is not a whole number, is not used; the default l/200 is.
TEST_F(Ustawienia, GranicaUgieciaSpozaZakresuDajeDomyslna) {
  // The bounds 100 and 1000 are accepted, and so are surrounding spaces. Anything below, above,
  // fractional, prefixed, empty or too large for an int gives 200.
  const std::pair<const char*, int> przypadki[] = {
      {"100", 100},
      {"1000", 1000},
      {" 360 ", 360},
      {"99", 200},
      {"1001", 200},
      {"0", 200},
      {"-250", 200},
      {"250.5", 200},
      {"l/250", 200},
      {"", 200},
      {"99999999999999999999", 200},
  };
  for (const auto& [tekst, oczekiwana] : przypadki) {
    SCOPED_TRACE(tekst);
    NowyMagazyn();
    ZapiszPlik(std::string("[Konfiguracja]\nUgiecieDopuszczalne=") + tekst + "\n");
    TStanUstawien s = StanPoUtworzeniu();
    ASSERT_TRUE(WczytajUstawienia(s));
    EXPECT_EQ(s.UgiecieDopuszczalne, oczekiwana);
  }
}

TEST_F(Ustawienia, ZapisanaPustaNazwaKoszulkiNieJestZastepowana) {
  // Only a missing value takes the default; an empty stored name stays empty
  // and is then treated as a skin that does not exist.
  ZapiszPlik("[Konfiguracja]\nKoszulka=\n");
  TStanUstawien s = StanPoUtworzeniu();
  ASSERT_TRUE(WczytajUstawienia(s));
  EXPECT_EQ(s.Koszulka, "");
}

// Reading returns false, yet the defaults are still applied. The tick set beforehand on the first
// profile survives, and the empty-text rule adds the last. Saving also fails and leaves the folder
// in place.
TEST_F(Ustawienia, NieczytelnyMagazynDajeWartosciDomyslne) {
  // A folder where the file should be: nothing can be read or written.
  ASSERT_TRUE(QDir().mkpath(Plik()));
  TStanUstawien s = StanPoUtworzeniu();
  s.Profile[0].Zaznaczony = true;
  EXPECT_FALSE(WczytajUstawienia(s));
  EXPECT_EQ(s.Koszulka, "Windows");
  EXPECT_TRUE(s.DrukujTabele);
  EXPECT_EQ(Zaznaczenia(s.Profile), (std::vector<bool>{true, false, false, true}));
  EXPECT_EQ(s.ObliczeniaWyswietlaneElementy, std::vector<bool>(8, true));

  EXPECT_FALSE(ZapiszUstawienia(s));
  EXPECT_TRUE(QFileInfo(Plik()).isDir());
}

// A value longer than any the program writes counts as missing; a store file
// of megabytes is not read at all, and the next save puts it aside.
TEST_F(Ustawienia, ZbytDlugieWartosciIZbytDuzyPlikSaPomijane) {
  // One character over kMaxDlugoscUstawienia makes the skin count as missing, so it gets the
  // default and is reported by its "Section/Name" key. A value exactly at the limit is read, and
  // the other values in the same file are still used.
  ZapiszPlik("[Konfiguracja]\nKoszulka=" + std::string(kMaxDlugoscUstawienia + 1, 'x') +
             "\nPelnaNotaObliczeniowa=1\nSlownik=" + std::string(kMaxDlugoscUstawienia, 'y') + "\n");
  TStanUstawien s = StanPoUtworzeniu();
  TUwagiUstawien uwagi;
  ASSERT_TRUE(WczytajUstawienia(s, &uwagi));
  EXPECT_EQ(s.Koszulka, "Windows");
  EXPECT_TRUE(s.PelnaNotaObliczeniowa);
  EXPECT_FALSE(uwagi.ZaDuzyPlik);
  EXPECT_EQ(uwagi.ZaDlugie, std::vector<std::string>{"Konfiguracja/Koszulka"});
  TUstawieniaJezyka jezyk;
  ASSERT_TRUE(WczytajUstawieniaJezyka(jezyk));
  EXPECT_EQ(jezyk.Slownik, std::string(kMaxDlugoscUstawienia, 'y'));  // at the limit: still read

  NowyMagazyn();
  std::string duzy = "[Konfiguracja]\nPelnaNotaObliczeniowa=1\nSlownik=TORVENL.ENU\n";
  // The padding is comment lines of 1003 bytes each, added until the size just passes
  // kMaxRozmiarUstawien. Only the size makes this file differ from a valid one.
  while (duzy.size() <= static_cast<size_t>(kMaxRozmiarUstawien))
    duzy += "; " + std::string(1000, 'z') + "\n";
  ZapiszPlik(duzy);
  s = StanPoUtworzeniu();
  uwagi = {};
  // A file over the limit is not read at all. PelnaNotaObliczeniowa=1 at its top is ignored, the
  // read returns false and ZaDuzyPlik is set. The language read fails too and leaves Slownik
  // empty.
  EXPECT_FALSE(WczytajUstawienia(s, &uwagi));
  EXPECT_TRUE(uwagi.ZaDuzyPlik);
  EXPECT_FALSE(s.PelnaNotaObliczeniowa);
  jezyk = {};
  EXPECT_FALSE(WczytajUstawieniaJezyka(jezyk));
  EXPECT_EQ(jezyk.Slownik, "");

  s.Koszulka = "Glossy";
  // Saving over the oversized file succeeds. The old content is kept byte for byte in the ".BAK"
  // file beside it, and the new file reads back normally.
  ASSERT_TRUE(ZapiszUstawienia(s));
  QFile kopia(Plik() + ".BAK");
  ASSERT_TRUE(kopia.open(QIODevice::ReadOnly));
  EXPECT_EQ(kopia.readAll().toStdString(), duzy);
  TStanUstawien odczytany = StanPoUtworzeniu();
  ASSERT_TRUE(WczytajUstawienia(odczytany));
  EXPECT_EQ(odczytany.Koszulka, "Glossy");
}

// With no file, the language defaults are an empty dictionary and JezykWindows on. Both language
// keys are stored in the Konfiguracja section.
TEST_F(Ustawienia, JezykZapisywanyOsobno) {
  TUstawieniaJezyka domyslny;
  ASSERT_TRUE(WczytajUstawieniaJezyka(domyslny));
  EXPECT_EQ(domyslny.Slownik, "");
  EXPECT_TRUE(domyslny.JezykWindows);

  ASSERT_TRUE(ZapiszUstawieniaJezyka(TUstawieniaJezyka{"TORVENL.ENU", false}));
  EXPECT_EQ(OdczytajPlik()["Konfiguracja/Slownik"], "TORVENL.ENU");
  EXPECT_EQ(OdczytajPlik()["Konfiguracja/JezykWindows"], "0");

  // The window's own saving, later at program end, leaves the language choice alone.
  ASSERT_TRUE(ZapiszUstawienia(StanPoUtworzeniu()));
  TUstawieniaJezyka odczytany;
  ASSERT_TRUE(WczytajUstawieniaJezyka(odczytany));
  EXPECT_EQ(odczytany.Slownik, "TORVENL.ENU");
  EXPECT_FALSE(odczytany.JezykWindows);
}

// With no Slownik key, the caller's dictionary is kept. JezykWindows=abc does not turn the flag
// on: it stays false as passed in.
TEST_F(Ustawienia, BrakujacySlownikZostawiaBiezacaWartosc) {
  ZapiszPlik("[Konfiguracja]\nJezykWindows=abc\n");
  TUstawieniaJezyka j{"TORVENL.PLK", false};
  ASSERT_TRUE(WczytajUstawieniaJezyka(j));
  EXPECT_EQ(j.Slownik, "TORVENL.PLK");
  EXPECT_FALSE(j.JezykWindows);
}

}  // namespace
}  // namespace travo
