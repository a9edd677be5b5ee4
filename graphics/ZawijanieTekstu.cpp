// Wrapping of page texts into a column.
#include "graphics/ZawijanieTekstu.h"

#include <algorithm>

namespace travo {

namespace {

bool Kontynuacja(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The start of the next UTF-8 character after `i`.
std::size_t NastepnyZnak(const std::string& s, std::size_t i) {
  ++i;
  while (i < s.size() && Kontynuacja(s[i])) ++i;
  return i;
}

// The longest head of `s` (at least one character) that fits: a word wider than the column.
std::size_t DlugoscGlowy(const std::string& s, const TMiesciSie& miesci) {
  std::size_t dl = NastepnyZnak(s, 0);
  while (dl < s.size()) {
    const std::size_t dalej = NastepnyZnak(s, dl);
    if (!miesci(s.substr(0, dalej))) break;
    dl = dalej;
  }
  return std::min(dl, s.size());
}

constexpr const char* kWielokropek = "…";

}  // namespace

std::string SkrocKoniec(const std::string& tekst, const TMiesciSie& miesci) {
  if (miesci(tekst)) return tekst;
  std::string t = tekst;
  while (!t.empty() && !miesci(t + kWielokropek)) {
    while (!t.empty() && Kontynuacja(t.back())) t.pop_back();
    if (!t.empty()) t.pop_back();
  }
  return t + kWielokropek;
}

std::string SkrocPoczatek(const std::string& tekst, const TMiesciSie& miesci) {
  if (miesci(tekst)) return tekst;
  std::string t = tekst;
  while (!t.empty() && !miesci(kWielokropek + t)) t.erase(0, NastepnyZnak(t, 0));
  return kWielokropek + t;
}

std::vector<std::string> ZawinTekst(const std::string& tekst, const TMiesciSie& miesci) {
  std::vector<std::string> linie;
  std::string reszta = tekst;
  while (!miesci(reszta)) {
    // The last blank at which the head still fits; without one the word itself is cut.
    std::size_t ciecie = std::string::npos;
    for (std::size_t p = reszta.find(' '); p != std::string::npos; p = reszta.find(' ', p + 1)) {
      if (p == 0) continue;
      if (!miesci(reszta.substr(0, p))) break;
      ciecie = p;
    }
    if (ciecie == std::string::npos) {
      const std::size_t dl = DlugoscGlowy(reszta, miesci);
      linie.push_back(reszta.substr(0, dl));
      reszta.erase(0, dl);
    } else {
      linie.push_back(reszta.substr(0, ciecie));
      reszta.erase(0, reszta.find_first_not_of(' ', ciecie));
    }
    if (reszta.empty()) return linie;
  }
  linie.push_back(reszta);
  return linie;
}

std::vector<std::string> PakujKawalki(const std::vector<std::string>& kawalki, const TMiesciSie& miesci) {
  std::vector<std::string> linie;
  std::string linia;
  for (const std::string& k : kawalki) {
    if (!linia.empty() && !miesci(linia + k)) {
      linie.push_back(linia);
      linia.clear();
    }
    linia += k;
  }
  if (!linia.empty() || linie.empty()) linie.push_back(linia);
  return linie;
}

}  // namespace travo
