// UTF-8, UTF-16 and Windows code-page conversions.
#include "files/Kodowanie.h"

namespace travo {

namespace {
// Local alias of U+FFFD. It is the result of every decoding failure below, and the value that
// unencodable characters are checked against.
constexpr char32_t kZastepczy = kZnakZastepczy;

// UTF-8 continuation bytes have the bit form 10xxxxxx.
bool Kontynuacja(unsigned char b) {
  return (b & 0xC0) == 0x80;
}
}  // namespace

// Code points above U+10FFFF and surrogates become U+FFFD first, so the bytes appended are always
// valid UTF-8. The byte count follows the range: U+0142 is below 0x800, so it gives C5 82 (0x142
// >> 6 = 5, 0x142 & 0x3F = 2).
void DopiszUtf8(std::string& cel, char32_t z) {
  if (z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) z = kZastepczy;
  if (z < 0x80) {
    cel += static_cast<char>(z);
  } else if (z < 0x800) {
    cel += static_cast<char>(0xC0 | (z >> 6));
    cel += static_cast<char>(0x80 | (z & 0x3F));
  } else if (z < 0x10000) {
    cel += static_cast<char>(0xE0 | (z >> 12));
    cel += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
    cel += static_cast<char>(0x80 | (z & 0x3F));
  } else {
    cel += static_cast<char>(0xF0 | (z >> 18));
    cel += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
    cel += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
    cel += static_cast<char>(0x80 | (z & 0x3F));
  }
}

// `poz` must be below t.size(), because t[poz] is read unchecked. The lead byte fixes the sequence
// length, its payload bits and the smallest value that length may encode. Every failure moves on
// by one byte only, so a broken sequence never swallows the valid characters after it.
char32_t NastepnyZnakUtf8(std::string_view t, size_t& poz) {
  const auto b0 = static_cast<unsigned char>(t[poz]);
  int dl = 0;
  char32_t z = 0, min = 0;
  if (b0 < 0x80) {
    ++poz;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    dl = 2, z = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    dl = 3, z = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    dl = 4, z = b0 & 0x07, min = 0x10000;
  } else {
    ++poz;
    return kZastepczy;
  }
  // A sequence cut off by the end of the text.
  if (poz + dl > t.size()) {
    ++poz;
    return kZastepczy;
  }
  for (int i = 1; i < dl; ++i) {
    const auto b = static_cast<unsigned char>(t[poz + i]);
    if (!Kontynuacja(b)) {
      ++poz;
      return kZastepczy;
    }
    z = (z << 6) | (b & 0x3F);
  }
  // The minimum rejects overlong forms: C0 80 decodes to 0, which is below 0x80, so it gives
  // U+FFFD.
  if (z < min || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) {
    ++poz;
    return kZastepczy;
  }
  poz += dl;
  return z;
}

// Relies on NastepnyZnakUtf8 moving one byte on every failure. A three-byte step that returns
// U+FFFD can only be a real EF BF BD.
bool PoprawnyUtf8(std::string_view t) {
  size_t p = 0;
  while (p < t.size()) {
    const size_t przed = p;
    if (NastepnyZnakUtf8(t, p) == kZastepczy) {
      // A literal U+FFFD (EF BF BD) is valid; anything else that decodes to it is not.
      if (p - przed != 3) return false;
    }
  }
  return true;
}

// A high surrogate directly followed by a low one is combined: D83D DE00 gives 0x10000 + (0x3D <<
// 10) + 0x200 = 0x1F600. A lone surrogate passes unchanged to DopiszUtf8, which replaces it.
std::string Utf16DoUtf8(std::u16string_view t) {
  std::string w;
  // Each code unit gives at least one byte, so the input size is a lower bound.
  w.reserve(t.size());
  for (size_t i = 0; i < t.size(); ++i) {
    char32_t z = t[i];
    if (z >= 0xD800 && z <= 0xDBFF && i + 1 < t.size() && t[i + 1] >= 0xDC00 && t[i + 1] <= 0xDFFF) {
      z = 0x10000 + ((z - 0xD800) << 10) + (t[i + 1] - 0xDC00);
      ++i;
    }
    DopiszUtf8(w, z);
  }
  return w;
}

// NastepnyZnakUtf8 never returns a surrogate, so values below 0x10000 fit in one unit and only
// higher ones are split into a pair.
std::u16string Utf8DoUtf16(std::string_view t) {
  std::u16string w;
  w.reserve(t.size());
  size_t p = 0;
  while (p < t.size()) {
    const char32_t z = NastepnyZnakUtf8(t, p);
    if (z >= 0x10000) {
      w += static_cast<char16_t>(0xD800 + ((z - 0x10000) >> 10));
      w += static_cast<char16_t>(0xDC00 + ((z - 0x10000) & 0x3FF));
    } else {
      w += static_cast<char16_t>(z);
    }
  }
  return w;
}

namespace {

// Upper halves (bytes 80..FF) of the code pages; the lower halves are ASCII.
// 0xFFFD marks the bytes the code page leaves undefined.
constexpr char32_t kGorna1250[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// Bytes 81, 8D, 8F, 90 and 9D are undefined here, where 1250 leaves 81, 83, 88, 90 and 98
// undefined.
constexpr char32_t kGorna1252[128] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,  // 88
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,  // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,  // B8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,  // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,  // C8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,  // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,  // D8
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,  // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,  // E8
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,  // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,  // F8
};

// Any value other than Windows1250 selects the 1252 table.
const char32_t* GornaPolowa(TStronaKodowa strona) {
  return strona == TStronaKodowa::Windows1250 ? kGorna1250 : kGorna1252;
}

}  // namespace

// The cast is valid because the enumerators carry exactly these numbers; any other number leaves
// `strona` as it was.
bool StronaKodowaONumerze(int numer, TStronaKodowa& strona) {
  if (numer != 1250 && numer != 1252) return false;
  strona = static_cast<TStronaKodowa>(numer);
  return true;
}

// Bytes below 0x80 are ASCII and map to themselves; the rest index the upper-half table.
char32_t ZnakStronyKodowej(unsigned char bajt, TStronaKodowa strona) {
  return bajt < 0x80 ? bajt : GornaPolowa(strona)[bajt - 0x80];
}

// Linear search of the 128 upper entries. U+FFFD must be rejected before it, since the tables hold
// it for undefined bytes and the search would otherwise return one of them (0x81 in both pages).
int BajtStronyKodowej(char32_t znak, TStronaKodowa strona) {
  if (znak < 0x80) return static_cast<int>(znak);
  if (znak == kZastepczy) return -1;  // stands for the undefined bytes, which encode nothing
  const char32_t* gorna = GornaPolowa(strona);
  for (int i = 0; i < 128; ++i)
    if (gorna[i] == znak) return 0x80 + i;
  return -1;
}

// Every byte yields one code point, so the input size is a lower bound for the output.
std::string StronaKodowaDoUtf8(std::string_view bajty, TStronaKodowa strona) {
  std::string w;
  w.reserve(bajty.size());
  for (const char c : bajty) DopiszUtf8(w, ZnakStronyKodowej(static_cast<unsigned char>(c), strona));
  return w;
}

// Invalid UTF-8 decodes to U+FFFD one byte at a time, and BajtStronyKodowej rejects it. Each bad
// byte therefore becomes its own '?'.
std::string Utf8DoStronyKodowej(std::string_view tekst, TStronaKodowa strona) {
  std::string w;
  w.reserve(tekst.size());
  size_t p = 0;
  while (p < tekst.size()) {
    const int b = BajtStronyKodowej(NastepnyZnakUtf8(tekst, p), strona);
    w += b < 0 ? '?' : static_cast<char>(b);
  }
  return w;
}

}  // namespace travo
