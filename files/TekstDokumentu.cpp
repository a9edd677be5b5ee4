// Turning the bytes of a document file into lines of UTF-8 text.
#include "files/TekstDokumentu.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "files/Kodowanie.h"
#include "files/RtfCzytnik.h"

namespace travo {

namespace {

// Collects the visible text, one "\n" per paragraph or line end.
class TOdbiorcaTekstu : public TOdbiorcaRtf {
 public:
  explicit TOdbiorcaTekstu(std::string& tekst) : tekst_(tekst) {}
  void Tekst(std::string_view t, const TStanZnakow& z, const TStanAkapitu&) override {
    if (!z.Ukryty) tekst_ += t;
  }
  void KoniecAkapitu(const TStanAkapitu&) override { tekst_ += '\n'; }
  void KoniecWiersza() override { tekst_ += '\n'; }
  void Tabulator(const TStanZnakow&) override { tekst_ += '\t'; }

 private:
  std::string& tekst_;
};

std::string Utf16(std::string_view b, bool malejaco) {
  std::u16string j;
  j.reserve(b.size() / 2);
  for (size_t i = 0; i + 1 < b.size(); i += 2) {
    const auto b0 = static_cast<unsigned char>(b[i]), b1 = static_cast<unsigned char>(b[i + 1]);
    j += static_cast<char16_t>(malejaco ? (b0 | b1 << 8) : (b0 << 8 | b1));
  }
  return Utf16DoUtf8(j);
}

}  // namespace

bool TekstRtf(std::string_view rtf, std::string& tekst) {
  std::string wynik;
  TOdbiorcaTekstu odbiorca(wynik);
  if (!CzytajRtf(rtf, odbiorca)) return false;
  tekst = std::move(wynik);
  return true;
}

std::string TekstZwykly(std::string_view b) {
  if (b.starts_with("\xFF\xFE")) return Utf16(b.substr(2), true);
  if (b.starts_with("\xFE\xFF")) return Utf16(b.substr(2), false);
  if (b.starts_with("\xEF\xBB\xBF")) b.remove_prefix(3);
  if (PoprawnyUtf8(b)) return std::string(b);
  // Decided line by line: a single stray byte must not turn the kind words
  // ("stałe") of every other line into something else.
  std::string w;
  w.reserve(b.size() + b.size() / 2);
  while (!b.empty()) {
    const size_t koniec = std::min(b.find_first_of("\r\n"), b.size());
    const std::string_view wiersz = b.substr(0, koniec);
    if (PoprawnyUtf8(wiersz))
      w += wiersz;
    else
      w += Cp1250DoUtf8(wiersz);
    // Line ends are ASCII in both encodings and never part of a UTF-8 sequence.
    const size_t nastepny = b.find_first_not_of("\r\n", koniec);
    w += b.substr(koniec, std::min(nastepny, b.size()) - koniec);
    b.remove_prefix(std::min(nastepny, b.size()));
  }
  return w;
}

std::string TekstDokumentu(std::string_view bajty) {
  std::string tekst;
  if (TekstRtf(bajty, tekst)) return tekst;
  return TekstZwykly(bajty);
}

std::vector<std::string> PodzielNaWiersze(std::string_view t) {
  std::vector<std::string> w;
  size_t start = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '\r' && t[i] != '\n') continue;
    w.emplace_back(t.substr(start, i - start));
    if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < t.size()) w.emplace_back(t.substr(start));
  return w;
}

bool CzytajPlik(const std::string& sciezka, std::string& bajty) {
  try {
    // Only regular files: a directory or a pipe must neither fail oddly nor block.
    std::error_code blad;
    if (!std::filesystem::is_regular_file(sciezka, blad)) return false;
    const auto rozmiar = std::filesystem::file_size(sciezka, blad);
    if (blad || rozmiar > kMaxRozmiarDokumentu) return false;
    std::ifstream plik(sciezka, std::ios::binary);
    if (!plik) return false;
    std::string wynik(static_cast<size_t>(rozmiar), '\0');
    plik.read(wynik.data(), static_cast<std::streamsize>(wynik.size()));
    wynik.resize(static_cast<size_t>(plik.gcount()));
    if (plik.bad()) return false;
    bajty = std::move(wynik);
    return true;
  } catch (...) {
    return false;
  }
}

bool CzytajWierszeDokumentu(const std::string& sciezka, std::vector<std::string>& wiersze) {
  std::string bajty;
  if (!CzytajPlik(sciezka, bajty)) return false;
  try {
    wiersze = PodzielNaWiersze(TekstDokumentu(bajty));
    return true;
  } catch (...) {
    return false;  // out of memory on a pathological file
  }
}

}  // namespace travo
