// Splits Rich Text Format source into tokens: braces, control words and
// symbols, hexadecimal bytes, runs of plain text and binary data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace travo {

enum class TRodzajLeksemu {
  Koniec,           // end of the source
  OtwarcieGrupy,    // {
  ZamkniecieGrupy,  // }
  SlowoSterujace,   // \word or \wordN
  SymbolSterujacy,  // \ followed by one character that is not a letter
  ZnakHex,          // \'hh
  Tekst,            // plain bytes, no line ends and none of \ { }
  DaneBinarne,      // the bytes that follow \binN
};

struct TLeksem {
  TRodzajLeksemu Rodzaj = TRodzajLeksemu::Koniec;
  // The letters of a control word, the character of a control symbol, the
  // bytes of a text run or of binary data.
  std::string_view Tresc;
  bool MaParametr = false;
  int32_t Parametr = 0;    // clamped to the 32-bit range
  unsigned char Bajt = 0;  // the value of \'hh
};

// Reads tokens from the source in order. Every call consumes at least one
// byte until the end, so a loop over Nastepny() always terminates.
class TLekserRtf {
 public:
  explicit TLekserRtf(std::string_view zrodlo) : zrodlo_(zrodlo) {}

  TLeksem Nastepny();
  size_t Pozycja() const { return poz_; }

 private:
  TLeksem CzytajSterowanie();
  TLeksem CzytajSlowo();
  TLeksem CzytajTekst();

  std::string_view zrodlo_;
  size_t poz_ = 0;
  size_t binarne_ = 0;  // bytes announced by the last \binN, still to hand out
};

}  // namespace travo
