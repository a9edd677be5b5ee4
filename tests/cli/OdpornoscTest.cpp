// travo-cli on careless and hostile input: a project with a stray byte.
#include <gtest/gtest.h>

#include <fstream>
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

}  // namespace
}  // namespace travo::testy
