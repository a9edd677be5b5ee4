// The deflection limit l/x as a choice: the selection, the caption and the note
// follow it, with and without the screening of a longer list.
#include <gtest/gtest.h>

#include "CyklTestowy.h"

namespace travo::testy {
namespace {

// The reference beam by hand: simple span L = 1 m, P = 1200 N at mid-span,
// self weight w = 20 N/m: f = (P L³/48 + 5 w L⁴/384) / EJ, so the span ratio
// L / f = EJ / 25.2604167 N·m² (f in metres). A profile of the ratio r needs
// Jx = r · 25.2604167 / E.
TRekordBazyDanych ProfilStosunku(const char* nazwa, double r) {
  constexpr double E = 205e9, podatnosc = 1200.0 / 48 + 5 * 20.0 / 384;
  return Profil(nazwa, 20, r * podatnosc / E, 2.5e-6);
}

TEST(GranicaUgiecia, TheLimitDecidesTheSelectionAndIsNamedInTheNote) {
  struct Przypadek {
    double x;
    const char* wybrany;  // nullptr: none passes
    const char* liniaUgiecia;
  };
  // Ratios 220 and 326: l/250 rejects the first, l/200 takes it.
  const Przypadek przypadki[] = {
      {200, "R220", "Dopuszczalne ugięcie: l/220 < l/200"},
      {250, "R326", "Dopuszczalne ugięcie: l/326 < l/250"},
      {330, nullptr, nullptr},
  };
  for (const bool przesiewanie : {false, true}) {
    for (const Przypadek& p : przypadki) {
      SCOPED_TRACE(testing::Message() << "l/" << p.x << (przesiewanie ? " after weak profiles" : ""));
      // Four overstressed profiles first make the search screen the rest.
      TListaProfili lista =
          przesiewanie ? Lista({ProfilC(), ProfilC(), ProfilC(), ProfilC()}) : TListaProfili{};
      for (const auto& q : Lista({ProfilStosunku("R220", 220), ProfilStosunku("R326", 326)}))
        lista.push_back(q);
      TCyklAktualizacji c = Cykl(lista);
      c.OpcjeObliczen.GranicaUgiecia = p.x;
      ASSERT_EQ(c.Aktualizacja(BelkaWzorcowa()), TWynikAktualizacji::RysujWyniki);
      if (p.wybrany == nullptr) {
        EXPECT_FALSE(c.Wybor.Znaleziony);
        EXPECT_EQ(c.Napis.Kolor, TKolorNapisu::Czesciowy);
        EXPECT_EQ(c.Nota, TNota{kBrakSzyny});
        continue;
      }
      ASSERT_TRUE(c.Wybor.Znaleziony);
      EXPECT_EQ(c.Napis.Tekst, p.wybrany);
      EXPECT_EQ(c.Napis.Kolor, TKolorNapisu::Zgodny);
      ASSERT_EQ(c.Nota.size(), 4u);
      EXPECT_EQ(c.Nota[2], p.liniaUgiecia);
    }
  }
}

}  // namespace
}  // namespace travo::testy
