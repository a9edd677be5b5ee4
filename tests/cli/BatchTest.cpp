// travo-cli batch over a folder of varied projects: every row against the
// single-project json result, the bill against the rows, the CSV read by
// Python's csv module, the same output whatever the number of threads.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "KatalogRoboczy.h"
#include "Program.h"
#include "Przyklady.h"
#include "files/IObaza.h"

namespace travo::testy {
namespace {

// The Polish texts the program writes in Profil when no rail fits and when the geometry is
// invalid; rows are compared with them byte for byte.
const std::string kBrakSzyny = "NIE ZNALEZIONO SZYNY MONTAŻOWEJ WYSTARCZAJĄCO WYTRZYMAŁEJ I SZTYWNEJ!";
const std::string kGeometria = "Nieprawidłowa geometria!";

// A parse error fails the current test without stopping it and prints the text; the caller then
// gets an empty object, so later checks fail instead of crashing.
QJsonObject Json(const std::string& tekst) {
  QJsonParseError blad{};
  const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(tekst), &blad);
  EXPECT_EQ(blad.error, QJsonParseError::NoError) << blad.errorString().toStdString() << "\n" << tekst;
  return d.object();
}

void Zapisz(const std::string& sciezka, const TProjekt& p) {
  // Parent folders are created first so a project can go into a subfolder such as sub/; the ASSERT
  // ends only this helper, not the calling test.
  std::filesystem::create_directories(std::filesystem::path(sciezka).parent_path());
  ASSERT_TRUE(ZapiszProjekt(sciezka, {"", ""}, p)) << sciezka;
}

// A rail with an overhang whose tip load lifts the far support.
TProjekt Wysiegnik() {
  return Projekt("", "", "", "2000", {{"przegub", "0"}, {"przegub", "1000"}},
                 {{"stałe", "500", "300"}, {"zmienne", "2000", "500"}}, {{"stałe", "", "", ""}},
                 {"Wysięgnik nad drogą"});
}

// Far more than any rail of the catalogue carries; the description needs CSV quoting.
TProjekt Przeciazona() {
  // The first description line holds a quote and a comma and a second line follows, so the CSV
  // must quote the field and double its quotes.
  return Projekt("", "", "", "1200", {{"przegub", "0"}, {"przegub", "1200"}}, {{"stałe", "600", "50000"}},
                 {{"stałe", "", "", ""}}, {"Rack \"R-1\", heavy", "second line"});
}

// A beam shorter than the analysis accepts.
TProjekt Krotka() {
  return Projekt("", "", "", "50", {{"przegub", "0"}, {"przegub", "50"}}, {{"stałe", "25", "100"}},
                 {{"stałe", "", "", ""}}, {});
}

// The folder of the batch tests: the three examples, a lifted overhang in a
// subfolder, an overloaded rail, a bad geometry, a text that is not a
// project (its extension in lower case) and a file that is no project file at all.
class BatchTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite: the working directory lives behind a static pointer so the
  // project folder is written once and shared by every test, which must therefore leave it
  // unchanged.
  static void SetUpTestSuite() {
    katalog_ = new TKatalogRoboczy("batch");
    const std::string d = Folder();
    for (const TPrzyklad& p : Przyklady()) Zapisz(d + "/" + p.plik, p.projekt);
    Zapisz(d + "/sub/Overhang.TRV", Wysiegnik());
    Zapisz(d + "/Overloaded.TRV", Przeciazona());
    Zapisz(d + "/Short.TRV", Krotka());
    // notes.trv has the project extension in lower case, so the batch takes it and reports it
    // unreadable; readme.txt is never picked up and gives no row.
    std::ofstream(d + "/notes.trv") << "shopping list\n";
    std::ofstream(d + "/readme.txt") << "not a project\n";
  }
  static void TearDownTestSuite() {
    delete katalog_;
    katalog_ = nullptr;
  }
  // Valid only between SetUpTestSuite and TearDownTestSuite, while `katalog_` is set.
  static std::string Folder() { return katalog_->Plik("projekty"); }
  static const TKatalogRoboczy& Katalog() { return *katalog_; }

 private:
  static TKatalogRoboczy* katalog_;
};

TKatalogRoboczy* BatchTest::katalog_ = nullptr;

// The expected row order is byte order of the relative paths: capitals sort before lower case, so
// notes.trv and sub/Overhang.TRV come last.
const std::vector<std::string> kPliki = {"Cantilever.TRV",  "ContinuousRail.TRV", "Overloaded.TRV",
                                         "PipeRack.TRV",    "Short.TRV",          "notes.trv",
                                         "sub/Overhang.TRV"};

