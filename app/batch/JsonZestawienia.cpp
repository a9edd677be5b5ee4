// The batch as one JSON object, written by hand so that numbers keep every digit.
#include "app/batch/ZapisZestawienia.h"
#include "files/PisarzJson.h"

namespace travo {

namespace {

std::string Napis(const std::string& s) {
  return JsonNapis(s);
}

std::string Liczba(double v) {
  return JsonLiczba(v);
}

std::string Klucz(const char* k) {
  // The key is inserted without escaping, which is why it is only given literal names that hold no
  // quote or backslash.
  return std::string("\"") + k + "\": ";
}

std::string Reakcje(const TWierszZestawienia& w) {
  std::string s = "[";
  for (std::size_t i = 0; i < w.Reakcje.size(); ++i) {
    const TReakcjaPodpory& r = w.Reakcje[i];
    // Only the first object has no leading comma, so two supports give `[{...}, {...}]` and none
    // give `[]`.
    s += (i ? ", {" : "{") + Klucz("x_mm") + std::to_string(r.x_mm) + ", " + Klucz("MaxReakcja_N") +
         Liczba(r.Max_N) + ", " + Klucz("MinReakcja_N") + Liczba(r.Min_N) + "}";
  }
  return s + "]";
}

std::string Uwagi(const TWierszZestawienia& w) {
  std::string s = "[";
  // Each note goes through JsonNapis, so quotes and control characters in the reader's text are
  // escaped.
  for (std::size_t i = 0; i < w.UwagiOdczytu.size(); ++i) s += (i ? ", " : "") + Napis(w.UwagiOdczytu[i]);
  return s + "]";
}

std::string Projekt(const TWierszZestawienia& w) {
  const bool czytany = w.Status != TStatusProjektu::Nieczytelny;
  // This separator starts each member on its own line at six spaces, one level inside the project
  // object, which opens at four.
  const std::string p = ",\n      ";
  return "    {\n      " + Klucz("Plik") + Napis(w.Plik) + p + Klucz("Opis") + Napis(w.Opis) + p +
         Klucz("DlugoscBelki_mm") + Liczba(w.DlugoscBelki_mm) + p + Klucz("LiczbaPodpor") +
         (czytany ? std::to_string(w.LiczbaPodpor) : "null") + p + Klucz("Profil") + Napis(w.Profil) + p +
         Klucz("Naprezenie_MPa") + Liczba(w.Naprezenie_MPa) + p + Klucz("WykorzystanieNaprezen") +
         Liczba(w.WykorzystanieNaprezen) + p + Klucz("MinUgiecieWzgledne") + Liczba(w.MinUgiecieWzgledne) +
         p + Klucz("Masa_kg") + Liczba(w.Masa_kg) + p + Klucz("Reakcje") + Reakcje(w) + p + Klucz("Status") +
         Napis(NazwaStatusu(w.Status)) + p + Klucz("Powod") + Napis(NazwaPowodu(w.Powod)) + p +
         Klucz("UwagiOdczytu") + Uwagi(w) + "\n    }";
}

std::string Skrajna(const TZestawienie& z, const TReakcjaSkrajna& r) {
  // A missing extreme is written as JSON null, not as an object with zeros, so readers can tell
  // "no reaction" from a zero reaction.
  if (!r.Jest) return "null";
  // r.Wiersz indexes z.Projekty unchecked, so the bill must come from the same rows.
  return "{" + Klucz("Reakcja_N") + Liczba(r.Reakcja_N) + ", " + Klucz("x_mm") + std::to_string(r.x_mm) +
         ", " + Klucz("Plik") + Napis(z.Projekty[r.Wiersz].Plik) + "}";
}

std::string Materialy(const TZestawienie& z) {
  std::string s = "{\n    " + Klucz("Profile") + "[";
  const auto& lista = z.Materialy.Profile;
  for (std::size_t i = 0; i < lista.size(); ++i) {
    const TPozycjaMaterialow& m = lista[i];
    s += (i ? ",\n      {" : "\n      {") + Klucz("NazwaProfila") + Napis(m.NazwaProfila) + ", " +
         Klucz("LiczbaSzyn") + std::to_string(m.LiczbaSzyn) + ", " + Klucz("DlugoscCalkowita_m") +
         Liczba(m.DlugoscCalkowita_m) + ", " + Klucz("MasaCalkowita_kg") + Liczba(m.MasaCalkowita_kg) + "}";
  }
  // An empty list closes on the line of its opening bracket as `[]`; otherwise the bracket goes on
  // its own line at the list's indent.
  s += lista.empty() ? "]" : "\n    ]";
  return s + ",\n    " + Klucz("MaxReakcjaWDol") + Skrajna(z, z.Materialy.WDol) + ",\n    " +
         Klucz("MaxReakcjaWGore") + Skrajna(z, z.Materialy.WGore) + "\n  }";
}

}  // namespace

std::string ZestawienieJakoJson(const TZestawienie& z) {
  std::string s = "{\n  " + Klucz("Projekty") + "[";
  // Projects are separated by a comma and a newline; the first one only gets the newline after the
  // opening bracket.
  for (std::size_t i = 0; i < z.Projekty.size(); ++i) s += (i ? ",\n" : "\n") + Projekt(z.Projekty[i]);
  s += z.Projekty.empty() ? "]" : "\n  ]";
  // The document ends with a newline after the closing brace.
  return s + ",\n  " + Klucz("Zestawienie") + Materialy(z) + "\n}\n";
}

}  // namespace travo
