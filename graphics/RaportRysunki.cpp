// The report's drawings: the print module draws the model, the deflection and
// the stress diagram into printer-dot images that are placed on the page.
#include <algorithm>

#include "graphics/Raport.h"
#include "graphics/WidokModelu.h"
#include "graphics/WidokWynikow.h"

namespace travo {

namespace {

// Heights and tops of the three drawings on the drawings page [mm].
constexpr double kWysokoscModelu = 85;
constexpr double kGoraModelu = 75;
constexpr double kWysokoscWykresu = 55;
constexpr double kGoraNaprezen = 165;
constexpr double kGoraUgiec = 225;
// The three drawings share one horizontal scale, the one the lowest allows, so
// that model and diagrams line up under each other.
constexpr double kNajnizszyRysunek = std::min(kWysokoscModelu, kWysokoscWykresu);
// The drawing's caption stands this far right of the text indent [mm].
constexpr double kLewaNaglowka = 3;

// Points the module at the print image with every option on and the dimension
// rows reserved, fills the background, scales the model to the image and
// starts collecting the drawing's labels.
void PrzygotujRysunek(TModulRysunku& m, const TDaneRaportu& dane, TPlotno* obraz, TWidokModelu& model) {
  m.StanRysunku.ProfilRysunku = dane.ParametrySzyny;
  m.StanRysunku.Obraz = obraz;
  m.OpcjeRysunku = TOpcjeRysunku::Wszystkie();
  m.InicjujRysunek(true);
  m.WypelnijTlo();
  m.RozpocznijOpisy();
  model.UstawSkale();
}

}  // namespace

bool TRaport::OdtworzObrazWydruku(int x, int y) {
  obraz_ = u_.NowyObrazWydruku({x, y, x + SzerokoscObrazu, y + WysokoscObrazu});
  if (obraz_ == nullptr) return false;
  obraz_->Pedzel.Kolor = kolory::Bialy;
  obraz_->WypelnijProstokat(0, 0, SzerokoscObrazu, WysokoscObrazu);
  obraz_->Pioro = TPioro{kolory::Czarny, 1, TStylPiora::Ciagly};
  return true;
}

bool TRaport::UmiescRysunek(double h, double gora, const char* naglowek, void (TRaport::*sterownik)()) {
  PrzesuniecieStrony = 0;
  SzerokoscObrazu = PunktyPoziomo(kSzerokoscRysunku);
  WysokoscObrazu = PunktyPionowo(h);
  if (!OdtworzObrazWydruku(PunktyPoziomo(kLewaRysunku), PunktyPionowo(gora))) return false;
  m_.WysokoscWspolnejSkali = PunktyPionowo(kNajnizszyRysunek);
  (this->*sterownik)();
  m_.WysokoscWspolnejSkali = 0;
  PogrubienieWydruku = false;
  TekstWydrukuNad(Napis(naglowek), gora, kLewaNaglowka);
  const bool umieszczony = u_.UmiescObrazWydruku();
  obraz_ = nullptr;  // the device has let the canvas go
  return umieszczony;
}

bool TRaport::UmiescRysunekModelu() {
  return UmiescRysunek(kWysokoscModelu, kGoraModelu, "LabelNaglowekReakcje", &TRaport::RysujModelWydruk);
}

bool TRaport::UmiescRysunekNaprezen() {
  return UmiescRysunek(kWysokoscWykresu, kGoraNaprezen, "LabelNaglowekNaprezenia",
                       &TRaport::RysujNaprezeniaWydruk);
}

bool TRaport::UmiescRysunekUgiec() {
  return UmiescRysunek(kWysokoscWykresu, kGoraUgiec, "LabelNaglowekUgiecia", &TRaport::RysujUgieciaWydruk);
}

void TRaport::RysujModelWydruk() {
  if (dane_.Model == nullptr || dane_.TabObl == nullptr || obraz_ == nullptr) return;
  TWidokModelu model(m_, *dane_.Model, dane_.MaxWysokoscProfilu, dane_.Separator);
  TWidokWynikow wyniki(m_, model, *dane_.TabObl, dane_.Separator);
  PrzygotujRysunek(m_, dane_, obraz_, model);
  // Everything of the model but the axes symbol, and the reactions over it.
  model.RysujSzyne();
  model.RysujWymiary();
  model.RysujPodpory();
  model.RysujSkupione();
  model.RysujRozlozone();
  wyniki.RysujReakcje(wyniki.SaObciazeniaZmienne());
  m_.ZakonczOpisy(kRysunekModelu);
  m_.StanRysunku.Obraz = nullptr;
}

void TRaport::RysunekWydruku(bool naprezenia) {
  if (dane_.Model == nullptr || dane_.TabObl == nullptr || obraz_ == nullptr) return;
  TWidokModelu model(m_, *dane_.Model, dane_.MaxWysokoscProfilu, dane_.Separator);
  TWidokWynikow wyniki(m_, model, *dane_.TabObl, dane_.Separator);
  // The dimension rows are reserved, so the diagram has the model's axis, but
  // no dimensions and no loads are drawn.
  PrzygotujRysunek(m_, dane_, obraz_, model);
  // The rail as the thick beam line.
  m_.OpcjeRysunku.PokazSzyne = false;
  model.RysujSzyne();
  m_.OpcjeRysunku.PokazSzyne = true;
  model.RysujUklad();
  model.RysujPodpory();
  const bool v = wyniki.SaObciazeniaZmienne();
  if (naprezenia)
    wyniki.RysujNaprezenia(v);
  else
    wyniki.RysujUgiecie(v);
  m_.ZakonczOpisy(naprezenia ? kRysunekNaprezen : kRysunekUgiec);
  m_.StanRysunku.Obraz = nullptr;
}

void TRaport::RysujNaprezeniaWydruk() {
  RysunekWydruku(true);
}

void TRaport::RysujUgieciaWydruk() {
  RysunekWydruku(false);
}

}  // namespace travo
