// Choices that change how a beam is analysed, passed to every profile evaluation.
#pragma once

namespace travo {

// The deflection limit l/x: x by default, and the range of x a user may choose.
// Strut-channel practice also uses l/180, l/240 or l/360.
inline constexpr double kGranicaUgiecia = 200;
inline constexpr int kMinGranicaUgiecia = 100;
inline constexpr int kMaxGranicaUgiecia = 1000;

// x of a limit l/x as chosen, or the default when it is outside the range.
inline int GranicaUgieciaWZakresie(long long x) {
  return x >= kMinGranicaUgiecia && x <= kMaxGranicaUgiecia ? static_cast<int>(x)
                                                            : static_cast<int>(kGranicaUgiecia);
}

struct TOpcjeObliczen {
  // false: the variable loads act all together or not at all (two load
  // cases: permanent, and permanent with every variable load).
  // true: each variable load may be present or absent on its own. On a rail
  // continuous over several supports a load on one span lifts the next, so
  // the largest span moments and the smallest reactions occur with some
  // variable loads absent; the envelopes then cover every such pattern.
  bool ObciazeniaZmienneNiezalezne = false;
  // x of the deflection limit l/x every span and overhang must reach.
  double GranicaUgiecia = kGranicaUgiecia;

  bool operator==(const TOpcjeObliczen&) const = default;
};

}  // namespace travo
