// Loading language files, lookups, appending missing keys and descriptions.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "KatalogTymczasowy.h"
#include "i18n/Jezyk.h"
#include "i18n/RekordSlownika.h"

namespace travo {
namespace {

// Fixture that writes a language file into the test's own folder, with a header, a description and
// four entries, then loads it into jezyk_. Every test therefore starts with six records already
// loaded.
class Slownik : public test::KatalogTymczasowy {
 protected:
  void SetUp() override {
    KatalogTymczasowy::SetUp();
    // The file sits inside the fresh temporary folder, so appends made by a test touch only this
    // copy.
    sciezka_ = Sciezka("TORVENL.ENU");
    // The four entries are a plain key, a key in the single-byte form that KluczTekstu produces
    // from Polish text, a key with an empty translation, and a key that fills the whole 64-byte
    // key field.
    ZapiszSlownik(sciezka_, u"English",
                  {{"Plik", u"File", ""},
                   {"Nieprawid\xB3owa geometria!", u"Invalid geometry!", ""},
                   {"Pusty", u"", ""},
                   {std::string(64, 'x'), u"Sixty-four", ""}});
    // UstawStartowo must run before the load. UstawienieStartowe shows that it empties
    // TabTlumaczen and derives the "TRAVO; " comment prefix from the program name, which the
    // append tests expect.
    jezyk_.UstawStartowo("/opt/travo/bin/travo", "pl_PL.UTF-8");
    // ASSERT inside SetUp keeps the test body from running when the load fails.
    ASSERT_TRUE(jezyk_.WczytajSlownik(sciezka_));
  }
  // Reads the file again from disk rather than from jezyk_, so tests see exactly what the appends
  // wrote. A failed read is reported, and whatever records were read are still returned.
  std::vector<TRekordSlownika> Rekordy() const {
    std::vector<TRekordSlownika> r;
    EXPECT_TRUE(CzytajRekordy(sciezka_, r));
    return r;
  }