// Follows the same chain of outcomes as the row status: a nonzero json exit means unreadable, then
// invalid geometry, then no profile, then ok; each branch returns so fields that branch does not
// fill are not compared.
void PorownajZJson(const QJsonObject& w, const TWynikProgramu& pojedynczy) {
  const std::string status = w["Status"].toString().toStdString();
  if (pojedynczy.Kod != 0) {
    EXPECT_EQ(status, "unreadable");
    EXPECT_EQ(w["Powod"].toString().toStdString(), "not a TRAVO project");
    return;
  }
  // The json output is parsed only after exit code 0, since an unreadable file gives none.
  const QJsonObject j = Json(pojedynczy.Wyjscie);
  EXPECT_EQ(w["DlugoscBelki_mm"].toDouble(), j["DlugoscBelki"].toDouble());
  if (!j["GeometriaPoprawna"].toBool()) {
    EXPECT_EQ(status, "geometry");
    EXPECT_EQ(w["Profil"].toString().toStdString(), kGeometria);
    return;
  }
  if (!j["Znaleziono"].toBool()) {
    EXPECT_EQ(status, "no profile");
    EXPECT_EQ(w["Profil"].toString().toStdString(), kBrakSzyny);
    EXPECT_TRUE(w["Naprezenie_MPa"].isNull());
    return;
  }
  EXPECT_EQ(status, "ok");
  const QJsonObject p = j["ParametrySzyny"].toObject();
  EXPECT_EQ(w["Profil"].toString(), p["NazwaProfila"].toString());
  // The stress is divided by 1000 to go from the json's unit to MPa, and the utilisation is the
  // design stress over the profile's allowed stress; exact equality means the batch must compute
  // them with the same operations.
  EXPECT_EQ(w["Naprezenie_MPa"].toDouble(), j["MaxNaprezenieObl"].toDouble() / 1000);
  EXPECT_EQ(w["WykorzystanieNaprezen"].toDouble(),
            j["MaxNaprezenieObl"].toDouble() / p["MaxNapr_kPa"].toDouble());
  EXPECT_EQ(w["MinUgiecieWzgledne"].toDouble(), j["MinUgiecieWzgledne"].toDouble());
  // The self weight in newtons at the catalogue's 10 N per kg.
  EXPECT_DOUBLE_EQ(w["Masa_kg"].toDouble(), j["CiezarCalkowityBelki"].toDouble() / 10);
  // Only the TabObl rows marked as supports become reactions, in the same order; their count and
  // each position, largest and smallest reaction must match.
  QJsonArray podpory;
  for (const QJsonValue& r : j["TabObl"].toArray())
    if (r["podpora"].toBool()) podpory.append(r);
  const QJsonArray reakcje = w["Reakcje"].toArray();
  EXPECT_EQ(w["LiczbaPodpor"].toInt(), podpory.size());
  ASSERT_EQ(reakcje.size(), podpory.size());
  for (qsizetype i = 0; i < podpory.size(); ++i) {
    const QJsonObject r = reakcje[i].toObject(), p = podpory[i].toObject();
    EXPECT_EQ(r["x_mm"].toInt(), p["x_mm"].toInt());
    EXPECT_EQ(r["MaxReakcja_N"].toDouble(), p["MaxReakcja"].toDouble());
    EXPECT_EQ(r["MinReakcja_N"].toDouble(), p["MinReakcja"].toDouble());
  }
}

// Every row must sit at its index in kPliki and agree with a separate json run of that file.
TEST_F(BatchTest, EveryRowEqualsTheSingleProjectJsonOfItsFile) {
  const TWynikProgramu w = UruchomCli({"batch", Folder(), "--json"}, Katalog());
  // Code 3 because the folder mixes designed projects with no-profile, geometry and unreadable
  // ones.
  EXPECT_EQ(w.Kod, 3) << w.Bledy;  // some projects found no profile or could not be read
  const QJsonArray projekty = Json(w.Wyjscie)["Projekty"].toArray();
  ASSERT_EQ(projekty.size(), static_cast<qsizetype>(kPliki.size())) << w.Wyjscie;
  for (std::size_t i = 0; i < kPliki.size(); ++i) {
    SCOPED_TRACE(kPliki[i]);
    const QJsonObject r = projekty[static_cast<qsizetype>(i)].toObject();
    EXPECT_EQ(r["Plik"].toString().toStdString(), kPliki[i]);
    PorownajZJson(r, UruchomCli({"json", Folder() + "/" + kPliki[i]}, Katalog()));
  }
  // Index 2 is Overloaded.TRV; its Opis keeps the quote and comma and holds only the first
  // description line.
  EXPECT_EQ(projekty[2]["Opis"].toString().toStdString(), "Rack \"R-1\", heavy");
}

