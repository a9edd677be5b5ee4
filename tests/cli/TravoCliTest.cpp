// travo-cli as a user runs it: the note and JSON of the example projects, and its exit statuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>

#include "KatalogRoboczy.h"
#include "Program.h"
#include "Przyklady.h"
#include "files/IObaza.h"

namespace travo::testy {
namespace {

const std::string kPrzyklady = std::string(TRAVO_DATA_DIR) + "/examples/";
const std::string kEstakada = kPrzyklady + "PipeRack.TRV";
const std::string kWspornik = kPrzyklady + "Cantilever.TRV";
const std::string kCiagla = kPrzyklady + "ContinuousRail.TRV";
// The single line the note prints when no ticked profile passes. Whole outputs are compared with
// it plus a newline.
const std::string kBrakSzyny = "NIE ZNALEZIONO SZYNY MONTAŻOWEJ WYSTARCZAJĄCO WYTRZYMAŁEJ I SZTYWNEJ!";

// getline drops the final newline without adding an empty element, so "a\nb\n" gives two lines and
// an empty output gives none.
std::vector<std::string> Wiersze(const std::string& tekst) {
  std::vector<std::string> w;
  std::istringstream s(tekst);
  for (std::string l; std::getline(s, l);) w.push_back(l);
  return w;
}

// A parse error or non-object is only recorded as a failure. An empty object is still returned, so
// later lookups read defaults (false, 0) instead of crashing.
QJsonObject Json(const TWynikProgramu& w) {
  QJsonParseError blad{};
  const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(w.Wyjscie), &blad);
  EXPECT_EQ(blad.error, QJsonParseError::NoError) << blad.errorString().toStdString();
  EXPECT_TRUE(d.isObject());
  return d.object();
}

// Writes a project into the scratch folder and returns its path.
std::string Zapisz(const TKatalogRoboczy& k, const std::string& nazwa, const TProjekt& p) {
  const std::string s = k.Plik(nazwa);
  // ASSERT cannot be used here because the function returns a value, so a failed write is only
  // recorded and the path is returned anyway.
  EXPECT_TRUE(ZapiszProjekt(s, {"", ""}, p));
  return s;
}

TEST(CliNote, ShortNoteOfEveryExampleHasTheFourResultLines) {
  TKatalogRoboczy k("note");
  // One pattern per output line, in order. The third requires the default limit l/200.
  const std::regex wzorce[] = {
      std::regex("Szyna montażowa: .+"),
      std::regex("Dopuszczalne naprężenie: [0-9]+\\.[0-9]MPa < [0-9]+\\.[0-9]MPa"),
      std::regex("Dopuszczalne ugięcie: l/[0-9]+ < l/200"),
      std::regex("Ekstremalne ugięcie: -?[0-9]+\\.[0-9]mm"),
  };
  for (const std::string& projekt : {kEstakada, kWspornik, kCiagla}) {
    const TWynikProgramu w = UruchomCli({"note", projekt}, k);
    ASSERT_EQ(w.Kod, 0) << projekt << ": " << w.Bledy;
    const auto linie = Wiersze(w.Wyjscie);
    // ASSERT leaves the whole test, so a wrong line count for one example skips the remaining
    // examples.
    ASSERT_EQ(linie.size(), 4u) << w.Wyjscie;
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(std::regex_match(linie[i], wzorce[i])) << linie[i];
  }
}

TEST(CliNote, FullNoteStartsWithTheSummaryAndUsesTheGivenSeparator) {
  TKatalogRoboczy k("note_full");
  const TWynikProgramu w = UruchomCli({"note", kCiagla, "--full", "--decimal-separator", ","}, k);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  const auto linie = Wiersze(w.Wyjscie);
  // For the continuous rail the summary has 1 + 3 + 8 = 12 lines: length, three headings, 3
  // supports, 3 point loads and 2 distributed loads. Ten result lines follow.
  ASSERT_EQ(linie.size(), 12u + 10u) << w.Wyjscie;  // summary: length, 3 headings, 3 + 3 + 2 table lines
  EXPECT_EQ(linie[0], "Długość całkowita belki: 2400mm");
  EXPECT_EQ(linie[1], "PODPORY: 3");
  EXPECT_EQ(linie[12], "Liczba węzłów: 251");
  // The permanent sum is 700 + 700 point loads plus the 600 N distributed load = 2000. The
  // variable sum is 500 + 900 = 1400. Both use the comma asked for by --decimal-separator.
  EXPECT_EQ(linie[15], "Suma obciążeń stałych: 2000,00N");
  EXPECT_EQ(linie[16], "Suma obciążeń zmiennych: 1400,00N");
  // Only the computed stress varies. The allowable value and the separator in both figures are
  // pinned.
  EXPECT_TRUE(std::regex_match(linie[18], std::regex("Dopuszczalne naprężenie: [0-9]+,[0-9]MPa < 166,0MPa")))
      << linie[18];
  EXPECT_EQ(linie[19], "Sprawdzenie naprężeń dla obciążeń charakterystycznych: σdop = fy / 1,5");
}

// Letters and words of the Polish note; the examples' profile names have none.
bool MaPolskie(const std::string& linia) {
  // The letters are matched as UTF-8 byte sequences. The words catch Polish lines that happen to
  // have no diacritics.
  for (const char* p : {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Ł", "Ś", "Ż", "SIŁY", "PODPORY", "Szyna",
                        "naprężenie", "stałe", "zmienne", "przegub", "utwierdzenie", "Nieprawidłowa"})
    if (linia.find(p) != std::string::npos) return true;
  return false;
}

TEST(CliNote, LanguageOptionWritesTheNoteInThatLanguageAndLeavesItsFileAlone) {
  TKatalogRoboczy k("note_language");
  // The English language file beside the programs. Its content is taken before the runs so the end
  // of the test can prove the command line left it unchanged.
  const std::string plik = std::string(TRAVO_BIN_DIR) + "/TORVENL.ENU";
  const std::string przed = ZawartoscPliku(plik);
  for (const std::string& projekt : {kEstakada, kWspornik, kCiagla}) {
    // The lower-case abbreviation "enu" selects that file. The compare test later uses "ENU" the
    // same way.
    const TWynikProgramu w = UruchomCli({"note", projekt, "--full", "--language", "enu"}, k);
    ASSERT_EQ(w.Kod, 0) << w.Bledy;
    const auto linie = Wiersze(w.Wyjscie);
    ASSERT_FALSE(linie.empty());
    // rfind with start position 0 can only match at index 0, so this is a starts-with check.
    EXPECT_EQ(linie[0].rfind("Total beam length: ", 0), 0u) << linie[0];
    EXPECT_THAT(linie, ::testing::Contains(::testing::StartsWith("Mounting rail: ")));
    EXPECT_THAT(linie, ::testing::Contains("Stress check for characteristic loads: σallow = fy / 1.5"));
    for (const std::string& l : linie) EXPECT_FALSE(MaPolskie(l)) << l;
  }
  // A path works as well as an abbreviation; texts of the other outcomes follow too.
  const TWynikProgramu brak = UruchomCli({"note", kEstakada, "--language", plik, "--profile", "C 27x18x1,25"}, k);
  // With only this profile ticked nothing passes for the pipe rack, so the outcome text also comes
  // from the language file.
  EXPECT_EQ(brak.Wyjscie, "NO MOUNTING RAIL FOUND THAT IS STRONG AND STIFF ENOUGH!\n");
  // The command line never appends the texts a language file lacks.
  EXPECT_EQ(ZawartoscPliku(plik), przed);

  // An abbreviation with no file is a failure with exit 1. The message names the file looked for,
  // TORVENL.XYZ, and nothing goes to standard output.
  const TWynikProgramu zly = UruchomCli({"note", kEstakada, "--language", "XYZ"}, k);
  EXPECT_EQ(zly.Kod, 1);
  EXPECT_NE(zly.Bledy.find("TORVENL.XYZ"), std::string::npos) << zly.Bledy;
  EXPECT_EQ(zly.Wyjscie, "");
}

TEST(CliNote, ModelPageGivesTheSummaryOnlyOrNothing) {
  TKatalogRoboczy k("note_page0");
  // Page 0 is the model page. With --full the note is just the summary, without result lines.
  const TWynikProgramu pelna = UruchomCli({"note", kWspornik, "--page", "0", "--full"}, k);
  ASSERT_EQ(pelna.Kod, 0);
  // The two point loads at X=380 are expected with the 300 N variable load first, the reverse of
  // the project table's order, so this pins the program's ordering of the summary.
  EXPECT_EQ(Wiersze(pelna.Wyjscie),
            (std::vector<std::string>{"Długość całkowita belki: 450mm", "PODPORY: 1", "X=0mm   utwierdzenie",
                                      "SIŁY SKUPIONE: 2", "X=380mm P=300N zmienne", "X=380mm P=650N stałe",
                                      "SIŁY ROZŁOŻONE: 0"}));
  const TWynikProgramu krotka = UruchomCli({"note", kWspornik, "--page", "0"}, k);
  ASSERT_EQ(krotka.Kod, 0);
  // Without --full the model page writes nothing at all, not even a newline.
  EXPECT_EQ(krotka.Wyjscie, "");
}

TEST(CliNote, ASelectionOfWeakProfilesFindsNothingAndStillSucceeds) {
  TKatalogRoboczy k("note_brak");
  const TWynikProgramu w =
      UruchomCli({"note", kEstakada, "--profile", "C 27x18x1,25", "--profile", "C 41x21x2,0"}, k);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  // Finding no rail is a normal outcome: exit 0, with the no-rail line as the whole output.
  EXPECT_EQ(w.Wyjscie, kBrakSzyny + "\n");
}

// The shipped catalogue runs from the lightest rail to the heaviest, so with
// every profile ticked the first that passes is the lightest that will do.
// 1000 mm simple span, 200 N at mid-span, E = 205 GPa: C 27x18x1,25 (Jx 4031 mm⁴)
// sags PL³/48EJ ≈ 5.0 mm, l/198, and fails; C 28x30x1,75 (Jx 18 375 mm⁴) sags
// ≈ 1.1 mm and passes, lighter (12.8 N/m) than C 41x21x2,0 (16.0 N/m).
TEST(CliNote, ShippedCatalogueOffersTheLightestRailThatPasses) {
  TKatalogRoboczy k("note_najlzejszy");
  // The only load is 200 N at mid-span. The empty distributed table and empty description leave
  // the self weight as the only other load.
  const std::string projekt = Zapisz(k, "przeslo.TRV",
                                     Projekt("", "", "", "1000", {{"przegub", "0"}, {"przegub", "1000"}},
                                             {{"stałe", "500", "200"}}, {}, {}));
  const TWynikProgramu w = UruchomCli({"note", projekt}, k);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  const auto linie = Wiersze(w.Wyjscie);
  ASSERT_EQ(linie.size(), 4u) << w.Wyjscie;
  // The lighter C 27x18x1,25 fails on deflection, so the first passing profile in catalogue order
  // is named.
  EXPECT_EQ(linie[0], "Szyna montażowa: C 28x30x1,75");
}

// C 41x41x2,5 of the shipped catalogue (Jx 7.9959 cm⁴, 28.06 N/m) on a 2000 mm
// simple span with 859 N at mid-span: f = P L³/48EJ + 5 w L⁴/384EJ = 9.09 mm,
// the span ratio L / f = 220; σ = (P L/4 + w L²/8) / Wx = 124 MPa passes.
TEST(CliNote, DeflectionLimitDecidesTheSelectionAndIsNamedInTheNote) {
  TKatalogRoboczy k("note_granica");
  const std::string projekt = Zapisz(k, "przeslo.TRV",
                                     Projekt("", "", "", "2000", {{"przegub", "0"}, {"przegub", "2000"}},
                                             {{"stałe", "1000", "859"}}, {}, {}));
  // The test's own arithmetic gives EJ = 205e9 × 7.9959e-8 ≈ 16392 N·m² and a ratio of 2 / 0.00909
  // ≈ 220. The tight ASSERT guards these numbers, because later checks rely on them.
  constexpr double EJ = 205e9 * 7.9959e-8, L = 2, P = 859, w = 28.06;
  const double stosunek = L / (P * L * L * L / (48 * EJ) + 5 * w * L * L * L * L / (384 * EJ));
  ASSERT_NEAR(stosunek, 220, 0.5);

  const std::vector<std::string> profil = {"--profile", "C 41x41x2,5"};
  // Each call prepends the command and project and appends the one-profile selection, so only C
  // 41x41x2,5 is ever tried.
  auto note = [&](std::vector<std::string> argumenty) {
    argumenty.insert(argumenty.begin(), {"note", projekt});
    argumenty.insert(argumenty.end(), profil.begin(), profil.end());
    return UruchomCli(argumenty, k);
  };
  const TWynikProgramu l200 = note({});
  ASSERT_EQ(l200.Kod, 0) << l200.Bledy;
  EXPECT_THAT(Wiersze(l200.Wyjscie), ::testing::Contains("Dopuszczalne ugięcie: l/220 < l/200"))
      << l200.Wyjscie;
  // Giving the default limit 200 explicitly must change nothing in the note.
  EXPECT_EQ(note({"--deflection-limit", "200"}).Wyjscie, l200.Wyjscie);

  const TWynikProgramu l250 = note({"--deflection-limit", "250"});
  ASSERT_EQ(l250.Kod, 0) << l250.Bledy;
  // A ratio of 220 is below 250, so the only profile fails and the note falls back to the no-rail
  // line.
  EXPECT_EQ(l250.Wyjscie, kBrakSzyny + "\n");

  // The JSON for the same run echoes the limit and shows why nothing was found: stress passes,
  // deflection fails. The tried profile's ratio is still reported.
  const TWynikProgramu j =
      UruchomCli({"json", projekt, "--deflection-limit", "250", "--profile", "C 41x41x2,5"}, k);
  ASSERT_EQ(j.Kod, 0) << j.Bledy;
  const QJsonObject o = Json(j);
  EXPECT_EQ(o["GranicaUgiecia"].toDouble(), 250);
  EXPECT_FALSE(o["Znaleziono"].toBool());
  EXPECT_TRUE(o["NaprezeniaOk"].toBool());
  EXPECT_FALSE(o["UgieciaOk"].toBool());
  EXPECT_NEAR(o["MinUgiecieWzgledne"].toDouble(), stosunek, 1e-3 * stosunek);
}

TEST(CliNote, InvalidGeometryIsReportedInTheNote) {
  TKatalogRoboczy k("note_geometria");
  const std::string projekt = Zapisz(
      k, "jedna.TRV", Projekt("", "", "", "1000", {{"przegub", "500"}}, {{"stałe", "200", "100"}}, {}, {}));
  const TWynikProgramu w = UruchomCli({"note", projekt}, k);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_EQ(w.Wyjscie, "Nieprawidłowa geometria!\n");
}

// The cantilever by hand: fixed at 0, L = 0.45 m, P = 650 + 300 N at a = 0.38 m
// (both downwards, so the envelope's extreme carries both), self weight w.
TEST(CliJson, CantileverResultsMatchTheClosedForm) {
  TKatalogRoboczy k("json_wspornik");
  const TWynikProgramu w = UruchomCli({"json", kWspornik}, k);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  const QJsonObject j = Json(w);
  ASSERT_TRUE(j["Znaleziono"].toBool());
  ASSERT_TRUE(j["GeometriaPoprawna"].toBool());
  const QJsonObject p = j["ParametrySzyny"].toObject();
  // q (N/m) and Jx (m⁴) come from the selected profile in the JSON. Lengths are in metres, so M =
  // 950 × 0.38 = 361 N·m plus q × 0.10125.
  const double L = 0.45, a = 0.38, P = 950, q = p["Masa_N_m"].toDouble();
  const double EJ = 205e9 * p["MomentJx_m4"].toDouble();
  const double M = P * a + q * L * L / 2;
  // M / Wx is in Pa; dividing by 1000 gives the kPa the JSON uses.
  const double sigma_kPa = M / p["WskaznikWx_m3"].toDouble() / 1000;
  // Tip deflection of a cantilever: point load P at a, plus uniform q, converted from metres to
  // millimetres.
  const double ugiecie_mm = 1000 * (P * a * a * (3 * L - a) / (6 * EJ) + q * L * L * L * L / (8 * EJ));
  EXPECT_NEAR(j["MaxNaprezenieObl"].toDouble(), sigma_kPa, 1e-6 * sigma_kPa);
  EXPECT_NEAR(j["EkstremalneUgiecie"].toDouble(), ugiecie_mm, 1e-4 * ugiecie_mm);
  // The ratio uses the length in millimetres, 450, against the deflection in millimetres.
  EXPECT_NEAR(j["MinUgiecieWzgledne"].toDouble(), 450 / ugiecie_mm, 1e-4 * 450 / ugiecie_mm);
  // The self weight in N is q × L with L in metres.
  EXPECT_NEAR(j["CiezarCalkowityBelki"].toDouble(), q * L, 1e-12);
  EXPECT_DOUBLE_EQ(j["DlugoscBelki"].toDouble(), 450);
  // The sums are the two point loads by kind: 650 N permanent and 300 N variable.
  EXPECT_NEAR(j["SumaObciazenStalych"].toDouble(), 650, 1e-9);
  EXPECT_NEAR(j["SumaObciazenZmiennych"].toDouble(), 300, 1e-9);
}

TEST(CliJson, EveryKeyIsPresentAndTheNodeTableIsInPositionOrder) {
  TKatalogRoboczy k("json_klucze");
  const TWynikProgramu w = UruchomCli({"json", kCiagla}, k);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  const QJsonObject j = Json(w);
  // UnorderedElementsAre needs exactly this key set, so adding or dropping a key fails the test.
  EXPECT_THAT(j.keys(),
              ::testing::UnorderedElementsAre(
                  "DlugoscBelki", "GeometriaPoprawna", "ObciazeniaZmienneNiezalezne", "GranicaUgiecia",
                  "Znaleziono", "NaprezeniaOk", "UgieciaOk", "ParametrySzyny", "MaxNaprezenieObl",
                  "MinUgiecieWzgledne", "EkstremalneUgiecie", "CiezarCalkowityBelki", "SumaObciazenStalych",
                  "SumaObciazenZmiennych", "LiczbaWezlowObl", "TabObl", "Porownanie"));
  EXPECT_THAT(j["ParametrySzyny"].toObject().keys(),
              ::testing::UnorderedElementsAre("NazwaProfila", "Masa_N_m", "Przekroj_m2", "MomentJx_m4",
                                              "WskaznikWx_m3", "H_m", "MaxNapr_kPa"));
  EXPECT_TRUE(j["NaprezeniaOk"].toBool());
  EXPECT_TRUE(j["UgieciaOk"].toBool());

  const QJsonArray tab = j["TabObl"].toArray();
  // One entry per computed node, and the count field must agree with the array.
  ASSERT_EQ(tab.size(), j["LiczbaWezlowObl"].toInt());
  double poprzednia = -1;
  double reakcje = 0;
  for (qsizetype i = 0; i < tab.size(); ++i) {
    const QJsonObject r = tab[i].toObject();
    // 28 = x_mm plus the 27 node-record fields listed below.
    ASSERT_EQ(r.size(), 28) << "x_mm and the 27 fields of a node record";
    for (const char* pole : {"x_mm",
                             "nrWezel",
                             "podpora",
                             "obciazenie",
                             "odczyt",
                             "utwierdzenie",
                             "SkokPoprzecznejStale",
                             "SkokPoprzecznejZmienne",
                             "DodatkowyPunktDlaPoprzecznej",
                             "silaStala",
                             "silaZmienna",
                             "maxUgiecie",
                             "minUgiecie",
                             "maxMomentL",
                             "minMomentL",
                             "maxMomentP",
                             "minMomentP",
                             "maxPoprzecznaL",
                             "minPoprzecznaL",
                             "maxPoprzecznaP",
                             "minPoprzecznaP",
                             "maxNaprezenie",
                             "minNaprezenie",
                             "MaxUgieciePrzeslaWzgledne",
                             "MaxReakcja",
                             "MinReakcja",
                             "MaxMomentPodporowy",
                             "MinMomentPodporowy"})
      EXPECT_TRUE(r.contains(QLatin1String(pole))) << pole;
    // Positions must rise strictly, and node numbers run from 1 without gaps.
    EXPECT_GT(r["x_mm"].toDouble(), poprzednia);
    poprzednia = r["x_mm"].toDouble();
    EXPECT_EQ(r["nrWezel"].toInt(), i + 1);
    // Only support nodes contribute their smallest reaction to the total.
    if (r["podpora"].toBool()) reakcje += r["MinReakcja"].toDouble();
  }
  // The last node must sit at the beam end, 2400 mm.
  EXPECT_EQ(poprzednia, 2400);
  // No variable load lifts a support of this rail, so the smallest reactions are
  // those of the permanent case: they carry the permanent loads and the self weight.
  const double stale = j["SumaObciazenStalych"].toDouble() + j["CiezarCalkowityBelki"].toDouble();
  // Relative tolerance: for example, a total near 2000 N plus self weight allows about 0.002 N.
  EXPECT_NEAR(reakcje, stale, 1e-6 * stale);
}

// The rule of the variable loads: named in the JSON and, when they act one
// by one, in the note's last line. On the continuous rail the envelopes of
// every pattern are at least as wide as those of the loads all together.
TEST(CliJson, TheVariableLoadRuleIsNamedAndWidensTheEnvelopes) {
  TKatalogRoboczy k("json_zmienne");
  QJsonObject j[2];
  // Index 0 runs with "together", index 1 with "independent". The expected flag is i == 1.
  const char* reguly[2] = {"together", "independent"};
  for (int i = 0; i < 2; ++i) {
    const TWynikProgramu w = UruchomCli({"json", kCiagla, "--variable-loads", reguly[i]}, k);
    ASSERT_EQ(w.Kod, 0) << w.Bledy;
    j[i] = Json(w);
    EXPECT_EQ(j[i]["ObciazeniaZmienneNiezalezne"].toBool(), i == 1);
  }
  // Without the option the rule is "together".
  EXPECT_FALSE(Json(UruchomCli({"json", kCiagla}, k))["ObciazeniaZmienneNiezalezne"].toBool());
  const QJsonArray razem = j[0]["TabObl"].toArray(), osobno = j[1]["TabObl"].toArray();
  ASSERT_EQ(razem.size(), osobno.size());
  // Both rules must choose the same profile, otherwise the node tables would compare different
  // rails.
  ASSERT_EQ(j[0]["ParametrySzyny"].toObject()["NazwaProfila"],
            j[1]["ParametrySzyny"].toObject()["NazwaProfila"]);
  for (qsizetype i = 0; i < razem.size(); ++i) {
    const QJsonObject r = razem[i].toObject(), o = osobno[i].toObject();
    for (const char* pole : {"maxMomentP", "maxUgiecie", "MaxReakcja"})
      EXPECT_GE(o[pole].toDouble(), r[pole].toDouble() - 1e-9 * (1 + std::fabs(r[pole].toDouble()))) << pole;
    for (const char* pole : {"minMomentP", "minUgiecie", "MinReakcja"})
      EXPECT_LE(o[pole].toDouble(), r[pole].toDouble() + 1e-9 * (1 + std::fabs(r[pole].toDouble()))) << pole;
  }

  const std::string linia = "Obciążenia zmienne niezależne: obwiednie wszystkich układów";
  const TWynikProgramu n = UruchomCli({"note", kCiagla, "--variable-loads", "independent"}, k);
  ASSERT_EQ(n.Kod, 0) << n.Bledy;
  // With independent loads the rule line is the note's last line. Without the option it appears
  // nowhere.
  EXPECT_EQ(Wiersze(n.Wyjscie).back(), linia);
  EXPECT_THAT(UruchomCli({"note", kCiagla}, k).Wyjscie, ::testing::Not(::testing::HasSubstr(linia)));
}

// Every shipped profile, all ticked, on a 1000 mm simple span with 200 N at
// mid-span: M = P L/4 + w L²/8, σ = M / Wx; f = P L³/48EJ + 5 w L⁴/384EJ, l/f.
TEST(CliJson, ComparisonOfEveryTickedProfileMatchesTheSimpleSpanFormulas) {
  // Reads the catalogue beside the programs. Both calls must succeed before TabProfili's figures
  // are used.
  TIObaza baza(TRAVO_BIN_DIR);
  ASSERT_TRUE(baza.CzytajBazeProfili() && baza.PrzeliczBazeProfili());
  TKatalogRoboczy k("json_porownanie");
  const std::string projekt = Zapisz(k, "przeslo.TRV",
                                     Projekt("", "", "", "1000", {{"przegub", "0"}, {"przegub", "1000"}},
                                             {{"stałe", "500", "200"}}, {}, {}));
  const TWynikProgramu w = UruchomCli({"json", projekt}, k);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  const QJsonObject j = Json(w);
  const QJsonArray tab = j["Porownanie"].toArray();
  // One comparison row per catalogue profile. Rows are matched to the catalogue by index, so the
  // order must be the catalogue's.
  ASSERT_EQ(tab.size(), static_cast<qsizetype>(baza.TabProfili.size()));
  int pierwszyZgodny = -1;
  for (qsizetype i = 0; i < tab.size(); ++i) {
    const TRekordBazyDanych& p = baza.TabProfili[static_cast<std::size_t>(i)];
    SCOPED_TRACE(p.NazwaProfila);
    const QJsonObject r = tab[i].toObject();
    EXPECT_THAT(r.keys(),
                ::testing::UnorderedElementsAre("NazwaProfila", "MaxNaprezenieObl", "WykorzystanieNaprezen",
                                                "MinUgiecieWzgledne", "WykorzystanieUgiec", "Wykorzystanie",
                                                "MasaBelki_kg", "NaprezeniaOk", "UgieciaOk"));
    const double L = 1, P = 200, q = p.Masa_N_m, EJ = 205e9 * p.MomentJx_m4;
    // Stress is in kPa, like MaxNapr_kPa. For example, with no self weight, 200 × 1 / 4 = 50 N·m
    // over Wx.
    const double sigma = (P * L / 4 + q * L * L / 8) / p.WskaznikWx_m3 / 1000;
    const double stosunek = L / (P * L * L * L / (48 * EJ) + 5 * q * L * L * L * L / (384 * EJ));
    EXPECT_EQ(r["NazwaProfila"].toString().toStdString(), p.NazwaProfila);
    EXPECT_NEAR(r["MaxNaprezenieObl"].toDouble(), sigma, 1e-6 * sigma);
    EXPECT_NEAR(r["WykorzystanieNaprezen"].toDouble(), sigma / p.MaxNapr_kPa, 1e-6);
    // The self weight lumped onto 10 mm nodes moves the deflection by a few parts in 10⁵.
    EXPECT_NEAR(r["MinUgiecieWzgledne"].toDouble(), stosunek, 1e-4 * stosunek);
    // Deflection utilisation is limit / ratio: a ratio of 400 gives 200 / 400 = 0.5.
    EXPECT_NEAR(r["WykorzystanieUgiec"].toDouble(), 200 / stosunek, 1e-4 * 200 / stosunek);
    EXPECT_DOUBLE_EQ(r["Wykorzystanie"].toDouble(),
                     std::max(r["WykorzystanieNaprezen"].toDouble(), r["WykorzystanieUgiec"].toDouble()));
    // Mass in kg is the weight per metre divided by 10 times the length in metres.
    EXPECT_NEAR(r["MasaBelki_kg"].toDouble(), p.Masa_N_m / 10 * L, 1e-12);
    EXPECT_EQ(r["NaprezeniaOk"].toBool(), sigma <= p.MaxNapr_kPa);
    EXPECT_EQ(r["UgieciaOk"].toBool(), stosunek >= 200);
    // Remembers the first row that passes both checks, which must be the selection.
    if (pierwszyZgodny < 0 && r["NaprezeniaOk"].toBool() && r["UgieciaOk"].toBool())
      pierwszyZgodny = static_cast<int>(i);
  }
  // The selection is the first that passes, and its row holds the selection's own figures.
  ASSERT_GE(pierwszyZgodny, 0);
  const QJsonObject wybrany = tab[pierwszyZgodny].toObject();
  EXPECT_EQ(wybrany["NazwaProfila"].toString(), j["ParametrySzyny"].toObject()["NazwaProfila"].toString());
  // The selection's figures and its comparison row must be identical, not merely close.
  EXPECT_EQ(wybrany["MaxNaprezenieObl"].toDouble(), j["MaxNaprezenieObl"].toDouble());
  EXPECT_EQ(wybrany["MinUgiecieWzgledne"].toDouble(), j["MinUgiecieWzgledne"].toDouble());
}

TEST(CliCompare, AlignedTableOfTheTickedProfilesWithTheSelectionMarked) {
  TKatalogRoboczy k("compare");
  // Three profiles are ticked. The rows are expected in this order: 41x41 fails, 41x52 is selected
  // and marked, 41x62 is listed unmarked.
  const TWynikProgramu w = UruchomCli({"compare", kEstakada, "--profile", "C 41x41x2,5", "--profile",
                                       "C 41x52x2,5", "--profile", "C 41x62x2,5"},
                                      k);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  const auto linie = Wiersze(w.Wyjscie);
  ASSERT_EQ(linie.size(), 5u) << w.Wyjscie;
  EXPECT_EQ(linie[0], "Porównanie zaznaczonych profili:");
  EXPECT_TRUE(std::regex_match(
      linie[1], std::regex("  Profil +σ \\[MPa\\] +σ/σdop +l/f +f/fdop +Wykorzystanie +Masa \\[kg\\]")))
      << linie[1];
  // Groups: 1 the selection mark, 2 the profile name, 3 the verdict.
  const std::regex wiersz(
      "([* ]) (C 41x[0-9]+x2,5) +[0-9]+\\.[0-9] +[0-9]+\\.[0-9]{2} +l/[0-9]+ +[0-9]+\\.[0-9]{2} +"
      "[0-9]+\\.[0-9]{2} +[0-9]+\\.[0-9]{2}  (spełnia|nie spełnia)");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(linie[2], m, wiersz)) << linie[2];
  EXPECT_EQ(m[1], " ");
  EXPECT_EQ(m[3], "nie spełnia");
  ASSERT_TRUE(std::regex_match(linie[3], m, wiersz)) << linie[3];
  EXPECT_EQ(m[1], "*");
  EXPECT_EQ(m[2], "C 41x52x2,5");
  EXPECT_EQ(m[3], "spełnia");
  ASSERT_TRUE(std::regex_match(linie[4], m, wiersz)) << linie[4];
  EXPECT_EQ(m[1], " ");
  // Right-aligned figures: every row as long as the widest in characters.
  auto znaki = [](const std::string& s) {
    // Counts characters by skipping UTF-8 continuation bytes (10xxxxxx), since σ takes two bytes.
    return std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; });
  };
  // Compares widths only up to the last double space, before the verdict, because "spełnia" and
  // "nie spełnia" differ in length.
  EXPECT_EQ(znaki(linie[2].substr(0, linie[2].rfind("  "))), znaki(linie[3].substr(0, linie[3].rfind("  "))));

  const TWynikProgramu enu =
      UruchomCli({"compare", kEstakada, "--language", "ENU", "--deflection-limit", "1000"}, k);
  ASSERT_EQ(enu.Kod, 0) << enu.Bledy;
  const auto l = Wiersze(enu.Wyjscie);
  EXPECT_EQ(l[0], "Comparison of the ticked profiles:");
  EXPECT_THAT(l, ::testing::Contains(::testing::EndsWith("fails")));
}

