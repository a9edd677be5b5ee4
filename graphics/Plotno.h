// The canvas interface every drawing is made on: pen, brush, font and the raster primitives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace travo {

// An opaque RGB colour.
struct TKolor {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const TKolor&) const = default;
};

namespace kolory {
inline constexpr TKolor Czarny{0, 0, 0};
inline constexpr TKolor Bialy{255, 255, 255};
inline constexpr TKolor Zolty{255, 255, 0};
inline constexpr TKolor Niebieski{0, 0, 255};
inline constexpr TKolor Limonkowy{0, 255, 0};
inline constexpr TKolor Czerwony{255, 0, 0};
inline constexpr TKolor Fuksja{255, 0, 255};
inline constexpr TKolor Oliwkowy{128, 128, 0};
inline constexpr TKolor Zielony{0, 128, 0};
inline constexpr TKolor Purpurowy{128, 0, 128};
inline constexpr TKolor Akwamaryna{0, 255, 255};
inline constexpr TKolor Srebrny{192, 192, 192};
}  // namespace kolory

struct TPunkt {
  int x = 0;
  int y = 0;
  bool operator==(const TPunkt&) const = default;
};

enum class TStylPiora { Ciagly, KreskaKropka };

struct TPioro {
  TKolor Kolor = kolory::Czarny;
  int Szerokosc = 1;  // px
  TStylPiora Styl = TStylPiora::Ciagly;
  bool operator==(const TPioro&) const = default;
};

// Brushes are always solid; the brush colour is also the background of text
// and of the gaps of a dash-dot line.
struct TPedzel {
  TKolor Kolor = kolory::Bialy;
  bool operator==(const TPedzel&) const = default;
};

struct TCzcionka {
  std::string Nazwa = "Tahoma";
  int Rozmiar = 10;  // points, converted with the canvas's font resolution (normally 96 per inch)
  bool Pogrubiona = false;
  bool Obrocona = false;  // turned by 90° so that the text reads upwards
  TKolor Kolor = kolory::Czarny;
  bool operator==(const TCzcionka&) const = default;
};

// A raster canvas. Coordinates are pixels from the top-left corner, y downwards.
// Rectangles and ellipses take the classic raster convention: the box
// (x1, y1)–(x2, y2) covers columns x1 … x2 − 1 and rows y1 … y2 − 1.
class TPlotno {
 public:
  virtual ~TPlotno() = default;

  TPioro Pioro;
  TPedzel Pedzel;
  TCzcionka Czcionka;

  virtual int Szerokosc() const = 0;
  virtual int Wysokosc() const = 0;

  TPunkt PunktBiezacy() const { return biezacy_; }
  void PrzesunDo(int x, int y) { biezacy_ = {x, y}; }
  // A line from the current point, its end pixel left out; the end becomes the current point.
  void LiniaDo(int x, int y);
  // An arc of radius r about (xs, ys) from the angle `start` through `rozpietosc`
  // degrees, counter-clockwise on the screen for positive values, preceded by
  // the line from the current point to the arc's start; the arc's end becomes
  // the current point.
  void LukKatowy(int xs, int ys, int r, double start, double rozpietosc);

  // Fills the box with the brush, no outline.
  virtual void WypelnijProstokat(int x1, int y1, int x2, int y2) = 0;
  // Fills the box with the brush and outlines it with the pen.
  virtual void Prostokat(int x1, int y1, int x2, int y2) = 0;
  virtual void Elipsa(int x1, int y1, int x2, int y2) = 0;
  virtual void Wielokat(const std::vector<TPunkt>& wierzcholki) = 0;
  // Text with its cell's top-left corner at (x, y) on the brush colour. A turned
  // font reads upwards from (x, y), its cell covering columns x … x + height.
  virtual void Tekst(int x, int y, const std::string& tekst) = 0;
  virtual int SzerokoscTekstu(const std::string& tekst) = 0;
  virtual int WysokoscTekstu(const std::string& tekst) = 0;

 protected:
  virtual void Odcinek(TPunkt od, TPunkt do_) = 0;
  virtual void Luk(int xs, int ys, int r, double start, double rozpietosc) = 0;

 private:
  TPunkt biezacy_;
};

// A canvas of no size that draws nothing: stands in while no image is bound.
class TPlotnoPuste final : public TPlotno {
 public:
  int Szerokosc() const override { return 0; }
  int Wysokosc() const override { return 0; }
  void WypelnijProstokat(int, int, int, int) override {}
  void Prostokat(int, int, int, int) override {}
  void Elipsa(int, int, int, int) override {}
  void Wielokat(const std::vector<TPunkt>&) override {}
  void Tekst(int, int, const std::string&) override {}
  int SzerokoscTekstu(const std::string&) override { return 0; }
  int WysokoscTekstu(const std::string&) override { return 0; }

 protected:
  void Odcinek(TPunkt, TPunkt) override {}
  void Luk(int, int, int, double, double) override {}
};

// The point at `kat` degrees (counter-clockwise on the screen) on the circle of radius r about (xs, ys).
TPunkt PunktNaOkregu(int xs, int ys, int r, double kat);

// Pixels of a font of `punkty` points at `rozdzielczosc` pixels per inch, rounded half away from zero.
int PikseleCzcionki(int punkty, int rozdzielczosc);

}  // namespace travo
