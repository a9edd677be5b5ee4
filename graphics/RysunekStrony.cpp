// The drawing area's picture after an update cycle.
#include "graphics/RysunekStrony.h"

#include "graphics/WidokModelu.h"
#include "graphics/WidokWynikow.h"

namespace travo {

TZadanieRysunku ZadanieRysunku(int strona, bool analizaWykonana, bool dlugoscPozaZakresem) {
  if (strona == 0) return TZadanieRysunku::Model;
  if (analizaWykonana) return TZadanieRysunku::Wyniki;
  // An unusable support arrangement leaves the last picture as it is.
  return dlugoscPozaZakresem ? TZadanieRysunku::KomunikatDlugosci : TZadanieRysunku::Brak;
}

bool RysujStrone(TModulRysunku& ekran, TPlotno& obraz, TZadanieRysunku zadanie, const TDaneRysunku& dane) {
  if (zadanie == TZadanieRysunku::Brak) return true;
  if (dane.Model == nullptr) return false;
  TWidokModelu widokModelu(ekran, *dane.Model, dane.MaxWysokoscProfilu, dane.Separator, dane.Teksty);

  switch (zadanie) {
    case TZadanieRysunku::Model:
      widokModelu.RysujModel(obraz, dane.Listy.ElementyModelu);
      return true;
    case TZadanieRysunku::KomunikatDlugosci:
      // Drawn over the picture there is. The layout is made again for this
      // image: for the image of the last drawing it is that drawing's layout
      // (the message reads only the width, the axis and the text height), and
      // an image the module has not drawn on yet, just made for a new page or
      // size, gets the message centred instead of where an old size would put it.
      ekran.StanRysunku.Obraz = &obraz;
      ekran.InicjujRysunek(ekran.OpcjeRysunku.PokazWymiary);
      ekran.RozpocznijOpisy();
      widokModelu.SprawdzDlugosc();
      ekran.ZakonczOpisy();
      ekran.StanRysunku.Obraz = nullptr;
      return true;
    case TZadanieRysunku::Wyniki: {
      if (dane.TabObl == nullptr) return false;
      TWidokWynikow widok(ekran, widokModelu, *dane.TabObl, dane.Separator);
      widok.RysujWyniki(obraz, dane.Listy.ElementyWynikow, dane.Listy.OpisyWynikow, dane.Profil);
      return true;
    }
    case TZadanieRysunku::Brak:
      break;
  }
  return true;
}

}  // namespace travo
