// Encoding and file access of language file records.
#include "i18n/RekordSlownika.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <new>

#include "files/ZapisPliku.h"
#include "i18n/KluczTlumaczenia.h"

namespace travo {

namespace {

void ZapiszKrotki(TBajtyRekordu& b, std::size_t poz, const std::string& tekst) {
  const std::size_t n = std::min(tekst.size(), kDlugoscKlucza);
  b[poz] = static_cast<std::uint8_t>(n);
  std::copy_n(tekst.begin(), n, b.begin() + poz + 1);
}

std::string CzytajKrotki(const TBajtyRekordu& b, std::size_t poz) {
  const std::size_t n = std::min<std::size_t>(b[poz], kDlugoscKlucza);
  return std::string(b.begin() + poz + 1, b.begin() + poz + 1 + n);
}

bool StarszyZPary(char16_t j) {
  return j >= 0xD800 && j <= 0xDBFF;
}

bool PlikRegularny(const std::string& sciezka, std::uintmax_t& rozmiar) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(sciezka, ec) || ec) return false;
  rozmiar = std::filesystem::file_size(sciezka, ec);
  return !ec;
}

}  // namespace

TBajtyRekordu ZakodujRekord(const TRekordSlownika& r) {
  TBajtyRekordu b{};
  ZapiszKrotki(b, kPozycjaKlucza, r.Klucz);
  std::size_t n = std::min(r.Tlumaczenie.size(), kDlugoscTlumaczenia);
  // A pair cut in half would be read back as a broken character.
  if (n < r.Tlumaczenie.size() && StarszyZPary(r.Tlumaczenie[n - 1])) --n;
  for (std::size_t i = 0; i < n; ++i) {
    b[kPozycjaStarszych + i] = static_cast<std::uint8_t>(r.Tlumaczenie[i] >> 8);
    b[kPozycjaMlodszych + i] = static_cast<std::uint8_t>(r.Tlumaczenie[i] & 0xFF);
  }
  ZapiszKrotki(b, kPozycjaKomentarza, r.Komentarz);
  return b;
}

TRekordSlownika OdkodujRekord(const TBajtyRekordu& b) {
  TRekordSlownika r;
  r.Klucz = CzytajKrotki(b, kPozycjaKlucza);
  for (std::size_t i = 0; i < kDlugoscTlumaczenia; ++i) {
    const std::uint8_t mlodszy = b[kPozycjaMlodszych + i];
    if (mlodszy == 0) break;  // the format's end mark: unused units are written as 0
    r.Tlumaczenie += static_cast<char16_t>((b[kPozycjaStarszych + i] << 8) | mlodszy);
  }
  r.Komentarz = CzytajKrotki(b, kPozycjaKomentarza);
  return r;
}

bool CzytajRekordy(const std::string& sciezka, std::vector<TRekordSlownika>& rekordy, std::size_t maks) {
  try {
    std::uintmax_t rozmiar = 0;
    if (!PlikRegularny(sciezka, rozmiar)) return false;
    std::ifstream plik(sciezka, std::ios::binary);
    if (!plik) return false;
    TBajtyRekordu b;
    for (std::size_t i = 0; i < maks; ++i) {
      plik.read(reinterpret_cast<char*>(b.data()), kRozmiarRekordu);
      const auto przeczytane = plik.gcount();
      if (przeczytane == 0 && plik.eof()) return true;
      if (przeczytane != static_cast<std::streamsize>(kRozmiarRekordu)) return false;
      rekordy.push_back(OdkodujRekord(b));
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool DopiszRekord(const std::string& sciezka, const TRekordSlownika& rekord) {
  try {
    std::uintmax_t rozmiar = 0;
    if (!PlikRegularny(sciezka, rozmiar) || rozmiar % kRozmiarRekordu != 0) return false;
    std::ifstream plik(sciezka, std::ios::binary);
    std::string bajty(static_cast<std::size_t>(rozmiar), '\0');
    plik.read(bajty.data(), static_cast<std::streamsize>(bajty.size()));
    // The file must still end where it ended when measured.
    if (plik.gcount() != static_cast<std::streamsize>(rozmiar) ||
        plik.peek() != std::ifstream::traits_type::eof())
      return false;
    const TBajtyRekordu b = ZakodujRekord(rekord);
    bajty.append(reinterpret_cast<const char*>(b.data()), kRozmiarRekordu);
    // The longer file replaces the old one in one step: a record cut short by
    // a full disk or a crash would misalign every record after it.
    return ZapiszPlikBezpiecznie(sciezka, bajty, {});
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace travo
