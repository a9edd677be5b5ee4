// Thin-walled section properties of lipped strut channels (centre-line model).
//
// The sheet is replaced by its centre line: every flat part is a rectangle of
// length L and thickness t placed on the centre line, and the parts meet where
// their centre lines cross (corner radii neglected). With y measured up from
// the outer face of the back and x from the axis of symmetry:
//
//   back     L = b − t           horizontal, y = t/2,                 x = 0
//   walls    L = h − t      (×2) vertical,   y = h/2,                 x = ±(b − t)/2
//   lips     L = c − t      (×2) horizontal, y = h − t/2,             ends on the return's centre line
//            L = c − t/2         (plain lip, d = 0: ends at the free edge)
//   returns  L = d − t/2    (×2) vertical,   from y = h − t/2 down to the free edge at y = h − d,
//                                              x = ±((b − t)/2 − (c − t))
//
//   A  = t ΣL,   yc = Σ L·y / ΣL
//   Ix = Σ [ t·L·(y − yc)² + I₀ ],  I₀ = t·L³/12 (vertical part), L·t³/12 (horizontal part)
//   Iy = Σ [ t·L·x² + I₀ ],         I₀ = L·t³/12 (vertical part), t·L³/12 (horizontal part)
//   e  = max(yc, h − yc)  (the lips or the back, whichever lies farther)
//   Wx = Ix / e,  Wy = Iy / (b/2),  i = √(I/A),  m = ρ·A with ρ = 7850 kg/m³
//
// Two channels back to back bend about the joint of their backs, which is the
// centroid of the pair by symmetry (Steiner's theorem for each channel):
//   A₂ = 2A,  Ix₂ = 2(Ix + A·yc²),  e₂ = h,  H = 2h,  Iy₂ = 2·Iy.
#include "tools/katalog/Przekroj.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace travo {

namespace {

// One flat part of the sheet: centre-line length, centre of the part, orientation.
struct TOdcinek {
  double L, x, y;
  bool pionowy;
};

std::vector<TOdcinek> Odcinki(const TGeometriaCeownika& g) {
  const double b = g.b_mm, h = g.h_mm, t = g.t_mm, c = g.c_mm, d = g.d_mm;
  const double xs = (b - t) / 2;  // wall centre lines
  const double yl = h - t / 2;    // lip centre line
  std::vector<TOdcinek> o{{b - t, 0, t / 2, false}};
  for (const double s : {-1.0, 1.0}) {
    o.push_back({h - t, s * xs, h / 2, true});
    const double Lw = d > 0 ? c - t : c - t / 2;
    o.push_back({Lw, s * (xs - Lw / 2), yl, false});
    if (d > 0) {
      const double Lz = d - t / 2;
      o.push_back({Lz, s * (xs - (c - t)), yl - Lz / 2, true});
    }
  }
  return o;
}

bool Skonczone(const TGeometriaCeownika& g) {
  return std::isfinite(g.b_mm) && std::isfinite(g.h_mm) && std::isfinite(g.t_mm) && std::isfinite(g.c_mm) &&
         std::isfinite(g.d_mm);
}

}  // namespace

bool SprawdzGeometrie(const TGeometriaCeownika& g, std::string& blad) {
  if (!Skonczone(g)) {
    blad = "dimensions must be numbers";
  } else if (g.t_mm <= 0) {
    blad = "thickness t must be positive";
  } else if (g.h_mm <= 2 * g.t_mm) {
    blad = "height h must exceed 2t";
  } else if (g.c_mm <= g.t_mm) {
    blad = "lip width c must exceed t";
  } else if (g.b_mm <= 2 * g.c_mm) {
    blad = "the lips close the slot: b must exceed 2c";
  } else if (g.d_mm != 0 && (g.d_mm <= g.t_mm || g.d_mm >= g.h_mm - g.t_mm)) {
    blad = "lip return d must be 0 or lie between t and h - t";
  } else if (g.LiczbaCeownikow != 1 && g.LiczbaCeownikow != 2) {
    blad = "channel count must be 1 or 2";
  } else {
    return true;
  }
  return false;
}

TWlasciwosciPrzekroju ObliczPrzekroj(const TGeometriaCeownika& g) {
  const double t = g.t_mm, h = g.h_mm;
  const std::vector<TOdcinek> odcinki = Odcinki(g);

  double sumaL = 0, sumaLy = 0;
  for (const auto& o : odcinki) {
    sumaL += o.L;
    sumaLy += o.L * o.y;
  }
  const double A = t * sumaL;
  const double yc = sumaLy / sumaL;

  double Ix = 0, Iy = 0;
  for (const auto& o : odcinki) {
    const double Iwzdluz = t * o.L * o.L * o.L / 12;  // about the axis across the part
    const double Iwpoprzek = o.L * t * t * t / 12;    // about the part's own centre line
    Ix += t * o.L * (o.y - yc) * (o.y - yc) + (o.pionowy ? Iwzdluz : Iwpoprzek);
    Iy += t * o.L * o.x * o.x + (o.pionowy ? Iwpoprzek : Iwzdluz);
  }

  TWlasciwosciPrzekroju w;
  w.yc_mm = yc;
  if (g.LiczbaCeownikow == 2) {
    w.A_mm2 = 2 * A;
    w.Ix_mm4 = 2 * (Ix + A * yc * yc);
    w.Iy_mm4 = 2 * Iy;
    w.H_mm = 2 * h;
    w.e_mm = h;
  } else {
    w.A_mm2 = A;
    w.Ix_mm4 = Ix;
    w.Iy_mm4 = Iy;
    w.H_mm = h;
    w.e_mm = std::max(yc, h - yc);
  }
  w.Wx_mm3 = w.Ix_mm4 / w.e_mm;
  w.Wy_mm3 = w.Iy_mm4 / (g.b_mm / 2);
  w.ix_mm = std::sqrt(w.Ix_mm4 / w.A_mm2);
  w.iy_mm = std::sqrt(w.Iy_mm4 / w.A_mm2);
  w.Masa_kg_m = kGestoscStali_kg_m3 * w.A_mm2 * 1e-6;
  return w;
}

}  // namespace travo
