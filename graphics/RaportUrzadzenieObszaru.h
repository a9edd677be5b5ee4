// A page device whose resolution and printable area are fixed for the whole
// print job: the printer and the recording device both read them once.
#pragma once

#include "graphics/RaportUrzadzenie.h"

namespace travo {

// Resolution [dots per inch] and printable area [dots] of a print job.
struct TObszarWydruku {
  int DpiX = 0;
  int DpiY = 0;
  int Szerokosc = 0;
  int Wysokosc = 0;
};

class TUrzadzenieWydrukuObszaru : public TUrzadzenieWydruku {
 public:
  int DpiX() const final { return obszar_.DpiX; }
  int DpiY() const final { return obszar_.DpiY; }
  int SzerokoscDrukowalna() const final { return obszar_.Szerokosc; }
  int WysokoscDrukowalna() const final { return obszar_.Wysokosc; }

 protected:
  explicit TUrzadzenieWydrukuObszaru(const TObszarWydruku& obszar) : obszar_(obszar) {}

 private:
  TObszarWydruku obszar_;
};

}  // namespace travo
