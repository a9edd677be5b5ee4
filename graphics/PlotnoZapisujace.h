// A canvas that records every primitive with its coordinates instead of drawing,
// and measures text with a fixed metric, so that drawings can be checked exactly.
#pragma once

#include <string>
#include <vector>

#include "graphics/Plotno.h"

namespace travo {

// The text metric of the recording canvas, stated for a 10-point font: every
// character (UTF-8 code point) is `SzerokoscZnaku` px wide and every text cell
// `Wysokosc` px high. Other sizes scale linearly with the point size, rounded
// half to even: width = RoundEven(n × SzerokoscZnaku × size / 10). Bold and
// turned fonts measure the same.
struct TMetrykaTekstu {
  double SzerokoscZnaku = 7;
  double Wysokosc = 13;
};

enum class TRodzajZapisu { Odcinek, WypelnienieProstokata, Prostokat, Elipsa, Wielokat, Luk, Tekst };

// One recorded primitive with the drawing state in force when it was made.
struct TZapis {
  TRodzajZapisu Rodzaj = TRodzajZapisu::Odcinek;
  // Odcinek: from, to. Rectangles and ellipses: the two corners. Wielokat: the
  // vertices. Luk: the centre. Tekst: the reference corner.
  std::vector<TPunkt> Punkty;
  int Promien = 0;            // Luk
  double KatStartu = 0;       // Luk, degrees
  double KatRozpietosci = 0;  // Luk, degrees, counter-clockwise positive
  std::string Tekst;          // Tekst
  TPioro Pioro;
  TPedzel Pedzel;
  TCzcionka Czcionka;
};

class TPlotnoZapisujace final : public TPlotno {
 public:
  TPlotnoZapisujace(int szerokosc, int wysokosc, TMetrykaTekstu metryka = {});

  int Szerokosc() const override { return szerokosc_; }
  int Wysokosc() const override { return wysokosc_; }

  void WypelnijProstokat(int x1, int y1, int x2, int y2) override;
  void Prostokat(int x1, int y1, int x2, int y2) override;
  void Elipsa(int x1, int y1, int x2, int y2) override;
  void Wielokat(const std::vector<TPunkt>& wierzcholki) override;
  void Tekst(int x, int y, const std::string& tekst) override;
  int SzerokoscTekstu(const std::string& tekst) override;
  int WysokoscTekstu(const std::string& tekst) override;

  const std::vector<TZapis>& Zapisy() const { return zapisy_; }
  // The records of one kind, in drawing order.
  std::vector<TZapis> Zapisy(TRodzajZapisu rodzaj) const;
  void Wyczysc() { zapisy_.clear(); }
  void UstawMetryke(TMetrykaTekstu metryka) { metryka_ = metryka; }

 protected:
  void Odcinek(TPunkt od, TPunkt do_) override;
  void Luk(int xs, int ys, int r, double start, double rozpietosc) override;

 private:
  TZapis Nowy(TRodzajZapisu rodzaj, std::vector<TPunkt> punkty) const;

  int szerokosc_;
  int wysokosc_;
  TMetrykaTekstu metryka_;
  std::vector<TZapis> zapisy_;
};

// Number of UTF-8 code points in a text (continuation bytes are not counted).
int LiczbaZnakow(const std::string& tekst);

}  // namespace travo
