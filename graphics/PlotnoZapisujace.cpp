// Recording canvas: a log of primitives and a fixed text metric.
#include "graphics/PlotnoZapisujace.h"

#include <algorithm>
#include <utility>

#include "graphics/Zaokraglanie.h"

namespace travo {

// Negative sizes clamp to 0. The metric is held by value, so UstawMetryke replaces it as a whole.
TPlotnoZapisujace::TPlotnoZapisujace(int szerokosc, int wysokosc, TMetrykaTekstu metryka)
    : szerokosc_(std::max(szerokosc, 0)), wysokosc_(std::max(wysokosc, 0)), metryka_(metryka) {}

// Each record snapshots Pioro, Pedzel and Czcionka as they stand at the call, so later changes to
// them leave earlier records untouched.
TZapis TPlotnoZapisujace::Nowy(TRodzajZapisu rodzaj, std::vector<TPunkt> punkty) const {
  TZapis z;
  z.Rodzaj = rodzaj;
  z.Punkty = std::move(punkty);
  z.Pioro = Pioro;
  z.Pedzel = Pedzel;
  z.Czcionka = Czcionka;
  return z;
}

void TPlotnoZapisujace::Odcinek(TPunkt od, TPunkt do_) {
  zapisy_.push_back(Nowy(TRodzajZapisu::Odcinek, {od, do_}));
}

void TPlotnoZapisujace::WypelnijProstokat(int x1, int y1, int x2, int y2) {
  zapisy_.push_back(Nowy(TRodzajZapisu::WypelnienieProstokata, {{x1, y1}, {x2, y2}}));
}

void TPlotnoZapisujace::Prostokat(int x1, int y1, int x2, int y2) {
  zapisy_.push_back(Nowy(TRodzajZapisu::Prostokat, {{x1, y1}, {x2, y2}}));
}

void TPlotnoZapisujace::Elipsa(int x1, int y1, int x2, int y2) {
  zapisy_.push_back(Nowy(TRodzajZapisu::Elipsa, {{x1, y1}, {x2, y2}}));
}

void TPlotnoZapisujace::Wielokat(const std::vector<TPunkt>& wierzcholki) {
  zapisy_.push_back(Nowy(TRodzajZapisu::Wielokat, wierzcholki));
}

// Only the centre goes into Punkty; the radius and both angles are kept in their own fields.
void TPlotnoZapisujace::Luk(int xs, int ys, int r, double start, double rozpietosc) {
  TZapis z = Nowy(TRodzajZapisu::Luk, {{xs, ys}});
  z.Promien = r;
  z.KatStartu = start;
  z.KatRozpietosci = rozpietosc;
  zapisy_.push_back(std::move(z));
}

void TPlotnoZapisujace::Tekst(int x, int y, const std::string& tekst) {
  TZapis z = Nowy(TRodzajZapisu::Tekst, {{x, y}});
  z.Tekst = tekst;
  zapisy_.push_back(std::move(z));
}

// Scales with the current Czcionka.Rozmiar. Example: "żab" has 3 code points, so with the default
// 7 px metric at size 10 it measures 3 × 7 × 10 / 10 = 21 px.
int TPlotnoZapisujace::SzerokoscTekstu(const std::string& tekst) {
  return ZaokraglijDoPiksela(LiczbaZnakow(tekst) * metryka_.SzerokoscZnaku * Czcionka.Rozmiar / 10.0);
}

// The text is ignored, since every line is one cell high. Example: 13 × 12 / 10 = 15.6, which
// rounds to 16 px.
int TPlotnoZapisujace::WysokoscTekstu(const std::string&) {
  return ZaokraglijDoPiksela(metryka_.Wysokosc * Czcionka.Rozmiar / 10.0);
}

// Returns copies of the records in drawing order, or an empty vector when no record matches.
std::vector<TZapis> TPlotnoZapisujace::Zapisy(TRodzajZapisu rodzaj) const {
  std::vector<TZapis> wynik;
  std::copy_if(zapisy_.begin(), zapisy_.end(), std::back_inserter(wynik),
               [rodzaj](const TZapis& z) { return z.Rodzaj == rodzaj; });
  return wynik;
}

// Skips bytes of the form 10xxxxxx, so each code point counts once: "ż" is two bytes but counts as
// 1.
int LiczbaZnakow(const std::string& tekst) {
  return static_cast<int>(std::count_if(
      tekst.begin(), tekst.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace travo
