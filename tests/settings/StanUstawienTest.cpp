// Ticks of the profile list kept as one "|name|name|" text.
#include <gtest/gtest.h>

#include "app/settings/StanUstawien.h"

namespace travo {
namespace {

// Builds the list in the given order with only the name and the tick set, so these tests depend on
// nothing else in a profile.
TListaProfili Lista(std::initializer_list<std::pair<const char*, bool>> pozycje) {
  TListaProfili lista;
  for (const auto& [nazwa, zaznaczony] : pozycje) {
    TProfilNaLiscie p;
    p.Profil.NazwaProfila = nazwa;
    p.Zaznaczony = zaznaczony;
    lista.push_back(p);
  }
  return lista;
}

// Reduces a list to its ticks in list order, so one EXPECT_EQ compares a whole list and a failure
// shows every position.
std::vector<bool> Zaznaczenia(const TListaProfili& lista) {
  std::vector<bool> z;
  for (const TProfilNaLiscie& p : lista) z.push_back(p.Zaznaczony);
  return z;
}

// Ticked names appear in list order, each followed by a bar, with one leading bar: ticking the
// first and third of three gives "|C 27x18|C 41x41x2,5|". No tick, or an empty list, gives the
// empty text. Non-ASCII letters pass through unchanged.
TEST(AktywneProfile, TekstZawieraZaznaczoneNazwyMiedzyKreskami) {
  EXPECT_EQ(TekstAktywnychProfili(Lista({{"A", false}, {"B", false}})), "");
  EXPECT_EQ(TekstAktywnychProfili({}), "");
  EXPECT_EQ(TekstAktywnychProfili(Lista({{"C 27x18", true}, {"C 41x41", false}, {"C 41x41x2,5", true}})),
            "|C 27x18|C 41x41x2,5|");
  EXPECT_EQ(TekstAktywnychProfili(Lista({{"Łącznik ż", true}})), "|Łącznik ż|");
}

// Each case states the ticks before the call, so the expected ticks show which ones the call must
// also clear.
TEST(AktywneProfile, OdtworzenieZaznaczenZTekstu) {
  struct Przypadek {
    const char* opis;
    TListaProfili przed;
    std::string tekst;
    std::vector<bool> po;
  };
  const std::vector<Przypadek> przypadki = {
      {"exact names tick, others untick",
       Lista({{"A", false}, {"B", true}, {"C", false}}),
       "|A|C|",
       {true, false, true}},
      {"a stored longer name does not tick its prefix",
       Lista({{"C 41x41", false}, {"C 41x41x2,5", false}}),
       "|C 41x41x2,5|",
       {false, true}},
      {"a stored shorter name does not tick the longer one",
       Lista({{"C 41x41", false}, {"C 41x41x2,5", false}}),
       "|C 41x41|",
       {true, false}},
      {"the match is case-sensitive", Lista({{"C 41x41", false}}), "|c 41x41|", {false}},
      {"a vanished profile ticks nothing", Lista({{"A", true}, {"B", false}}), "|Stary|", {false, false}},
      {"bars are part of the match", Lista({{"A", false}, {"B", false}}), "A|B", {false, false}},
      {"empty text ticks the last, leaves the rest",
       Lista({{"A", true}, {"B", false}, {"C", false}}),
       "",
       {true, false, true}},
      {"empty text on an empty list", {}, "", {}},
  };
  // Each case works on its own copy of the list, so one case's result never feeds the next.
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TListaProfili lista = p.przed;
    ZaznaczAktywneProfile(lista, p.tekst);
    EXPECT_EQ(Zaznaczenia(lista), p.po);
  }
}

// The target starts with every tick reversed, so a pass proves the text both sets and clears
// ticks. The shared "C 27x18" prefix also checks that a name is not matched inside a longer one.
TEST(AktywneProfile, TekstOdtwarzaTeSameZaznaczenia) {
  const TListaProfili zrodlo = Lista({{"C 27x18", true}, {"C 27x18x2", false}, {"C 41x41x2,5", true}});
  TListaProfili cel = Lista({{"C 27x18", false}, {"C 27x18x2", true}, {"C 41x41x2,5", false}});
  ZaznaczAktywneProfile(cel, TekstAktywnychProfili(zrodlo));
  EXPECT_EQ(Zaznaczenia(cel), Zaznaczenia(zrodlo));
}

}  // namespace
}  // namespace travo
