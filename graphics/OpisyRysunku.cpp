// Drawing module: framed text boxes, turned texts and the dimension line.
#include <cstdlib>

#include "graphics/ModulRysunku.h"

namespace travo {

std::string TekstOpisu(const std::string& tekst) {
  // Blanks and control characters are the bytes up to the space; UTF-8
  // sequences never contain them.
  size_t a = 0;
  size_t b = tekst.size();
  while (a < b && static_cast<unsigned char>(tekst[a]) <= ' ') ++a;
  while (b > a && static_cast<unsigned char>(tekst[b - 1]) <= ' ') --b;
  return " " + tekst.substr(a, b - a) + " ";
}

void TModulRysunku::RamkaOpisu(int lewa, int gora, int szerokosc, const std::string& obramowany) {
  Plotno().Tekst(lewa, gora, obramowany);
  Ramka(lewa - 1, gora, lewa + szerokosc, gora + StanRysunku.WysokoscTekstu, kolory::Czarny);
}

void TModulRysunku::OpisPod(int x, int y, const std::string& tekst) {
  const std::string t = TekstOpisu(tekst);
  const int w = Plotno().SzerokoscTekstu(t);
  int lewa = x;
  // Keep the right edge 10 px inside the image.
  if (lewa + w - 1 > StanRysunku.Szerokosc - 10) lewa = StanRysunku.Szerokosc - w - 9;
  RamkaOpisu(lewa, y, w, t);
}

void TModulRysunku::OpisNad(int x, int y, const std::string& tekst) {
  const std::string t = TekstOpisu(tekst);
  TPlotno& p = Plotno();
  const int w = p.SzerokoscTekstu(t);
  const int th = p.WysokoscTekstu(t);
  int lewa = x;
  if (lewa + w - 1 > StanRysunku.Szerokosc - 10) lewa = StanRysunku.Szerokosc - w - 9;
  RamkaOpisu(lewa, y - (th + 4), w, t);
}

void TModulRysunku::OpisSrodkowy(int x, int y, const std::string& tekst) {
  const std::string t = TekstOpisu(tekst);
  const int w = Plotno().SzerokoscTekstu(t);
  RamkaOpisu(x - (w - 1) / 2, y - StanRysunku.WysokoscTekstu / 2, w, t);
}

void TModulRysunku::OpisLewy(int x, int y, const std::string& tekst) {
  const std::string t = TekstOpisu(tekst);
  const int w = Plotno().SzerokoscTekstu(t);
  int lewa = x - (w - 1);
  if (lewa < 3) lewa = 3;
  RamkaOpisu(lewa, y - StanRysunku.WysokoscTekstu / 2, w, t);
}

void TModulRysunku::OpisPionowy(int lewa, const std::string& tekst) {
  const std::string t = TekstOpisu(tekst);
  TPlotno& p = Plotno();
  const int w = p.SzerokoscTekstu(t);
  // The turned text ends a fixed distance below the axis, clear of the support symbols.
  const int odstep = Wydruk() ? 87 : 37;
  p.Pioro.Szerokosc = 1;
  p.Czcionka.Obrocona = true;
  p.Tekst(lewa, StanRysunku.Os + w + odstep, t);
  p.Czcionka.Obrocona = false;
}

void TModulRysunku::OpisPionowyLewy(int x, const std::string& tekst) {
  OpisPionowy(x - StanRysunku.WysokoscTekstu - 2, tekst);
}

void TModulRysunku::OpisPionowyPrawy(int x, const std::string& tekst) {
  OpisPionowy(x + 2, tekst);
}

void TModulRysunku::LiniaWymiarowa(const std::string& tekst, int y, int x1, int x2) {
  const int w = Plotno().SzerokoscTekstu(" " + tekst + " ");
  if (std::abs(x2 - x1) - 4 < w - 1) return;
  const int d = StanRysunku.WysokoscTekstu / 2;
  const int e = d / 2;
  Linia(x1 - e, y, x2 + e, y, KolorLinii, 1);
  Linia(x1, y - d + 1, x1, y + d - 1, KolorLinii, 1);
  Linia(x2, y - d + 1, x2, y + d - 1, KolorLinii, 1);
  Kropka(x1, y, d / 4, KolorLinii);
  Kropka(x2, y, d / 4, KolorLinii);
  OpisSrodkowy((x1 + x2) / 2, y, tekst);
}

}  // namespace travo
