// The analysis input dump: the frame model as a fixed-layout text file for checking by hand.
#include <cmath>
#include <cstdio>
#include <string_view>

#include "analysis/Obliczenia.h"
#include "files/ZapisPliku.h"

namespace travo {

namespace {

// Right-aligned fixed point, width w, d decimals (wider when needed). A value
// that prints as zero is written without a sign, so round-off residue of a
// true zero does not show as "-0.000".
void Stala(std::string& out, double v, int w, int d) {
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", d, v);
  if (std::string_view(buf).find_first_not_of("-0.") == std::string_view::npos) v = 0.0;
  std::snprintf(buf, sizeof buf, "%*.*f", w, d, v);
  out += buf;
}

void Calkowita(std::string& out, int v, int w) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%*d", w, v);
  out += buf;
}

// 23 characters: sign or blank, d.dddddddddddddd, "E", exponent sign and four digits.
std::string Naukowa(double v) {
  char buf[64];
  if (!std::isfinite(v)) {
    std::snprintf(buf, sizeof buf, "%23s", std::isnan(v) ? "Nan" : (v < 0 ? "-Inf" : "+Inf"));
    return buf;
  }
  std::snprintf(buf, sizeof buf, "%.14E", std::fabs(v + 0.0));  // "d.ddddddddddddddE±xx"
  const std::string s = buf;
  const std::size_t pe = s.find('E');
  const int wykladnik = std::atoi(s.c_str() + pe + 1);
  std::snprintf(buf, sizeof buf, "%c%sE%c%04d", std::signbit(v + 0.0) ? '-' : ' ', s.substr(0, pe).c_str(),
                wykladnik < 0 ? '-' : '+', std::abs(wykladnik));
  return buf;
}

void Wiersz(std::string& out, const char* tekst) {
  out += tekst;
  out += "\r\n";
}

// The three restraint digits of a node in the dump's order: rotation, Y, X.
struct TKodWarunkow {
  const char* tekst;
  std::uint8_t obrot, y, x;
};

}  // namespace

bool TObliczenia::ZapiszDaneRaMes(const std::string& nazwaPliku) const {
  const TModelMES& m = ModelMES;
  const int n = m.LiczbaWezlow;
  try {
    std::string out;
    Wiersz(out, "RaMesDane Wygenerowane przez Qzm");
    Wiersz(out, "wspolrzedne wezlow  -> nr ws1 ws2");
    for (int k = 1; k <= n; ++k) {
      Calkowita(out, k, 5);
      Stala(out, m.WspX[k], 12, 3);
      Stala(out, m.WspY[k], 12, 3);
      out += "\r\n";
    }

    Wiersz(out, "material  E A J");
    const bool jestMaterial = m.LiczbaMaterialow >= 1;
    Stala(out, jestMaterial ? m.MaterialE[1] : 0.0, 12, 0);
    out += ' ';
    Stala(out, jestMaterial ? m.MaterialA[1] : 0.0, 16, 7);
    out += ' ';
    out += Naukowa(jestMaterial ? m.MaterialJ[1] : 0.0);
    out += ' ';
    for (int e = 1; e <= m.LiczbaElementow; ++e) out += std::to_string(e) + ' ';
    out += "\r\n";

    Wiersz(out, "elementy -> nrElem w1 w2");
    for (int e = 1; e <= m.LiczbaElementow; ++e) {
      Calkowita(out, e, 5);
      Calkowita(out, m.ElemWezel1[e], 5);
      Calkowita(out, m.ElemWezel2[e], 5);
      out += "\r\n";
    }

    Wiersz(out, "brzegowe warunki -> 1ss(O) 2ss(V) 3ss(H) lista");
    const auto W = [&](int k, int s) {
      return m.Warunki[3 * k - 3 + s] != 0 ? 1 : 0;
    };  // s: 1 X, 2 Y, 3 rotation
    static constexpr TKodWarunkow kGrupy[] = {{"1 1 1 ", 1, 1, 1},
                                              {"1 1 0 ", 1, 1, 0},
                                              {"0 1 0 ", 0, 1, 0},
                                              {"0 1 1 ", 0, 1, 1},
                                              {"0 0 1 ", 0, 0, 1}};
    for (const TKodWarunkow& g : kGrupy) {
      out += g.tekst;
      for (int k = 1; k <= n; ++k)
        if (W(k, 3) == g.obrot && W(k, 2) == g.y && W(k, 1) == g.x) Calkowita(out, k, 4);
      out += "\r\n";
    }
    static constexpr const char* kListy[] = {"(-0) Utwierdzenie ", "(-1) Podpora Pionowa ",
                                             "(-2) Podpora Pozioma "};
    for (int s = 3; s >= 1; --s) {
      out += kListy[3 - s];
      for (int k = 1; k <= n; ++k)
        if (W(k, s)) Calkowita(out, k, 4);
      out += "\r\n";
    }

    Wiersz(out, "punktowe  obciazenia wezlow -> 1ss 2ss 3ss lista");
    for (int k = 1; k <= n; ++k) {
      const double fx = m.Obciazenia[3 * k - 2], fy = m.Obciazenia[3 * k - 1], mo = m.Obciazenia[3 * k];
      if (fx == 0 && fy == 0 && mo == 0) continue;
      Stala(out, fx, 12, 4);
      Stala(out, fy, 12, 4);
      Stala(out, mo, 12, 4);
      Calkowita(out, k, 4);
      out += "\r\n";
    }

    return ZapiszPlikBezDowiazan(nazwaPliku, out);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace travo
