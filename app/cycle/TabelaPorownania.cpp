// Cells and text lines of the comparison of the ticked profiles.
#include "app/cycle/TabelaPorownania.h"

#include <algorithm>
#include <cmath>

#include "app/cycle/NotaWynikow.h"

namespace travo {

namespace {

// Shown for any figure that is not finite (NaN or infinite) and for l/f when no span deflects.
constexpr const char* kBrak = "—";
// A span ratio at or above this means no span deflects measurably.
constexpr double kBrakUgiecia = 1e100;

// Characters of a UTF-8 text (its code points), for the padding.
std::size_t Znaki(const std::string& s) {
  // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so each code point counts once:
  // "σ [MPa]" is 8 bytes but 7 characters.
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

TTabelaPorownania TabelaPorownania(const TPorownanieProfili& porownanie, int wybrany,
                                   const TZasobnikRoboczy& z, std::string_view separator) {
  TTabelaPorownania t;
  const std::string& dop = z.Tekst("LabelSymbolNaprezeniaDop");
  // The verdict column has an empty header; as the last column it is padded to the left, like the
  // name.
  t.Naglowki = {z.Tekst("LabelPorownanieProfil"),
                "σ [MPa]",
                "σ/" + dop,
                "l/f",
                "f/" + z.Tekst("LabelSymbolUgieciaDop"),
                z.Tekst("LabelPorownanieWykorzystanie"),
                z.Tekst("LabelPorownanieMasa"),
                ""};
  auto liczba = [&](double v, int miejsca) {
    return std::isfinite(v) ? LiczbaStala(v, miejsca, separator) : kBrak;
  };
  for (const TPorownanieProfilu& r : porownanie) {
    // WierszWybranego is the position among the rows, not the list index; it stays -1 when no row
    // carries the index `wybrany`.
    if (r.Indeks == wybrany) t.WierszWybranego = static_cast<int>(t.Wiersze.size());
    // A profile not computed, or with a span ratio of 1e100 or more, gets "—" for l/f instead of
    // "l/…".
    const bool ugina = r.Policzona && r.MinUgiecieWzgledne < kBrakUgiecia;
    t.Wiersze.push_back(
        {r.NazwaProfila, liczba(r.MaxNaprezenieObl / 1000, 1), liczba(r.WykorzystanieNaprezen, 2),
         ugina ? "l/" + liczba(r.MinUgiecieWzgledne, 0) : kBrak, liczba(r.WykorzystanieUgiec, 2),
         liczba(r.Wykorzystanie, 2), liczba(r.MasaBelki_kg, 2),
         z.Tekst(r.NaprezeniaOk && r.UgieciaOk ? "LabelPorownanieSpelnia" : "LabelPorownanieNieSpelnia")});
  }
  return t;
}

std::vector<std::string> LinieTabeliPorownania(const TTabelaPorownania& t) {
  // Column count comes from the headers; cells of a row beyond that count are neither measured nor
  // printed.
  std::vector<std::size_t> szerokosc(t.Naglowki.size(), 0);
  auto mierz = [&](const std::vector<std::string>& w) {
    for (std::size_t k = 0; k < w.size() && k < szerokosc.size(); ++k)
      szerokosc[k] = std::max(szerokosc[k], Znaki(w[k]));
  };
  mierz(t.Naglowki);
  for (const auto& w : t.Wiersze) mierz(w);
  // The name and the verdict read from the left, the figures from the right.
  auto linia = [&](const std::vector<std::string>& w, bool wybrany) {
    std::string l = wybrany ? "* " : "  ";
    for (std::size_t k = 0; k < w.size() && k < szerokosc.size(); ++k) {
      // Never negative, since each width is the maximum over the headers and every row, this cell
      // included.
      const std::string pad(szerokosc[k] - Znaki(w[k]), ' ');
      // Only the first column (name) and the last (verdict) are left-aligned; the figures in
      // between are right-aligned.
      const bool doLewej = k == 0 || k + 1 == szerokosc.size();
      if (k > 0) l += "  ";
      l += doLewej ? w[k] + pad : pad + w[k];
    }
    while (!l.empty() && l.back() == ' ') l.pop_back();
    return l;
  };
  // The header line comes first and always starts with two blanks, never with "* ".
  std::vector<std::string> linie{linia(t.Naglowki, false)};
  for (std::size_t i = 0; i < t.Wiersze.size(); ++i)
    linie.push_back(linia(t.Wiersze[i], static_cast<int>(i) == t.WierszWybranego));
  return linie;
}

}  // namespace travo
