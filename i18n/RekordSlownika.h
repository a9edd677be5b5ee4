// One 259-byte record of a language file, and whole-record file access.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace travo {

// Record layout: reserved byte, key (length byte + 64 bytes), translation as
// 64 high bytes then 64 low bytes of its UTF-16 code units, comment (length
// byte + 64 bytes).
inline constexpr std::size_t kRozmiarRekordu = 259;
inline constexpr std::size_t kPozycjaKlucza = 1;
inline constexpr std::size_t kPozycjaStarszych = 66;
inline constexpr std::size_t kPozycjaMlodszych = 130;
inline constexpr std::size_t kPozycjaKomentarza = 194;
// Most UTF-16 code units a translation keeps.
inline constexpr std::size_t kDlugoscTlumaczenia = 64;

using TBajtyRekordu = std::array<std::uint8_t, kRozmiarRekordu>;

// A record as the program sees it. Key and comment are single-byte
// (Windows-1250) strings of at most 64 bytes.
struct TRekordSlownika {
  std::string Klucz;
  std::u16string Tlumaczenie;
  std::string Komentarz;
};

// The record's bytes. Key and comment are cut to 64 bytes, the translation
// to 64 code units (one fewer when the cut would split a surrogate pair);
// every unused byte is 0.
TBajtyRekordu ZakodujRekord(const TRekordSlownika& rekord);

// The record in the bytes. A length byte above 64 is read as 64; the
// translation ends at the first code unit whose low byte is 0.
TRekordSlownika OdkodujRekord(const TBajtyRekordu& bajty);

// Reads the whole records of a file, in file order, at most `maks` of them.
// False when the path is not a readable regular file, on a read error, or
// when a partial record follows within the range read; the records read
// before the failure stay in `rekordy`.
bool CzytajRekordy(const std::string& sciezka, std::vector<TRekordSlownika>& rekordy,
                   std::size_t maks = SIZE_MAX);

// Appends one record to an existing language file. Refuses (false, file
// untouched) when the file is missing or its size is not a whole number of
// records. The file is saved whole: after a failure it is as it was.
bool DopiszRekord(const std::string& sciezka, const TRekordSlownika& rekord);

}  // namespace travo
