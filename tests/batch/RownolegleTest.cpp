// Projects designed by several threads at once give the rows one thread gives,
// in the input order: each thread has its own update cycle and shares only the
// read-only catalogue and texts.
#include <gtest/gtest.h>

#include <cmath>

#include "app/batch/Zestawienie.h"
#include "files/IObaza.h"

namespace travo {
namespace {

// Compares two rows field by field, with a NaN in a numeric field equal to a NaN in the same
// field, because `==` on doubles calls NaN unequal to itself and two runs that both leave a value
// NaN would otherwise differ; `Reakcje` is compared with its own `==`.
bool TeSame(const TWierszZestawienia& a, const TWierszZestawienia& b) {
  auto liczba = [](double x, double y) { return (std::isnan(x) && std::isnan(y)) || x == y; };
  return a.Plik == b.Plik && a.Profil == b.Profil && a.Status == b.Status && a.Powod == b.Powod &&
         a.LiczbaPodpor == b.LiczbaPodpor && a.IndeksProfilu == b.IndeksProfilu &&
         liczba(a.DlugoscBelki_mm, b.DlugoscBelki_mm) && liczba(a.Naprezenie_MPa, b.Naprezenie_MPa) &&
         liczba(a.MinUgiecieWzgledne, b.MinUgiecieWzgledne) && liczba(a.Masa_kg, b.Masa_kg) &&
         a.Reakcje == b.Reakcje;
}

// Forty copies of four files, one of them missing, make 160 projects; the one-thread result is the
// reference, and the 2- and 4-thread results must match it row for row at the same index.
TEST(ZaprojektujProjekty, TwoAndFourThreadsGiveTheRowsOfOneInInputOrder) {
  TIObaza baza(TRAVO_BIN_DIR);
  ASSERT_TRUE(baza.CzytajBazeProfili() && baza.PrzeliczBazeProfili());
  TUstawieniaZestawienia u;
  u.ListaProfili = UtworzListeProfili(baza.TabProfili);
  for (TProfilNaLiscie& p : u.ListaProfili) p.Zaznaczony = true;
  const std::string d = std::string(TRAVO_TEST_DATA) + "/../../data/examples/";
  std::vector<TProjektZestawienia> projekty;
  for (int i = 0; i < 40; ++i)
    for (const char* plik : {"PipeRack.TRV", "Cantilever.TRV", "ContinuousRail.TRV", "missing.TRV"})
      projekty.push_back({d + plik, std::to_string(i) + plik});

  const std::vector<TWierszZestawienia> jeden = ZaprojektujProjekty(projekty, u, 1);
  ASSERT_EQ(jeden.size(), projekty.size());
  // Index 0 is the first PipeRack.TRV, which must design, and index 3 is missing.TRV, which must
  // come back unreadable rather than be dropped.
  EXPECT_EQ(jeden[0].Status, TStatusProjektu::Ok);
  EXPECT_EQ(jeden[3].Status, TStatusProjektu::Nieczytelny);
  for (unsigned watki : {2u, 4u}) {
    const std::vector<TWierszZestawienia> wiele = ZaprojektujProjekty(projekty, u, watki);
    ASSERT_EQ(wiele.size(), jeden.size());
    for (std::size_t i = 0; i < jeden.size(); ++i)
      EXPECT_TRUE(TeSame(wiele[i], jeden[i])) << watki << " " << i;
  }
}

}  // namespace
}  // namespace travo
