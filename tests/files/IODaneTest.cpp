// Project file: the line list, reading rules, round trips through the disk,
// the backup, files written by word processors and damaged files.
#include <gtest/gtest.h>

#include <random>

#include "files/IODane.h"
#include "files/RtfZapis.h"
#include "files/TekstDokumentu.h"
#include "tests/files/KatalogTestowy.h"

namespace travo {
namespace {

using Wiersze = std::vector<std::string>;

// Grids as the main window holds them before any file is read: headings only.
TArkuszeWejsciowe PusteArkusze() {
  TArkuszeWejsciowe a;
  // TArkusz takes columns, then rows, as the UstawKomorke(column, row, text) calls show: the beam
  // length grid is a single label-and-value row, and each of the other three grids has a heading
  // row plus one empty data row.
  a.StringGridDlugoscBelki = TArkusz(2, 1);
  a.StringGridDlugoscBelki.UstawKomorke(0, 0, "L [mm] =");
  a.StringGridPodpory = TArkusz(2, 2);
  a.StringGridObciazenieSkupione = TArkusz(3, 2);
  a.StringGridObciazenieRozlozone = TArkusz(4, 2);
  // Row 0 of each grid holds the headings. The column checks let one loop label all three grids:
  // supports stop at two columns, point loads add P [N], and distributed loads add w [mm] as well.
  for (TArkusz* t :
       {&a.StringGridPodpory, &a.StringGridObciazenieSkupione, &a.StringGridObciazenieRozlozone}) {
    t->UstawKomorke(0, 0, "Rodzaj");
    t->UstawKomorke(1, 0, "X [mm]");
    if (t->LiczbaKolumn() > 2) t->UstawKomorke(2, 0, "P [N]");
    if (t->LiczbaKolumn() > 3) t->UstawKomorke(3, 0, "w [mm]");
  }
  return a;
}

// Fills row r from column 0 in order. Cells past komorki.size() keep whatever they held before.
void Wiersz(TArkusz& a, int r, const Wiersze& komorki) {
  for (int k = 0; k < static_cast<int>(komorki.size()); ++k) a.UstawKomorke(k, r, komorki[k]);
}

// The project held by every file under tests/data/projekty.
TProjekt ProjektWzorcowy() {
  TProjekt p;
  p.Data = "2024-03-05 14:07:09";
  // The author and support name carry Polish letters, RTF braces, a backslash and typographic
  // quotes, which every encoding read in FilesFromOtherProgramsLoadTheSameCells must bring back
  // unchanged.
  p.Autor = "Jan Żółkiewski-Łęcki";
  p.NazwaPodpory = "Podpora {A} \\ rurociąg „główny”";
  p.Arkusze = PusteArkusze();
  auto& a = p.Arkusze;
  a.StringGridDlugoscBelki.UstawKomorke(1, 0, "2400");
  // Four rows: the heading, two filled rows and an empty row 3. The trailing empty row is part of
  // what must round-trip.
  a.StringGridPodpory.UstawLiczbeWierszy(4);
  Wiersz(a.StringGridPodpory, 1, {"utwierdzenie", "0"});
  Wiersz(a.StringGridPodpory, 2, {"przegub", "1200,5"});
  a.StringGridObciazenieSkupione.UstawLiczbeWierszy(3);
  Wiersz(a.StringGridObciazenieSkupione, 1, {"stałe", "600", "-1500"});
  Wiersz(a.StringGridObciazenieSkupione, 2, {"zmienne", "1800", "2500"});
  // The X cell is left empty here, so an empty cell inside a data row must read back as an empty
  // string.
  Wiersz(a.StringGridObciazenieRozlozone, 1, {"zmienne", "", "350", "500"});
  // The empty third description line checks that blank lines in the middle of the description are
  // kept.
  p.Obiekt = {"Hala nr 2 – estakada kablowa € 100 × 2", "Zażółć gęślą jaźń. ZAŻÓŁĆ GĘŚLĄ JAŹŃ.", "",
              "Ostatnia linia opisu."};
  return p;
}

// A project read into a window that held something else before.
TProjekt PoprzedniProjekt() {
  // Every field differs from both the reference and an empty project, so any field a reader fails
  // to overwrite shows up in the comparisons. The sixth support row is stale content that a
  // shorter read must clear.
  TProjekt p;
  p.Data = "data okna";
  p.Autor = "poprzedni";
  p.Arkusze = PusteArkusze();
  p.Arkusze.StringGridPodpory.UstawLiczbeWierszy(6);
  Wiersz(p.Arkusze.StringGridPodpory, 5, {"przegub", "99"});
  p.Obiekt = {"stary opis"};
  return p;
}

TEST(IODane, LineListLayout) {
  TProjekt p;
  p.Data = "05.03.2024";
  p.Autor = "A";
  p.NazwaPodpory = "N";
  p.Arkusze = PusteArkusze();
  p.Arkusze.StringGridDlugoscBelki.UstawKomorke(1, 0, "1000");
  Wiersz(p.Arkusze.StringGridObciazenieSkupione, 1, {"stałe", "500", "-20"});
  p.Arkusze.StringGridObciazenieRozlozone.UstawLiczbeWierszy(3);
  Wiersz(p.Arkusze.StringGridObciazenieRozlozone, 2, {"zmienne", "0", "10", "1000"});
  p.Obiekt = {"opis 1", "opis 2"};
  // The layout is header, date, author, support name and beam length. Then, for each grid, comes
  // its data-row count (rows minus the heading) followed by every cell of every data row, and the
  // description lines come last. Here supports give 1 and two empty cells, point loads give 1 and
  // three cells, and distributed loads give 2, four empty cells for row 1 and four cells for row
  // 2.
  const Wiersze oczekiwane = {"PLIK DANYCH DLA PROGRAMU TORVEN TRAVO",
                              "05.03.2024",
                              "A",
                              "N",
                              "1000",
                              "1",
                              "",
                              "",  // one empty support row
                              "1",
                              "stałe",
                              "500",
                              "-20",
                              "2",
                              "",
                              "",
                              "",
                              "",
                              "zmienne",
                              "0",
                              "10",
                              "1000",
                              "opis 1",
                              "opis 2"};
  EXPECT_EQ(WierszeProjektu(p), oczekiwane);
}

TEST(IODane, FileEndingAfterTheHeaderEmptiesEverythingButTheDate) {
  TProjekt p = PoprzedniProjekt();
  // With only the header present, the date keeps the window's value. Every other field returns to
  // its empty state and the grids to PusteArkusze, so the stale sixth support row is dropped.
  ASSERT_TRUE(ProjektZWierszy({"PLIK DANYCH DLA PROGRAMU TORVEN TRAVO"}, p));
  TProjekt oczekiwany;
  oczekiwany.Data = "data okna";
  oczekiwany.Arkusze = PusteArkusze();
  EXPECT_EQ(p, oczekiwany);
}

TEST(IODane, HeaderMustMatchExactly) {
  // The header comparison is exact in case, blanks and length. A refused list, like the empty list
  // below, leaves the project exactly as it was.
  for (const char* naglowek :
       {"plik danych dla programu torven travo", "PLIK DANYCH DLA PROGRAMU TORVEN TRAVO ",
        " PLIK DANYCH DLA PROGRAMU TORVEN TRAVO", "PLIK DANYCH", ""}) {
    TProjekt p = PoprzedniProjekt();
    EXPECT_FALSE(ProjektZWierszy({naglowek, "", "autor"}, p)) << naglowek;
    EXPECT_EQ(p, PoprzedniProjekt()) << naglowek;
  }
  TProjekt p = PoprzedniProjekt();
  EXPECT_FALSE(ProjektZWierszy({}, p));
  EXPECT_EQ(p, PoprzedniProjekt());
}

TEST(IODane, LiczbaCalkowita) {
  struct Przypadek {
    const char* tekst;
    int liczba;
  };
  // Only a whole, optionally signed decimal number is accepted, with blanks around it allowed,
  // leading zeros ignored and the value inside int range. Anything else gives 0, so a result of 0
  // cannot tell bad text from a real zero.
  const Przypadek przypadki[] = {
      {"42", 42},
      {"  -7\t", -7},
      {"+5", 5},
      {"007", 7},
      {"", 0},
      {"-", 0},
      {"+", 0},
      {"1e3", 0},
      {"12a", 0},
      {"1 2", 0},
      {"2.0", 0},
      {"0x10", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", 0},
      {"99999999999999999999", 0},
      {"\xD9\xA3", 0},  // an Arabic-Indic digit three
  };
  for (const auto& p : przypadki) EXPECT_EQ(LiczbaCalkowita(p.tekst), p.liczba) << p.tekst;
}

TEST(IODane, RowCountsThatAreNotPositiveGiveOneEmptyRow) {
  struct Przypadek {
    const char* liczba;
    bool nieczytelna;  // reported to the user: the lines after it are read in a shifted order
  };
  for (const auto& [liczba, nieczytelna] :
       {Przypadek{"0", false}, Przypadek{"-3", false}, Przypadek{"abc", true}, Przypadek{"", false},
        Przypadek{"2.5", true}, Przypadek{"1.0", true}}) {
    TProjekt p = PoprzedniProjekt();
    TUwagiOdczytu uwagi;
    // The support count line is followed directly by the point-load count 1 and its row stałe, 1,
    // 2. Since no support row is taken from the lines, column 2 of point-load row 1 must read 2.
    ASSERT_TRUE(ProjektZWierszy(
        {"PLIK DANYCH DLA PROGRAMU TORVEN TRAVO", "", "", "", "", liczba, "1", "stałe", "1", "2"}, p,
        &uwagi));
    EXPECT_EQ(p.Arkusze.StringGridPodpory, PusteArkusze().StringGridPodpory) << liczba;
    // The count line alone was used; the point loads follow it directly.
    EXPECT_EQ(p.Arkusze.StringGridObciazenieSkupione.LiczbaWierszy(), 2) << liczba;
    EXPECT_EQ(p.Arkusze.StringGridObciazenieSkupione.Komorka(2, 1), "2") << liczba;
    TUwagiOdczytu oczekiwane;
    // Only the support count (index 0) is flagged. An empty line, 0 and negative numbers are not
    // reported, but text that is not a whole number, such as 2.5 or 1.0, is.
    oczekiwane.NieczytelnaLiczba[0] = nieczytelna;
    EXPECT_EQ(uwagi, oczekiwane) << liczba;
  }
}

// Lines are found as they are asked for, exactly where the whole-text split finds them.
TEST(IODane, LineListSplitsLikeTheWholeText) {
  // The inputs cover CR, LF and CRLF endings, a trailing break, runs of blank lines and the CR CR
  // LF and LF CR pairs. On each of them the incremental reader must agree with the whole-text
  // split.
  for (const std::string tekst : {"", "a", "a\n", "\n", "a\r\nb\rc\nd", "a\n\nb\n\n", "a\r\r\nb", "a\n\r"}) {
    TListaWierszy l(tekst);
    Wiersze w;
    while (!l.Wyczerpana()) w.push_back(l.KolejnyWiersz());
    EXPECT_EQ(w, PodzielNaWiersze(tekst)) << tekst;
    // Asking past the end gives an empty line rather than failing.
    EXPECT_EQ(l.KolejnyWiersz(), "");
    TListaWierszy pominieta(tekst);
    // Skipping more lines than exist simply exhausts the list.
    pominieta.Pomin(w.size() + 5);
    EXPECT_TRUE(pominieta.Wyczerpana()) << tekst;
  }
}

// Description lines past the limit are left out and counted for the user.
TEST(IODane, DescriptionLinesBeyondTheLimitAreLeftOutAndCounted) {
  // After the header come four empty lines for date, author, support name and beam length, then
  // three zero row counts. Every CRLF-ended line after that is description.
  std::string tekst = "PLIK DANYCH DLA PROGRAMU TORVEN TRAVO\n\n\n\n\n0\n0\n0\n";
  for (int i = 0; i < kMaxWierszyOpisu + 25; ++i) tekst += "opis " + std::to_string(i) + "\r\n";
  TProjekt p = PoprzedniProjekt();
  TUwagiOdczytu uwagi;
  ASSERT_TRUE(ProjektZTekstu(tekst, p, &uwagi));
  // The first kMaxWierszyOpisu lines are kept in order, and the 25 beyond them are only counted.
  ASSERT_EQ(p.Obiekt.size(), static_cast<size_t>(kMaxWierszyOpisu));
  EXPECT_EQ(p.Obiekt.back(), "opis " + std::to_string(kMaxWierszyOpisu - 1));
  EXPECT_EQ(uwagi.PominieteWierszeOpisu, 25);
}

TEST(IODane, RowsBeyondTheLimitArePassedOverInStep) {
  // 10002 support rows are announced, each with X equal to its number. The expectations put
  // kMaxWierszyDanych at 10000, so the last two rows must still be read and discarded. That keeps
  // the reader in step: the point loads, distributed loads and description behind them must land
  // in their own grids.
  Wiersze w = {"PLIK DANYCH DLA PROGRAMU TORVEN TRAVO", "", "", "", "", "10002"};
  for (int r = 1; r <= 10002; ++r) {
    w.push_back("przegub");
    w.push_back(std::to_string(r));
  }
  for (const char* l : {"1", "stałe", "5", "-7", "1", "zmienne", "1", "2", "3", "opis"}) w.push_back(l);
  TProjekt p = PoprzedniProjekt();
  TUwagiOdczytu uwagi;
  ASSERT_TRUE(ProjektZWierszy(w, p, &uwagi));
  TUwagiOdczytu oczekiwane;
  oczekiwane.PominieteWiersze[0] = 2;
  EXPECT_EQ(uwagi, oczekiwane);
  EXPECT_EQ(p.Arkusze.StringGridPodpory.LiczbaWierszy(), 1 + kMaxWierszyDanych);
  // Row kMaxWierszyDanych holding 10000 shows that rows are kept from the start and only the
  // surplus at the end is dropped.
  EXPECT_EQ(p.Arkusze.StringGridPodpory.Komorka(1, kMaxWierszyDanych), "10000");
  EXPECT_EQ(p.Arkusze.StringGridObciazenieSkupione.Komorka(2, 1), "-7");
  EXPECT_EQ(p.Arkusze.StringGridObciazenieRozlozone.Komorka(3, 1), "3");
  EXPECT_EQ(p.Obiekt, Wiersze{"opis"});
}

TEST(IODane, SavedProjectReadsBackCellForCell) {
  test::KatalogTestowy k;
  const TPlikiProjektu pliki{k / "start.TRV", k / "praca.TRV"};
  TProjekt p = ProjektWzorcowy();
  // Braces, an RTF control word, padded blanks, a tab, and a description line outside the Polish
  // code page force the save to escape or encode text that plain RTF would misread. The read must
  // restore all of it exactly.
  Wiersz(p.Arkusze.StringGridObciazenieRozlozone, 1, {"{}", "\\par", "  x  ", "\t"});
  p.Obiekt.push_back("Ω — poza stroną kodową");
  p.Obiekt.push_back("");  // a final empty line is kept by the one paragraph per line
  ASSERT_TRUE(ZapiszProjekt(k / "p.TRV", pliki, p));

  // Reading into a filled project checks that each field read replaces the old value, stale rows
  // included.
  TProjekt odczytany = PoprzedniProjekt();
  ASSERT_TRUE(CzytajProjekt(k / "p.TRV", pliki, odczytany));
  TProjekt oczekiwany = p;
  oczekiwany.Data = "data okna";  // the date is not read back
  EXPECT_EQ(odczytany, oczekiwany);
}

TEST(IODane, SavingTwiceKeepsTheOlderVersionAsBackup) {
  test::KatalogTestowy k;
  const TPlikiProjektu pliki{k / "start.TRV", k / "praca.TRV"};
  TProjekt pierwszy = ProjektWzorcowy(), drugi = ProjektWzorcowy();
  drugi.Autor = "drugi";
  ASSERT_TRUE(ZapiszProjekt(k / "p.TRV", pliki, pierwszy));
  const std::string bajtyPierwszego = test::Bajty(k / "p.TRV");
  ASSERT_TRUE(ZapiszProjekt(k / "p.TRV", pliki, drugi));
  // The second save moves the first save's bytes, unchanged, into p.BAK beside the new p.TRV.
  EXPECT_EQ(test::Bajty(k / "p.BAK"), bajtyPierwszego);
  TProjekt odczytany;
  ASSERT_TRUE(CzytajProjekt(k / "p.TRV", pliki, odczytany));
  EXPECT_EQ(odczytany.Autor, "drugi");
  // The backup is itself a project file that reads like any other.
  ASSERT_TRUE(CzytajProjekt(k / "p.BAK", pliki, odczytany));
  EXPECT_EQ(odczytany.Autor, pierwszy.Autor);
  // No temporary file is left beside them.
  int pliki_w_katalogu = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(k.Sciezka())) ++pliki_w_katalogu;
  EXPECT_EQ(pliki_w_katalogu, 2);
}

// A project opened through a symbolic link (a shortcut in the user's folder to
// the project on a shared drive, a relative or an absolute link, or a chain of
// two) is updated where it lives, with its backup beside it; the links stay links.
TEST(IODane, SavingThroughASymbolicLinkUpdatesItsTarget) {
  namespace fs = std::filesystem;
  struct Przypadek {
    const char* opis;
    std::vector<std::pair<std::string, std::string>> dowiazania;  // link name, what it points to
  };
  test::KatalogTestowy k;
  const Przypadek przypadki[] = {
      {"relative link", {{"skrot.TRV", "wspolny/projekt.TRV"}}},
      {"absolute link", {{"skrot.TRV", k / "wspolny/projekt.TRV"}}},
      {"chain of two", {{"skrot.TRV", "posredni.TRV"}, {"posredni.TRV", "wspolny/projekt.TRV"}}},
  };
  const TPlikiProjektu pliki{k / "start.TRV", k / "praca.TRV"};
  TProjekt pierwszy = ProjektWzorcowy(), drugi = ProjektWzorcowy();
  drugi.Autor = "drugi";
  for (const Przypadek& p : przypadki) {
    // Each case starts from an empty folder, so links and backups left by the previous case cannot
    // satisfy its checks.
    fs::remove_all(k.Sciezka());
    fs::create_directories(k / "wspolny");
    ASSERT_TRUE(ZapiszProjekt(k / "wspolny/projekt.TRV", pliki, pierwszy)) << p.opis;
    const std::string bajtyPierwszego = test::Bajty(k / "wspolny/projekt.TRV");
    // Relative link targets resolve against the link's own folder k, so wspolny/projekt.TRV
    // reaches the file saved just above, directly or through posredni.TRV.
    for (const auto& [nazwa, cel] : p.dowiazania) fs::create_symlink(cel, k / nazwa);

    ASSERT_TRUE(ZapiszProjekt(k / "skrot.TRV", pliki, drugi)) << p.opis;
    for (const auto& [nazwa, cel] : p.dowiazania) {
      EXPECT_TRUE(fs::is_symlink(k / nazwa)) << p.opis << ": " << nazwa;
      // The stored link text must be unchanged, not just the path still being a link.
      EXPECT_EQ(fs::read_symlink(k / nazwa).string(), cel) << p.opis;
    }
    TProjekt odczytany;
    ASSERT_TRUE(CzytajProjekt(k / "wspolny/projekt.TRV", pliki, odczytany)) << p.opis;
    EXPECT_EQ(odczytany.Autor, "drugi") << p.opis;
    EXPECT_EQ(test::Bajty(k / "wspolny/projekt.BAK"), bajtyPierwszego) << p.opis;
    // The backup must be a regular file beside the link's final target, and no backup may appear
    // next to the link itself.
    EXPECT_FALSE(fs::is_symlink(k / "wspolny/projekt.BAK")) << p.opis;
    EXPECT_FALSE(fs::exists(fs::symlink_status(k / "skrot.BAK"))) << p.opis;
  }
}

TEST(IODane, SavingOverAFileKeepsItsPermissions) {
  test::KatalogTestowy k;
  const TPlikiProjektu pliki{k / "start.TRV", k / "praca.TRV"};
  ASSERT_TRUE(ZapiszProjekt(k / "p.TRV", pliki, ProjektWzorcowy()));
  namespace fs = std::filesystem;
  // After the next save this mode must still be on p.TRV, so replacing the file carries over its
  // old permissions.
  fs::permissions(k / "p.TRV", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(ZapiszProjekt(k / "p.TRV", pliki, ProjektWzorcowy()));
  EXPECT_EQ(fs::status(k / "p.TRV").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(IODane, ExtensionBecomesTRV) {
  test::KatalogTestowy k;
  const TPlikiProjektu pliki{k / "start.TRV", k / "praca.TRV"};
  // Any extension is replaced by TRV, and nothing is written under the name as given.
  ASSERT_TRUE(ZapiszProjekt(k / "projekt.txt", pliki, ProjektWzorcowy()));
  EXPECT_TRUE(std::filesystem::exists(k / "projekt.TRV"));
  EXPECT_FALSE(std::filesystem::exists(k / "projekt.txt"));
  // A second save under the .txt name resolves to the existing projekt.TRV and backs it up to
  // projekt.BAK.
  ASSERT_TRUE(ZapiszProjekt(k / "projekt.txt", pliki, ProjektWzorcowy()));
  EXPECT_TRUE(std::filesystem::exists(k / "projekt.BAK"));
  ASSERT_TRUE(ZapiszProjekt(k / "bez_rozszerzenia", pliki, ProjektWzorcowy()));
  EXPECT_TRUE(std::filesystem::exists(k / "bez_rozszerzenia.TRV"));
  // Only the last extension changes, and dots in folder names are left alone.
  EXPECT_EQ(SciezkaProjektu("/a.b/c.tar.gz"), "/a.b/c.tar.TRV");
  EXPECT_EQ(SciezkaKopii("/a/c.TRV"), "/a/c.BAK");
}

// The same project as plain text in three encodings and as RTF written by two
// word processors (a line block converted by pandoc; a text file converted by
// LibreOffice Writer) and by hand in the older code-page style (\'hh bytes,
// a picture with binary data, metadata, a field and a bookmark).
TEST(IODane, FilesFromOtherProgramsLoadTheSameCells) {
  const TPlikiProjektu pliki;
  for (const char* nazwa :
       {"utf8.TRV", "utf8_bom.TRV", "cp1250.TRV", "pandoc.TRV", "writer.TRV", "rtf_1250.TRV"}) {
    TProjekt p = PoprzedniProjekt();
    // TRAVO_TEST_DATA is the test data root macro. Each file must give the reference project cell
    // for cell, with the date again kept from the window.
    ASSERT_TRUE(CzytajProjekt(std::string(TRAVO_TEST_DATA) + "/projekty/" + nazwa, pliki, p)) << nazwa;
    TProjekt oczekiwany = ProjektWzorcowy();
    oczekiwany.Data = "data okna";
    EXPECT_EQ(p, oczekiwany) << nazwa;
  }
}

TEST(IODane, StartAndWorkingFiles) {
  test::KatalogTestowy k;
  const TPlikiProjektu pliki{k / "program/TorvenTravo.TRV", k / "dane/uzytkownik/TorvenTravo.TRV"};
  std::filesystem::create_directories(k / "program");
  TProjekt szablon = ProjektWzorcowy();
  szablon.Autor = "szablon";
  // Saving to the start file's own path writes the template that an empty path falls back to while
  // no working file exists.
  ASSERT_TRUE(ZapiszProjekt(pliki.Startowy, pliki, szablon));

  TProjekt p;
  ASSERT_TRUE(CzytajProjekt("", pliki, p));  // no working file yet: the start file
  EXPECT_EQ(p.Autor, "szablon");
  p.Autor = "praca";
  ASSERT_TRUE(ZapiszProjekt("", pliki, p));  // creates the working file and its folder
  EXPECT_TRUE(std::filesystem::exists(pliki.Roboczy));
  TProjekt q;
  // Once the working file exists, an empty path reads it instead of the start file.
  ASSERT_TRUE(CzytajProjekt("", pliki, q));
  EXPECT_EQ(q.Autor, "praca");
}

TEST(IODane, FileLocations) {
  EXPECT_EQ(PlikStartowy("/opt/travo"), "/opt/travo/TorvenTravo.TRV");
  // A trailing slash on the program folder gives no doubled separator.
  EXPECT_EQ(PlikStartowy("/opt/travo/"), "/opt/travo/TorvenTravo.TRV");
  struct Przypadek {
    const char* xdg;
    const char* home;
    std::string plik;
  };
  // The XDG data folder is used only when it is set, non-empty and absolute. Otherwise
  // HOME/.local/share is used, and with no usable HOME the program folder, as for the start file.
  const Przypadek przypadki[] = {
      {"/x/dane", "/home/jan", "/x/dane/TorvenTravo.TRV"},
      {nullptr, "/home/jan", "/home/jan/.local/share/TorvenTravo.TRV"},
      {"", "/home/jan", "/home/jan/.local/share/TorvenTravo.TRV"},
      {"wzgledny", "/home/jan", "/home/jan/.local/share/TorvenTravo.TRV"},
      {nullptr, nullptr, "/opt/travo/TorvenTravo.TRV"},
      {nullptr, "", "/opt/travo/TorvenTravo.TRV"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(PlikRoboczy("/opt/travo", p.xdg, p.home), p.plik);
}

}  // namespace
}  // namespace travo
