// Saving a project where the disk refuses it: a read-only folder, a read-only
// project file, a full file system and a file-size limit. Every such save
// reports failure and leaves the project, its backup and the folder as they were.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "files/IODane.h"
#include "tests/files/AwarieProces.h"

namespace travo {
namespace {

namespace fs = std::filesystem;
using test::kNieDaSie;
using test::TZapisanyProjekt;
using test::WersjaProjektu;

constexpr uid_t kNobody = 65534;

TEST(AwarieZapisu, ReadOnlyFolderRefusesTheSave) {
  test::KatalogTestowy k;
  const std::string katalog = k / "projekty";
  fs::create_directories(katalog);
  TZapisanyProjekt z(katalog);
  ASSERT_TRUE(z.Zapisz());
  fs::permissions(k.Sciezka(), fs::perms(0755));
  fs::permissions(katalog, fs::perms(0555));

  const auto koniec = test::WProcesiePotomnym([&] {
    if (!test::BezUprawnien()) return kNieDaSie;
    return ZapiszProjekt(z.projekt, z.pliki, WersjaProjektu(3)) ? 1 : 0;
  });
  if (koniec.kod == kNieDaSie) GTEST_SKIP() << "cannot run as an ordinary user";
  EXPECT_EQ(koniec.kod, 0) << "the save reported success";
  EXPECT_TRUE(z.Nietkniete());
  EXPECT_EQ(test::LiczbaPlikow(katalog), 2);
  fs::permissions(katalog, fs::perms::owner_all);  // so that the folder can be removed by its owner
}

// The user's own project, in a folder they may write: marked read-only it is
// not replaced (the temporary file renamed over it would defeat the mark);
// writable it is saved as usual, with the previous version as its backup.
TEST(AwarieZapisu, ReadOnlyProjectIsNotReplaced) {
  struct Przypadek {
    const char* opis;
    fs::perms prawa;
    bool zapisany;
  };
  for (const Przypadek& p :
       {Przypadek{"read-only", fs::perms(0444), false}, Przypadek{"writable", fs::perms(0644), true}}) {
    test::KatalogTestowy k;
    const std::string katalog = k / "projekty";
    fs::create_directories(katalog);
    TZapisanyProjekt z(katalog);
    ASSERT_TRUE(z.Zapisz());
    fs::permissions(k.Sciezka(), fs::perms(0755));
    if (::geteuid() == 0) {
      for (const std::string& s : {katalog, z.projekt, z.kopia})
        ASSERT_EQ(::chown(s.c_str(), kNobody, kNobody), 0);
    }
    fs::permissions(z.projekt, p.prawa);

    const auto koniec = test::WProcesiePotomnym([&] {
      if (!test::BezUprawnien()) return kNieDaSie;
      return ZapiszProjekt(z.projekt, z.pliki, WersjaProjektu(3)) ? 1 : 0;
    });
    if (koniec.kod == kNieDaSie) GTEST_SKIP() << "cannot run as an ordinary user";
    EXPECT_EQ(koniec.kod, p.zapisany ? 1 : 0) << p.opis;
    if (p.zapisany) {
      EXPECT_TRUE(z.CzytaSieJako(3, 2)) << p.opis;
    } else {
      EXPECT_TRUE(z.Nietkniete()) << p.opis;
    }
    EXPECT_EQ(test::LiczbaPlikow(katalog), 2) << p.opis;
  }
}

// Child-process codes of the full-disk cases.
constexpr int kZapisano = 1, kZmieniony = 2, kSmieci = 3, kBezPoprzedniego = 4;

// In the child: the previous project saved, the fault set up, then one more
// save that must fail without touching anything.
int ZapisPrzyAwarii(const std::string& katalog, const std::function<bool(const std::string&)>& przygotuj,
                    const std::function<bool(const std::string&)>& awaria, int plikowPo) {
  if (!przygotuj(katalog)) return kNieDaSie;
  TZapisanyProjekt z(katalog);
  if (!z.Zapisz()) return kBezPoprzedniego;
  if (!awaria(katalog)) return kNieDaSie;
  if (ZapiszProjekt(z.projekt, z.pliki, WersjaProjektu(3))) return kZapisano;
  if (!z.Nietkniete()) return kZmieniony;
  if (test::LiczbaPlikow(katalog) != plikowPo) return kSmieci;
  return 0;
}

TEST(AwarieZapisu, FullDiskFailsTheSave) {
  // A small memory file system, mounted in a mount namespace of the child's
  // own (needs the privilege to mount, which CI's root has).
  const auto wlasnyTmpfs = [](const std::string& katalog) {
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", katalog.c_str(), "tmpfs", 0, "size=64k") == 0;
  };
  const auto nic = [](const std::string&) { return true; };
  const auto pelny = [](const std::string& katalog) {
    test::Wypelnij(katalog);
    return true;
  };
  // Every write past 8 KiB fails as on a full disk (the signal it raises is ignored).
  const auto limit = [](const std::string&) {
    if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR) return false;
    rlimit r{};
    if (::getrlimit(RLIMIT_FSIZE, &r) != 0) return false;
    r.rlim_cur = 8192;
    return ::setrlimit(RLIMIT_FSIZE, &r) == 0;
  };
  struct Przypadek {
    const char* opis;
    std::function<bool(const std::string&)> przygotuj, awaria;
    int plikowPo;  // project, backup and whatever the fault itself needs
  };
  const Przypadek przypadki[] = {
      {"full file system", wlasnyTmpfs, pelny, 3},
      {"file-size limit", nic, limit, 2},
  };
  for (const auto& p : przypadki) {
    test::KatalogTestowy k;
    const std::string katalog = k / "dysk";
    fs::create_directories(katalog);
    const auto koniec =
        test::WProcesiePotomnym([&] { return ZapisPrzyAwarii(katalog, p.przygotuj, p.awaria, p.plikowPo); });
    if (koniec.kod == kNieDaSie) {
      std::printf("skipped: %s cannot be set up here\n", p.opis);
      continue;
    }
    EXPECT_EQ(koniec.sygnal, 0) << p.opis;
    EXPECT_EQ(koniec.kod, 0)
        << p.opis << " (1: saved, 2: project or backup changed, 3: files left, 4: no previous save)";
  }
}

}  // namespace
}  // namespace travo
