// Section properties of cold-formed strut channels, computed from their centre-line geometry.
#pragma once

#include <string>

namespace travo {

inline constexpr double kGestoscStali_kg_m3 = 7850;

// Geometry of a lipped strut channel, outer dimensions in millimetres. Seen
// with the open side up: the back lies at the bottom, two walls rise to the
// top, where the lips turn inwards (width c from the outer face of the wall)
// and may return down into the channel (depth d from the top face; 0 for a
// plain lip). Two channels may be joined back to back.
struct TGeometriaCeownika {
  double b_mm = 0;          // overall width
  double h_mm = 0;          // overall height of one channel
  double t_mm = 0;          // wall thickness
  double c_mm = 0;          // lip width
  double d_mm = 0;          // lip return depth, 0 without a return
  int LiczbaCeownikow = 1;  // 1: single channel, 2: two channels back to back
};

// Properties of the whole section (both channels of a double). The x axis is
// horizontal, the bending axis for vertical loads; y is the vertical axis of symmetry.
struct TWlasciwosciPrzekroju {
  double A_mm2 = 0;      // cross-section area
  double Masa_kg_m = 0;  // mass per metre at 7850 kg/m³
  double H_mm = 0;       // overall height (2h for a double)
  double yc_mm = 0;      // centroid of one channel above the outer face of its back
  double e_mm = 0;       // larger distance from the centroid to an extreme fibre
  double Ix_mm4 = 0;     // second moment of area about x
  double Wx_mm3 = 0;     // elastic section modulus Ix / e (the smaller of the two)
  double ix_mm = 0;      // radius of gyration about x
  double Iy_mm4 = 0;     // second moment of area about y
  double Wy_mm3 = 0;     // elastic section modulus Iy / (b/2)
  double iy_mm = 0;      // radius of gyration about y
};

// True when the geometry describes a real channel (positive thickness, lips
// that fit the width and height, an open slot); otherwise `blad` says why.
bool SprawdzGeometrie(const TGeometriaCeownika& g, std::string& blad);

// Centre-line thin-walled model; see Przekroj.cpp for the formulas. The geometry must pass SprawdzGeometrie.
TWlasciwosciPrzekroju ObliczPrzekroj(const TGeometriaCeownika& g);

}  // namespace travo
