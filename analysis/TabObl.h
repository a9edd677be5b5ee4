// The node table: one optional node record per whole millimetre along the beam.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/RekordWezlowy.h"

namespace travo {

// Sorts `pozycje` into `wynik` when they are an unordered head followed by one
// ascending run, as node positions are made: the few special points first, the
// regular reading points last. Sorting the short head and merging costs far
// less than sorting everything or scanning every millimetre. `pozycje` is left
// with its head sorted. False when out of memory.
bool UporzadkujPozycje(std::vector<std::int32_t>& pozycje, std::vector<std::int32_t>& wynik);

// Entry i is the node at position i mm, or null when there is none. The table
// owns its records; they keep their addresses until the table is cleared, and
// their storage is reused by the next generation so that evaluating one
// profile after another allocates nothing.
class TObliczenia_TabObl {
 public:
  TObliczenia_TabObl() = default;
  TObliczenia_TabObl(const TObliczenia_TabObl&) = delete;
  TObliczenia_TabObl& operator=(const TObliczenia_TabObl&) = delete;
  TObliczenia_TabObl(TObliczenia_TabObl&&) = default;
  TObliczenia_TabObl& operator=(TObliczenia_TabObl&&) = default;

  // Releases every record and gives the table `dlugosc` empty entries; false
  // (and an empty table) when that is impossible.
  bool Utworz(std::size_t dlugosc);
  // Releases every record and its storage and empties the table.
  void Wyczysc();

  std::size_t size() const { return wpisy_.size(); }
  bool empty() const { return wpisy_.empty(); }
  PRekordWezlowy operator[](std::size_t i) const { return i < wpisy_.size() ? wpisy_[i] : nullptr; }

  // Stores a zero-filled record at i, replacing any record there. Null when i
  // is outside the table or the record cannot be allocated.
  PRekordWezlowy NowyRekord(std::size_t i);

  // Zero-fills every record in place: the table keeps its records, their
  // addresses and the version, only their contents go.
  void WyzerujRekordy();

  // Collects the records in position order; called once all nodes exist.
  // False when out of memory.
  bool Uporzadkuj();
  // As of the last Uporzadkuj: the positions of all records, increasing, and the records themselves.
  const std::vector<std::int32_t>& Pozycje() const { return pozycje_; }
  const std::vector<PRekordWezlowy>& Rekordy() const { return rekordy_; }

  // Changes whenever records are made, released or collected, so that a
  // caller that keeps derived data can tell whether the table is still the one
  // it made.
  std::uint64_t Wersja() const { return wersja_; }

 private:
  // Small enough that a short beam touches little more memory than its
  // records fill (a block is zero-filled when it is made).
  static constexpr std::size_t kRozmiarBloku = 128;

  void ZwolnijRekordy();
  void WyzerujBloki();

  std::vector<PRekordWezlowy> wpisy_;
  std::vector<std::unique_ptr<TRekordWezlowy[]>> bloki_;  // record storage, reused
  std::size_t uzyte_ = 0;                                 // records handed out from bloki_
  std::vector<std::int32_t> utworzone_;                   // occupied positions in order of creation
  std::vector<std::int32_t> pozycje_;
  std::vector<PRekordWezlowy> rekordy_;
  std::uint64_t wersja_ = 0;
};

}  // namespace travo
