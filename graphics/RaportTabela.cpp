// Layout of the report's tables over pages.
#include "graphics/RaportTabela.h"

namespace travo {

namespace {

class TUkladTabel {
 public:
  explicit TUkladTabel(const TPasmoTabel& pasmo) : pasmo_(pasmo), y_(pasmo.Gora) { strony_.emplace_back(); }

  void Dodaj(const TTabelaRaportu& t) {
    const bool naglowek = !t.Naglowek.empty();
    // A heading is never left alone at the foot of a page.
    if (naglowek && !Miesci(y_ + t.PodNaglowkiem) && y_ > pasmo_.Gora) NowaStrona();
    double wiersz = naglowek ? Naglowek(t, y_) : y_;
    double ostatni = naglowek ? wiersz - t.OdstepWierszy : y_;
    for (const TWierszTabeli& w : t.Wiersze) {
      if (!Miesci(wiersz) && wiersz > pasmo_.Gora + (naglowek ? t.PodNaglowkiem : 0)) {
        NowaStrona();
        wiersz = naglowek ? Naglowek(t, pasmo_.Gora) : pasmo_.Gora;
      }
      for (const TKomorkaTabeli& k : w) strony_.back().push_back({false, k.x, wiersz, k.Tekst});
      ostatni = wiersz;
      wiersz += t.OdstepWierszy;
    }
    y_ = ostatni + t.PoTabeli;
  }

  std::vector<TStronaTabel> Strony() && { return std::move(strony_); }

 private:
  bool Miesci(double wiersz) const { return wiersz + pasmo_.WysokoscWiersza <= pasmo_.Dol; }
  void NowaStrona() {
    strony_.emplace_back();
    y_ = pasmo_.Gora;
  }
  // The heading at y and its rule; returns where the first row goes.
  double Naglowek(const TTabelaRaportu& t, double y) {
    for (const TKomorkaTabeli& k : t.Naglowek) strony_.back().push_back({false, k.x, y, k.Tekst});
    strony_.back().push_back({true, t.Naglowek.front().x, y + t.PodNaglowkiem, {}});
    return y + t.PodNaglowkiem;
  }

  TPasmoTabel pasmo_;
  double y_;
  std::vector<TStronaTabel> strony_;
};

}  // namespace

std::vector<TStronaTabel> UlozTabele(const std::vector<TTabelaRaportu>& tabele, const TPasmoTabel& pasmo) {
  TUkladTabel uklad(pasmo);
  for (const TTabelaRaportu& t : tabele) uklad.Dodaj(t);
  return std::move(uklad).Strony();
}

}  // namespace travo
