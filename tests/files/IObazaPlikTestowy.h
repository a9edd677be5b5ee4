// Catalogue files built byte by byte, and a private scratch folder, for the catalogue tests.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace travo::test {

constexpr std::size_t kBajtowPola = 72;
constexpr std::size_t kPolRekordu = 30;
constexpr std::size_t kBajtowRekordu = kBajtowPola * kPolRekordu;

// One field: the code units little-endian, zero bytes after them (none when all 36 are used).
inline std::string PoleBajty(std::u16string_view tekst) {
  std::string b(kBajtowPola, '\0');
  for (std::size_t i = 0; i < tekst.size() && 2 * i < kBajtowPola; ++i) {
    b[2 * i] = static_cast<char>(tekst[i] & 0xFF);
    b[2 * i + 1] = static_cast<char>(tekst[i] >> 8);
  }
  return b;
}

// One record of 30 fields; fields not given are empty.
inline std::string RekordBajty(const std::vector<std::u16string>& pola) {
  std::string b;
  for (std::size_t k = 0; k < kPolRekordu; ++k) b += PoleBajty(k < pola.size() ? pola[k] : u"");
  return b;
}

inline std::string NaglowekBajty(std::u16string_view wiersze, std::u16string_view kolumny = u"30") {
  return RekordBajty(
      {u"TORVEN KALDEXION", u"ProfilesBase.DAT", std::u16string(kolumny), std::u16string(wiersze)});
}

// ASCII text as UTF-16 code units.
inline std::u16string U16(std::string_view ascii) {
  std::u16string u;
  for (const char z : ascii) u += static_cast<char16_t>(static_cast<unsigned char>(z));
  return u;
}

using TWiersz = std::vector<std::u16string>;

// A catalogue row with the columns the program reads (name, kg/m, cm², cm⁴, cm³, mm, MPa).
inline TWiersz Wiersz(std::u16string nazwa, std::u16string masa, std::u16string przekroj, std::u16string jx,
                      std::u16string wx, std::u16string wysokosc, std::u16string napr) {
  TWiersz w(kPolRekordu);
  w[0] = nazwa, w[1] = masa, w[2] = przekroj, w[3] = jx, w[5] = wx, w[11] = wysokosc, w[16] = napr;
  return w;
}

// A row well inside every range: a 41×41×2.5 strut channel.
inline TWiersz Poprawny(std::u16string nazwa = u"C 41x41x2,5") {
  return Wiersz(std::move(nazwa), u"2.806", u"3.575", u"7.996", u"3.586", u"41", u"227");
}

// A complete file: header with n = profiles + 1, a titles row, then the profile rows.
inline std::string PlikBazy(const std::vector<TWiersz>& profile) {
  std::string b = NaglowekBajty(U16(std::to_string(profile.size() + 1)));
  b += RekordBajty({u"Nazwa", u"Masa [kg/m]", u"A [cm²]", u"Jx [cm⁴]"});
  for (const auto& w : profile) b += RekordBajty(w);
  return b;
}

// A fresh folder under the system's temporary folder, removed with its contents at the end.
class TKatalogTymczasowy {
 public:
  TKatalogTymczasowy() {
    std::string wzor = (std::filesystem::temp_directory_path() / "travo_katalog_XXXXXX").string();
    if (mkdtemp(wzor.data()) != nullptr) sciezka_ = wzor;
  }
  ~TKatalogTymczasowy() {
    std::error_code ec;
    if (!sciezka_.empty()) std::filesystem::remove_all(sciezka_, ec);
  }
  TKatalogTymczasowy(const TKatalogTymczasowy&) = delete;
  TKatalogTymczasowy& operator=(const TKatalogTymczasowy&) = delete;

  const std::string& Sciezka() const { return sciezka_; }

  // Writes the bytes as `nazwa` in the folder; returns the file's path.
  std::string Zapisz(const std::string& bajty, const std::string& nazwa = "ProfilesBase.DAT") const {
    const std::string plik = sciezka_ + "/" + nazwa;
    std::ofstream(plik, std::ios::binary | std::ios::trunc)
        .write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
    return plik;
  }

 private:
  std::string sciezka_;
};

}  // namespace travo::test