// The options of the single-project commands reach every project of a batch.
TEST_F(BatchTest, OptionsOfTheOtherCommandsReachEveryProject) {
  // The same file is run with and without independent variable loads: the row must follow the json
  // run with the option, and its reactions must change, which shows the option reached the batch.
  const std::string ciagla = Folder() + "/ContinuousRail.TRV";
  const QJsonObject razem = Json(UruchomCli({"batch", ciagla, "--json"}, Katalog()).Wyjscie);
  const QJsonObject niezalezne =
      Json(UruchomCli({"batch", ciagla, "--json", "--variable-loads", "independent"}, Katalog()).Wyjscie);
  const QJsonObject wiersz = niezalezne["Projekty"].toArray()[0].toObject();
  PorownajZJson(wiersz, UruchomCli({"json", ciagla, "--variable-loads", "independent"}, Katalog()));
  // A load on one span lifts the next: the smallest reactions differ from those of all loads together.
  EXPECT_NE(wiersz["Reakcje"], razem["Projekty"].toArray()[0].toObject()["Reakcje"]);

  const std::string estakada = Folder() + "/PipeRack.TRV";
  // Restricting the choice to one named profile leaves PipeRack without a profile, so the status
  // is no profile and the exit code turns to 3.
  const TWynikProgramu w = UruchomCli({"batch", estakada, "--json", "--profile", "C 27x18x1,25"}, Katalog());
  EXPECT_EQ(w.Kod, 3);
  EXPECT_EQ(Json(w.Wyjscie)["Projekty"].toArray()[0].toObject()["Status"].toString(), "no profile");

  const std::string przeciazona = Folder() + "/Overloaded.TRV";
  const TWynikProgramu nota = UruchomCli({"note", przeciazona, "--language", "ENU"}, Katalog());
  // `rfind` starts two characters before the end, skipping the final newline, so it finds the
  // newline that ends the line before; the substring is the last line with its newline.
  const std::string ostatnia = nota.Wyjscie.substr(nota.Wyjscie.rfind('\n', nota.Wyjscie.size() - 2) + 1);
  const QJsonObject angielski =
      Json(UruchomCli({"batch", przeciazona, "--json", "--language", "ENU"}, Katalog()).Wyjscie);
  // The English batch Profil text must equal the note's last line and differ from the Polish text,
  // so `--language` reaches the batch too.
  EXPECT_EQ(angielski["Projekty"].toArray()[0].toObject()["Profil"].toString().toStdString() + "\n",
            ostatnia);
  EXPECT_NE(ostatnia, kBrakSzyny + "\n");
}

