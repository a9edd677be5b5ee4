// Rich Text Format writer for line lists.
#include "files/RtfZapis.h"

#include "files/Kodowanie.h"

namespace travo {

namespace {

constexpr const char* kPoczatek =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1045"
    "{\\fonttbl{\\f0\\fswiss\\fcharset238 Tahoma;}}\n"
    "\\uc1\\pard\\plain\\f0\\fs20 ";

// \uN with its parameter as a signed 16-bit number, then the fallback byte.
void DopiszUnicode(std::string& rtf, char16_t j, int bajt) {
  rtf += "\\u";
  rtf += std::to_string(j > 0x7FFF ? static_cast<int>(j) - 65536 : static_cast<int>(j));
  if (bajt < 0) {
    rtf += '?';
    return;
  }
  constexpr char kHex[] = "0123456789abcdef";
  rtf += "\\'";
  rtf += kHex[(bajt >> 4) & 0xF];
  rtf += kHex[bajt & 0xF];
}

void DopiszZnak(std::string& rtf, char32_t z) {
  if (z == '\\' || z == '{' || z == '}') {
    rtf += '\\';
    rtf += static_cast<char>(z);
  } else if (z == '\t') {
    rtf += "\\tab ";
  } else if (z < 0x20 || z == 0x7F) {
    rtf += ' ';
  } else if (z < 0x80) {
    rtf += static_cast<char>(z);
  } else if (z < 0x10000) {
    DopiszUnicode(rtf, static_cast<char16_t>(z), BajtStronyKodowej(z, TStronaKodowa::Windows1250));
  } else {
    DopiszUnicode(rtf, static_cast<char16_t>(0xD800 + ((z - 0x10000) >> 10)), -1);
    DopiszUnicode(rtf, static_cast<char16_t>(0xDC00 + ((z - 0x10000) & 0x3FF)), -1);
  }
}

}  // namespace

std::string RtfZWierszy(const std::vector<std::string>& wiersze) {
  std::string rtf = kPoczatek;
  for (const auto& w : wiersze) {
    // A control word right before text needs its delimiting space; after
    // "\par\n" and the header's "\fs20 " the text may start at once.
    size_t p = 0;
    while (p < w.size()) DopiszZnak(rtf, NastepnyZnakUtf8(w, p));
    rtf += "\\par\n";
  }
  rtf += "}\n";
  return rtf;
}

}  // namespace travo
