// Choices that change how a beam is analysed, passed to every profile evaluation.
#pragma once

namespace travo {

struct TOpcjeObliczen {
  // false: the variable loads act all together or not at all (two load
  // cases: permanent, and permanent with every variable load).
  // true: each variable load may be present or absent on its own. On a rail
  // continuous over several supports a load on one span lifts the next, so
  // the largest span moments and the smallest reactions occur with some
  // variable loads absent; the envelopes then cover every such pattern.
  bool ObciazeniaZmienneNiezalezne = false;

  bool operator==(const TOpcjeObliczen&) const = default;
};

}  // namespace travo
