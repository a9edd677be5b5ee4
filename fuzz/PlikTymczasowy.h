// A scratch folder for the harnesses whose readers take a path: made once per
// process, each input written there as one file under a fixed name.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace travo::fuzz {

// The folder, on a memory file system where there is one.
inline const std::string& KatalogRoboczy() {
  static const std::string katalog = [] {
    std::string wzor =
        (::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + std::string("/travo-fuzz-XXXXXX");
    if (::mkdtemp(wzor.data()) == nullptr) std::abort();
    return wzor;
  }();
  return katalog;
}

// Writes the bytes as the file `nazwa` in the scratch folder and returns its path.
inline std::string ZapiszPlik(const std::string& nazwa, std::string_view bajty) {
  const std::string sciezka = KatalogRoboczy() + "/" + nazwa;
  std::ofstream plik(sciezka, std::ios::binary | std::ios::trunc);
  plik.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
  if (!plik.flush()) std::abort();
  return sciezka;
}

// In one read of the file's size: the harnesses read their file several times per input.
inline std::string CzytajPlikCaly(const std::string& sciezka) {
  std::ifstream plik(sciezka, std::ios::binary | std::ios::ate);
  if (!plik) return {};
  std::string bajty(static_cast<size_t>(plik.tellg()), '\0');
  plik.seekg(0);
  plik.read(bajty.data(), static_cast<std::streamsize>(bajty.size()));
  if (!plik) std::abort();
  return bajty;
}

}  // namespace travo::fuzz
