// The re-translation of all windows.
#include "i18n/qt/TlumaczenieOkien.h"

#include <utility>

#include "i18n/Jezyk.h"
#include "i18n/ZasobnikRoboczy.h"

namespace travo {

TTlumaczenieOkien::TTlumaczenieOkien(TJezyk& jezyk, TZasobnikRoboczy& zasobnik, std::string katalogProgramu)
    : jezyk_(jezyk), zasobnik_(zasobnik), katalog_(std::move(katalogProgramu)) {}

void TTlumaczenieOkien::DodajOkno(QWidget* okno, QStringList zachowane) {
  // The raw address is stored beside the guarded pointer because the pointer turns null once the
  // window is destroyed, while PominFormularz still needs the address that window's texts were
  // recorded under; a null window is not added at all.
  if (okno) okna_.push_back({okno, okno, std::move(zachowane)});
}

bool TTlumaczenieOkien::PrzetlumaczOkna() {
  jezyk_.UstawRozszerzenie();
  const bool wczytany = jezyk_.WczytajWybranySlownik(katalog_);
  if (wczytany) {
    jezyk_.TlumaczenieOczekuje = false;
    jezyk_.Stos.Przewin();
    for (const TOkno& o : okna_) {
      if (!o.Okno) {
        PominFormularz(o.Adres, jezyk_, stan_);
        continue;
      }
      PrzetlumaczFormularz(o.Okno, jezyk_, stan_, o.Zachowane);
    }
    zasobnik_.Przetlumacz(jezyk_);
    // Cleared only after every window has been visited, so all windows of the first successful
    // pass record into the shared store and every later pass replays from it.
    stan_.PierwszyPrzebieg = false;
    jezyk_.Stos.Przewin();
  }
  jezyk_.TabTlumaczen.clear();
  jezyk_.TabTlumaczen.shrink_to_fit();
  if (wczytany && PoTlumaczeniu) PoTlumaczeniu();
  return wczytany;
}

void TTlumaczenieOkien::PrzyBezczynnosci() {
  if (jezyk_.TlumaczenieOczekuje) PrzetlumaczOkna();
}

}  // namespace travo
