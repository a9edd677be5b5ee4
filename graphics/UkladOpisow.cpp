// Label layout: usual places kept where free, the nearest free place otherwise.
#include "graphics/UkladOpisow.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace travo {

namespace {

// Order of placement: fixed texts; the reactions, long turned texts that
// need a whole free column and so go before the smaller boxes; the other
// values a design is judged by; loads last.
int Klasa(TRodzajOpisu r) {
  switch (r) {
    case TRodzajOpisu::Komunikat:
    case TRodzajOpisu::Wymiar:
      return 0;
    case TRodzajOpisu::Reakcja:
      return 1;
    case TRodzajOpisu::WartoscWykresu:
    case TRodzajOpisu::Stosunek:
      return 2;
    case TRodzajOpisu::Obciazenie:
      break;
  }
  return 3;
}

// The smallest shift (dx, dy) that brings the box inside the picture; a box
// larger than the picture keeps its top-left corner inside.
TPunkt DoWnetrza(const TProstokat& p, int W, int H) {
  auto przesun = [](int a, int b, int granica) {
    if (b > granica) return std::max(granica - b, -a);
    if (a < 0) return -a;
    return 0;
  };
  return {przesun(p.x1, p.x2, W), przesun(p.y1, p.y2, H)};
}

// The labels placed so far, with the search for free places among them.
class TZajete {
 public:
  TZajete(int W, int H) : W_(W), H_(H) {}

  void Dodaj(const TProstokat& p) { pola_.push_back(p); }

  bool Wolne(const TProstokat& p) const {
    if (!Zawiera({0, 0, W_, H_}, p)) return false;
    return std::none_of(pola_.begin(), pola_.end(), [&](const TProstokat& o) { return Przecinaja(o, p); });
  }

  // The nearest free place of the box (dx, dy), along its own direction
  // first, then, when asked, across it.
  std::optional<TPunkt> Szukaj(const TProstokat& p, bool obrocony, bool wGore,
                               bool poprzecznie = true) const {
    const bool pionowo = !obrocony;
    if (const auto d = Wzdluz(p, pionowo, wGore)) return pionowo ? TPunkt{0, *d} : TPunkt{*d, 0};
    if (!poprzecznie) return std::nullopt;
    // Across, every edge of every label counts: the room may be beside
    // labels that are not in the way where the label stands now.
    for (int q : Kandydaci(p, !pionowo, wGore, true)) {
      if (q == 0) continue;
      const TProstokat r = pionowo ? p.Przesuniety(q, 0) : p.Przesuniety(0, q);
      if (const auto d = Wzdluz(r, pionowo, wGore)) return pionowo ? TPunkt{q, *d} : TPunkt{*d, q};
    }
    return std::nullopt;
  }

 private:
  // The shifts along one axis at which the box may first be free: none, just
  // past either edge of every label in its way, or against a picture edge.
  // The nearest free shift is always one of these. Sorted nearest first, ties
  // upwards (leftwards) when asked.
  std::vector<int> Kandydaci(const TProstokat& p, bool pionowo, bool wGore, bool wszystkie = false) const {
    std::vector<int> d{0};
    for (const TProstokat& o : pola_) {
      const bool naDrodze = pionowo ? (o.x1 < p.x2 && p.x1 < o.x2) : (o.y1 < p.y2 && p.y1 < o.y2);
      if (!naDrodze && !wszystkie) continue;
      if (pionowo) {
        d.push_back(o.y1 - p.y2);
        d.push_back(o.y2 - p.y1);
      } else {
        d.push_back(o.x1 - p.x2);
        d.push_back(o.x2 - p.x1);
      }
    }
    d.push_back(pionowo ? -p.y1 : -p.x1);
    d.push_back(pionowo ? H_ - p.y2 : W_ - p.x2);
    std::sort(d.begin(), d.end(), [wGore](int a, int b) {
      if (std::abs(a) != std::abs(b)) return std::abs(a) < std::abs(b);
      return wGore ? a < b : a > b;
    });
    d.erase(std::unique(d.begin(), d.end()), d.end());
    return d;
  }

