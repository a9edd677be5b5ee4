// Finding the row a new table row merges into, in constant time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace travo {

// Positions and widths in the beam model are whole millimetres, so two rows
// are "at the same position" exactly when their rounded values are equal. A
// key of the whole numbers and the kind finds the one earlier row with that
// key, the same row a search from the top of the table would find, because
// every later row with the key has been merged into it.
class TIndeksPozycji {
 public:
  // Index of the row with this key, or `brak` after remembering `nowy` for it.
  std::size_t Znajdz(double x_mm, double szerokosc_mm, bool stale, std::size_t nowy) {
    const auto [it, wstawiony] =
        indeks_.try_emplace(Klucz{Calkowita(x_mm), Calkowita(szerokosc_mm), stale}, nowy);
    return wstawiony ? brak : it->second;
  }

  static constexpr std::size_t brak = static_cast<std::size_t>(-1);

 private:
  struct Klucz {
    std::int64_t x;
    std::int64_t szerokosc;
    bool stale;
    bool operator==(const Klucz&) const = default;
  };
  struct Skrot {
    std::size_t operator()(const Klucz& k) const {
      // Positions are small whole numbers: a multiplicative mix spreads them.
      std::uint64_t h = static_cast<std::uint64_t>(k.x) * 0x9E3779B97F4A7C15ull;
      h ^= static_cast<std::uint64_t>(k.szerokosc) * 0xC2B2AE3D27D4EB4Full + (h >> 29);
      return static_cast<std::size_t>(h ^ (k.stale ? 0x165667B19E3779F9ull : 0));
    }
  };
  // The callers pass rounded values that fit 64 bits; -0 and +0 are one key.
  static std::int64_t Calkowita(double v) { return static_cast<std::int64_t>(v); }

  std::unordered_map<Klucz, std::size_t, Skrot> indeks_;
};

}  // namespace travo
