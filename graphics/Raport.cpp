// The printed report: the print job's pages, the header pictures and texts,
// the footer, and the text and rule primitives in page millimetres.
#include "graphics/Raport.h"

#include <algorithm>

#include "graphics/FormatLiczb.h"
#include "graphics/PlotnoZapisujace.h"
#include "graphics/Zaokraglanie.h"
#include "graphics/ZawijanieTekstu.h"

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
// The header lists at most this many lines of the object description, the
// support's name one line, the author two (the second above the drawings).
constexpr std::size_t kWierszeObiektu = 4;
constexpr std::size_t kWierszeNazwy = 1;
constexpr std::size_t kWierszeAutora = 2;
constexpr double kOdstepWierszyNaglowka = 3.7;
// The header's values start this far right of the text indent and end this
// far left of the logotype strip at the right edge [mm].
constexpr double kKolumnaWartosci = 25;
constexpr double kPrzedLogotypami = 22 + 1;
// The footer's top lies this far above the printable area's bottom edge: under
// the deflection diagram (which ends 280 mm from the top) on an A4 page [mm].
constexpr double kStopkaOdDolu = 5;
// Page number, version and file name of the footer are set this far apart.
constexpr const char* kOdstepStopki = "   ";
constexpr double kKolumnaStopki = 3;

}  // namespace

int RozmiarCzcionkiDrukarki(int dpiY) {
  return (dpiY + 10) / 20;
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

double TRaport::SzerokoscStrony() const {
  return u_.DpiX() > 0 ? u_.SzerokoscDrukowalna() * kMilimetryNaCal / u_.DpiX() : 0;
}

double TRaport::WysokoscStrony() const {
  return u_.DpiY() > 0 ? u_.WysokoscDrukowalna() * kMilimetryNaCal / u_.DpiY() : 0;
}

template <class TTresc>
bool TRaport::Strona(TTresc tresc) {
  if (!u_.RozpocznijStrone()) return false;
  ++NumerStrony;
  DrukujGrafiki();
  DrukujNaglowek();
  if (!tresc()) return false;
  DrukujStopke();
  return u_.ZakonczStrone();
}

bool TRaport::DrukujRaport() {
  if (dane_.Model == nullptr || dane_.TabObl == nullptr) return false;
  m_.UstawRozmiarCzcionkiDrukarki(RozmiarCzcionkiDrukarki(u_.DpiY()));
  m_.UstawRozdzielczoscDrukarki(u_.DpiY());
  PogrubienieWydruku = false;
  // Every footer names the number of pages, so the tables are laid out first.
  const std::size_t stronyTabel = dane_.DrukujTabele ? StronyTabel().size() : 0;
  LiczbaStron = (dane_.DrukujWykresy ? 1 : 0) + static_cast<int>(stronyTabel);
  NumerStrony = 0;
  if (dane_.DrukujWykresy &&
      !Strona([this] { return UmiescRysunekModelu() && UmiescRysunekUgiec() && UmiescRysunekNaprezen(); }))
    return false;
  if (!dane_.DrukujTabele) return true;
  // Laid out again for the texts: the drawings have widened the envelopes the
  // tables read. The rows, and so the pages, stay the same.
  for (const TStronaTabel& s : StronyTabel())
    if (!Strona([&] {
          DrukujTabele(s);
          return true;
        }))
      return false;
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

  // The values wrap within their column, which ends before the logotype strip.
  const double kolumna = SzerokoscStrony() - kPrzedLogotypami - kWciecieTekstu - kKolumnaWartosci;
  auto wartosc = [&](const std::vector<std::string>& linie, std::size_t ile, double y) {
    std::vector<std::string> w;
    for (const std::string& l : linie)
      for (std::string& z : Zawin(l, kolumna)) w.push_back(std::move(z));
    if (w.size() > ile) {
      // The last line takes the rest; what it has no room for is marked, never cut off unseen.
      for (std::size_t i = ile; i < w.size(); ++i) w[ile - 1] += " " + w[i];
      w[ile - 1] = SkrocKoniec(w[ile - 1], [&](const std::string& t) { return Miesci(t, kolumna); });
      w.resize(ile);
    }
    for (std::size_t i = 0; i < w.size(); ++i)
      TekstWydruku(w[i], y + kOdstepWierszyNaglowka * static_cast<double>(i), kKolumnaWartosci);
  };
  TekstWydruku(Napis("LabelData"), 54, 3);
  TekstWydruku(dane_.Opis.Data, 54, kKolumnaWartosci);
  TekstWydruku(dane_.Napisy.LabelObiekt, 38, 3);
  // The first four lines of the description, as many as the header has room for.
  const std::size_t n = std::min(dane_.Opis.Obiekt.size(), kWierszeObiektu);
  wartosc({dane_.Opis.Obiekt.begin(), dane_.Opis.Obiekt.begin() + static_cast<std::ptrdiff_t>(n)},
          kWierszeObiektu, 38);
  TekstWydruku(dane_.Napisy.LabelNazwaPodpory, 58, 3);
  wartosc({dane_.Opis.NazwaPodpory}, kWierszeNazwy, 58);
  TekstWydruku(dane_.Napisy.LabelAutor, 62, 3);
  wartosc({dane_.Opis.Autor}, kWierszeAutora, 62);
  // The tables below the header count from 100 mm above the page top.
  PrzesuniecieStrony = -100;
}

void TRaport::DrukujStopke() {
  const double zachowane = PrzesuniecieStrony;
  PrzesuniecieStrony = 0;
  PogrubienieWydruku = false;
  const std::string numer =
      Napis("LabelStopkaStrona") + " " + std::to_string(NumerStrony) + "/" + std::to_string(LiczbaStron);
  std::string stopka = numer;
  if (!dane_.WersjaProgramu.empty()) stopka += kOdstepStopki + dane_.WersjaProgramu;
  if (!dane_.PlikProjektu.empty()) {
    // A name too long for the line keeps its end, which tells files apart best.
    const double szerokosc = SzerokoscStrony() - kWciecieTekstu - kKolumnaStopki;
    const std::string przed = stopka + kOdstepStopki;
    const std::string plik =
        SkrocPoczatek(dane_.PlikProjektu, [&](const std::string& t) { return Miesci(przed + t, szerokosc); });
    stopka += kOdstepStopki + plik;
  }
  TekstWydruku(stopka, WysokoscStrony() - kStopkaOdDolu, kKolumnaStopki);
  PrzesuniecieStrony = zachowane;
}

bool TRaport::Miesci(const std::string& tekst, double szerokosc) {
  return u_.SzerokoscTekstu(CzcionkaStrony(), tekst) <= PunktyPoziomo(szerokosc);
}

std::vector<std::string> TRaport::Zawin(const std::string& tekst, double szerokosc) {
  return ZawinTekst(tekst, [&](const std::string& t) { return Miesci(t, szerokosc); });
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