TEST(CliJson, ProfileValuesReadBackToTheCataloguesDoubles) {
  TIObaza baza(TRAVO_BIN_DIR);
  ASSERT_TRUE(baza.CzytajBazeProfili() && baza.PrzeliczBazeProfili());
  TKatalogRoboczy k("json_liczby");
  // Nothing passes: the last profile tried is the one named.
  const TRekordBazyDanych& oczekiwany = baza.TabProfili.front();
  const TWynikProgramu w = UruchomCli({"json", kEstakada, "--profile", oczekiwany.NazwaProfila}, k);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  const QJsonObject j = Json(w);
  EXPECT_FALSE(j["Znaleziono"].toBool());
  const QJsonObject p = j["ParametrySzyny"].toObject();
  EXPECT_EQ(p["NazwaProfila"].toString().toStdString(), oczekiwany.NazwaProfila);
  // Exact equality: the JSON text must read back to the catalogue's own doubles.
  EXPECT_EQ(p["Masa_N_m"].toDouble(), oczekiwany.Masa_N_m);
  EXPECT_EQ(p["Przekroj_m2"].toDouble(), oczekiwany.Przekroj_m2);
  EXPECT_EQ(p["MomentJx_m4"].toDouble(), oczekiwany.MomentJx_m4);
  EXPECT_EQ(p["WskaznikWx_m3"].toDouble(), oczekiwany.WskaznikWx_m3);
  EXPECT_EQ(p["H_m"].toDouble(), oczekiwany.H_m);
  EXPECT_EQ(p["MaxNapr_kPa"].toDouble(), oczekiwany.MaxNapr_kPa);
}

