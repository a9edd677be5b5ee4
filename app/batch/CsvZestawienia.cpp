// The batch as RFC 4180 CSV files: the design table and the bill.
#include <cmath>

#include "app/batch/ZapisZestawienia.h"
#include "files/ZapisPliku.h"

namespace travo {

namespace {

// A field is quoted when it holds a separator, a quote or a line end; quotes are doubled.
std::string Pole(const std::string& s) {
  // For example `a,b` becomes `"a,b"` and `say "hi"` becomes `"say ""hi"""`, while a plain number
  // such as `12.5` is returned unchanged.
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string q = "\"";
  for (const char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + '"';
}

std::string Linia(const std::vector<std::string>& pola) {
  std::string l;
  // A comma goes only between fields, so n fields give n-1 separators; every line, the heading
  // included, ends in CR LF.
  for (std::size_t k = 0; k < pola.size(); ++k) l += (k ? "," : "") + Pole(pola[k]);
  return l + "\r\n";
}

std::string Skrajna(const TZestawienie& z, const char* rodzaj, const TReakcjaSkrajna& r) {
  // A missing extreme still yields all eight fields, so every line of the bill has as many columns
  // as its heading.
  if (!r.Jest) return Linia({rodzaj, "", "", "", "", "", "", ""});
  // r.Wiersz indexes z.Projekty without a check, so the bill must have been built from this same
  // list of rows.
  return Linia({rodzaj, "", "", "", "", LiczbaDokladna(r.Reakcja_N), std::to_string(r.x_mm),
                z.Projekty[r.Wiersz].Plik});
}

}  // namespace

std::string ProjektyJakoCsv(const TZestawienie& z) {
  std::string s =
      Linia({"Plik", "Opis", "DlugoscBelki_mm", "LiczbaPodpor", "Profil", "Naprezenie_MPa",
             "WykorzystanieNaprezen", "MinUgiecieWzgledne", "Masa_kg", "Reakcje", "Status", "Powod"});
  // Unreadable rows get an empty supports cell instead of the count, which would be the default 0
  // and mean nothing.
  for (const TWierszZestawienia& w : z.Projekty)
    s += Linia({w.Plik, w.Opis, LiczbaDokladna(w.DlugoscBelki_mm),
                w.Status == TStatusProjektu::Nieczytelny ? "" : std::to_string(w.LiczbaPodpor), w.Profil,
                LiczbaDokladna(w.Naprezenie_MPa), LiczbaDokladna(w.WykorzystanieNaprezen),
                LiczbaDokladna(w.MinUgiecieWzgledne), LiczbaDokladna(w.Masa_kg),
                ReakcjeJakoTekst(w, LiczbaDokladna), NazwaStatusu(w.Status), NazwaPowodu(w.Powod)});
  return s;
}

std::string MaterialyJakoCsv(const TZestawienie& z) {
  std::string s = Linia({"Rodzaj", "NazwaProfila", "LiczbaSzyn", "DlugoscCalkowita_m", "MasaCalkowita_kg",
                         "Reakcja_N", "x_mm", "Plik"});
  for (const TPozycjaMaterialow& p : z.Materialy.Profile)
    s += Linia({"profile", p.NazwaProfila, std::to_string(p.LiczbaSzyn), LiczbaDokladna(p.DlugoscCalkowita_m),
                LiczbaDokladna(p.MasaCalkowita_kg), "", "", ""});
  // The two extreme-reaction lines always follow the profile lines, downward first, even when the
  // profile list is empty.
  return s + Skrajna(z, "largest downward", z.Materialy.WDol) +
         Skrajna(z, "largest uplift", z.Materialy.WGore);
}

std::string ZapiszCsvZestawienia(const std::string& plik, const TZestawienie& z) {
  // The table is written first; if that fails the bill is not tried. If only the bill fails, the
  // table stays written and the bill's name is returned.
  if (!ZapiszPlikBezpiecznie(plik, ProjektyJakoCsv(z), {})) return plik;
  const std::string materialy = PlikMaterialowCsv(plik);
  if (!ZapiszPlikBezpiecznie(materialy, MaterialyJakoCsv(z), {})) return materialy;
  return {};
}

}  // namespace travo
