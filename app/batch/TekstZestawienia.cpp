// The batch as an aligned text table for the terminal.
#include <algorithm>
#include <cmath>

#include "app/batch/ZapisZestawienia.h"
#include "app/cycle/NotaWynikow.h"

namespace travo {

namespace {

using TTabela = std::vector<std::vector<std::string>>;

// Columns are aligned by characters, not bytes: descriptions carry Polish letters.
std::size_t Znaki(const std::string& s) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx); e.g. "ł" is two bytes but
  // one character.
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Text columns to the left, the number columns (bit k of `liczbowe` for column k) to the right.
std::string Wyrownaj(const TTabela& t, unsigned liczbowe) {
  std::vector<std::size_t> szer;
  for (const auto& w : t)
    for (std::size_t k = 0; k < w.size(); ++k) {
      // Rows may have different lengths, so the width list grows to the longest row seen.
      szer.resize(std::max(szer.size(), w.size()));
      szer[k] = std::max(szer[k], Znaki(w[k]));
    }
  std::string s;
  for (const auto& w : t) {
    std::string linia;
    for (std::size_t k = 0; k < w.size(); ++k) {
      // szer[k] is the column maximum of Znaki, so the subtraction cannot underflow.
      const std::string dopelnienie(szer[k] - Znaki(w[k]), ' ');
      // E.g. liczbowe 0b1110 right-aligns columns 1 to 3 and leaves column 0 left-aligned.
      const bool liczba = (liczbowe >> k) & 1u;
      linia += (k ? "  " : "") + (liczba ? dopelnienie + w[k] : w[k] + dopelnienie);
    }
    // This drops the padding after the last left-aligned column. On an all-blank line
    // find_last_not_of gives npos, npos+1 is 0, and the line becomes empty.
    linia.erase(linia.find_last_not_of(' ') + 1);
    s += linia + '\n';
  }
  return s;
}

std::string Stala(double v, int miejsca) {
  // NaN, the value a project lacks, is shown as "-"; infinities are shown the same way.
  return std::isfinite(v) ? LiczbaStala(v, miejsca) : std::string("-");
}

std::string Sila(double v) {
  return LiczbaStala(v, 0);
}

std::string Status(const TWierszZestawienia& w) {
  const std::string powod = NazwaPowodu(w.Powod);
  return powod.empty() ? NazwaStatusu(w.Status) : std::string(NazwaStatusu(w.Status)) + ": " + powod;
}

std::string Stosunek(double v) {
  // 1e200 stands for spans that do not deflect at all.
  if (std::isfinite(v) && v >= 1e100) return "none";
  return Stala(v, 0);
}

std::string TabelaProjektow(const TZestawienie& z) {
  TTabela t{{"file", "description", "L [mm]", "supports", "profile", "σ [MPa]", "σ/σdop", "l/x min",
             "mass [kg]", "reactions x:max/min [N]", "status"}};
  for (const TWierszZestawienia& w : z.Projekty)
    t.push_back({w.Plik, w.Opis, Stala(w.DlugoscBelki_mm, 0),
                 w.Status == TStatusProjektu::Nieczytelny ? "-" : std::to_string(w.LiczbaPodpor), w.Profil,
                 Stala(w.Naprezenie_MPa, 1), Stala(w.WykorzystanieNaprezen, 3),
                 Stosunek(w.MinUgiecieWzgledne), Stala(w.Masa_kg, 2), ReakcjeJakoTekst(w, Sila), Status(w)});
  // L, supports, σ, σ/σdop, l/x and mass to the right.
  return Wyrownaj(t, 0b0111101100);
}

std::string Skrajna(const TZestawienie& z, const char* opis, const TReakcjaSkrajna& r) {
  if (!r.Jest) return std::string(opis) + ": none\n";
  return std::string(opis) + ": " + LiczbaStala(r.Reakcja_N, 0) + " N at x = " + std::to_string(r.x_mm) +
         " mm, " + z.Projekty[r.Wiersz].Plik + "\n";
}

std::string TabelaMaterialow(const TZestawienie& z) {
  TTabela t{{"profile", "rails", "length [m]", "mass [kg]"}};
  for (const TPozycjaMaterialow& p : z.Materialy.Profile)
    t.push_back({p.NazwaProfila, std::to_string(p.LiczbaSzyn), LiczbaStala(p.DlugoscCalkowita_m, 3),
                 LiczbaStala(p.MasaCalkowita_kg, 2)});
  // Rails, length and mass are right-aligned; the extreme-reaction lines follow the table
  // unaligned.
  return Wyrownaj(t, 0b1110) + Skrajna(z, "Largest downward reaction", z.Materialy.WDol) +
         Skrajna(z, "Largest uplift", z.Materialy.WGore);
}

}  // namespace

std::string ZestawienieJakoTekst(const TZestawienie& z) {
  // Both tables use LF line ends, unlike the CSV, which uses CR LF.
  return TabelaProjektow(z) + "\nBill of materials\n" + TabelaMaterialow(z);
}

}  // namespace travo
