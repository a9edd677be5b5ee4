// The picture and the report written onto a full disk: travo-cli fails, and
// the PNG and PDF of the previous run stay byte for byte as they were.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "files/IODane.h"
#include "tests/files/AwarieProces.h"
#include "tests/cli/Program.h"
#include "tests/cycle/CyklTestowy.h"

namespace travo::testy {
namespace {

constexpr int kNieDaSie = 77;

// Child-process codes.
enum : int { kPierwszyZapis = 1, kZapisanoNaPelnyDysk, kZmieniony, kSmieci };

// In a child with a mount namespace of its own (so the small file system
// vanishes with it): a first render and report succeed, the disk is filled,
// and a second of each must fail without touching the first one's files.
int PelnyDysk(const TKatalogRoboczy& k, const std::string& projekt) {
  const std::string dysk = k.Plik("dysk");
  if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount("tmpfs", dysk.c_str(), "tmpfs", 0, "size=16m") != 0)
    return kNieDaSie;
  const std::string png = dysk + "/obraz.png", pdf = dysk + "/raport.pdf";
  const std::vector<std::string> render = {"render", projekt, png};
  const std::vector<std::string> raport = {"report", projekt, pdf, "--profile", "C 41x52x2,5"};
  if (UruchomCli(render, k).Kod != 0 || UruchomCli(raport, k).Kod != 0) return kPierwszyZapis;
  const std::string bajtyPng = ZawartoscPliku(png), bajtyPdf = ZawartoscPliku(pdf);

  test::Wypelnij(dysk);
  // Another page and another resolution: files that would differ from the first.
  std::vector<std::string> render2 = render, raport2 = raport;
  render2.insert(render2.end(), {"--page", "0"});
  raport2.insert(raport2.end(), {"--dpi", "300"});
  if (UruchomCli(render2, k).Kod == 0 || UruchomCli(raport2, k).Kod == 0) return kZapisanoNaPelnyDysk;
  if (ZawartoscPliku(png) != bajtyPng || ZawartoscPliku(pdf) != bajtyPdf) return kZmieniony;
  int plikow = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dysk)) ++plikow;
  return plikow == 3 ? 0 : kSmieci;  // the two files and the filling, no temporary file left
}

TEST(PelnyDysk, PreviousPictureAndReportStayWhole) {
  TKatalogRoboczy k("pelny_dysk");
  std::filesystem::create_directories(k.Plik("dysk"));
  TProjekt p;
  p.Arkusze = Belka("2000", {{"utwierdzenie", "0"}, {"przegub", "1500"}},
                    {{"stałe", "600", "700"}, {"zmienne", "1800", "250"}}, {{"stałe", "200", "300", "400"}});
  const std::string projekt = k.Plik("projekt.TRV");
  ASSERT_TRUE(ZapiszProjekt(projekt, {"", ""}, p));

  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(PelnyDysk(k, projekt));
  int stan = 0;
  ASSERT_EQ(::waitpid(pid, &stan, 0), pid);
  ASSERT_TRUE(WIFEXITED(stan));
  const int kod = WEXITSTATUS(stan);
  if (kod == kNieDaSie) GTEST_SKIP() << "cannot mount a small file system here";
  EXPECT_NE(kod, kPierwszyZapis) << "the first render or report failed";
  EXPECT_NE(kod, kZapisanoNaPelnyDysk) << "a write onto the full disk reported success";
  EXPECT_NE(kod, kZmieniony) << "the previous PNG or PDF changed";
  EXPECT_NE(kod, kSmieci) << "a temporary file was left behind";
  EXPECT_EQ(kod, 0);
}

}  // namespace
}  // namespace travo::testy
