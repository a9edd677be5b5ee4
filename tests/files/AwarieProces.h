// Saving under faults: a part of a test run in a child process, so that what it
// changes about the process (user, file-size limit, signals, mount namespace,
// system-call filter) ends with it, plus the three project versions the tests
// save over one another.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "files/IODane.h"
#include "tests/files/KatalogTestowy.h"

namespace travo::test {

// Exit code of a child that could not set up its fault: the test is skipped.
inline constexpr int kNieDaSie = 77;

// How a child process ended: its exit code, or the signal that killed it.
struct TKoniecProcesu {
  int kod = -1;
  int sygnal = 0;
};

// Runs `cialo` in a child process and returns how the child ended; the child
// exits with the code `cialo` returns, skipping the parent's exit handlers.
inline TKoniecProcesu WProcesiePotomnym(const std::function<int()>& cialo) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    int kod = 100;
    try {
      kod = cialo();
    } catch (...) {
    }
    ::_exit(kod);
  }
  TKoniecProcesu koniec;
  int stan = 0;
  if (pid < 0 || ::waitpid(pid, &stan, 0) != pid) return koniec;
  if (WIFEXITED(stan)) koniec.kod = WEXITSTATUS(stan);
  if (WIFSIGNALED(stan)) koniec.sygnal = WTERMSIG(stan);
  return koniec;
}

// In a child: become an ordinary user, for whom permission bits bind (they
// do not bind root, as whom the tests run in CI). True when that worked.
inline bool BezUprawnien() {
  if (::geteuid() != 0) return true;
  constexpr uid_t kNobody = 65534;
  return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

// The versions of one project: saved long ago (now the backup), saved last
// (the project on disk) and the one a failed save tries to write. The last is
// large, so that a write limit or a full disk interrupts it midway.
inline TProjekt WersjaProjektu(int wersja) {
  TProjekt p;
  p.Data = "05.03.2024 14:07:09";
  p.Autor = "Autor wersji " + std::to_string(wersja);
  p.Arkusze.StringGridDlugoscBelki = TArkusz(2, 1);
  p.Arkusze.StringGridDlugoscBelki.UstawKomorke(1, 0, std::to_string(1000 * wersja));
  p.Arkusze.StringGridPodpory = TArkusz(2, 3);
  p.Arkusze.StringGridPodpory.UstawKomorke(0, 1, "utwierdzenie");
  p.Arkusze.StringGridPodpory.UstawKomorke(1, 1, "0");
  p.Arkusze.StringGridObciazenieSkupione = TArkusz(3, 2);
  p.Arkusze.StringGridObciazenieRozlozone = TArkusz(4, 2);
  p.Obiekt = {"Zażółć gęślą jaźń, wersja " + std::to_string(wersja)};
  if (wersja >= 3)
    for (int i = 0; i < 400; ++i)
      p.Obiekt.push_back("Wiersz opisu numer " + std::to_string(i) + " ąęśćżźłóń");
  return p;
}

// A folder holding a project saved twice (version 1 in its backup, version 2
// in the project), and the bytes of both, to compare with after a fault.
struct TZapisanyProjekt {
  TPlikiProjektu pliki;
  std::string projekt;  // path of the .TRV file
  std::string kopia;    // path of its .BAK file
  std::string bajtyProjektu, bajtyKopii;

  explicit TZapisanyProjekt(const std::string& katalog)
      : pliki{katalog + "/start.TRV", katalog + "/roboczy.TRV"},
        projekt(katalog + "/p.TRV"),
        kopia(katalog + "/p.BAK") {}

  bool Zapisz() {
    if (!ZapiszProjekt(projekt, pliki, WersjaProjektu(1)) ||
        !ZapiszProjekt(projekt, pliki, WersjaProjektu(2)))
      return false;
    bajtyProjektu = Bajty(projekt);
    bajtyKopii = Bajty(kopia);
    return true;
  }

  // The project and its backup still hold exactly what they held.
  bool Nietkniete() const { return Bajty(projekt) == bajtyProjektu && Bajty(kopia) == bajtyKopii; }

  // Both files read as projects, as the given versions.
  bool CzytaSieJako(int wersjaProjektu, int wersjaKopii) const {
    TProjekt p, k;
    return CzytajProjekt(projekt, pliki, p) && CzytajProjekt(kopia, pliki, k) &&
           p.Autor == WersjaProjektu(wersjaProjektu).Autor && k.Autor == WersjaProjektu(wersjaKopii).Autor;
  }
};

// Number of entries in a folder (a save that fails must leave no temporary file behind).
inline int LiczbaPlikow(const std::string& katalog) {
  int n = 0;
  std::error_code blad;
  for (auto it = std::filesystem::directory_iterator(katalog, blad);
       !blad && it != std::filesystem::directory_iterator(); it.increment(blad))
    ++n;
  return n;
}

// Fills a file system until no block is left.
inline void Wypelnij(const std::string& katalog) {
  const std::string sciezka = katalog + "/wypelnienie";
  const int fd = ::open(sciezka.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  static const char blok[4096] = {};
  while (fd >= 0 && ::write(fd, blok, sizeof blok) > 0) {
  }
  if (fd >= 0) ::close(fd);
}

}  // namespace travo::test