TEST(CliJson, InvalidGeometryLeavesAnEmptyNodeTable) {
  TKatalogRoboczy k("json_geometria");
  // A 99 mm length with empty loads is treated as invalid geometry. This is still a normal outcome
  // with exit 0.
  const std::string projekt =
      Zapisz(k, "krotka.TRV", Projekt("", "", "", "99", {{"przegub", "0"}, {"przegub", "99"}}, {}, {}, {}));
  const TWynikProgramu w = UruchomCli({"json", projekt}, k);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  const QJsonObject j = Json(w);
  EXPECT_FALSE(j["GeometriaPoprawna"].toBool());
  EXPECT_FALSE(j["Znaleziono"].toBool());
  EXPECT_EQ(j["DlugoscBelki"].toDouble(), 99);
  EXPECT_TRUE(j["TabObl"].toArray().isEmpty());
  EXPECT_EQ(j["LiczbaWezlowObl"].toInt(), 0);
}

TEST(CliWywolanie, ExitStatusAndOneLineOnStandardError) {
  TKatalogRoboczy k("kody");
  const std::string smieci = k.Plik("smieci.DAT");
  // Text that is neither a project nor a catalogue. It serves both the "not a project" and "bad
  // catalogue" cases.
  std::ofstream(smieci) << "not a catalogue";
  const struct {
    const char* opis;
    std::vector<std::string> argumenty;
    int kod;
    const char* fragment;
  } przypadki[] = {
      {"missing project", {"note", k.Plik("brak.TRV")}, 1, "cannot read the project file"},
      {"not a project", {"json", smieci}, 1, "cannot read the project file"},
      {"missing catalogue", {"note", kEstakada, "--catalogue", k.Plik("brak.DAT")}, 1, "catalogue"},
      {"bad catalogue", {"json", kEstakada, "--catalogue", smieci}, 1, "catalogue"},
      {"unknown profile", {"note", kEstakada, "--profile", "C 99x99"}, 1, "unknown profile 'C 99x99'"},
      {"unknown command", {"draw", kEstakada}, 2, "unknown command 'draw'"},
      {"no project", {"note"}, 2, "no project file"},
      {"no command", {}, 2, "no command"},
      {"bad page", {"note", kEstakada, "--page", "2"}, 2, "--page"},
      {"bad variable-load rule", {"note", kEstakada, "--variable-loads", "apart"}, 2, "--variable-loads"},
      {"deflection limit below 100",
       {"note", kEstakada, "--deflection-limit", "99"},
       2,
       "--deflection-limit"},
      {"deflection limit above 1000",
       {"note", kEstakada, "--deflection-limit", "1001"},
       2,
       "--deflection-limit"},
      {"deflection limit not whole",
       {"note", kEstakada, "--deflection-limit", "250.5"},
       2,
       "--deflection-limit"},
      {"deflection limit as l/x",
       {"note", kEstakada, "--deflection-limit", "l/250"},
       2,
       "--deflection-limit"},
      {"unknown option", {"note", kEstakada, "--colour"}, 2, "colour"},
  };
  // In these cases usage errors exit 2, while unreadable files and unknown profiles exit 1.
  for (const auto& p : przypadki) {
    const TWynikProgramu w = UruchomCli(p.argumenty, k);
    EXPECT_EQ(w.Kod, p.kod) << p.opis;
    EXPECT_EQ(w.Wyjscie, "") << p.opis;
    // Each error is exactly one line on standard error, with standard output left empty.
    EXPECT_EQ(Wiersze(w.Bledy).size(), 1u) << p.opis << ": " << w.Bledy;
    EXPECT_THAT(w.Bledy, ::testing::HasSubstr(p.fragment)) << p.opis;
  }
}

