// The shipped language files: descriptions, the same texts in every language,
// and a translation for every text of the program, so that none can be forgotten.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "AplikacjaTestowa.h"
#include "i18n/Jezyk.h"
#include "i18n/ZasobnikRoboczy.h"
#include "i18n/qt/Jezyki.h"
#include "i18n/qt/TlumaczKontrolek.h"

namespace travo {
namespace {

// TRAVO_BIN_DIR is supplied by the build. The shipped language files are read from there.
const std::string kBin = TRAVO_BIN_DIR;

// A failed read adds a test failure naming the file but still returns whatever r holds, possibly
// nothing.
std::vector<TRekordSlownika> Rekordy(const std::string& plik) {
  std::vector<TRekordSlownika> r;
  EXPECT_TRUE(CzytajRekordy(kBin + "/" + plik, r)) << plik;
  return r;
}

TEST(PlikiJezykow, OpisyJezykow) {
  EXPECT_EQ(OpisSlownika(kBin + "/TORVENL.PLK"), "Polski");
  EXPECT_EQ(OpisSlownika(kBin + "/TORVENL.ENU"), "English");
  EXPECT_EQ(OpisSlownika(kBin + "/TORVENL.DEU"), "Deutsch");
}

// The Polish file defines the set of keys, and each English and German file must have exactly that
// set. A key missing from a file, or present only in it, fails the comparison.
TEST(PlikiJezykow, TeSameTekstyWKazdymJezyku) {
  std::set<std::string> polskie;
  for (const auto& r : Rekordy("TORVENL.PLK")) {
    polskie.insert(r.Klucz);
    // Passes when the translation is empty or the key is empty, so only a record with an empty key
    // may carry a translation.
    EXPECT_TRUE(r.Tlumaczenie.empty() || r.Klucz.empty()) << r.Klucz;  // Polish stays as it is
  }
  for (const char* plik : {"TORVENL.ENU", "TORVENL.DEU"}) {
    std::set<std::string> klucze;
    for (const auto& r : Rekordy(plik)) klucze.insert(r.Klucz);
    EXPECT_EQ(klucze, polskie) << plik;
  }
}

// The records that translating with a copy of a shipped file appends to it:
// the program's texts the file has no entry for.
class BrakujaceTeksty : public test::KatalogJezykow {
 protected:
  // Works on a copy, so the shipped file is not changed. Steps: count the records, load the copy
  // as the chosen dictionary, run the given pass, then list the records appended beyond the old
  // count, keys and comments converted to UTF-8. An empty result means the file had every text.
  // copy_file reports an error if the destination exists, so removing the copy at the end lets a
  // later call in the same test copy that file again.
  std::string Brakujace(const std::string& plik, const std::function<void(TJezyk&)>& przebieg) {
    std::filesystem::copy_file(kBin + "/" + plik, Sciezka(plik));
    std::vector<TRekordSlownika> przed;
    CzytajRekordy(Sciezka(plik), przed);
    TJezyk jezyk;
    jezyk.UstawStartowo("travo", "en_US");
    jezyk.PlikJezyka = plik;
    EXPECT_TRUE(jezyk.WczytajWybranySlownik(Katalog()));
    przebieg(jezyk);
    std::string lista;
    for (const auto& r : Dopisane(Sciezka(plik), przed.size()))
      lista += "\n  \"" + JednobajtowyDoUtf8(r.Klucz) + "\"  (" + JednobajtowyDoUtf8(r.Komentarz) + ")";
    std::filesystem::remove(Sciezka(plik));
    return lista;
  }
};

TEST_F(BrakujaceTeksty, ZasobnikKomunikatow) {
  for (const char* plik : {"TORVENL.PLK", "TORVENL.ENU", "TORVENL.DEU"}) {
    TZasobnikRoboczy zasobnik;
    // Each shipped file must already hold every text of the message store.
    EXPECT_EQ(Brakujace(plik, [&](TJezyk& j) { zasobnik.Przetlumacz(j); }), "") << plik;
  }
}

TEST_F(BrakujaceTeksty, OknoWyboruJezyka) {
  for (const char* plik : {"TORVENL.PLK", "TORVENL.ENU", "TORVENL.DEU"}) {
    EXPECT_EQ(Brakujace(plik,
                        [&](TJezyk& j) {
                          TStanTlumaczenia stan;
                          // The language window is given a settings file inside the test
                          // directory.
                          TFormWyborJezyka okno(j, QString::fromStdString(Katalog()), nullptr,
                                                QString::fromStdString(Sciezka("Travo.conf")));
                          // Translates the language window as a whole form, so any of its texts
                          // missing from the file would be appended.
                          PrzetlumaczFormularz(&okno, j, stan);
                        }),
              "")
        << plik;
  }
}

TEST_F(BrakujaceTeksty, ZasobnikPoAngielskuINiemiecku) {
  TZasobnikRoboczy zasobnik;
  // The returned list is ignored. The call only loads the English copy and translates the store,
  // and the German call further down re-translates the same store.
  Brakujace("TORVENL.ENU", [&](TJezyk& j) { zasobnik.Przetlumacz(j); });
  EXPECT_EQ(zasobnik.Tekst("LabelNieprawidlowaGeometria"), "Invalid geometry!");
  EXPECT_EQ(zasobnik.Tekst("LabelKomunikatBrakOdpowiedniejSzyny1") +
                zasobnik.Tekst("LabelKomunikatBrakOdpowiedniejSzyny2"),
            "NO MOUNTING RAIL FOUND THAT IS STRONG AND STIFF ENOUGH!");
  EXPECT_EQ(zasobnik.Tekst("LabelFontTahoma"), "Tahoma");  // a font name stays
  Brakujace("TORVENL.DEU", [&](TJezyk& j) { zasobnik.Przetlumacz(j); });
  EXPECT_EQ(zasobnik.Tekst("LabelNieprawidlowaGeometria"), "Ungültige Geometrie!");
  EXPECT_EQ(zasobnik.Tytul(), "Arbeitsfenster");
}

}  // namespace
}  // namespace travo
