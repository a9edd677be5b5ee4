// The help file name of a language and the directories it is looked for in.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "windows/okna/PlikPomocy.h"

namespace travo {
namespace {

// The expected names show that only a bare file name results, even from an empty extension or one
// carrying path parts.
TEST(PlikPomocy, NameIsThePrefixAndTheLanguageExtension) {
  const struct {
    std::string_view rozszerzenie, nazwa;
  } przypadki[] = {
      {".PLK", "TORVENH.PLK"},
      {".ENU", "TORVENH.ENU"},
      {"", "TORVENH"},
      {"../x/.DEU", "TORVENH.DEU"},  // never a directory
  };
  for (const auto& p : przypadki) EXPECT_EQ(NazwaPlikuPomocy(p.rozszerzenie), p.nazwa) << p.rozszerzenie;
}

class PlikPomocyKatalogi : public ::testing::Test {
 protected:
  // An ASSERT inside a void helper returns only from the helper, and the calling test then goes
  // on.
  void Utworz(const QTemporaryDir& k, const QString& nazwa) {
    QFile f(k.filePath(nazwa));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 x}");
  }
  static std::string S(const QTemporaryDir& k) { return k.path().toStdString(); }
  // Two separate empty temporary directories stand for the current directory and the program's
  // directory. Both are removed when the fixture is destroyed.
  QTemporaryDir biezacy_, programu_;
};

// The order of the list decides. The file found in the program directory gives way once the
// earlier directory holds one too.
TEST_F(PlikPomocyKatalogi, FirstDirectoryThatHoldsTheFileWins) {
  Utworz(programu_, "TORVENH.ENU");
  EXPECT_EQ(ZnajdzPlikPomocy("TORVENH.ENU", {S(biezacy_), S(programu_)}),
            programu_.filePath("TORVENH.ENU").toStdString());
  Utworz(biezacy_, "TORVENH.ENU");
  EXPECT_EQ(ZnajdzPlikPomocy("TORVENH.ENU", {S(biezacy_), S(programu_)}),
            biezacy_.filePath("TORVENH.ENU").toStdString());
}

// The file on disk has a different letter case from the name asked for, and the returned path
// keeps the name as it is on disk.
TEST_F(PlikPomocyKatalogi, LetterCaseOfTheFileNameMayDiffer) {
  Utworz(programu_, "torvenh.enu");
  EXPECT_EQ(ZnajdzPlikPomocy("TORVENH.ENU", {S(biezacy_), S(programu_)}),
            programu_.filePath("torvenh.enu").toStdString());
}

TEST_F(PlikPomocyKatalogi, MissingFilesDirectoriesAndPathsAreNotFound) {
  // An empty directory entry and a nonexistent directory are passed over. The empty string means
  // nothing was found.
  EXPECT_EQ(ZnajdzPlikPomocy("TORVENH.PLK", {S(biezacy_), S(programu_), "", "/nonexistent"}), "");
  ASSERT_TRUE(QDir(biezacy_.path()).mkdir("TORVENH.PLK"));  // a directory of that name is no manual
  EXPECT_EQ(ZnajdzPlikPomocy("TORVENH.PLK", {S(biezacy_)}), "");
  Utworz(programu_, "TORVENH.PLK");
  EXPECT_EQ(ZnajdzPlikPomocy("../TORVENH.PLK", {S(programu_)}), "");
  // Neither a name with a parent-directory part nor an empty name yields a path.
  EXPECT_EQ(ZnajdzPlikPomocy("", {S(programu_)}), "");
}

}  // namespace
}  // namespace travo