TEST(CliWywolanie, HelpNamesEveryCommandAndOption) {
  TKatalogRoboczy k("pomoc");
  // Help goes to standard output with exit 0.
  const TWynikProgramu w = UruchomCli({"--help"}, k);
  EXPECT_EQ(w.Kod, 0);
  for (const char* s : {"note", "json", "--catalogue", "--profile", "--full", "--page", "--echo",
                        "--decimal-separator", "--variable-loads", "ECHO", "LOG", "Exit status", "null", "batch",
                        "--threads", "--csv", "--json"})
    EXPECT_THAT(w.Wyjscie, ::testing::HasSubstr(s));
  // The older spelling shows the same help rather than asking for a command.
  const TWynikProgramu wszystko = UruchomCli({"--help-all"}, k);
  EXPECT_EQ(wszystko.Kod, 0);
  EXPECT_EQ(wszystko.Wyjscie, w.Wyjscie);
}

// The commands without pictures start as a plain C++ program, without any Qt
// library or what Qt itself loads (ICU, GLib); render and report are handed
// to the drawing program beside travo-cli, and without it they fail with a
// message instead of doing something else.
TEST(CliWywolanie, NoQtLibraryForTheCommandsWithoutPictures) {
  TKatalogRoboczy k("lekki");
  const std::string biblioteki = k.Plik("ldd.txt");
  // ldd lists the dynamic dependencies. A nonzero status from ldd or from the redirection fails
  // the test before anything is checked.
  ASSERT_EQ(std::system(("ldd " + Cytat(TRAVO_CLI) + " >" + Cytat(biblioteki)).c_str()), 0);
  const std::string lista = ZawartoscPliku(biblioteki);
  EXPECT_THAT(lista, ::testing::HasSubstr("libc.so"));
  for (const char* biblioteka :
       {"libQt", "libicu", "libglib", "libGL", "libX11", "libxcb", "libdbus", "libpcre2", "libdouble-conversion"})
    EXPECT_THAT(lista, ::testing::Not(::testing::HasSubstr(biblioteka)));

  // A copy of travo-cli alone in a folder: note works, report says what is missing.
  const std::filesystem::path sam = k.Sciezka() / "sam" / "travo-cli";
  std::filesystem::create_directories(sam.parent_path());
  // Only the program and its profile catalogue are copied, so note has what it needs while report
  // finds no drawing program beside it.
  std::filesystem::copy_file(TRAVO_CLI, sam);
  for (const char* plik : {"ProfilesBase.DAT"})
    std::filesystem::copy_file(std::filesystem::path(TRAVO_CLI).parent_path() / plik, sam.parent_path() / plik);
  // The working folder is the scratch folder, not the copy's own folder.
  const std::string polecenie = "cd " + Cytat(k.Sciezka().string()) + " && " + Cytat(sam.string());
  EXPECT_EQ(std::system((polecenie + " note " + Cytat(kEstakada) + " >/dev/null 2>&1").c_str()), 0);
  const std::string bledy = k.Plik("bledy.txt");
  const int status =
      std::system((polecenie + " report " + Cytat(kEstakada) + " x.pdf >/dev/null 2>" + Cytat(bledy)).c_str());
  // report must fail with status 1, say it cannot start, and leave no PDF behind.
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_THAT(ZawartoscPliku(bledy), ::testing::HasSubstr("cannot start"));
  EXPECT_FALSE(std::filesystem::exists(k.Sciezka() / "x.pdf"));
}

TEST(CliWywolanie, EchoFilesAreWrittenOnlyWhenAskedFor) {
  const char* pliki[] = {"KontrolaStale.RMD", "KontrolaStale.Wyn", "KontrolaZmienne.RMD",
                         "KontrolaZmienne.Wyn"};
  const struct {
    std::string przelacznik;
    bool echo;
  } przypadki[] = {{"--full", false}, {"--echo", true}, {" echo ", true}, {"Log", true}, {"ECHOES", false}};
  for (const auto& p : przypadki) {
    // Built inside the loop, so each case runs with its own working-folder object.
    TKatalogRoboczy k("echo");
    const TWynikProgramu w = UruchomCli({"note", kWspornik, p.przelacznik}, k);
    // A word that is not an echo switch is an unexpected argument.
    EXPECT_EQ(w.Kod, p.przelacznik == "ECHOES" ? 2 : 0) << p.przelacznik;
    for (const char* plik : pliki)
      EXPECT_EQ(std::filesystem::exists(k.Plik(plik)), p.echo) << p.przelacznik << " " << plik;
  }
}

}  // namespace
}  // namespace travo::testy
