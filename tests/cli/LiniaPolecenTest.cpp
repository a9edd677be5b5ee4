// travo-cli's own command-line parser against the Qt parser it replaced:
// scripts and the manual page rely on the accepted syntax, the messages and
// the layout of --help, so both must read every command line alike and
// print the same help for the same options.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <random>
#include <string>
#include <vector>

#include "cli/travo-cli/LiniaPolecen.h"
#include "cli/travo-cli/OpcjeCli.h"
#include "cli/travo-cli/Polecenia.h"

// The table of commands names the drawing commands, which each program
// carries out its own way; the parser's tests never run them.
namespace travo::cli {
// -1 is a result the parser's tests never look for; only the definitions are needed.
int PolecenieRender(const TOpcjeCli&, const TLiniaPolecen&) {
  return -1;
}
int PolecenieReport(const TOpcjeCli&, const TLiniaPolecen&) {
  return -1;
}
}  // namespace travo::cli

namespace travo::testy {
namespace {

using cli::TLiniaPolecen;
using cli::TOpcjaLinii;

// Converts through UTF-8, so the Polish test strings reach Qt as the same characters.
QStringList Q(const std::vector<std::string>& v) {
  QStringList l;
  for (const std::string& s : v) l << QString::fromStdString(s);
  return l;
}

// Back to UTF-8, so both parsers' results are compared as std::string vectors.
std::vector<std::string> S(const QStringList& l) {
  std::vector<std::string> v;
  for (const QString& s : l) v.push_back(s.toStdString());
  return v;
}

// The same options in both parsers: the help switches, then `opcje`.
void Zdefiniuj(const std::vector<TOpcjaLinii>& opcje, TLiniaPolecen& nasz, QCommandLineParser& qt) {
  // Our help switches come first, matching the two Qt options added next; the help texts are
  // compared, so both parsers must get every option in the same order.
  nasz.DodajPomoc();
  // Qt's own help switches, with our text for --help-all (there are no toolkit options to show).
  qt.addOption(QCommandLineOption(QStringList{"h", "help"}, "Displays help on commandline options."));
  qt.addOption(QCommandLineOption(QStringLiteral("help-all"), "Displays the same help."));
  // Each option goes to our parser alone, right before its Qt twin, keeping both lists in one
  // order.
  for (const TOpcjaLinii& o : opcje) {
    nasz.DodajOpcje({o});
    QCommandLineOption q(Q(o.Nazwy), QString::fromStdString(o.Opis), QString::fromStdString(o.NazwaWartosci));
    // Qt reports these defaults from value() and values() when the option is not given, so ours
    // must do the same.
    q.setDefaultValues(Q(o.Domyslne));
    qt.addOption(q);
  }
}

// Options of every kind travo-cli has: switches, values, defaults, a short and long name.
void OpcjeProby(TLiniaPolecen& nasz, QCommandLineParser& qt) {
  // Each row is names, description, value name, defaults; an empty value name makes a switch, and
  // "x"/"long-x" is one option with two names.
  Zdefiniuj(
      {
          {{"catalogue"}, "c", "file", {}},
          {{"profile"}, "p", "name", {}},
          {{"full"}, "f", "", {}},
          {{"variable-loads"}, "v", "together|independent", {"together"}},
          {{"page"}, "s", "0|1", {"1"}},
          {{"echo"}, "e", "", {}},
          {{"x", "long-x"}, "x", "value", {}},
          {{"y"}, "y", "", {}},
          {{"threads"}, "t", "N", {}},
      },
      nasz, qt);
}

TEST(LiniaPolecen, ReadsEveryCommandLineAsTheQtParserDid) {
  // Cases cover clustered short switches, "=" after switches, "--" ending the options, empty and
  // lone "-" arguments, unknown options, missing values, repeated values and raw UTF-8 bytes.
  const std::vector<std::vector<std::string>> przypadki = {
      {},
      {"note", "a.TRV"},
      {"--help"},
      {"-h"},
      {"-hh"},
      {"-hx"},
      {"-h=x"},
      {"-hh=x"},
      {"--help=x"},
      {"-?"},
      {"--help-all", "note"},
      {"--"},
      {"-"},
      {""},
      {"--", "--full", "-h"},
      {"note", "--", "--full"},
      {"note", "a", "--", "--", "x"},
      {"--colour"},
      {"-abc"},
      {"-x=value"},
      {"-xvalue"},
      {"-x", "value"},
      {"-x"},
      {"-yx", "v"},
      {"-yx=v"},
      {"-xy"},
      {"-y=1"},
      {"-=", "a"},
      {"--=x"},
      {"--="},
      {"---full"},
      {"--x", "value"},
      {"--x=value"},
      {"--long-x=1", "-x", "2", "--x=3"},
      {"--full=yes"},
      {"--full="},
      {"--echo=1", "--colour"},
      {"--colour", "--size2", "-q"},
      {"--colour", "--page"},
      {"--page"},
      {"--page", "--full"},
      {"--page=", "note"},
      {"--page=1=2"},
      {"--page", "0", "--page=1"},
      {"--profile", "a b", "--profile=ż ó", "--profile", ""},
      {"--threads", "-x"},
      {"--x=1", "--y"},
      {"--colour", "-x=1", "--full=2"},
      {"--full=2", "--colour"},
      {"note", "\xc5\xbc\xc3\xb3\xc5\x82w.TRV", "ECHO"},
  };
  for (const std::vector<std::string>& argumenty : przypadki) {
    TLiniaPolecen nasz;
    QCommandLineParser qt;
    OpcjeProby(nasz, qt);
    // Both parsers take the first element as the program's name, not as an argument.
    std::vector<std::string> pelne{"travo-cli"};
    pelne.insert(pelne.end(), argumenty.begin(), argumenty.end());
    const std::string opis = ::testing::PrintToString(argumenty);

    const bool ok = nasz.Czytaj(pelne);
    // ASSERT, not EXPECT: when the two disagree on success the rest of the comparison would
    // mislead, so the whole test stops.
    ASSERT_EQ(ok, qt.parse(Q(pelne))) << opis;
    // Error messages must match Qt's word for word.
    EXPECT_EQ(nasz.Blad(), qt.errorText().toStdString()) << opis;
    EXPECT_EQ(nasz.Pozycyjne(), S(qt.positionalArguments())) << opis;
    // Every name is asked for, aliases included, so "x" and "long-x" must report the same state.
    for (const char* nazwa : {"h", "help", "help-all", "catalogue", "profile", "full", "variable-loads",
                              "page", "echo", "x", "long-x", "y", "threads"}) {
      EXPECT_EQ(nasz.Ustawiona(nazwa), qt.isSet(QString::fromLatin1(nazwa))) << opis << " " << nazwa;
      EXPECT_EQ(nasz.Wartosci(nazwa), S(qt.values(QString::fromLatin1(nazwa)))) << opis << " " << nazwa;
      // The single value is checked too, which tells apart first-wins from last-wins when an
      // option repeats, as in --long-x=1 -x 2 --x=3.
      EXPECT_EQ(nasz.Wartosc(nazwa), qt.value(QString::fromLatin1(nazwa)).toStdString())
          << opis << " " << nazwa;
    }
  }
}

// Random descriptions: words of every length up to wider than the column,
// single and double blanks, line ends, empty texts, names wider than the
// 50-column limit.
TEST(LiniaPolecen, WrapsTheHelpAsTheQtParserDid) {
  // A fixed seed makes all 200 trials the same on every run, so a failing trial number reproduces.
  std::mt19937 los(1234);
  // Both bounds are inclusive.
  auto liczba = [&](int od, int doo) { return std::uniform_int_distribution<int>(od, doo)(los); };
  for (int proba = 0; proba < 200; ++proba) {
    std::vector<TOpcjaLinii> opcje;
    const int n = liczba(1, 6);
    for (int i = 0; i < n; ++i) {
      TOpcjaLinii o;
      // Names are 2 to 20 letters, up to 60 on every tenth trial, all of one letter 'a'+i so no
      // two options share a name.
      o.Nazwy = {std::string(static_cast<std::size_t>(liczba(2, proba % 10 == 0 ? 60 : 20)), 'a' + i)};
      // One option in four also gets a one-letter short name 'p'+i, placed first as Qt lists it.
      if (liczba(0, 3) == 0) o.Nazwy.insert(o.Nazwy.begin(), std::string(1, 'p' + i));
      if (liczba(0, 1)) o.NazwaWartosci = std::string(static_cast<std::size_t>(liczba(1, 12)), 'V');
      const int slowa = liczba(0, 40);
      for (int s = 0; s < slowa; ++s) {
        // Every seventh word can reach 60 letters, wider than the description column, to test
        // breaking of words that do not fit.
        o.Opis += std::string(static_cast<std::size_t>(liczba(1, s % 7 == 6 ? 60 : 9)), 'a' + s % 26);
        const int odstep = liczba(0, 9);
        // One gap in ten is a line end, one in ten a double blank; a description with words always
        // ends in a gap.
        o.Opis += odstep == 0 ? "\n" : odstep == 1 ? "  " : " ";
      }
      opcje.push_back(o);
    }
    TLiniaPolecen nasz;
    QCommandLineParser qt;
    // Odd trials give a two-line program description, even ones none.
    nasz.UstawOpis(proba % 2 ? "Opis programu.\nDruga linia." : "");
    qt.setApplicationDescription(QString::fromStdString(proba % 2 ? "Opis programu.\nDruga linia." : ""));
    Zdefiniuj(opcje, nasz, qt);
    // Two trials in three add a positional argument whose description needs wrapping.
    if (proba % 3) {
      nasz.DodajArgument("plik", "Plik do przeczytania, z dlugim opisem " + std::string(50, 'z'), "<plik>");
      qt.addPositionalArgument(
          "plik", QString::fromStdString("Plik do przeczytania, z dlugim opisem " + std::string(50, 'z')),
          "<plik>");
    }
    // Without an application object the Qt parser names the program so.
    ASSERT_TRUE(nasz.Czytaj({"<executable_name>"}));
    ASSERT_EQ(nasz.Pomoc(), qt.helpText().toStdString()) << "proba " << proba;
  }
}

// The options of travo-cli itself, every command's, listed as before.
TEST(LiniaPolecen, TravoCliHelpListsItsOptionsAsBefore) {
  TLiniaPolecen definicje;
  // This parser only gathers travo-cli's real option list; Zdefiniuj then adds it to a fresh
  // parser after the help switches, as in Qt.
  cli::DodajOpcjeWspolne(definicje);
  // Commands with no options of their own leave DodajOpcje empty and are skipped.
  for (const cli::TPolecenie& p : cli::Polecenia())
    if (p.DodajOpcje) p.DodajOpcje(definicje);
  TLiniaPolecen nasz;
  QCommandLineParser qt;
  Zdefiniuj(definicje.Opcje(), nasz, qt);
  nasz.DodajArgument("command", "Subcommand (see the list above).", "<command>");
  qt.addPositionalArgument("command", "Subcommand (see the list above).", "<command>");
  ASSERT_TRUE(nasz.Czytaj({"<executable_name>"}));
  EXPECT_EQ(nasz.Pomoc(), qt.helpText().toStdString());
  // Pins one line literally: two-space indent, option and value name, two blanks, then the
  // description, so a change made to both parsers alike still fails here.
  EXPECT_THAT(nasz.Pomoc(),
              ::testing::HasSubstr("  --variable-loads <together|independent>  How the variable"));
}

TEST(LiniaPolecen, BlanksAndNumbersAreReadAsTheQtParserReadThem) {
  // Signs, leading zeros, separators, exponents, hex, ASCII and Unicode blanks, the 64-bit limits
  // and one past the maximum.
  const std::vector<std::string> teksty = {"300",
                                           " 300 ",
                                           "+300",
                                           "-300",
                                           "0300",
                                           "+-300",
                                           "++300",
                                           "+",
                                           "-",
                                           "",
                                           "300+",
                                           "1,000",
                                           "3e2",
                                           "300.0",
                                           "0x12c",
                                           "\t300\n",
                                           "\v300\f\r",
                                           "\u00a0300",
                                           "\u2003300\u3000",
                                           "\u200b300",
                                           "\u0085300",
                                           "300\u2029",
                                           "\u180e300",
                                           "9223372036854775807",
                                           "-9223372036854775808",
                                           "9223372036854775808",
                                           "300 300",
                                           "\uff13"};
  for (const std::string& t : teksty) {
    const QString q = QString::fromStdString(t);
    // Our trimming must strip exactly the characters QString::trimmed strips, non-ASCII blanks
    // included.
    EXPECT_EQ(std::string(cli::BezBialychZnakow(t)), q.trimmed().toStdString()) << t;
    long long nasza = 0;
    bool ok = false;
    // Base 10 is forced, so "0x12c" and "0300" are not read in another base.
    const qlonglong jego = q.toLongLong(&ok, 10);
    EXPECT_EQ(cli::CzytajCalkowita(t, nasza), ok) << t;
    // The number is compared only when Qt accepted the text; after a failure our output value is
    // not checked.
    if (ok) {
      EXPECT_EQ(nasza, jego) << t;
    }
  }
}

}  // namespace
}  // namespace travo::testy
