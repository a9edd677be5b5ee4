// The checks block of the report's tables page.
#include "graphics/RaportSprawdzenia.h"

#include "analysis/DoborProfilu.h"
#include "analysis/Obliczenia.h"
#include "graphics/FormatLiczb.h"

namespace travo {

namespace {

// Section values in the units of profile tables: m³ → cm³, m⁴ → cm⁴.
constexpr double kCm3NaM3 = 1e6;
constexpr double kCm4NaM4 = 1e8;
constexpr double kPaNaGPa = 1e9;
constexpr double kKPaNaMPa = 1000;
// A span ratio at or above this means no span deflects measurably.
constexpr double kBrakUgiecia = 1e100;
constexpr const char* kOdstep = "   ";

}  // namespace

std::vector<std::string> LinieSprawdzen(const TDaneRaportu& dane, const TZasobnikRoboczy& zasobnik) {
  const TRekordBazyDanych& p = dane.ParametrySzyny;
  const TWynikiOceny& w = dane.Wyniki;
  auto liczba = [&](double x, int miejsca) { return FormatStaly(x, miejsca, dane.Separator); };
  auto napis = [&](const char* nazwa) -> const std::string& { return zasobnik.Tekst(nazwa); };
  std::vector<std::string> linie;

  linie.push_back(napis("LabelRaportProfil") + " " + p.NazwaProfila + kOdstep +
                  "Wx= " + liczba(p.WskaznikWx_m3 * kCm3NaM3, 2) + "cm³" + kOdstep +
                  "Jx= " + liczba(p.MomentJx_m4 * kCm4NaM4, 2) + "cm⁴" + kOdstep +
                  "E= " + liczba(kModulYounga / kPaNaGPa, 0) + "GPa");
  linie.push_back(napis("LabelCiezarWlasciwyBelki") + " " + liczba(p.Masa_N_m, 1) + "N/m");

  // The stress the search checked, |M|max / Wx, against the profile's allowable stress.
  const double sigma = w.MaxNaprezenieObl / kKPaNaMPa;
  const double dop = p.MaxNapr_kPa / kKPaNaMPa;
  const std::string& symbol = napis("LabelSymbolNaprezeniaDop");
  linie.push_back(napis("LabelDopuszczalneNaprezenie") + " " + symbol + "= " + liczba(dop, 1) + "MPa");
  std::string naprezenia = napis("LabelSprawdzenieNaprezen") + " σ / " + symbol + " = " + liczba(sigma, 1) +
                           "MPa / " + liczba(dop, 1) + "MPa";
  if (dop > 0) {
    const double stosunek = sigma / dop;
    naprezenia += " = " + liczba(stosunek, 2) + (stosunek <= 1 ? " ≤ 1" : " > 1");
  }
  linie.push_back(naprezenia);
  linie.push_back(napis("LabelPodstawaNaprezen"));

  // The smallest ratio of span to deflection over all spans, against the limit.
  const std::string granica = "l/" + liczba(dane.GranicaUgiecia, 0);
  std::string ugiecia = napis("LabelSprawdzenieUgiec") + " f = ";
  if (w.MinUgiecieWzgledne >= kBrakUgiecia)
    ugiecia += "0 < " + granica;
  else
    ugiecia += "l/" + liczba(w.MinUgiecieWzgledne, 0) +
               (w.MinUgiecieWzgledne >= dane.GranicaUgiecia ? " ≤ " : " > ") + granica;
  linie.push_back(ugiecia);

  // Which loads form the cases: all variable loads together, or each on its own.
  const char* zmienny =
      dane.ObciazeniaZmienneNiezalezne ? "LabelObciazeniaZmienneNiezalezne" : "LabelPrzypadekZmienny";
  std::string przypadki = napis("LabelPrzypadekStaly") + " " + napis(zmienny);
  if (dane.ObciazeniaZmienneNiezalezne) przypadki += ".";
  linie.push_back(przypadki + " " + napis("LabelBezWspolczynnikow"));
  return linie;
}

}  // namespace travo
