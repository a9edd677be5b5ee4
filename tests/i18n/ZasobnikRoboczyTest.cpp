// The message catalogue: default texts, translation and return to Polish.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "KatalogTymczasowy.h"
#include "i18n/Jezyk.h"
#include "i18n/KluczTlumaczenia.h"
#include "i18n/ZasobnikRoboczy.h"

namespace travo {
namespace {

// Each name must give its built-in Polish text byte for byte, trailing spaces included, since a
// language file finds an entry's translation by this default text.
TEST(ZasobnikRoboczy, TekstyDomyslne) {
  const std::pair<const char*, const char*> wpisy[] = {
      {"LabelDlugoscCalkowitaBelki", "Długość całkowita belki:"},
      {"LabelSilyRozlozone", "SIŁY ROZŁOŻONE:"},
      {"LabelWrownasie", "w="},
      {"LabelLiczbaWezlow", "Liczba węzłów:"},
      {"LabelKomunikatBrakOdpowiedniejSzyny1", "NIE ZNALEZIONO SZYNY MONTAŻOWEJ WYSTARCZAJĄCO "},
      {"LabelNieprawidlowaGeometria", "Nieprawidłowa geometria!"},
      {"LabelIsniejeCzyNadpisac", "już istnieje. Czy nadpisać?"},
      {"LabelFontTahoma", "Tahoma"},
      {"LabelTytulWydruku", "TRAVO - PODPORA Z PROFILA MONTAŻOWEGO"},
      {"LabelOpisUtwierdzenia", "( * utwierdzenie)"},
      {"LabelReakcjaM", "M [Nm]"},
      {"Label_PoprawnyProfil", "Wydruk jedynie dla prawidłowo zaprojektowanych beleczek."},
      {"LabelCzySkasowac", "Skasować wiersz?'"},
      {"LabelBrakPrawidlowejBazyDanych", "Brak prawidlowej bazy danych!"},
      {"LabelZakonczonoDwg", "Zakończono analizę informacji o uchwutach rur z pliku DWG"},
      {"LabelMAX", "max. "},
      {"DocPrinterName", "TORVEN KALDEXION"},
      {"LabelGeometria", "Geometria:"},
      {"LabelStopkaStrona", "strona"},
      {"LabelPodstawaNaprezen", "Sprawdzenie naprężeń dla obciążeń charakterystycznych: σdop = fy / 1,5"},
  };
  const TZasobnikRoboczy z;
  for (const auto& [nazwa, tekst] : wpisy) {
    SCOPED_TRACE(nazwa);
    EXPECT_EQ(z.Tekst(nazwa), tekst);
  }
  // The message is split over two entries and only their concatenation gives the whole sentence;
  // the first half keeps its trailing space for that.
  EXPECT_EQ(z.Tekst("LabelKomunikatBrakOdpowiedniejSzyny1") + z.Tekst("LabelKomunikatBrakOdpowiedniejSzyny2"),
            "NIE ZNALEZIONO SZYNY MONTAŻOWEJ WYSTARCZAJĄCO WYTRZYMAŁEJ I SZTYWNEJ!");
  // The window caption is held apart from the entries, yet it is translated by its Polish text
  // like them.
  EXPECT_EQ(z.Tytul(), "Okienko robocze");
}

// A fresh catalogue has unique names, and each entry has a non-empty current text equal to its
// default and no hint.
TEST(ZasobnikRoboczy, ZestawWpisow) {
  const TZasobnikRoboczy z;
  // 97 entries read by the program and 37 that only language files carry.
  EXPECT_EQ(z.Wpisy().size(), 134u);
  std::set<std::string> nazwy;
  for (const auto& w : z.Wpisy()) {
    SCOPED_TRACE(w.Nazwa);
    EXPECT_TRUE(nazwy.insert(w.Nazwa).second);
    EXPECT_EQ(w.Tekst, w.Domyslny);
    EXPECT_FALSE(w.Tekst.empty());
    EXPECT_EQ(w.Podpowiedz, "");
  }
}

// Lookup is by exact name: an unknown name reads as an empty text and UstawTekst refuses it with
// false.
TEST(ZasobnikRoboczy, NieznanaNazwa) {
  TZasobnikRoboczy z;
  EXPECT_EQ(z.Tekst("LabelNieMaTakiego"), "");
  EXPECT_EQ(z.Tekst("labelpodpory"), "");  // names are case-sensitive
  EXPECT_FALSE(z.UstawTekst("LabelNieMaTakiego", "x"));
  // A known name accepts any text, and it becomes what Tekst returns.
  EXPECT_TRUE(z.UstawTekst("LabelPODPORY", "SUPPORTS:"));
  EXPECT_EQ(z.Tekst("LabelPODPORY"), "SUPPORTS:");
}

// Each test gets two language files: English translates three texts, German translates Plik: and
// gives Tahoma an empty translation. Keys are given as raw bytes in the form KluczTekstu produces,
// while translations are UTF-16.
class TlumaczenieZasobnika : public test::KatalogTymczasowy {
 protected:
  void SetUp() override {
    KatalogTymczasowy::SetUp();
    jezyk_.UstawStartowo("/opt/travo/travo", "pl_PL.UTF-8");
    ZapiszSlownik(Sciezka("TORVENL.ENU"), u"English",
                  {{"Nieprawid\xB3owa geometria!", u"Invalid geometry!", ""},
                   {"Tahoma", u"Arial", ""},
                   {"Okienko robocze", u"Working window", ""}});
    ZapiszSlownik(Sciezka("TORVENL.DEU"), u"Deutsch", {{"Plik:", u"Datei:", ""}, {"Tahoma", u"", ""}});
  }
  TJezyk jezyk_;
};

// Each Przetlumacz starts again from the defaults: a text the English file translated but the
// German one lacks goes back to Polish instead of staying English.
TEST_F(TlumaczenieZasobnika, DrugiJezykNigdyNiePokazujePierwszego) {
  TZasobnikRoboczy z;
  ASSERT_TRUE(jezyk_.WczytajSlownik(Sciezka("TORVENL.ENU")));
  z.Przetlumacz(jezyk_);
  EXPECT_EQ(z.Tekst("LabelNieprawidlowaGeometria"), "Invalid geometry!");
  EXPECT_EQ(z.Tekst("LabelFontTahoma"), "Arial");
  // The English file has no record for this text, so it keeps its Polish default.
  EXPECT_EQ(z.Tekst("LabelPlikDwukropek"), "Plik:");
  EXPECT_EQ(z.Tytul(), "Working window");

  ASSERT_TRUE(jezyk_.WczytajSlownik(Sciezka("TORVENL.DEU")));
  z.Przetlumacz(jezyk_);
  EXPECT_EQ(z.Tekst("LabelNieprawidlowaGeometria"), "Nieprawidłowa geometria!");
  EXPECT_EQ(z.Tekst("LabelFontTahoma"), "Tahoma");  // empty translation keeps the default
  EXPECT_EQ(z.Tekst("LabelPlikDwukropek"), "Datei:");
  EXPECT_EQ(z.Tytul(), "Okienko robocze");

  // PrzywrocDomyslne undoes every translation at once, with no language involved.
  z.PrzywrocDomyslne();
  EXPECT_EQ(z.Tekst("LabelPlikDwukropek"), "Plik:");
  for (const auto& w : z.Wpisy()) EXPECT_EQ(w.Tekst, w.Domyslny);
}

// Przetlumacz appends to the loaded file a record for each text it lacks. Loading the grown file
// and translating again finds them all, so the size stays the same.
TEST_F(TlumaczenieZasobnika, BrakujaceTekstyDopisaneRaz) {
  const std::string plik = Sciezka("TORVENL.DEU");
  TZasobnikRoboczy z;
  ASSERT_TRUE(jezyk_.WczytajSlownik(plik));
  z.Przetlumacz(jezyk_);
  const auto rozmiarPoPierwszym = Rozmiar(plik);
  ASSERT_TRUE(jezyk_.WczytajSlownik(plik));
  z.Przetlumacz(jezyk_);
  EXPECT_EQ(Rozmiar(plik), rozmiarPoPierwszym);

  std::vector<TRekordSlownika> rekordy;
  ASSERT_TRUE(CzytajRekordy(plik, rekordy));
  std::set<std::string> klucze;
  // The first two records are skipped, as Dopisane(plik, 2) does; a key met twice would mean a
  // text was appended twice.
  for (std::size_t i = 2; i < rekordy.size(); ++i) EXPECT_TRUE(klucze.insert(rekordy[i].Klucz).second);
  // Every default text and the window caption have a record; hints are empty and have none.
  for (const auto& w : z.Wpisy()) EXPECT_EQ(klucze.count(KluczTekstu(w.Domyslny)), 1u) << w.Nazwa;
  EXPECT_EQ(klucze.count("Okienko robocze"), 1u);
  // Empty hints produce no record, so no empty key is ever written.
  EXPECT_EQ(klucze.count(""), 0u);

  bool znaleziony = false;
  for (const auto& r : rekordy) {
    // The record for LabelLiczbaWezlow is a blank to fill in: an empty translation and a comment
    // naming the program and the entry.
    if (r.Klucz == "Liczba w\xEAz\xB3\xF3w:") {
      znaleziony = true;
      EXPECT_EQ(r.Komentarz, "TRAVO; LabelLiczbaWezlow");
      EXPECT_EQ(r.Tlumaczenie, u"");
    }
  }
  EXPECT_TRUE(znaleziony);
}

}  // namespace
}  // namespace travo
