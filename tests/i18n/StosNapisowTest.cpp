// Recording and replay of untranslated window texts.
#include <gtest/gtest.h>

#include "i18n/StosNapisow.h"

namespace travo {
namespace {

// PobierzZeStosu returns an empty text until Przewin has put the cursor on the oldest record.
// After that it returns records oldest first, then an empty text once past the end, so a recorded
// empty text and the end read the same.
TEST(StosNapisow, OdtwarzaWKolejnosciZapisu) {
  TStosNapisow s;
  EXPECT_EQ(s.PobierzZeStosu(), "");
  s.PolozNaStosie("Plik");
  s.PolozNaStosie("");
  s.PolozNaStosie("Zapisz");
  // Nothing is replayed before the first rewind.
  EXPECT_EQ(s.PobierzZeStosu(), "");

  // Running twice shows that reading never removes records: each Przewin restarts from the oldest.
  for (int przebieg = 0; przebieg < 2; ++przebieg) {
    s.Przewin();
    EXPECT_EQ(s.PobierzZeStosu(), "Plik");
    EXPECT_EQ(s.PobierzZeStosu(), "");
    EXPECT_EQ(s.PobierzZeStosu(), "Zapisz");
    EXPECT_EQ(s.PobierzZeStosu(), "");  // past the last
    EXPECT_EQ(s.PobierzZeStosu(), "");
  }
}

// Glowa is the newest record and Dno the oldest; nastepny runs toward older records and poprzedni
// toward newer ones.
TEST(StosNapisow, PowiazaniaElementow) {
  TStosNapisow s;
  EXPECT_EQ(s.Glowa(), nullptr);
  EXPECT_EQ(s.Dno(), nullptr);
  EXPECT_EQ(s.Kursor(), nullptr);
  s.PolozNaStosie("a");
  s.PolozNaStosie("b");
  s.PolozNaStosie("c");
  ASSERT_NE(s.Glowa(), nullptr);
  EXPECT_EQ(s.Glowa()->napis, "c");
  EXPECT_EQ(s.Dno()->napis, "a");
  EXPECT_EQ(s.Glowa()->poprzedni, nullptr);
  EXPECT_EQ(s.Glowa()->nastepny->napis, "b");
  EXPECT_EQ(s.Glowa()->nastepny->nastepny, s.Dno());
  EXPECT_EQ(s.Dno()->nastepny, nullptr);
  EXPECT_EQ(s.Dno()->poprzedni->poprzedni, s.Glowa());
  s.Przewin();
  EXPECT_EQ(s.Kursor(), s.Dno());
}

// A new record goes in at Glowa, so replay returns it after every text recorded before it.
TEST(StosNapisow, ZapisPoOdtworzeniuDolaczaNaKoniec) {
  TStosNapisow s;
  s.PolozNaStosie("a");
  s.Przewin();
  EXPECT_EQ(s.PobierzZeStosu(), "a");
  s.PolozNaStosie("b");
  EXPECT_EQ(s.PobierzZeStosu(), "");  // the cursor had already run past the end
  s.Przewin();
  EXPECT_EQ(s.PobierzZeStosu(), "a");
  EXPECT_EQ(s.PobierzZeStosu(), "b");
}

}  // namespace
}  // namespace travo
