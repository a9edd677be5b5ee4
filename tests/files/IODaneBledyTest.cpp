// Project file under bad conditions: damaged or hostile files must be refused
// or read as far as they go, never crash or hang, and never change the
// project on refusal; a save that cannot be written loses nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "files/IODane.h"
#include "files/RtfZapis.h"
#include "tests/files/KatalogTestowy.h"

namespace travo {
namespace {

const std::string kNaglowek(kNaglowekProjektu);

TProjekt Poprzedni() {
  TProjekt p;
  p.Data = "data";
  p.Autor = "poprzedni autor";
  p.Arkusze.StringGridPodpory = TArkusz(2, 3);
  p.Arkusze.StringGridPodpory.UstawKomorke(1, 2, "700");
  p.Obiekt = {"opis"};
  return p;
}

TProjekt Zapisywany(const std::string& autor) {
  TProjekt p;
  p.Autor = autor;
  p.Arkusze.StringGridDlugoscBelki.UstawKomorke(1, 0, "1500");
  return p;
}

TEST(IODaneBledy, DamagedFilesAreRefusedOrReadAsFarAsTheyGo) {
  std::mt19937 los(7);
  std::string smieci(1 << 16, '\0');
  for (char& c : smieci) c = static_cast<char>(los());
  const std::string rtf = RtfZWierszy({kNaglowek, "", "Autor", "Nazwa", "2400", "1", "przegub", "0"});
  const std::string glebokie = "{\\rtf1 " + kNaglowek + "\\par\\par" + std::string(100000, '{') +
                               "Autor\\par" + std::string(100000, '}') + "}";

  struct Przypadek {
    const char* opis;
    std::string bajty;
    bool wczytany;
    std::string autor;  // after a successful reading
    int podpory;        // data rows of the supports table after a successful reading
  };
  const Przypadek przypadki[] = {
      {"empty file", "", false, "", 0},
      {"wrong header", "plik danych dla programu torven travo\nAutor", false, "", 0},
      {"binary garbage", smieci, false, "", 0},
      {"RTF without text", "{\\rtf1", false, "", 0},
      {"truncated RTF", rtf.substr(0, rtf.find("przegub")), true, "Autor", 1},
      {"unbalanced braces", "{\\rtf1 {{{" + kNaglowek + "\\par\n\\par Autor\\par", true, "Autor", 1},
      {"text after the closing brace", "{\\rtf1 " + kNaglowek + "\\par}}}}\nx\nAutor\n", true, "", 1},
      {"huge \\bin", "{\\rtf1 " + kNaglowek + "\\par{\\pict\\bin2147483647 \\par Autor\\par}}", true, "", 1},
      {"count of a billion", kNaglowek + "\n\nA\n\n\n1000000000\nprzegub\n0\n", true, "A", kMaxWierszyDanych},
      {"deeply nested groups", glebokie, true, "Autor", 1},
      {"header without a line end", kNaglowek, true, "", 1},
  };
  test::KatalogTestowy k;
  const TPlikiProjektu pliki;
  for (const auto& p : przypadki) {
    test::Zapisz(k / "p.TRV", p.bajty);
    TProjekt projekt = Poprzedni();
    ASSERT_EQ(CzytajProjekt(k / "p.TRV", pliki, projekt), p.wczytany) << p.opis;
    if (!p.wczytany) {
      EXPECT_EQ(projekt, Poprzedni()) << p.opis;
      continue;
    }
    EXPECT_EQ(projekt.Autor, p.autor) << p.opis;
    EXPECT_EQ(projekt.Arkusze.StringGridPodpory.LiczbaWierszy(), 1 + p.podpory) << p.opis;
    EXPECT_EQ(projekt.Data, "data") << p.opis;
  }
}

TEST(IODaneBledy, FilesThatCannotBeReadLeaveTheProjectUnchanged) {
  test::KatalogTestowy k;
  const TPlikiProjektu pliki{k / "brak-startowego.TRV", k / "brak-roboczego.TRV"};
  std::filesystem::create_directories(k / "folder.TRV");
  test::Zapisz(k / "ogromny.TRV", kNaglowek + "\n");
  std::filesystem::resize_file(k / "ogromny.TRV", 65u << 20);  // sparse: too large to be a project
  for (const std::string& sciezka : {k / "brak.TRV", k / "folder.TRV", k / "ogromny.TRV", std::string()}) {
    TProjekt p = Poprzedni();
    EXPECT_FALSE(CzytajProjekt(sciezka, pliki, p)) << sciezka;
    EXPECT_EQ(p, Poprzedni()) << sciezka;
  }
}

TEST(IODaneBledy, SavesToImpossiblePathsFail) {
  test::KatalogTestowy k;
  test::Zapisz(k / "plik", "x");
  std::filesystem::create_directories(k / "folder.TRV");
  const TPlikiProjektu bezRoboczego{k / "s.TRV", ""};
  EXPECT_FALSE(ZapiszProjekt(k / "plik/p.TRV", bezRoboczego, Zapisywany("a")));  // parent is a file
  EXPECT_FALSE(ZapiszProjekt(k / "folder.TRV", bezRoboczego, Zapisywany("a")));  // target is a folder
  EXPECT_FALSE(ZapiszProjekt(k / "brak/p.TRV", bezRoboczego, Zapisywany("a")));  // no such folder
  EXPECT_FALSE(ZapiszProjekt("", bezRoboczego, Zapisywany("a")));
  EXPECT_EQ(test::Bajty(k / "plik"), "x");
  EXPECT_TRUE(std::filesystem::is_directory(k / "folder.TRV"));
}

// Makes writing into a folder fail for as long as it lives: by permissions
// where they bind, and for a user they do not bind (root) by a file-size
// limit of zero, under which every write fails as on a full disk.
class TBlokadaZapisu {
 public:
  explicit TBlokadaZapisu(const std::filesystem::path& katalog) : katalog_(katalog) {
    namespace fs = std::filesystem;
    fs::permissions(katalog_, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string proba = (katalog_ / "proba").string();
    const int fd = ::open(proba.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
      dziala_ = true;
      return;
    }
    ::close(fd);
    ::unlink(proba.c_str());
    fs::permissions(katalog_, fs::perms::owner_all);
    ::getrlimit(RLIMIT_FSIZE, &limit_);
    rlimit zero = limit_;
    zero.rlim_cur = 0;
    poprzedniSygnal_ = std::signal(SIGXFSZ, SIG_IGN);
    limitUstawiony_ = ::setrlimit(RLIMIT_FSIZE, &zero) == 0;
    dziala_ = limitUstawiony_;
  }
  ~TBlokadaZapisu() {
    if (limitUstawiony_) ::setrlimit(RLIMIT_FSIZE, &limit_);
    if (poprzedniSygnal_ != SIG_ERR) std::signal(SIGXFSZ, poprzedniSygnal_);
    std::error_code blad;
    std::filesystem::permissions(katalog_, std::filesystem::perms::owner_all, blad);
  }
  bool Dziala() const { return dziala_; }

 private:
  std::filesystem::path katalog_;
  bool dziala_ = false;
  bool limitUstawiony_ = false;
  rlimit limit_{};
  void (*poprzedniSygnal_)(int) = SIG_ERR;
};

TEST(IODaneBledy, FailedSaveLeavesProjectAndBackupAsTheyWere) {
  test::KatalogTestowy k;
  const TPlikiProjektu pliki{k / "s.TRV", k / "r.TRV"};
  ASSERT_TRUE(ZapiszProjekt(k / "p.TRV", pliki, Zapisywany("pierwszy")));
  ASSERT_TRUE(ZapiszProjekt(k / "p.TRV", pliki, Zapisywany("drugi")));
  const std::string projekt = test::Bajty(k / "p.TRV"), kopia = test::Bajty(k / "p.BAK");

  bool zapisano = true;
  {
    TBlokadaZapisu blokada(k.Sciezka());
    if (!blokada.Dziala()) GTEST_SKIP() << "no means to make the folder unwritable";
    zapisano = ZapiszProjekt(k / "p.TRV", pliki, Zapisywany("trzeci"));
  }
  EXPECT_FALSE(zapisano);
  EXPECT_EQ(test::Bajty(k / "p.TRV"), projekt);
  EXPECT_EQ(test::Bajty(k / "p.BAK"), kopia);
  int liczba = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(k.Sciezka())) ++liczba;
  EXPECT_EQ(liczba, 2);  // no temporary file left behind
}

}  // namespace
}  // namespace travo