  std::string sciezka_;
  TJezyk jezyk_;
};

TEST_F(Slownik, WczytujeWszystkieRekordyZNaglowkiem) {
  EXPECT_EQ(jezyk_.OtwartyPlikJezyka, sciezka_);
  // There are six records: the KEY/Comments header, the description, then the four entries in file
  // order. Entry i is therefore at index i + 2.
  ASSERT_EQ(jezyk_.TabTlumaczen.size(), 6u);
  EXPECT_EQ(jezyk_.TabTlumaczen[0].Key, "KEY");
  EXPECT_EQ(jezyk_.TabTlumaczen[1].Trn, "English");
  EXPECT_EQ(jezyk_.TabTlumaczen[2].Key, "Plik");
  EXPECT_EQ(jezyk_.TabTlumaczen[2].Trn, "File");
}

TEST_F(Slownik, NieudaneWczytanie) {
  // An empty path fails and leaves OtwartyPlikJezyka empty, while the missing file below still has
  // its path recorded.
  EXPECT_FALSE(jezyk_.WczytajSlownik(""));
  EXPECT_EQ(jezyk_.OtwartyPlikJezyka, "");
  EXPECT_FALSE(jezyk_.WczytajSlownik(Sciezka("TORVENL.DEU")));
  EXPECT_EQ(jezyk_.OtwartyPlikJezyka, Sciezka("TORVENL.DEU"));

  // A truncated file fails, keeping the whole records before the cut.
  Zapisz(sciezka_, Bajty(sciezka_).substr(0, 3 * kRozmiarRekordu + 10));
  // 3 * kRozmiarRekordu + 10 bytes is three whole records (header, description, "Plik") plus ten
  // stray bytes. The load fails, but TabTlumaczen keeps those three records.
  EXPECT_FALSE(jezyk_.WczytajSlownik(sciezka_));
  ASSERT_EQ(jezyk_.TabTlumaczen.size(), 3u);
  EXPECT_EQ(jezyk_.TabTlumaczen[2].Trn, "File");
}

// One case: the text given to Przetlumacz and the text expected back without any lookup.
struct TBezWyszukiwania {
  const char* tekst;
  const char* wynik;
};

TEST_F(Slownik, TekstyNigdyNieSzukaneINieDopisywane) {
  // None of these texts is in the dictionary, yet each counts as found. Blank texts and a lone
  // mark give an empty result. Texts made only of digits, punctuation and spaces come back with
  // every "&" dropped, e.g. "&1" gives "1".
  const TBezWyszukiwania przypadki[] = {
      {"", ""},
      {"    ", ""},
      {"&", ""},
      {"-", "-"},
      {"0.0.0.0", "0.0.0.0"},
      {"12/05/2024", "12/05/2024"},
      {"&1", "1"},
      {" \"&,-./0123456789;<>?\\_", " \",-./0123456789;<>?\\_"},
  };
  // The size is taken before the loop so the check after it proves that no case appended a record.
  const auto rozmiar = Rozmiar(sciezka_);
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    const TWynikTlumaczenia w = jezyk_.Przetlumacz(p.tekst, "Label1");
    EXPECT_EQ(w.Tekst, p.wynik);
    EXPECT_TRUE(w.Znaleziony);
  }
  EXPECT_EQ(Rozmiar(sciezka_), rozmiar);
}

TEST_F(Slownik, ZnalezioneTlumaczenia) {
  // The accelerator mark is not part of the key: the caption is replaced whole.
  EXPECT_EQ(jezyk_.Przetlumacz("&Plik", "MenuPlik").Tekst, "File");
  // With or without the "&", the text gives the key "Plik", so both lookups hit the same record.
  EXPECT_EQ(jezyk_.Przetlumacz("Plik", "MenuPlik").Tekst, "File");
  // The UTF-8 text is turned into the single-byte key form before comparison, so it matches the
  // escaped key written in SetUp.
  EXPECT_EQ(jezyk_.Przetlumacz("Nieprawidłowa geometria!", "LabelNieprawidlowaGeometria").Tekst,
            "Invalid geometry!");
  // Found with an empty translation: the caller keeps the Polish text.
  const TWynikTlumaczenia pusty = jezyk_.Przetlumacz("Pusty", "Label1");
  EXPECT_TRUE(pusty.Znaleziony);
  EXPECT_EQ(pusty.Tekst, "");
  // Texts sharing their first 64 characters share the record.
  EXPECT_EQ(jezyk_.Przetlumacz(std::string(64, 'x') + "yz", "Label1").Tekst, "Sixty-four");
}

// A missing text is appended only once, and the caller still gets a not-found result with empty
// text.
TEST_F(Slownik, BrakujacyKluczDopisanyRazZKomentarzem) {
  const auto rozmiar = Rozmiar(sciezka_);
  // Two rounds: the first call appends the record, and the second must not write a second one.
  for (int i = 0; i < 2; ++i) {
    const TWynikTlumaczenia w = jezyk_.Przetlumacz("&Obiekt:", "LabelObiekt(Hint)");
    EXPECT_FALSE(w.Znaleziony);
    EXPECT_EQ(w.Tekst, "");
  }
  // Exactly one record was added across both calls.
  ASSERT_EQ(Rozmiar(sciezka_), rozmiar + kRozmiarRekordu);
  const auto rekordy = Rekordy();
  // The stored key drops the "&". The comment is the prefix plus the control name exactly as
  // passed, parentheses included.
  EXPECT_EQ(rekordy.back().Klucz, "Obiekt:");
  EXPECT_EQ(rekordy.back().Tlumaczenie, u"");
  EXPECT_EQ(rekordy.back().Komentarz, "TRAVO; LabelObiekt(Hint)");

  // After a reload the record is found, with its empty translation.
  ASSERT_TRUE(jezyk_.WczytajSlownik(sciezka_));
  // After the reload the key is found even with a different control name, because only the text
  // forms the key.
  const TWynikTlumaczenia w = jezyk_.Przetlumacz("Obiekt:", "LabelObiekt");
  EXPECT_TRUE(w.Znaleziony);
  EXPECT_EQ(w.Tekst, "");
  // Reloading and then finding the key adds nothing to the file.
  EXPECT_EQ(Rozmiar(sciezka_), rozmiar + kRozmiarRekordu);
}

// Lookup is case sensitive, so "plik" misses the "Plik" record. A text with letters and brackets,
// such as "X [mm]", is looked up and appended rather than passed through unchanged.
TEST_F(Slownik, WyszukiwanieRozroznniaWielkoscLiterINawiasy) {
  EXPECT_FALSE(jezyk_.Przetlumacz("plik", "Label1").Znaleziony);
  EXPECT_FALSE(jezyk_.Przetlumacz("X [mm]", "LabelOpisXmm").Znaleziony);
  const auto rekordy = Rekordy();
  // The six loaded records plus the two appends, in call order, make eight.
  ASSERT_EQ(rekordy.size(), 8u);
  EXPECT_EQ(rekordy[6].Klucz, "plik");
  EXPECT_EQ(rekordy[7].Klucz, "X [mm]");
  EXPECT_EQ(rekordy[7].Komentarz, "TRAVO; LabelOpisXmm");
}

TEST_F(Slownik, PolskiKluczIDlugiKomentarz) {
  // Prefix plus id is longer than 64 bytes, so the stored comment must be cut.
  const std::string id = "StringGridObciazeniaRozlozoneBardzoDlugaNazwaKomponentu: 12345678901";
  // The Polish text is stored under its single-byte key, not in UTF-8.
  EXPECT_FALSE(jezyk_.Przetlumacz("Siła [N]", id).Znaleziony);
  const auto rekordy = Rekordy();
  EXPECT_EQ(rekordy.back().Klucz,
            "Si\xB3"
            "a [N]");
  // The cut is made after the prefix is joined, so the prefix survives whole and the id loses its
  // tail.
  EXPECT_EQ(rekordy.back().Komentarz, ("TRAVO; " + id).substr(0, 64));
}

// The load from a folder that does not exist fails. The append attempted by the next lookup then
// fails quietly, and the caller still gets an ordinary not-found result.
TEST_F(Slownik, BladDopisywaniaIgnorowany) {
  const std::string gdzieIndziej = Sciezka("podkatalog/TORVENL.ENU");
  ASSERT_FALSE(jezyk_.WczytajSlownik(gdzieIndziej));
  const TWynikTlumaczenia w = jezyk_.Przetlumacz("Nowy tekst", "Label1");
  EXPECT_FALSE(w.Znaleziony);
  EXPECT_EQ(w.Tekst, "");
  // The failed append creates neither the file nor its folder.
  EXPECT_FALSE(std::filesystem::exists(gdzieIndziej));
}

// DopiszBrakujacy is called directly, with no loaded TJezyk. It returns true when there is nothing
// to write or the record was written, and false when the file cannot take the record.
TEST_F(Slownik, DopiszBrakujacy) {
  const auto rozmiar = Rozmiar(sciezka_);
  // A blank key never touches the file, even a missing one.
  EXPECT_TRUE(DopiszBrakujacy(Sciezka("TORVENL.NEW"), "   ", "x", "c"));
  EXPECT_FALSE(std::filesystem::exists(Sciezka("TORVENL.NEW")));
  // A key already present is not added again.
  EXPECT_TRUE(DopiszBrakujacy(sciezka_, "Plik", "Other", "c"));
  EXPECT_EQ(Rozmiar(sciezka_), rozmiar);
  // A new key keeps its "&" and gets its translation, cut to 64 units.
  std::string dlugie;
  // Seventy 'ż' letters are seventy UTF-16 units, so the stored translation is cut to 64.
  for (int i = 0; i < 70; ++i) dlugie += "ż";
  // Unlike appends made through Przetlumacz, this call keeps the "&" in the key, and the comment
  // is stored as given.
  EXPECT_TRUE(DopiszBrakujacy(sciezka_, "&Zapisz", dlugie, "komentarz & uwaga"));
  const auto rekordy = Rekordy();
  EXPECT_EQ(rekordy.back().Klucz, "&Zapisz");
  EXPECT_EQ(rekordy.back().Tlumaczenie, std::u16string(64, u'ż'));
  EXPECT_EQ(rekordy.back().Komentarz, "komentarz & uwaga");
  // A missing file is not created.
  EXPECT_FALSE(DopiszBrakujacy(Sciezka("TORVENL.NEW"), "Nowy", "", ""));
  EXPECT_FALSE(std::filesystem::exists(Sciezka("TORVENL.NEW")));
}

// Fixture used only for its temporary folder; each test writes its own files.
class OpisySlownikow : public test::KatalogTymczasowy {};

// OpisSlownika returns the second record's translation as UTF-8, and only when the first record is
// the KEY/Comments header.
TEST_F(OpisySlownikow, OpisZDrugiegoRekordu) {
  const std::string p = Sciezka("TORVENL.DEU");
  // The file has the header and description only, with no entries.
  ZapiszSlownik(p, u"Deutsch", {});
  EXPECT_EQ(OpisSlownika(p), "Deutsch");

  // Spaces around the header words are ignored.
  Zapisz(p, BajtyRekordu({" KEY  ", u"", "  Comments "}) + BajtyRekordu({"", u"Français", ""}));
  EXPECT_EQ(OpisSlownika(p), "Français");

  // Whatever follows the two header records does not matter.
  Zapisz(p, Bajty(p) + "partial");
  // Only the first two records are read, so trailing bytes that would make a full load fail do not
  // matter here.
  EXPECT_EQ(OpisSlownika(p), "Français");
}

// In each case no description is given. The causes are a missing or partial second record, header
// words that differ even in letter case, an empty translation, or no file content at all.
TEST_F(OpisySlownikow, BezOpisu) {
  const std::string p = Sciezka("TORVENL.DEU");
  const std::string naglowek = BajtyRekordu({"KEY", u"", "Comments"});
  const std::string opis = BajtyRekordu({"", u"Deutsch", ""});
  // Each pair is a trace name and the whole file content written for that case.
  const std::pair<const char*, std::string> przypadki[] = {
      {"one record only", naglowek},
      {"header and a partial record", naglowek + opis.substr(0, 200)},
      {"key other than KEY", BajtyRekordu({"KLUCZ", u"", "Comments"}) + opis},
      {"key in lower case", BajtyRekordu({"key", u"", "Comments"}) + opis},
      {"comment other than Comments", BajtyRekordu({"KEY", u"", "Uwagi"}) + opis},
      {"empty description", naglowek + BajtyRekordu({"", u"", ""})},
      {"empty file", ""},
  };
  for (const auto& [nazwa, bajty] : przypadki) {
    SCOPED_TRACE(nazwa);
    // Zapisz truncates the file, so each case starts from its own bytes only.
    Zapisz(p, bajty);
    EXPECT_EQ(OpisSlownika(p), "");
  }
  // A missing file also gives an empty description rather than an error.
  EXPECT_EQ(OpisSlownika(Sciezka("TORVENL.BRAK")), "");
}

class NazwyPlikow : public test::KatalogTymczasowy {};

// SciezkaSlownika keeps only the last element of the saved name and joins it to the program
// folder. Absolute, relative and backslash-separated inputs all give the same path. Names that are
// not language file names give an empty path, and so does a trailing separator, which leaves no
// file name.
TEST_F(NazwyPlikow, TylkoNazwaPlikuWKataloguProgramu) {
  const std::string dir = Katalog();
  const std::string enu = (std::filesystem::path(dir) / "TORVENL.ENU").string();
  const std::pair<const char*, std::string> przypadki[] = {
      {"TORVENL.ENU", enu},
      {"/etc/TORVENL.ENU", enu},
      {"../../TORVENL.ENU", enu},
      {"C:\\Program Files\\Torven\\TORVENL.ENU", enu},
      {"../ProfilesBase.DAT", ""},
      {"/home/user/.bashrc", ""},
      {"ProfilesBase.DAT", ""},
      {"TORVENL.ENU/", ""},
      {"", ""},
      {"..", ""},
  };
  for (const auto& [zapisana, oczekiwana] : przypadki) {
    SCOPED_TRACE(zapisana);
    EXPECT_EQ(SciezkaSlownika(dir, zapisana), oczekiwana);
  }
}

// When the file exists, a lower-case name resolves to the file's own spelling. A name with no
// matching file is joined to the folder as given.
TEST_F(NazwyPlikow, WielkoscLiterNazwyPliku) {
  Zapisz(Sciezka("TORVENL.ENU"), "");
  EXPECT_EQ(SciezkaSlownika(Katalog(), "torvenl.enu"), Sciezka("TORVENL.ENU"));
  EXPECT_EQ(SciezkaSlownika(Katalog(), "TORVENL.DEU"), Sciezka("TORVENL.DEU"));
}

// WczytajWybranySlownik loads the file of the same name from the program folder, and appends go to
// that file. The folder named in PlikJezyka is left untouched.
TEST_F(NazwyPlikow, ZapisanaSciezkaNieKierujeDopisywaniaPozaKatalog) {
  // A language file outside the program's directory, named by the settings.
  std::filesystem::create_directories(Sciezka("obcy"));
  const std::string obcy = Sciezka("obcy/TORVENL.ENU");
  ZapiszSlownik(obcy, u"Foreign", {});
  const auto rozmiarObcego = Rozmiar(obcy);
  std::filesystem::create_directories(Sciezka("program"));
  const std::string wlasny = Sciezka("program/TORVENL.ENU");
  ZapiszSlownik(wlasny, u"English", {});

  TJezyk j;
  j.UstawStartowo("travo", "en_US");
  // PlikJezyka holds the full path to the outside copy, as a saved setting would.
  j.PlikJezyka = obcy;
  ASSERT_TRUE(j.WczytajWybranySlownik(Sciezka("program")));
  EXPECT_EQ(j.OtwartyPlikJezyka, wlasny);
  EXPECT_FALSE(j.Przetlumacz("Nowy tekst", "Label1").Znaleziony);
  EXPECT_EQ(Rozmiar(obcy), rozmiarObcego);
  // The file now holds the header, the description and the one appended record.
  EXPECT_EQ(Rozmiar(wlasny), 3 * kRozmiarRekordu);

  // A name that is not a language file name opens nothing and appends nowhere.
  j.PlikJezyka = "ProfilesBase.DAT";
  // The failed call also clears OtwartyPlikJezyka, which held wlasny before.
  EXPECT_FALSE(j.WczytajWybranySlownik(Sciezka("program")));
  EXPECT_EQ(j.OtwartyPlikJezyka, "");
}

// UstawStartowo resets earlier state. It empties the table, sets TlumaczenieOczekuje back to true
// and clears PlikJezyka. The extension, three-letter code and native name come from the locale.
TEST(Jezyk, UstawienieStartowe) {
  TJezyk j;
  j.TabTlumaczen.push_back({"a", "b"});
  j.TlumaczenieOczekuje = false;
  j.RozszerzenieJezyka = ".ENU";
  j.UstawStartowo("/usr/lib/travo/travo", "pl_PL.UTF-8");
  // The extension is the locale's three-letter code with a leading dot.
  EXPECT_EQ(j.RozszerzenieJezyka, ".PLK");
  EXPECT_EQ(j.SkrotJezykaWindows, "PLK");
  EXPECT_EQ(j.NazwaJezykaWindows, "polski (Polska)");
  EXPECT_EQ(j.PrefiksKomentarza, "TRAVO; ");
  EXPECT_TRUE(j.TabTlumaczen.empty());
  EXPECT_TRUE(j.TlumaczenieOczekuje);
  EXPECT_EQ(j.PlikJezyka, "");

  // An unknown locale gives "000" and an empty name. The prefix is the program file name, without
  // its path and in upper case, followed by "; ".
  j.UstawStartowo("travo-cli", "xx_YY");
  EXPECT_EQ(j.SkrotJezykaWindows, "000");
  EXPECT_EQ(j.NazwaJezykaWindows, "");
  EXPECT_EQ(j.PrefiksKomentarza, "TRAVO-CLI; ");
}

// UstawRozszerzenie looks only at the last path element and splits on both "/" and "\\", so a dot
// in a folder name gives no extension. A trailing lone dot is kept as the extension.
TEST(Jezyk, RozszerzenieJezykaZNazwyPliku) {
  const std::pair<const char*, const char*> przypadki[] = {{"TORVENL.ENU", ".ENU"},
                                                           {"TORVENL.", "."},
                                                           {"", ""},
                                                           {"dir.x/TORVENL", ""},
                                                           {"a\\TORVENL.DEU", ".DEU"}};
  // One object is reused across the cases, so each case also checks that the old extension is
  // replaced, even by an empty one.
  TJezyk j;
  for (const auto& [plik, rozszerzenie] : przypadki) {
    SCOPED_TRACE(plik);
    j.PlikJezyka = plik;
    j.UstawRozszerzenie();
    EXPECT_EQ(j.RozszerzenieJezyka, rozszerzenie);
  }
}

}  // namespace
}  // namespace travo
