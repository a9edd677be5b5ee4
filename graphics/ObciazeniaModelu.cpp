// Model view: point-load arrows and distributed-load brackets with their labels.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/WidokModelu.h"
#include "graphics/Zaokraglanie.h"

namespace travo {

void TWidokModelu::RysujSkupione() {
  if (!m_.OpcjeRysunku.PokazSkupione) return;
  const TStanRysunku& s = m_.StanRysunku;
  for (const TOpisObciazeniaSkupionego& q : model_.TabObcSkupionych) {
    const double F = q.sila_N;
    // A picture too low for its text rows has a negative usable height and
    // with it negative lengths, which would turn arrows to the wrong side.
    int n = std::max(ZaokraglijDoPiksela(std::fabs(F) * s.SkalaSkupionych) + s.DlugoscMinSkupionych, 0);
    // A real force keeps a visible arrow, and with it the side that shows its sign.
    if (n == 0 && std::fabs(F) >= 0.01) n = 1;
    const std::string tekst = (q.stale ? "'" : "") + Ogolny(F);
    StrzalkaSkupiona(m_.Przesuniecie(q.x_mm), F < 0 ? -n : n, tekst);
  }
}

void TWidokModelu::StrzalkaSkupiona(int c, int n, const std::string& tekst) {
  const TStanRysunku& s = m_.StanRysunku;
  const int x = m_.Margines() + c;
  const TKolor k = m_.KolorLinii;
  // Downward arrows stand above the beam, upward ones below: kierunek is the
  // side of the tail (-1 above, +1 below).
  const int kierunek = n >= 0 ? -1 : 1;
  const int m = std::abs(n);
  const int os = s.Os;
  m_.Linia(x, os + kierunek * m, x, os + kierunek, k, 2);
  const int grot = m_.Symbol(11);
  for (int dx : {-2, 2, -1, 1}) m_.Linia(x + m_.Symbol(dx), os + kierunek * grot, x, os + kierunek, k, 2);
  if (!m_.OpcjeRysunku.OpisySkupionych) return;
  // The label sits at the height of the tail, but inside its band.
  const int od = n >= 0 ? s.PasmoGorneOd : s.PasmoDolneOd;
  const int do_ = n >= 0 ? s.PasmoGorneDo : s.PasmoDolneDo;
  int y = os + kierunek * m;
  if (y < od) y = od;
  if (y > do_) y = do_;
  m_.OpisLewy(x - 3, y, tekst, TRodzajOpisu::Obciazenie);
}

void TWidokModelu::RysujRozlozone() {
  if (!m_.OpcjeRysunku.PokazRozlozone) return;
  const TStanRysunku& s = m_.StanRysunku;
  for (const TOpisObciazeniaRozlozonego& q : model_.TabObcRozlozonych) {
    const double F = q.sila_N;
    int h = std::max(ZaokraglijDoPiksela(std::fabs(F) * s.SkalaRozlozonych), 0);
    if (h == 0 && std::fabs(F) >= 0.01) h = 1;
    const std::string tekst = (q.stale ? "'" : "") + Ogolny(F) + "/" + Ogolny(q.szerokosc_mm);
    ZnakRozlozony(m_.Przesuniecie(q.x_mm), F < 0 ? -h : h, m_.Przesuniecie(q.szerokosc_mm), tekst);
  }
}

void TWidokModelu::ZnakRozlozony(int c, int h, int b, const std::string& tekst) {
  const int os = m_.StanRysunku.Os;
  const int x1 = m_.Margines() + c;
  const int x2 = x1 + b;
  // At least as tall as twice its arrowheads.
  const int k = std::max(std::abs(h), m_.Symbol(20));
  const TKolor kol = m_.KolorLinii;
  // Above the beam for a downward load (kierunek -1), mirrored below otherwise.
  const int kierunek = h >= 0 ? -1 : 1;
  m_.Linia(x1, os + kierunek * k, x1, os + kierunek, kol, 2);
  m_.Linia(x2, os + kierunek * k, x2, os + kierunek, kol, 2);
  // Each post carries a half head on its outer side.
  const int grot = m_.Symbol(11);
  for (int dx : {2, 1}) m_.Linia(x1 - m_.Symbol(dx), os + kierunek * grot, x1, os + kierunek, kol, 2);
  for (int dx : {2, 1}) m_.Linia(x2 + m_.Symbol(dx), os + kierunek * grot, x2, os + kierunek, kol, 2);
  m_.Linia(x1, os + kierunek * k, x2, os + kierunek * k, kol, 2);
  if (!m_.OpcjeRysunku.OpisyRozlozonych) return;
  if (h >= 0) {
    m_.OpisPod(x1 + 3, os - k + 2, tekst, TRodzajOpisu::Obciazenie);
  } else {
    m_.OpisNad(x1 + 3, os + k + 2, tekst, TRodzajOpisu::Obciazenie);
  }
}

}  // namespace travo
