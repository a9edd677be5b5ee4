// Drawing module: layout, scales and the line and shape primitives.
#include "graphics/ModulRysunku.h"

#include <algorithm>
#include <cmath>

#include "graphics/Zaokraglanie.h"

namespace travo {

namespace {

int Parzysta(int h) {
  return (h / 2) * 2;
}

}  // namespace

TModulRysunku TModulRysunku::Ekranowy() {
  return TModulRysunku({20, kolory::Purpurowy, false});
}

TModulRysunku TModulRysunku::Drukarki() {
  TModulRysunku m({70, kolory::Bialy, true});
  m.KolorLinii = kolory::Czarny;
  m.KolorPodpor = kolory::Czarny;
  m.KolorSzyny = kolory::Srebrny;
  m.OpcjeRysunku = TOpcjeRysunku::Wszystkie();
  return m;
}

void TModulRysunku::UstawRozmiarCzcionkiDrukarki(int punkty) {
  // A printer reporting no resolution must not leave a font of no size.
  if (punkty > 0) rozmiarCzcionkiDrukarki_ = punkty;
}

void TModulRysunku::UstawRozdzielczoscDrukarki(int dpi) {
  if (dpi > 0) dpiDrukarki_ = dpi;
}

namespace {

constexpr double kMilimetryNaCal = 25.4;
// On paper the screen's 11-pixel arrowhead is 1.5 mm long.
constexpr double kGrotEkranu = 11;
constexpr double kGrotWydruku_mm = 1.5;
// Paper line widths: a tenth of a millimetre per screen pixel and one more.
constexpr double kGruboscNaPiksel_mm = 0.1;

}  // namespace

int TModulRysunku::Symbol(int px) const {
  if (!Wydruk()) return px;
  return ZaokraglijDoPiksela(px * kGrotWydruku_mm / kGrotEkranu * dpiDrukarki_ / kMilimetryNaCal);
}

int TModulRysunku::RozmiarWydruku(int punkty600) const {
  return ZaokraglijDoPiksela(static_cast<double>(punkty600) * dpiDrukarki_ / kDpiWzorcowe);
}

int TModulRysunku::GruboscLinii(int px) const {
  if (!Wydruk()) return px;
  return std::max(1, ZaokraglijDoPiksela((px + 1) * kGruboscNaPiksel_mm * dpiDrukarki_ / kMilimetryNaCal));
}

void TModulRysunku::UstawKoloryKarnacji(std::string_view nazwaKarnacji) {
  const bool ciemna = nazwaKarnacji == "Glossy" || nazwaKarnacji == "Obsidian";
  KolorLinii = KolorPodpor = ciemna ? kolory::Bialy : kolory::Czarny;
}

TPlotno& TModulRysunku::Plotno() {
  return StanRysunku.Obraz ? *StanRysunku.Obraz : pusty_;
}

void TModulRysunku::InicjujRysunek(bool rezerwujWiersze) {
  TStanRysunku& s = StanRysunku;
  TPlotno& p = Plotno();
  s.WierszDlugosci = s.WierszPodpor = s.WierszSkupionych = s.WierszRozlozonych = 0;

  p.Czcionka = TCzcionka{};
  p.Czcionka.Rozmiar = RozmiarCzcionki();
  p.Pioro = TPioro{};
  p.Pedzel.Kolor = kolory::Zolty;

  s.WysokoscTekstu = Parzysta(p.WysokoscTekstu("Oj"));
  s.WysokoscWiersza = Parzysta(ZaokraglijDoPiksela(1.2 * s.WysokoscTekstu));
  s.KrokOpisu = s.WysokoscWiersza + 4;

  s.Szerokosc = p.Szerokosc();
  s.Wysokosc = p.Wysokosc();
  s.WysokoscRobocza = s.Wysokosc - 4;
  s.SzerokoscRobocza = s.Szerokosc - 2 * Margines();
  s.Os = s.Wysokosc / 2;

  // Print always keeps the rows: its dimension chains are always drawn.
  if (rezerwujWiersze || Wydruk()) {
    s.WysokoscRobocza = s.Wysokosc - 4 - 4 * s.WysokoscWiersza;
    s.WierszSkupionych = s.WysokoscWiersza / 2;
    s.WierszRozlozonych = s.WierszSkupionych + s.WysokoscWiersza;
    s.WierszDlugosci = s.Wysokosc - 2 - s.WysokoscWiersza / 2;
    s.WierszPodpor = s.WierszDlugosci - s.WysokoscWiersza;
  }

  const int h = s.WysokoscWiersza / 2;
  const int H = s.WysokoscRobocza;
  s.PasmoGorneOd = s.Os - H / 2 + h;
  s.PasmoGorneDo = s.Os - H / 4 - h;
  s.PasmoDolneOd = s.Os + H / 4 + h;
  s.PasmoDolneDo = s.Os + H / 2 - h;
}

void TModulRysunku::UstawSkale(double L, double maxSilaSkupiona, double maxSilaRozlozona,
                               double maxWysokoscProfilu) {
  TStanRysunku& s = StanRysunku;
  const double H = s.WysokoscRobocza;
  const double W = s.SzerokoscRobocza;
  // The catalogue never reports a tallest profile under 20 mm; holding to that
  // here keeps the height limit finite whatever the caller passes.
  const double Hmax = std::max(maxWysokoscProfilu, 20.0);

  // One scale for both directions: the beam fills the width unless the tallest
  // profile would then overflow the usable height. A length of no size (never
  // drawn: the length check comes first) leaves only the height limit.
  s.Skala = H / Hmax;
  // Pictures sharing a scale take the one their lowest member allows: its usable
  // height is less by as much as it is lower, the rows and margins being the same.
  if (WysokoscWspolnejSkali > 0 && WysokoscWspolnejSkali < s.Wysokosc)
    s.Skala = std::min(s.Skala, (H - (s.Wysokosc - WysokoscWspolnejSkali)) / Hmax);
  if (L > 0 && W / L < s.Skala) s.Skala = W / L;

  const double P = std::fabs(maxSilaSkupiona);
  s.SkalaSkupionych = P > 0.0001 ? (H / 2 - 2) / P : 0;
  s.SkalaSkupionych /= 2;
  s.DlugoscMinSkupionych = s.WysokoscRobocza / 4;

  const double Q = std::fabs(maxSilaRozlozona);
  s.SkalaRozlozonych = Q > 0.0001 ? (H / 4 - 2) / Q : 0;
}

int TModulRysunku::Przesuniecie(double x_mm) const {
  return ZaokraglijDoPiksela(x_mm * StanRysunku.Skala);
}

void TModulRysunku::WypelnijTlo() {
  TPlotno& p = Plotno();
  const TKolor pedzel = p.Pedzel.Kolor;
  p.Pedzel.Kolor = KolorTla();
  p.WypelnijProstokat(0, 0, p.Szerokosc(), p.Wysokosc());
  p.Pedzel.Kolor = pedzel;
}

void TModulRysunku::Linia(int x1, int y1, int x2, int y2, TKolor kolor, int szerokosc) {
  TPlotno& p = Plotno();
  p.Pioro.Szerokosc = GruboscLinii(szerokosc);
  p.Pioro.Kolor = kolor;
  p.PrzesunDo(x1, y1);
  p.LiniaDo(x2, y2);
}

void TModulRysunku::Kropka(int x, int y, int r, TKolor kolor) {
  TPlotno& p = Plotno();
  p.Pioro.Kolor = kolor;
  p.Elipsa(x - r, y - r, x + r + 1, y + r + 1);
}

void TModulRysunku::Ramka(int x1, int y1, int x2, int y2, TKolor kolor) {
  Linia(x1, y1, x2, y1, kolor, 1);
  Linia(x1, y2, x2, y2, kolor, 1);
  Linia(x1, y1, x1, y2, kolor, 1);
  // The last side reaches one pixel further, closing the corner that the
  // left-out end pixel of the bottom side would leave open.
  Linia(x2, y1, x2, y2 + 1, kolor, 1);
}

void TModulRysunku::Prostokat(int x1, int y1, int x2, int y2, TKolor wypelnienie) {
  TPlotno& p = Plotno();
  const TPedzel pedzel = p.Pedzel;
  const TKolor pioro = p.Pioro.Kolor;
  const int szerokosc = p.Pioro.Szerokosc;
  p.Pedzel.Kolor = wypelnienie;
  p.Pioro.Kolor = kolory::Czarny;
  p.Pioro.Szerokosc = 1;
  p.Prostokat(x1, y1, x2, y2);
  p.Pedzel = pedzel;
  p.Pioro.Kolor = pioro;
  p.Pioro.Szerokosc = szerokosc;
}

void TModulRysunku::Trojkat(TPunkt a, TPunkt b, TPunkt c, TKolor wypelnienie) {
  TPlotno& p = Plotno();
  const TPedzel pedzel = p.Pedzel;
  const TKolor pioro = p.Pioro.Kolor;
  const int szerokosc = p.Pioro.Szerokosc;
  p.Pedzel.Kolor = wypelnienie;
  p.Pioro.Kolor = KolorPodpor;
  p.Pioro.Szerokosc = 1;
  p.Wielokat({a, b, c});
  p.Pedzel = pedzel;
  p.Pioro.Kolor = pioro;
  p.Pioro.Szerokosc = szerokosc;
}

}  // namespace travo