  std::optional<int> Wzdluz(const TProstokat& p, bool pionowo, bool wGore) const {
    for (int d : Kandydaci(p, pionowo, wGore))
      if (Wolne(pionowo ? p.Przesuniety(0, d) : p.Przesuniety(d, 0))) return d;
    return std::nullopt;
  }

  int W_, H_;
  std::vector<TProstokat> pola_;
};

class TRozmieszczenie {
 public:
  TRozmieszczenie(const std::vector<TZadanieOpisu>& zadania, int W, int H, const TMiaraTekstu& miara)
      : z_(zadania), W_(W), H_(H), miara_(miara), zajete_(W, H), wynik_(zadania.size()) {
    for (const TZadanieOpisu& z : z_) {
      const TPunkt d = DoWnetrza(z.Pole, W, H);
      zwykle_.push_back(z.Pole.Przesuniety(d.x, d.y));
    }
  }

  std::vector<TOpisUmieszczony> Rozmiesc() {
    std::vector<std::size_t> reszta;
    for (std::size_t i = 0; i < z_.size(); ++i) {
      if (Klasa(z_[i].Rodzaj) == 0 || Samotny(i)) {
        Umiesc(i, {0, 0});
      } else {
        reszta.push_back(i);
      }
    }
    std::stable_sort(reszta.begin(), reszta.end(),
                     [&](std::size_t a, std::size_t b) { return Klasa(z_[a].Rodzaj) < Klasa(z_[b].Rodzaj); });
    std::vector<std::size_t> grupa;
    for (std::size_t i : reszta) {
      if (z_[i].Rodzaj != TRodzajOpisu::Obciazenie) {
        const auto d = zajete_.Szukaj(zwykle_[i], z_[i].Obrocony, z_[i].WGore);
        Umiesc(i, d.value_or(TPunkt{0, 0}));
        continue;
      }
      if (!grupa.empty() && !Sasiedzi(grupa.back(), i)) {
        UmiescObciazenia(grupa);
        grupa.clear();
      }
      grupa.push_back(i);
    }
    if (!grupa.empty()) UmiescObciazenia(grupa);

    std::vector<TOpisUmieszczony> w;
    for (auto& u : wynik_)
      if (u) w.push_back(std::move(*u));
    return w;
  }

 private:
  // Inside the picture and clear of every other label's usual place.
  bool Samotny(std::size_t i) const {
    if (!Zawiera({0, 0, W_, H_}, zwykle_[i])) return false;
    for (std::size_t j = 0; j < z_.size(); ++j)
      if (j != i && Przecinaja(zwykle_[i], zwykle_[j])) return false;
    return true;
  }

  // Loads next to each other in their table, on the same side and with the same text.
  bool Sasiedzi(std::size_t a, std::size_t b) const {
    for (std::size_t j = a + 1; j < b; ++j)
      if (z_[j].Rodzaj == TRodzajOpisu::Obciazenie) return false;
    return z_[a].Strona == z_[b].Strona && z_[a].Tekst == z_[b].Tekst;
  }

  // Moved further than its own size: no longer next to what it describes.
  bool Daleko(std::size_t i, TPunkt d) const { return Daleko(zwykle_[i], d); }
  static bool Daleko(const TProstokat& p, TPunkt d) {
    return std::abs(d.x) > p.Szerokosc() || std::abs(d.y) > p.Wysokosc();
  }

  void Umiesc(std::size_t i, TPunkt d) {
    const TZadanieOpisu& z = z_[i];
    const TPunkt d0 = DoWnetrza(z.Pole, W_, H_);
    TOpisUmieszczony u;
    u.Zadanie = i;
    u.Tekst = z.Tekst;
    u.Rodzaj = z.Rodzaj;
    u.Pole = zwykle_[i].Przesuniety(d.x, d.y);
    u.Odniesienie = {z.Odniesienie.x + d0.x + d.x, z.Odniesienie.y + d0.y + d.y};
    u.SzerokoscTekstu = z.SzerokoscTekstu;
    u.Linia = Daleko(i, d);
    zajete_.Dodaj(u.Pole);
    wynik_[i] = std::move(u);
  }

