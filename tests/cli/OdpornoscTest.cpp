// travo-cli on careless and hostile input: a project with a stray byte, a
// folder the echo files cannot be written to, tables longer than the reader keeps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "KatalogRoboczy.h"
#include "Program.h"

namespace travo::testy {
namespace {

// A plain-text project: a 2 m beam on two pins, 3000 N permanent at midspan
// and 1000 N variable at 500 mm, and one description line.
std::string ProjektTekstowy(const std::string& opis) {
  return "PLIK DANYCH DLA PROGRAMU TORVEN TRAVO\n01.02.2026\nJan Kowalski\nPodpora P1\n2000\n"
         "2\nprzegub\n0\nprzegub\n2000\n"
         "2\nstałe\n1000\n3000\nzmienne\n500\n1000\n"
         "0\n" +
         opis + "\n";
}

std::string ZapiszTekst(const TKatalogRoboczy& k, const std::string& nazwa, const std::string& tresc) {
  const std::string s = k.Plik(nazwa);
  std::ofstream(s, std::ios::binary) << tresc;
  return s;
}

// One byte that is not UTF-8 in the description must leave the kind words of
// every other line as typed: the same loads, the same sums, the same rail.
TEST(CliOdpornosc, StrayByteInTheDescriptionChangesNoLoad) {
  TKatalogRoboczy k("stray_byte");
  const std::string czysty = ZapiszTekst(k, "czysty.TRV", ProjektTekstowy("Opis - estakada"));
  const std::string z_bajtem = ZapiszTekst(k, "bajt.TRV", ProjektTekstowy("Opis \x96 estakada"));
  const TWynikProgramu a = UruchomCli({"note", czysty, "--full"}, k);
  const TWynikProgramu b = UruchomCli({"note", z_bajtem, "--full"}, k);
  ASSERT_EQ(a.Kod, 0) << a.Bledy;
  ASSERT_EQ(b.Kod, 0) << b.Bledy;
  EXPECT_EQ(a.Wyjscie, b.Wyjscie);
  // The loads as typed: 3000 N permanent, 1000 N variable.
  EXPECT_NE(b.Wyjscie.find("Suma obciążeń stałych: 3000.00N"), std::string::npos) << b.Wyjscie;
  EXPECT_NE(b.Wyjscie.find("Suma obciążeń zmiennych: 1000.00N"), std::string::npos) << b.Wyjscie;
}

const std::string kBrakSzyny = "NIE ZNALEZIONO SZYNY MONTAŻOWEJ WYSTARCZAJĄCO WYTRZYMAŁEJ I SZTYWNEJ!";

// An echo file that cannot be written is reported as what it is, with exit
// status 1, never as a beam for which no rail is strong enough; and an echo
// file's name taken by a symbolic link does not lead the writing to the link's target.
TEST(CliOdpornosc, EchoWriteFailureIsAnErrorOfItsOwn) {
  const std::string przyklad = std::string(TRAVO_DATA_DIR) + "/examples/Cantilever.TRV";
  struct Przypadek {
    const char* opis;
    std::function<bool(const TKatalogRoboczy&)> przygotuj;  // false: cannot be set up here
    std::string przedrostek;                                // how travo-cli is started
  };
  const std::string zwyklyUzytkownik =
      ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  const Przypadek przypadki[] = {
      {"read-only folder",
       [](const TKatalogRoboczy& k) {
         std::filesystem::permissions(k.Sciezka(), std::filesystem::perms(0555));
         return true;
       },
       zwyklyUzytkownik},
      {"a folder in the file's place",
       [](const TKatalogRoboczy& k) {
         return std::filesystem::create_directory(k.Plik("KontrolaStale.RMD"));
       },
       ""},
      {"a symbolic link in the file's place",
       [](const TKatalogRoboczy& k) {
         std::ofstream(k.Plik("cel.txt")) << "cel";
         std::filesystem::create_symlink("cel.txt", k.Plik("KontrolaStale.RMD"));
         return true;
       },
       ""},
  };
  for (const Przypadek& p : przypadki) {
    TKatalogRoboczy k("echo_blad");
    ASSERT_TRUE(p.przygotuj(k)) << p.opis;
    const TWynikProgramu w = UruchomCli({"note", przyklad, "--echo"}, k, p.przedrostek);
    std::filesystem::permissions(k.Sciezka(), std::filesystem::perms::owner_all);
    EXPECT_EQ(w.Kod, 1) << p.opis << ": " << w.Bledy;
    EXPECT_EQ(w.Bledy, "travo-cli: Błąd zapisu pliku KontrolaStale.RMD\n") << p.opis;
    EXPECT_EQ(w.Wyjscie.find(kBrakSzyny), std::string::npos) << p.opis;
    EXPECT_EQ(ZawartoscPliku(k.Plik("cel.txt")), std::filesystem::exists(k.Plik("cel.txt")) ? "cel" : "")
        << p.opis;
    EXPECT_FALSE(std::filesystem::exists(k.Plik("KontrolaStale.Wyn"))) << p.opis;
  }
}

// 20 000 point-load rows: the reader keeps 10 000 and says so on stderr and
// in the full note's model summary; the results are those of the rows kept
// (10 000 loads of 1 N, 5000 of them permanent), and the run succeeds.
TEST(CliOdpornosc, RowsPastTheLimitAreReported) {
  TKatalogRoboczy k("cut_rows");
  std::string t = "PLIK DANYCH DLA PROGRAMU TORVEN TRAVO\n\n\n\n2000\n2\nprzegub\n0\nprzegub\n2000\n20000\n";
  for (int r = 0; r < 20000; ++r)
    t += std::string(r % 2 ? "zmienne" : "stałe") + "\n" + std::to_string(r % 1999 + 1) + "\n1\n";
  t += "1.0\nstałe\n0\n100\n100\n";  // a count that is not a whole number
  const std::string projekt = ZapiszTekst(k, "duzy.TRV", t);
  const TWynikProgramu w = UruchomCli({"note", projekt, "--full"}, k);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_EQ(w.Bledy,
            "travo-cli: warning: Pominięto 10000 wierszy obciążeń skupionych\n"
            "travo-cli: warning: Nieczytelna liczba wierszy obciążeń rozłożonych w pliku\n");
  EXPECT_NE(w.Wyjscie.find("\nPominięto 10000 wierszy obciążeń skupionych\n"), std::string::npos)
      << w.Wyjscie;
  EXPECT_NE(w.Wyjscie.find("\nNieczytelna liczba wierszy obciążeń rozłożonych w pliku\n"), std::string::npos);
  EXPECT_NE(w.Wyjscie.find("Suma obciążeń stałych: 5000.00N"), std::string::npos) << w.Wyjscie;
  EXPECT_NE(w.Wyjscie.find("Suma obciążeń zmiennych: 5000.00N"), std::string::npos) << w.Wyjscie;
  // The short note has no model summary, the warning on stderr stays.
  const TWynikProgramu krotka = UruchomCli({"note", projekt}, k);
  EXPECT_EQ(krotka.Wyjscie.find("Pominięto"), std::string::npos);
  EXPECT_NE(krotka.Bledy.find("Pominięto 10000"), std::string::npos);
}

}  // namespace
}  // namespace travo::testy
