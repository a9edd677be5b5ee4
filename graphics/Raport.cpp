// The printed report: the print job's pages, the header pictures and texts,
// and the text and rule primitives in page millimetres.
#include "graphics/Raport.h"

#include <algorithm>

#include "graphics/FormatLiczb.h"
#include "graphics/PlotnoZapisujace.h"
#include "graphics/Zaokraglanie.h"

namespace travo {

namespace {

// Where a header picture goes: its left or right, top or bottom offset and its
// size [mm]. A picture anchored to the right (bottom) edge has its left (top)
// side that many millimetres from that edge.
struct TMiejsceObrazu {
  TObrazNaglowka Obraz;
  double Lewa, Gora, Szerokosc, Wysokosc;
  bool OdPrawej, OdDolu;
};

// Each box has the aspect ratio of its bitmap (1139 × 316, 1591 × 439, 458 × 1582, 691 × 33 px).
constexpr TMiejsceObrazu kObrazyNaglowka[] = {
    {TObrazNaglowka::Logo, 32, 11.8, 38, 10.4, false, false},
    {TObrazNaglowka::Opis, 85.2, 12.2, 53, 14.6, true, false},
    {TObrazNaglowka::Logotypy, 22, 11.8, 14.2, 49, true, false},
    {TObrazNaglowka::WWW, 37, 13.8, 26, 1.24, true, true},
};

// The page text's cell height: 10 points [1/720 inch per tenth of a point].
constexpr double kDziesiateCzesciPunktuNaCal = 720;
constexpr double kRozmiarTekstu = 100;
constexpr double kMilimetryNaCal = 25.4;
// The header lists at most this many lines of the object description.
constexpr std::size_t kWierszeObiektu = 4;

}  // namespace

int RozmiarCzcionkiDrukarki(int dpiY) {
  return dpiY / 20;
}

TRaport::TRaport(TUrzadzenieWydruku& urzadzenie, TModulRysunku& drukarka, TDaneRaportu& dane,
                 const TZasobnikRoboczy& zasobnik)
    : u_(urzadzenie), m_(drukarka), dane_(dane), zasobnik_(zasobnik) {}

int TRaport::PunktyPoziomo(double mm) const {
  return ZaokraglijDoPiksela(mm * u_.DpiX() / kMilimetryNaCal);
}

int TRaport::PunktyPionowo(double mm) const {
  return ZaokraglijDoPiksela(mm * u_.DpiY() / kMilimetryNaCal);
}

TCzcionkaStrony TRaport::CzcionkaStrony() const {
  return {Napis("LabelFontTahoma"),
          ZaokraglijDoPiksela(kRozmiarTekstu * u_.DpiY() / kDziesiateCzesciPunktuNaCal), PogrubienieWydruku};
}

bool TRaport::DrukujRaport() {
  if (dane_.Model == nullptr || dane_.TabObl == nullptr) return false;
  m_.UstawRozmiarCzcionkiDrukarki(RozmiarCzcionkiDrukarki(u_.DpiY()));
  PogrubienieWydruku = false;
  if (dane_.DrukujWykresy) {
    if (!u_.RozpocznijStrone()) return false;
    DrukujGrafiki();
    DrukujNaglowek();
    if (!UmiescRysunekModelu() || !UmiescRysunekUgiec() || !UmiescRysunekNaprezen()) return false;
    if (!u_.ZakonczStrone()) return false;
  }
  if (dane_.DrukujTabele) {
    if (!u_.RozpocznijStrone()) return false;
    DrukujGrafiki();
    DrukujNaglowek();
    DrukujTabele();
    if (!u_.ZakonczStrone()) return false;
  }
  return true;
}

void TRaport::DrukujGrafiki() {
  const int prawa = u_.SzerokoscDrukowalna();
  const int dol = u_.WysokoscDrukowalna();
  for (const TMiejsceObrazu& o : kObrazyNaglowka) {
    const int x = o.OdPrawej ? prawa - PunktyPoziomo(o.Lewa) : PunktyPoziomo(o.Lewa);
    const int y = o.OdDolu ? dol - PunktyPionowo(o.Gora) : PunktyPionowo(o.Gora);
    u_.ObrazNaglowka(o.Obraz, {x, y, x + PunktyPoziomo(o.Szerokosc), y + PunktyPionowo(o.Wysokosc)});
  }
}

void TRaport::DrukujNaglowek() {
  PrzesuniecieStrony = 0;
  const double L = dane_.Model != nullptr ? dane_.Model->DlugoscBelki : 0;
  PogrubienieWydruku = true;
  TekstWydruku(Napis("LabelTytulWydruku") + "  " + dane_.NapisSzyny +
                   "; L= " + FormatStaly(L, 0, dane_.Separator) + "mm",
               33, 3);
  PogrubienieWydruku = false;

  TekstWydruku(Napis("LabelData"), 54, 3);
  TekstWydruku(dane_.Opis.Data, 54, 25);
  TekstWydruku(dane_.Napisy.LabelObiekt, 38, 3);
  const std::size_t n = std::min(dane_.Opis.Obiekt.size(), kWierszeObiektu);
  for (std::size_t i = 0; i < n; ++i)
    TekstWydruku(dane_.Opis.Obiekt[i], 38 + 3.7 * static_cast<double>(i), 25);
  TekstWydruku(dane_.Napisy.LabelNazwaPodpory, 58, 3);
  TekstWydruku(dane_.Opis.NazwaPodpory, 58, 25);
  TekstWydruku(dane_.Napisy.LabelAutor, 62, 3);
  TekstWydruku(dane_.Opis.Autor, 62, 25);
  // Below the author, above the first drawing's caption; the two-case rule
  // is the report as it has always been.
  if (dane_.ObciazeniaZmienneNiezalezne) TekstWydruku(Napis("LabelObciazeniaZmienneNiezalezne"), 66, 3);
  // The tables below the header count from 100 mm above the page top.
  PrzesuniecieStrony = -100;
}

void TRaport::TekstWPolu(const std::string& tekst, double y, double x, bool nad) {
  if (tekst.empty()) return;
  const TCzcionkaStrony czcionka = CzcionkaStrony();
  const TMetrykaStrony m = u_.Metryka(czcionka);
  TProstokatStrony pole;
  pole.x1 = PunktyPoziomo(x + kWciecieTekstu);
  pole.x2 = pole.x1 + LiczbaZnakow(tekst) * m.MaxSzerokoscZnaku;
  pole.y1 = PunktyPionowo(y + PrzesuniecieStrony);
  // Standing on the line: the text's cell ends where its top would otherwise be.
  if (nad) pole.y1 += m.OdstepZewnetrzny - m.Wysokosc;
  pole.y2 = pole.y1 + m.Wysokosc + m.OdstepZewnetrzny;
  u_.Tekst(czcionka, pole, tekst);
}

void TRaport::TekstWydruku(const std::string& tekst, double y, double x) {
  TekstWPolu(tekst, y, x, false);
}

void TRaport::TekstWydrukuNad(const std::string& tekst, double y, double x) {
  TekstWPolu(tekst, y, x, true);
}

void TRaport::KreskaWydruku(int t, double dlugosc, double y, double x) {
  TProstokatStrony pole;
  pole.x1 = PunktyPoziomo(x + kWciecieTekstu);
  pole.x2 = PunktyPoziomo(x + kWciecieTekstu + dlugosc);
  pole.y1 = PunktyPionowo(y + PrzesuniecieStrony);
  pole.y2 = pole.y1 + t;
  u_.Kreska(pole);
}

}  // namespace travo
