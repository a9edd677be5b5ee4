// Drawing module: framed text boxes, turned texts and the dimension line, drawn
// at once or collected and placed together at the end of the picture.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "graphics/ModulRysunku.h"

namespace travo {

std::string TekstOpisu(const std::string& tekst) {
  return " " + TekstBezOdstepow(tekst) + " ";
}

// Clearing here drops any requests a previous RozpocznijOpisy collected but no ZakonczOpisy
// placed.
void TModulRysunku::RozpocznijOpisy() {
  zbierajOpisy_ = true;
  zadaniaOpisow_.clear();
}

void TModulRysunku::ZakonczOpisy(const std::string& nazwa) {
  if (!zbierajOpisy_) return;
  zbierajOpisy_ = false;
  TPlotno& p = Plotno();
  // Placement measures text with the canvas's current font, so the boxes it places match the
  // widths Namaluj draws.
  const TMiaraTekstu miara = [&p](const std::string& t) { return p.SzerokoscTekstu(t); };
  std::vector<TOpisUmieszczony> opisy =
      RozmiescOpisy(zadaniaOpisow_, StanRysunku.Szerokosc, StanRysunku.Wysokosc, miara);
  // Leader lines first: the boxes lie over their ends.
  for (const TOpisUmieszczony& u : opisy) {
    if (!u.Linia) continue;
    // u.Zadanie indexes zadaniaOpisow_, so that vector may only be cleared after both drawing
    // loops.
    const TPunkt a = zadaniaOpisow_[u.Zadanie].Kotwica;
    // Clamping the anchor into the half-open box gives the box point nearest to it. For example,
    // anchor (100, 50) and box x 120…160, y 40…55 give the end (120, 50). An anchor inside the box
    // gives a line of no length.
    const int x = std::clamp(a.x, u.Pole.x1, u.Pole.x2 - 1);
    const int y = std::clamp(a.y, u.Pole.y1, u.Pole.y2 - 1);
    Linia(a.x, a.y, x, y, KolorLinii, 1);
  }
  for (const TOpisUmieszczony& u : opisy)
    Namaluj(zadaniaOpisow_[u.Zadanie], u.Odniesienie, u.Tekst, u.SzerokoscTekstu);
  // opisy is moved into opisyObrazu_, so the log below receives a copy of that member, not the
  // emptied local.
  opisyObrazu_ = {nazwa, StanRysunku.Szerokosc, StanRysunku.Wysokosc, std::move(opisy)};
  zadaniaOpisow_.clear();
  if (DziennikOpisow != nullptr) DziennikOpisow->push_back(opisyObrazu_);
}

void TModulRysunku::Opis(TZadanieOpisu zadanie) {
  if (zbierajOpisy_) {
    // While collecting, nothing is drawn until ZakonczOpisy places the request.
    zadaniaOpisow_.push_back(std::move(zadanie));
    return;
  }
  // Drawn at once, the box keeps the position and width its caller computed, with no placement
  // against other labels.
  Namaluj(zadanie, zadanie.Odniesienie, zadanie.Tekst, zadanie.SzerokoscTekstu);
}

void TModulRysunku::Namaluj(const TZadanieOpisu& zadanie, TPunkt odniesienie, const std::string& tekst,
                            int szerokosc) {
  TPlotno& p = Plotno();
  if (!zadanie.Obrocony) {
    p.Tekst(odniesienie.x, odniesienie.y, tekst);
    Ramka(odniesienie.x - 1, odniesienie.y, odniesienie.x + szerokosc,
          odniesienie.y + StanRysunku.WysokoscTekstu, kolory::Czarny);
    return;
  }
  p.Pioro.Szerokosc = 1;
  p.Czcionka.Obrocona = true;
  p.Tekst(odniesienie.x, odniesienie.y, tekst);
  // The turned flag is reset so that later texts on the canvas read horizontally again.
  p.Czcionka.Obrocona = false;
}

void TModulRysunku::OpisWRamce(int lewa, int gora, const std::string& obramowany, TRodzajOpisu rodzaj,
                               TPunkt kotwica, bool wGore) {
  TPlotno& p = Plotno();
  TZadanieOpisu z;
  z.Tekst = obramowany;
  z.Rodzaj = rodzaj;
  z.Odniesienie = {lewa, gora};
  z.SzerokoscTekstu = p.SzerokoscTekstu(obramowany);
  // The text cell and the frame one pixel round it left, right and below.
  const int dol = std::max(p.WysokoscTekstu(obramowany), StanRysunku.WysokoscTekstu + 1);
  z.Pole = {lewa - 1, gora, lewa + z.SzerokoscTekstu + 1, gora + dol};
  z.Kotwica = kotwica;
  // Anchors above the axis are on side -1; anchors on or below it are on side +1.
  z.Strona = kotwica.y < StanRysunku.Os ? -1 : 1;
  z.WGore = wGore;
  Opis(std::move(z));
}

void TModulRysunku::OpisPod(int x, int y, const std::string& tekst, TRodzajOpisu rodzaj) {
  const std::string t = TekstOpisu(tekst);
  const int w = Plotno().SzerokoscTekstu(t);
  int lewa = x;
  // Keep the right edge 10 px inside the image.
  if (lewa + w - 1 > StanRysunku.Szerokosc - 10) lewa = StanRysunku.Szerokosc - w - 9;
  OpisWRamce(lewa, y, t, rodzaj, {x, y}, false);
}

void TModulRysunku::OpisNad(int x, int y, const std::string& tekst, TRodzajOpisu rodzaj) {
  const std::string t = TekstOpisu(tekst);
  TPlotno& p = Plotno();
  const int w = p.SzerokoscTekstu(t);
  const int th = p.WysokoscTekstu(t);
  int lewa = x;
  if (lewa + w - 1 > StanRysunku.Szerokosc - 10) lewa = StanRysunku.Szerokosc - w - 9;
  // The box sits above y, its top th + 4 pixels higher.
  OpisWRamce(lewa, y - (th + 4), t, rodzaj, {x, y}, true);
}

void TModulRysunku::OpisSrodkowy(int x, int y, const std::string& tekst, TRodzajOpisu rodzaj) {
  const std::string t = TekstOpisu(tekst);
  const int w = Plotno().SzerokoscTekstu(t);
  OpisWRamce(x - (w - 1) / 2, y - StanRysunku.WysokoscTekstu / 2, t, rodzaj, {x, y}, false);
}

void TModulRysunku::OpisLewy(int x, int y, const std::string& tekst, TRodzajOpisu rodzaj) {
  const std::string t = TekstOpisu(tekst);
  const int w = Plotno().SzerokoscTekstu(t);
  // Right-aligned so that its last column is x, but never starting left of column 3.
  int lewa = x - (w - 1);
  if (lewa < 3) lewa = 3;
  OpisWRamce(lewa, y - StanRysunku.WysokoscTekstu / 2, t, rodzaj, {x, y}, y < StanRysunku.Os);
}

void TModulRysunku::OpisPionowy(int lewa, int kolumna, const std::string& tekst, TRodzajOpisu rodzaj,
                                bool wLewo) {
  TPlotno& p = Plotno();
  TZadanieOpisu z;
  z.Tekst = TekstOpisu(tekst);
  z.Rodzaj = rodzaj;
  z.Obrocony = true;
  z.SzerokoscTekstu = p.SzerokoscTekstu(z.Tekst);
  // The turned text ends a fixed distance below the axis, clear of the support symbols.
  const int odstep = Wydruk() ? RozmiarWydruku(87) : 37;  // 87 dots at 600 dpi: 3.7 mm on paper
  // dol is where the upward-reading text starts, so its cell spans dol − width up to dol.
  const int dol = StanRysunku.Os + z.SzerokoscTekstu + odstep;
  z.Odniesienie = {lewa, dol};
  // Turned, the cell runs up from the reference corner and right of it.
  z.Pole = {lewa, dol - z.SzerokoscTekstu, lewa + p.WysokoscTekstu(z.Tekst), dol};
  z.Kotwica = {kolumna, StanRysunku.Os + odstep};
  z.Strona = 1;
  z.WGore = wLewo;
  Opis(std::move(z));
}

void TModulRysunku::OpisPionowyLewy(int x, const std::string& tekst, TRodzajOpisu rodzaj) {
  // The cell lies left of x by the text height plus 2 px; the right variant starts 2 px right of
  // x.
  OpisPionowy(x - StanRysunku.WysokoscTekstu - 2, x, tekst, rodzaj, true);
}

void TModulRysunku::OpisPionowyPrawy(int x, const std::string& tekst, TRodzajOpisu rodzaj) {
  OpisPionowy(x + 2, x, tekst, rodzaj, false);
}

void TModulRysunku::LiniaWymiarowa(const std::string& tekst, int y, int x1, int x2) {
  const int w = Plotno().SzerokoscTekstu(" " + tekst + " ");
  // Skipped when the padded text does not fit between the ticks with 2 px each side. For example,
  // w = 40 and ticks 40 apart give 36 < 39, so nothing is drawn.
  if (std::abs(x2 - x1) - 4 < w - 1) return;
  const int d = StanRysunku.WysokoscTekstu / 2;
  const int e = d / 2;
  // The line overruns each tick by a quarter of the text height, and the ticks reach d − 1 pixels
  // above and below it.
  Linia(x1 - e, y, x2 + e, y, KolorLinii, 1);
  Linia(x1, y - d + 1, x1, y + d - 1, KolorLinii, 1);
  Linia(x2, y - d + 1, x2, y + d - 1, KolorLinii, 1);
  Kropka(x1, y, d / 4, KolorLinii);
  Kropka(x2, y, d / 4, KolorLinii);
  OpisSrodkowy((x1 + x2) / 2, y, tekst, TRodzajOpisu::Wymiar);
}

}  // namespace travo