  // A run of equal neighbouring loads: each at the nearest free place near
  // its arrow, or, when one of them would have to go far, one label for all.
  // A load label moves only up or down: beside another arrow it would tell
  // the wrong load.
  void UmiescObciazenia(const std::vector<std::size_t>& grupa) {
    if (grupa.size() > 1) {
      TZajete proba = zajete_;
      std::vector<TPunkt> miejsca;
      for (std::size_t i : grupa) {
        const auto d = proba.Szukaj(zwykle_[i], z_[i].Obrocony, z_[i].WGore, false);
        if (!d || Daleko(i, *d)) break;
        miejsca.push_back(*d);
        proba.Dodaj(zwykle_[i].Przesuniety(d->x, d->y));
      }
      if (miejsca.size() == grupa.size()) {
        for (std::size_t k = 0; k < grupa.size(); ++k) Umiesc(grupa[k], miejsca[k]);
        return;
      }
      UmiescPolaczone(grupa);
      return;
    }
    const std::size_t i = grupa.front();
    if (const auto d = zajete_.Szukaj(zwykle_[i], z_[i].Obrocony, z_[i].WGore, false)) Umiesc(i, *d);
  }

  // " n× text ", ending where the first load's label ends, at its height.
  void UmiescPolaczone(const std::vector<std::size_t>& grupa) {
    const std::size_t i = grupa.front();
    const TZadanieOpisu& z = z_[i];
    const std::string tekst = " " + std::to_string(grupa.size()) + "× " + TekstBezOdstepow(z.Tekst) + " ";
    const int w = miara_(tekst);
    const int dw = w - z.SzerokoscTekstu;
    const TProstokat pole{zwykle_[i].x1 - dw, zwykle_[i].y1, zwykle_[i].x2, zwykle_[i].y2};
    const TPunkt d0 = DoWnetrza(pole, W_, H_);
    const TProstokat wnetrze = pole.Przesuniety(d0.x, d0.y);
    const auto d = zajete_.Szukaj(wnetrze, z.Obrocony, z.WGore, false);
    if (!d) return;
    const TPunkt p0 = DoWnetrza(z.Pole, W_, H_);
    TOpisUmieszczony u;
    u.Zadanie = i;
    u.Tekst = tekst;
    u.Rodzaj = z.Rodzaj;
    u.Pole = wnetrze.Przesuniety(d->x, d->y);
    u.Odniesienie = {z.Odniesienie.x + p0.x - dw + d0.x + d->x, z.Odniesienie.y + p0.y + d0.y + d->y};
    u.SzerokoscTekstu = w;
    u.Linia = Daleko(wnetrze, *d);
    zajete_.Dodaj(u.Pole);
    wynik_[i] = std::move(u);
  }

  const std::vector<TZadanieOpisu>& z_;
  int W_, H_;
  const TMiaraTekstu& miara_;
  TZajete zajete_;
  std::vector<TProstokat> zwykle_;  // usual boxes moved inside the picture
  std::vector<std::optional<TOpisUmieszczony>> wynik_;
};

}  // namespace

bool Przecinaja(const TProstokat& a, const TProstokat& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

bool Zawiera(const TProstokat& b, const TProstokat& a) {
  return a.x1 >= b.x1 && a.y1 >= b.y1 && a.x2 <= b.x2 && a.y2 <= b.y2;
}

std::vector<TOpisUmieszczony> RozmiescOpisy(const std::vector<TZadanieOpisu>& zadania, int szerokosc,
                                            int wysokosc, const TMiaraTekstu& miara) {
  return TRozmieszczenie(zadania, szerokosc, wysokosc, miara).Rozmiesc();
}

std::string TekstBezOdstepow(const std::string& tekst) {
  std::size_t a = 0;
  std::size_t b = tekst.size();
  while (a < b && static_cast<unsigned char>(tekst[a]) <= ' ') ++a;
  while (b > a && static_cast<unsigned char>(tekst[b - 1]) <= ' ') --b;
  return tekst.substr(a, b - a);
}

}  // namespace travo
