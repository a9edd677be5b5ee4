// Model view: driver, length check, rail, dimension chains, axes symbol and supports.
#include "graphics/WidokModelu.h"

#include <utility>

#include "graphics/FormatLiczb.h"
#include "graphics/Zaokraglanie.h"

namespace travo {

TWidokModelu::TWidokModelu(TModulRysunku& modul, const TAnalizaDanychArkuszy& model,
                           double maxWysokoscProfilu, std::string separator, TTekstyRysunku teksty)
    : m_(modul),
      model_(model),
      maxWysokoscProfilu_(maxWysokoscProfilu),
      separator_(std::move(separator)),
      teksty_(std::move(teksty)) {}

std::string TWidokModelu::Ogolny(double wartosc) const {
  return FormatOgolny(wartosc, separator_);
}

void TWidokModelu::RysujModel(TPlotno& obraz, const std::vector<bool>& zaznaczone) {
  m_.StanRysunku.Obraz = &obraz;
  Rysuj(zaznaczone);
  m_.StanRysunku.Obraz = nullptr;
}

void TWidokModelu::Rysuj(const std::vector<bool>& zaznaczone) {
  // The printer has no options: its painters always draw everything.
  if (!m_.Wydruk()) {
    auto zaznaczony = [&](int i) { return i < static_cast<int>(zaznaczone.size()) && zaznaczone[i]; };
    TOpcjeRysunku& o = m_.OpcjeRysunku;
    o = TOpcjeRysunku{};
    o.PokazSzyne = zaznaczony(ElementSzyna);
    o.PokazPodpory = zaznaczony(ElementPodpory);
    o.PokazSkupione = zaznaczony(ElementSkupione);
    o.OpisySkupionych = zaznaczony(ElementOpisySkupionych);
    o.PokazRozlozone = zaznaczony(ElementRozlozone);
    o.OpisyRozlozonych = zaznaczony(ElementOpisyRozlozonych);
    o.PokazWymiary = zaznaczony(ElementWymiary);
  }
  m_.InicjujRysunek(m_.OpcjeRysunku.PokazWymiary);
  m_.WypelnijTlo();
  m_.RozpocznijOpisy();
  if (SprawdzDlugosc()) {
    UstawSkale();
    RysujSzyne();
    RysujWymiary();
    RysujUklad();
    RysujPodpory();
    RysujSkupione();
    RysujRozlozone();
  }
  // The labels last, over everything, placed clear of each other.
  m_.ZakonczOpisy();
}

bool TWidokModelu::SprawdzDlugosc() {
  const double L = model_.DlugoscBelki;
  // Written so that NaN fails as too long rather than passing.
  if (L >= 100 && L <= 16000) return true;
  const std::string& tekst =
      L < 100 ? teksty_.LabelDlugoscBelkiMniejsza100mm : teksty_.LabelDlugoscBelkiWieksza16m;
  m_.OpisSrodkowy(m_.StanRysunku.Szerokosc / 2, m_.StanRysunku.Os, tekst);
  return false;
}

void TWidokModelu::UstawSkale() {
  m_.UstawSkale(model_.DlugoscBelki, model_.MaxSilaSkupiona, model_.MaxSilaRozlozona, maxWysokoscProfilu_);
}

void TWidokModelu::RysujSzyne() {
  const TStanRysunku& s = m_.StanRysunku;
  const int x0 = m_.Margines();
  const int e = m_.Kolumna(model_.DlugoscBelki);
  if (!m_.OpcjeRysunku.PokazSzyne) {
    m_.Linia(x0, s.Os, e, s.Os, m_.KolorLinii, 5);
    return;
  }
  const int hh = ZaokraglijDoPiksela(s.Skala * model_.WysokoscSzyny / 2);
  m_.Prostokat(x0, s.Os - hh, e, s.Os + hh, m_.KolorSzyny);
  // The gaps of the dash-dot centre line take the brush colour: the rail's.
  TPlotno& p = m_.Plotno();
  const TKolor pedzel = p.Pedzel.Kolor;
  p.Pioro.Styl = TStylPiora::KreskaKropka;
  p.Pedzel.Kolor = m_.KolorSzyny;
  m_.Linia(x0, s.Os, e, s.Os, kolory::Czarny, 1);
  p.Pedzel.Kolor = pedzel;
  p.Pioro.Styl = TStylPiora::Ciagly;
}

template <typename Tablica>
void TWidokModelu::LancuchWymiarow(const Tablica& tablica, int wiersz) {
  const int x0 = m_.Margines();
  double poprzedni = 0;
  int c0 = 0;
  for (const auto& wpis : tablica) {
    const int c = m_.Przesuniecie(wpis.x_mm);
    m_.LiniaWymiarowa(FormatCalkowity(wpis.x_mm - poprzedni), wiersz, x0 + c0, x0 + c);
    poprzedni = wpis.x_mm;
    c0 = c;
  }
  if (tablica.empty()) return;
  const double L = model_.DlugoscBelki;
  m_.LiniaWymiarowa(FormatCalkowity(L - poprzedni), wiersz, x0 + c0, x0 + m_.Przesuniecie(L));
}

void TWidokModelu::RysujWymiary() {
  const TOpcjeRysunku& o = m_.OpcjeRysunku;
  const TStanRysunku& s = m_.StanRysunku;
  if (!o.PokazWymiary) return;
  if (o.PokazSkupione) LancuchWymiarow(model_.TabObcSkupionych, s.WierszSkupionych);
  if (o.PokazRozlozone) LancuchWymiarow(model_.TabObcRozlozonych, s.WierszRozlozonych);
  if (o.PokazPodpory) LancuchWymiarow(model_.TabPodpor, s.WierszPodpor);
  const double L = model_.DlugoscBelki;
  m_.LiniaWymiarowa(Ogolny(L) + "mm", s.WierszDlugosci, m_.Margines(), m_.Kolumna(L));
}

void TWidokModelu::RysujUklad() {
  const int os = m_.StanRysunku.Os;
  const TKolor k = kolory::Niebieski;
  // x axis to the right and y axis downwards, each with a filled-looking head
  // of four lines meeting at its tip.
  struct Wymiary {
    int x0, x1, xg;      // x axis from x0 to the tip x1, head lines from xg
    int yx, y0, y1, yg;  // y axis at column yx from os + y0 to the tip os + y1, head lines from os + yg
  };
  // On paper the symbol keeps the size it has on a 600-dpi printer, and its
  // heads that of the other arrowheads.
  auto r = [this](int punkty600) { return m_.RozmiarWydruku(punkty600); };
  const int grot = m_.Symbol(10);
  const Wymiary w = m_.Wydruk() ? Wymiary{r(35), r(210), r(210) - grot, r(70), r(-35), r(140), r(140) - grot}
                                : Wymiary{10, 60, 50, 20, -10, 40, 30};
  m_.Linia(w.x0, os, w.x1, os, k, 1);
  for (int dy : {-2, 2, -1, 1}) m_.Linia(w.xg, os + m_.Symbol(dy), w.x1, os, k, 1);
  m_.Linia(w.yx, os + w.y0, w.yx, os + w.y1, k, 1);
  for (int dx : {-2, 2, -1, 1}) m_.Linia(w.yx + m_.Symbol(dx), os + w.yg, w.yx, os + w.y1, k, 1);
}

void TWidokModelu::RysujPodpory() {
  const int os = m_.StanRysunku.Os;
  // Half the base width and the height of the support symbols.
  // On paper the size they have on a 600-dpi printer.
  const int pol = m_.Wydruk() ? m_.RozmiarWydruku(35) : 10;
  const int wys = m_.Wydruk() ? m_.RozmiarWydruku(70) : 20;
  for (const TOpisPodpory& podpora : model_.TabPodpor) {
    const int x = m_.Kolumna(podpora.x_mm);
    if (!m_.OpcjeRysunku.PokazPodpory) {
      m_.Linia(x, os - 5, x, os + 5, kolory::Limonkowy, 1);
    } else if (podpora.utwierdzenie) {
      for (int dx : {-1, 0, 1}) m_.Linia(x + dx, os - 2, x + dx, os + wys, m_.KolorPodpor, 1);
      for (int dy = -1; dy <= 2; ++dy)
        m_.Linia(x - pol, os + wys + dy, x + pol, os + wys + dy, m_.KolorPodpor, 1);
    } else {
      m_.Trojkat({x, os + 2}, {x - pol, os + wys + 2}, {x + pol, os + wys + 2}, kolory::Niebieski);
    }
  }
}

}  // namespace travo