// Recomputes the bill from the ok rows: per profile the count, total length in metres and total
// mass, plus the largest downward reaction and largest uplift with their files; the bill must
// match and list profiles in catalogue order.
TEST_F(BatchTest, BillTotalsAreTheSumsOfTheRowsInCatalogueOrder) {
  const QJsonObject j = Json(UruchomCli({"batch", Folder(), "--json"}, Katalog()).Wyjscie);
  struct TSuma {
    int n = 0;
    double m = 0, kg = 0;
  };
  std::map<std::string, TSuma> sumy;
  // The downward maximum starts at minus infinity so any reaction beats it; the uplift starts at 0
  // so only a negative smallest reaction counts; strict comparisons keep the first file on ties.
  double wDol = -INFINITY, wGore = 0;
  std::string plikWDol, plikWGore;
  for (const QJsonValue& r : j["Projekty"].toArray()) {
    if (r["Status"].toString() != "ok") continue;
    TSuma& s = sumy[r["Profil"].toString().toStdString()];
    ++s.n;
    s.m += r["DlugoscBelki_mm"].toDouble() / 1000;
    s.kg += r["Masa_kg"].toDouble();
    for (const QJsonValue& p : r["Reakcje"].toArray()) {
      if (p["MaxReakcja_N"].toDouble() > wDol) {
        wDol = p["MaxReakcja_N"].toDouble();
        plikWDol = r["Plik"].toString().toStdString();
      }
      if (p["MinReakcja_N"].toDouble() < wGore) {
        wGore = p["MinReakcja_N"].toDouble();
        plikWGore = r["Plik"].toString().toStdString();
      }
    }
  }
  const QJsonObject z = j["Zestawienie"].toObject();
  const QJsonArray bill = z["Profile"].toArray();
  ASSERT_EQ(bill.size(), static_cast<qsizetype>(sumy.size()));
  TIObaza baza(TRAVO_BIN_DIR);
  ASSERT_TRUE(baza.CzytajBazeProfili() && baza.PrzeliczBazeProfili());
  std::vector<std::string> katalog;
  for (const TRekordBazyDanych& p : baza.TabProfili) katalog.push_back(p.NazwaProfila);
  std::size_t poprzedni = 0;
  for (const QJsonValue& b : bill) {
    const std::string nazwa = b["NazwaProfila"].toString().toStdString();
    SCOPED_TRACE(nazwa);
    const TSuma& s = sumy.at(nazwa);
    EXPECT_EQ(b["LiczbaSzyn"].toInt(), s.n);
    EXPECT_DOUBLE_EQ(b["DlugoscCalkowita_m"].toDouble(), s.m);
    EXPECT_DOUBLE_EQ(b["MasaCalkowita_kg"].toDouble(), s.kg);
    const std::size_t pozycja =
        static_cast<std::size_t>(std::find(katalog.begin(), katalog.end(), nazwa) - katalog.begin());
    // Catalogue positions must never decrease along the bill.
    EXPECT_GE(pozycja, poprzedni);
    poprzedni = pozycja;
  }
  // The overhang's tip load lifts its far support, so at least one negative reaction must exist.
  EXPECT_LT(wGore, 0);  // the overhang's tip lifts its far support
  EXPECT_EQ(z["MaxReakcjaWDol"]["Reakcja_N"].toDouble(), wDol);
  EXPECT_EQ(z["MaxReakcjaWDol"]["Plik"].toString().toStdString(), plikWDol);
  EXPECT_EQ(z["MaxReakcjaWGore"]["Reakcja_N"].toDouble(), wGore);
  EXPECT_EQ(z["MaxReakcjaWGore"]["Plik"].toString().toStdString(), plikWGore);
}

TEST_F(BatchTest, OutputIsTheSameWithOneAndWithTwoThreads) {
  // Each format runs once with one thread and once with two; the CSV is read after the first run
  // because the second run writes the same file.
  for (const std::string format : {"--json", "--csv=t.csv"}) {
    SCOPED_TRACE(format);
    const TWynikProgramu jeden = UruchomCli({"batch", Folder(), format, "--threads", "1"}, Katalog());
    const std::string csv1 = ZawartoscPliku(Katalog().Plik("t.csv"));
    const TWynikProgramu dwa = UruchomCli({"batch", Folder(), format, "--threads", "2"}, Katalog());
    EXPECT_EQ(csv1, ZawartoscPliku(Katalog().Plik("t.csv")));
    EXPECT_EQ(jeden.Kod, dwa.Kod);
    EXPECT_EQ(jeden.Wyjscie, dwa.Wyjscie);
    EXPECT_FALSE(jeden.Wyjscie.empty());
  }
}

