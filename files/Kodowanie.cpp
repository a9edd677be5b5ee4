// UTF-8 and UTF-16 conversions; code-page tables join them here.
#include "files/Kodowanie.h"

namespace travo {

namespace {
constexpr char32_t kZastepczy = 0xFFFD;

bool Kontynuacja(unsigned char b) { return (b & 0xC0) == 0x80; }
}  // namespace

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
  if (z < min || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) {
    ++poz;
    return kZastepczy;
  }
  poz += dl;
  return z;
}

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

std::string Utf16DoUtf8(std::u16string_view t) {
  std::string w;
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

}  // namespace travo
