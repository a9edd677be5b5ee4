// Crash-safe file saving: temporary file, flush, backup rotation, rename.
#include "files/ZapisPliku.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace travo {

namespace {

// Creates a new, empty file beside `sciezka` and returns its descriptor.
int UtworzTymczasowy(const std::string& sciezka, std::string& nazwa) {
  for (int proba = 0; proba < 100; ++proba) {
    nazwa = sciezka + ".~" + std::to_string(::getpid()) + "-" + std::to_string(proba);
    const int fd = ::open(nazwa.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool ZapiszWszystko(int fd, std::string_view bajty) {
  while (!bajty.empty()) {
    const ssize_t n = ::write(fd, bajty.data(), bajty.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bajty.remove_prefix(static_cast<size_t>(n));
  }
  return ::fsync(fd) == 0;
}

// Makes `kopia` hold the current target while the target stays in place: a
// second name for the same file, moved over any older copy. Where the file
// system has no hard links the target itself is renamed.
void ZrobKopie(const std::string& sciezka, const std::string& kopia) {
  const std::string posrednia = kopia + ".~" + std::to_string(::getpid());
  ::unlink(posrednia.c_str());
  if (::link(sciezka.c_str(), posrednia.c_str()) == 0) {
    if (::rename(posrednia.c_str(), kopia.c_str()) != 0) ::unlink(posrednia.c_str());
    return;
  }
  ::rename(sciezka.c_str(), kopia.c_str());
}

void UtrwalKatalog(const std::string& sciezka) {
  std::string katalog = std::filesystem::path(sciezka).parent_path().string();
  if (katalog.empty()) katalog = ".";
  const int fd = ::open(katalog.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool Zapisz(const std::string& sciezka, std::string_view bajty, const std::string& kopia) {
  // lstat: a link still in place here is one that must not be followed.
  struct stat cel {};
  const bool istnieje = ::lstat(sciezka.c_str(), &cel) == 0;
  if (sciezka.empty() || (istnieje && !S_ISREG(cel.st_mode))) return false;
  // A file we may not write stays as it is: renaming the new file over it
  // would get round its read-only mark.
  if (istnieje && ::faccessat(AT_FDCWD, sciezka.c_str(), W_OK, AT_EACCESS) != 0) return false;

  std::string tymczasowy;
  const int fd = UtworzTymczasowy(sciezka, tymczasowy);
  if (fd < 0) return false;
  // A file saved over keeps its permissions.
  bool dobrze = !istnieje || ::fchmod(fd, cel.st_mode & 07777) == 0;
  dobrze = ZapiszWszystko(fd, bajty) && dobrze;
  dobrze = ::close(fd) == 0 && dobrze;
  if (!dobrze) {
    ::unlink(tymczasowy.c_str());
    return false;
  }
  if (istnieje && !kopia.empty()) ZrobKopie(sciezka, kopia);
  if (::rename(tymczasowy.c_str(), sciezka.c_str()) != 0) {
    ::unlink(tymczasowy.c_str());
    // Had the copy taken the target's place, give it back.
    if (istnieje && !kopia.empty() && ::access(sciezka.c_str(), F_OK) != 0)
      ::rename(kopia.c_str(), sciezka.c_str());
    return false;
  }
  UtrwalKatalog(sciezka);
  return true;
}

}  // namespace

std::string CelZapisu(const std::string& sciezka) {
  namespace fs = std::filesystem;
  try {
    fs::path p = sciezka;
    std::error_code blad;
    // As many links as the system itself follows; a longer chain is left for the save to refuse.
    for (int i = 0; i < 40 && fs::is_symlink(p, blad); ++i) {
      const fs::path cel = fs::read_symlink(p, blad);
      if (blad) break;
      p = cel.is_absolute() ? cel : p.parent_path() / cel;
    }
    return p.string();
  } catch (...) {
    return sciezka;
  }
}

bool ZapiszPlikBezpiecznie(const std::string& sciezka, std::string_view bajty, const std::string& kopia) {
  try {
    return Zapisz(CelZapisu(sciezka), bajty, kopia);
  } catch (...) {
    return false;  // out of memory while building a name
  }
}

bool ZapiszPlikBezDowiazan(const std::string& sciezka, std::string_view bajty) {
  try {
    return Zapisz(sciezka, bajty, {});
  } catch (...) {
    return false;
  }
}

}  // namespace travo