// Python reads both CSV files with its csv module and compares every value with the JSON output.
TEST_F(BatchTest, CsvReadByPythonGivesTheJsonValues) {
  // The run also writes wynik-bom.csv next to it, which the script reads as its third argument.
  const std::string csv = Katalog().Plik("wynik.csv");
  const TWynikProgramu w = UruchomCli({"batch", Folder(), "--json", "--csv", csv}, Katalog());
  ASSERT_EQ(w.Kod, 3) << w.Bledy;
  // The JSON output is saved to a file so the script can load it.
  std::ofstream(Katalog().Plik("batch.json")) << w.Wyjscie;
  // The script passes only if row counts match, text fields are equal, every CSV number parsed as
  // a float equals the JSON value exactly, empty fields stand for null, and Reakcje is a
  // space-separated list of x:max/min; then it checks the "profile" bill lines and the two
  // extreme-reaction lines.
  std::ofstream(Katalog().Plik("sprawdz.py")) << R"(import csv, json, sys
j = json.load(open(sys.argv[1], encoding="utf-8"))
def num(t): return None if t == "" else float(t)
with open(sys.argv[2], newline="", encoding="utf-8") as f: rows = list(csv.DictReader(f))
assert len(rows) == len(j["Projekty"]), "row count"
for r, p in zip(rows, j["Projekty"]):
    for k in ("Plik", "Opis", "Profil", "Status", "Powod"): assert r[k] == p[k], (k, r[k], p[k])
    for k in ("DlugoscBelki_mm", "Naprezenie_MPa", "WykorzystanieNaprezen", "MinUgiecieWzgledne", "Masa_kg"):
        assert num(r[k]) == p[k], (k, r[k], p[k])
    assert num(r["LiczbaPodpor"]) == p["LiczbaPodpor"], r["LiczbaPodpor"]
    pary = [] if r["Reakcje"] == "" else r["Reakcje"].split(" ")
    assert len(pary) == len(p["Reakcje"]), r["Reakcje"]
    for t, q in zip(pary, p["Reakcje"]):
        x, mm = t.split(":"); mx, mn = mm.split("/")
        assert (int(x), float(mx), float(mn)) == (q["x_mm"], q["MaxReakcja_N"], q["MinReakcja_N"]), t
with open(sys.argv[3], newline="", encoding="utf-8") as f: bom = list(csv.DictReader(f))
z = j["Zestawienie"]
profile = [b for b in bom if b["Rodzaj"] == "profile"]
assert len(profile) == len(z["Profile"]), "bill lines"
for b, q in zip(profile, z["Profile"]):
    assert (b["NazwaProfila"], int(b["LiczbaSzyn"]), float(b["DlugoscCalkowita_m"]), float(b["MasaCalkowita_kg"])) == \
        (q["NazwaProfila"], q["LiczbaSzyn"], q["DlugoscCalkowita_m"], q["MasaCalkowita_kg"]), b
for rodzaj, klucz in (("largest downward", "MaxReakcjaWDol"), ("largest uplift", "MaxReakcjaWGore")):
    b = [b for b in bom if b["Rodzaj"] == rodzaj][0]
    assert (float(b["Reakcja_N"]), int(b["x_mm"]), b["Plik"]) == \
        (z[klucz]["Reakcja_N"], z[klucz]["x_mm"], z[klucz]["Plik"]), b
print("OK")
)";
  // Cytat quotes each path for the shell; stdout must be exactly OK plus a newline, and stderr is
  // shown on failure.
  const TWynikProgramu py = UruchomPolecenie("python3 " + Cytat(Katalog().Plik("sprawdz.py")) + " " +
                                                 Cytat(Katalog().Plik("batch.json")) + " " + Cytat(csv) +
                                                 " " + Cytat(Katalog().Plik("wynik-bom.csv")),
                                             Katalog());
  EXPECT_EQ(py.Wyjscie, "OK\n") << py.Bledy;
}

// Exit code 0 when every project is designed with a profile, 3 when some are not, 1 when nothing
// could be read (a path with no projects included), and 2 for bad arguments: no inputs, zero
// threads, an option the batch does not take, or page 0.
TEST_F(BatchTest, ExitStatusSaysWhatWasDesigned) {
  const std::string d = Folder();
  const struct {
    std::vector<std::string> argumenty;
    int kod;
  } przypadki[] = {
      {{"batch", d + "/PipeRack.TRV", d + "/sub"}, 0},        // every project designed, a profile found
      {{"batch", d + "/Short.TRV", d + "/PipeRack.TRV"}, 3},  // one geometry not usable
      {{"batch", d + "/notes.trv", d + "/missing.TRV"}, 1},   // nothing readable
      {{"batch", d + "/sub/nothing-here"}, 1},
      {{"batch"}, 2},
      {{"batch", d, "--threads", "0"}, 2},
      {{"batch", d, "--echo"}, 2},
      {{"batch", d, "--page", "0"}, 2},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(::testing::PrintToString(p.argumenty));
    EXPECT_EQ(UruchomCli(p.argumenty, Katalog()).Kod, p.kod);
  }
}

TEST_F(BatchTest, TextTableNamesEveryProjectAndTheBill) {
  // The plain-text table with two threads must name every file, each status word, the bill heading
  // and both extremes; "Largest uplift: -" needs a negative value, which the overhang provides.
  const TWynikProgramu w = UruchomCli({"batch", Folder(), "--threads", "2"}, Katalog());
  for (const std::string& plik : kPliki) EXPECT_NE(w.Wyjscie.find(plik), std::string::npos) << plik;
  for (const char* tekst : {"unreadable: not a TRAVO project", "no profile", "geometry", "Bill of materials",
                            "Largest downward reaction: ", "Largest uplift: -"})
    EXPECT_NE(w.Wyjscie.find(tekst), std::string::npos) << tekst << "\n" << w.Wyjscie;
}

}  // namespace
}  // namespace travo::testy
