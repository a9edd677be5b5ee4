// A save killed part-way: at each step where the files on disk change (the
// backup link, the backup rename, the final rename) and while the temporary
// file is being written. Whatever the moment, the project and its backup
// read as whole projects, and the next save works as if nothing happened.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "files/IODane.h"
#include "tests/files/AwarieProces.h"

#if defined(__x86_64__)
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <ucontext.h>

#include <cerrno>
#include <cstddef>
#define TRAVO_FILTR_WYWOLAN 1
#endif

namespace travo {
namespace {

namespace fs = std::filesystem;
using test::kNieDaSie;
using test::TZapisanyProjekt;
using test::WersjaProjektu;

#if TRAVO_FILTR_WYWOLAN
// The child process dies at the `krokSmierci`-th call of rename or link: the
// system-call filter hands every such call to the signal handler, which either
// kills the process or makes the call itself under its *at twin (which the
// filter lets through) and returns its result. Set only in the child.
int licznikKrokow = 0;
int krokSmierci = 0;

void NaWywolanie(int, siginfo_t* info, void* kontekst) {
  greg_t* rej = static_cast<ucontext_t*>(kontekst)->uc_mcontext.gregs;
  if (++licznikKrokow == krokSmierci) ::syscall(SYS_kill, ::getpid(), SIGKILL);
  const long wynik = info->si_syscall == __NR_rename
                         ? ::syscall(SYS_renameat, AT_FDCWD, rej[REG_RDI], AT_FDCWD, rej[REG_RSI])
                         : ::syscall(SYS_linkat, AT_FDCWD, rej[REG_RDI], AT_FDCWD, rej[REG_RSI], 0);
  rej[REG_RAX] = wynik == -1 ? -errno : wynik;
}

bool ZabijNaKroku(int krok) {
  krokSmierci = krok;
  struct sigaction a {};
  a.sa_sigaction = NaWywolanie;
  a.sa_flags = SA_SIGINFO;
  if (::sigaction(SIGSYS, &a, nullptr) != 0) return false;
  sock_filter filtr[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_rename, 2, 0),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_link, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
  };
  sock_fprog program{static_cast<unsigned short>(sizeof filtr / sizeof filtr[0]), filtr};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}
#endif

// After an interruption: both files read as whole projects (the project as
// the version saved last, or as the new one once the final rename happened;
// the backup as the older version or, once rotated, as the version saved
// last), and a new save puts the new version in place with the last one as
// its backup.
void SprawdzPoPrzerwaniu(const TZapisanyProjekt& z, const std::string& opis) {
  const bool zastapiony = z.CzytaSieJako(3, 2);
  EXPECT_TRUE(zastapiony || z.CzytaSieJako(2, 1) || z.CzytaSieJako(2, 2)) << opis;
  EXPECT_TRUE(ZapiszProjekt(z.projekt, z.pliki, WersjaProjektu(3))) << opis;
  EXPECT_TRUE(z.CzytaSieJako(3, zastapiony ? 3 : 2)) << opis;
}

TEST(AwariePrzerwanegoZapisu, KilledAtEveryStepLeavesReadableFiles) {
#if TRAVO_FILTR_WYWOLAN
  bool dokonczony = false;
  for (int krok = 1; krok <= 10 && !dokonczony; ++krok) {
    test::KatalogTestowy k;
    TZapisanyProjekt z(k.Sciezka().string());
    ASSERT_TRUE(z.Zapisz());
    const auto koniec = test::WProcesiePotomnym([&] {
      if (!ZabijNaKroku(krok)) return kNieDaSie;
      return ZapiszProjekt(z.projekt, z.pliki, WersjaProjektu(3)) ? 0 : 1;
    });
    if (koniec.kod == kNieDaSie) GTEST_SKIP() << "no system-call filter here";
    const std::string opis = "killed at step " + std::to_string(krok);
    if (koniec.sygnal != SIGKILL) {
      // The save has fewer steps than this: it ran to the end.
      EXPECT_EQ(koniec.kod, 0) << opis;
      EXPECT_TRUE(z.CzytaSieJako(3, 2)) << opis;
      // Rotating the backup and replacing the project take at least two steps.
      EXPECT_GE(krok, 3) << "the filter never stopped the save";
      dokonczony = true;
      continue;
    }
    SprawdzPoPrzerwaniu(z, opis);
  }
  EXPECT_TRUE(dokonczony);
#else
  GTEST_SKIP() << "the system-call filter is written for x86-64";
#endif
}

TEST(AwariePrzerwanegoZapisu, KilledWhileWritingTheTemporaryFile) {
  test::KatalogTestowy k;
  TZapisanyProjekt z(k.Sciezka().string());
  ASSERT_TRUE(z.Zapisz());
  // A write past the file-size limit kills the process by its default signal.
  const auto koniec = test::WProcesiePotomnym([&] {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit r{};
    if (::getrlimit(RLIMIT_FSIZE, &r) != 0) return kNieDaSie;
    r.rlim_cur = 4096;
    if (::setrlimit(RLIMIT_FSIZE, &r) != 0) return kNieDaSie;
    return ZapiszProjekt(z.projekt, z.pliki, WersjaProjektu(3)) ? 0 : 1;
  });
  if (koniec.kod == kNieDaSie) GTEST_SKIP() << "cannot limit the file size";
  EXPECT_EQ(koniec.sygnal, SIGXFSZ);
  EXPECT_TRUE(z.Nietkniete());
  SprawdzPoPrzerwaniu(z, "killed while writing");
}

// What a save killed after writing its temporary file leaves behind, made by
// hand: the temporary file (complete), and the intermediate backup link.
TEST(AwariePrzerwanegoZapisu, LeftoversOfAKilledSaveDoNotDisturb) {
  test::KatalogTestowy k;
  TZapisanyProjekt z(k.Sciezka().string());
  ASSERT_TRUE(z.Zapisz());
  const std::string nowy = test::Bajty(z.projekt);
  test::Zapisz(z.projekt + ".~999999-0", "{\\rtf1 " + std::string(kNaglowekProjektu) + "\\par niedokończony");
  fs::create_hard_link(z.projekt, z.kopia + ".~999999");
  SprawdzPoPrzerwaniu(z, "leftovers");
  TProjekt p;
  EXPECT_TRUE(CzytajProjekt(z.projekt, z.pliki, p));
  EXPECT_EQ(p.Autor, WersjaProjektu(3).Autor);
  EXPECT_EQ(test::Bajty(z.kopia), nowy);
}

}  // namespace
}  // namespace travo
