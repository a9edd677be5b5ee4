// Result diagrams: the curves of deflection, bending moment, stress and shear force with their labels.
#include <cmath>

#include "graphics/FormatLiczb.h"
#include "graphics/WidokWynikow.h"

namespace travo {

namespace {

// Relative deflections outside this range are no real spans' ratios or practically no deflection.
constexpr double kMinWzgledne = 1e-5;
constexpr double kMaxWzgledne = 10000;

}  // namespace

void TWidokWynikow::RysujUgiecie(bool v) {
  if (!m_.OpcjeRysunku.PokazUgiecie || tab_[0] == nullptr) return;
  const TOpisWykresu w = TOpisWykresu::Ugiecie();
  const TEkstremaWykresu e = Ekstrema(w);
  const double s = SkalaWykresu(w, e);
  if (m_.OpcjeRysunku.OpisyUgiecia && MaPrzekroj()) OpisyEkstremow(w, e, s, "mm", 1);
  if (v) ObwiedniaZZerem(w.Obwiednie);
  KrzywaUgiecia(s, true);
  if (v) KrzywaUgiecia(s, false);
  if (m_.OpcjeRysunku.OpisyUgieciaWzglednego && MaPrzekroj()) OpisyUgieciaWzglednego(s);
}

void TWidokWynikow::RysujMomenty(bool v) {
  if (!m_.OpcjeRysunku.PokazMomenty || tab_[0] == nullptr) return;
  const TOpisWykresu w = TOpisWykresu::Momenty();
  const TEkstremaWykresu e = Ekstrema(w);
  const double s = SkalaWykresu(w, e);
  if (m_.OpcjeRysunku.OpisyMomentow) OpisyEkstremow(w, e, s, "Nm", 1);
  if (v) ObwiedniaZZerem(w.Obwiednie);
  KrzywaMomentow(s, true);
  if (v) KrzywaMomentow(s, false);
}

void TWidokWynikow::RysujNaprezenia(bool v) {
  if (!m_.OpcjeRysunku.PokazNaprezenia || tab_[0] == nullptr) return;
  const TOpisWykresu w = TOpisWykresu::Naprezenia();
  const TEkstremaWykresu e = Ekstrema(w);
  const double s = SkalaWykresu(w, e);
  // Stress in MPa from a moment in N·m: −M / Wx [N/m²] / 10⁶.
  const double Wx = m_.StanRysunku.ProfilRysunku.WskaznikWx_m3;
  if (m_.OpcjeRysunku.OpisyNaprezen && MaPrzekroj()) OpisyEkstremow(w, e, s, "MPa", -1 / Wx / 1000000);
  if (v) ObwiedniaZZerem(w.Obwiednie);
  KrzywaPrzebiegu(w, s, true);
  if (v) KrzywaPrzebiegu(w, s, false);
}

void TWidokWynikow::RysujPoprzeczne(bool v) {
  if (!m_.OpcjeRysunku.PokazPoprzeczne || tab_[0] == nullptr) return;
  const TOpisWykresu w = TOpisWykresu::Poprzeczne();
  const TEkstremaWykresu e = Ekstrema(w);
  const double s = SkalaWykresu(w, e);
  if (v) ObwiedniaZZerem(w.Obwiednie);
  KrzywaPrzebiegu(w, s, true);
  if (v) KrzywaPrzebiegu(w, s, false);
  // The shear labels lie over their curves.
  if (m_.OpcjeRysunku.OpisyPoprzecznych) OpisyEkstremow(w, e, s, "N", 1);
}

void TWidokWynikow::KrzywaUgiecia(double s, bool gorna) {
  const TOpisWykresu w = TOpisWykresu::Ugiecie();
  const auto pole = gorna ? w.GornaL : w.DolnaL;
  TPlotno& p = m_.Plotno();
  p.Pioro.Szerokosc = m_.GruboscLinii(2);
  p.Pioro.Kolor = w.Kolor;
  p.PrzesunDo(m_.Margines(), Y(w, s, tab_[0]->*pole));
  for (std::size_t i = 1; i < tab_.size(); ++i)
    if (const PRekordWezlowy r = tab_[i]; r != nullptr)
      p.LiniaDo(m_.Kolumna(static_cast<double>(i)), Y(w, s, r->*pole));
}

// The shear force and the stress: at every node a line to the value just left
// and then to the value just right, so that a jump shows as a vertical step.
void TWidokWynikow::KrzywaPrzebiegu(const TOpisWykresu& w, double s, bool gorna) {
  const auto L = gorna ? w.GornaL : w.DolnaL;
  const auto P = gorna ? w.GornaP : w.DolnaP;
  TPlotno& p = m_.Plotno();
  p.Pioro.Szerokosc = m_.GruboscLinii(2);
  p.Pioro.Kolor = w.Kolor;
  p.PrzesunDo(m_.Margines(), Y(w, s, tab_[0]->*L));
  for (std::size_t i = 0; i < tab_.size(); ++i) {
    const PRekordWezlowy r = tab_[i];
    if (r == nullptr) continue;
    const int x = m_.Kolumna(static_cast<double>(i));
    p.LiniaDo(x, Y(w, s, r->*L));
    p.LiniaDo(x, Y(w, s, r->*P));
  }
}

// As the shear force, but stretches where the moment is zero on both sides
// are passed over, not drawn along the beam line.
void TWidokWynikow::KrzywaMomentow(double s, bool gorna) {
  const TOpisWykresu w = TOpisWykresu::Momenty();
  const auto L = gorna ? w.GornaL : w.DolnaL;
  const auto P = gorna ? w.GornaP : w.DolnaP;
  const int os = m_.StanRysunku.Os;
  TPlotno& p = m_.Plotno();
  p.Pioro.Szerokosc = m_.GruboscLinii(2);
  p.Pioro.Kolor = w.Kolor;
  int poprzedni = Y(w, s, tab_[0]->*L);
  p.PrzesunDo(m_.Margines(), poprzedni);
  for (std::size_t i = 0; i < tab_.size(); ++i) {
    const PRekordWezlowy r = tab_[i];
    if (r == nullptr) continue;
    const int x = m_.Kolumna(static_cast<double>(i));
    const int yL = Y(w, s, r->*L);
    const int yP = Y(w, s, r->*P);
    if (poprzedni == os && yL == os && yP == os) {
      p.PrzesunDo(x, yP);
    } else {
      p.LiniaDo(x, yL);
      p.LiniaDo(x, yP);
    }
    poprzedni = yP;
  }
}

// "l/…" at the node of each span's extreme deflection, on the far side of the curve.
void TWidokWynikow::OpisyUgieciaWzglednego(double s) {
  const TOpisWykresu w = TOpisWykresu::Ugiecie();
  for (std::size_t i = 0; i < tab_.size(); ++i) {
    const PRekordWezlowy r = tab_[i];
    if (r == nullptr) continue;
    const double q = r->MaxUgieciePrzeslaWzgledne;
    if (!(std::fabs(q) > kMinWzgledne && std::fabs(q) < kMaxWzgledne)) continue;
    const std::string tekst = "l/" + Staly(std::fabs(q));
    const int x = m_.Kolumna(static_cast<double>(i));
    if (q < 0) {
      m_.OpisNad(x, Y(w, s, r->minUgiecie) + 2, tekst, TRodzajOpisu::Stosunek);
    } else {
      m_.OpisPod(x, Y(w, s, r->maxUgiecie) + 2, tekst, TRodzajOpisu::Stosunek);
    }
  }
}

}  // namespace travo
