// Layout of ProfilesBase.DAT records and the checked, atomic writing of the file.
#include "tools/katalog/ZapisBazy.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "files/Kodowanie.h"

namespace travo {

namespace {

// Fixed-point text with a "." separator, independent of the locale.
std::string Liczba(double v, int miejsca) {
  char bufor[64];
  const auto [koniec, blad] =
      std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::fixed, miejsca);
  // Rounded to `miejsca` decimals, e.g. Liczba(1.23456, 3) gives "1.235". On a to_chars failure
  // the result is an empty string.
  return blad == std::errc{} ? std::string(bufor, koniec) : std::string();
}

// Shortest text that reads back as the same number (dimensions as typed in the source).
std::string Liczba(double v) {
  char bufor[64];
  // Without a precision, to_chars gives the shortest text that reads back exactly, e.g. 2.5 gives
  // "2.5" and 41 gives "41".
  const auto [koniec, blad] = std::to_chars(bufor, bufor + sizeof bufor, v);
  return blad == std::errc{} ? std::string(bufor, koniec) : std::string();
}

// Mass per metre as the catalogue column holds it [g/m], so that two rows
// whose masses print alike count as equally heavy.
long long MasaWKatalogu(const TWlasciwosciPrzekroju& p) {
  // Masses of 1.2344 and 1.2341 kg/m both round to 1234 g and count as equal.
  return std::llround(p.Masa_kg_m * 1000);
}

}  // namespace

bool LzejszyNaPrzod(const TWlasciwosciPrzekroju& poprzedni, const TWlasciwosciPrzekroju& nastepny) {
  const long long m1 = MasaWKatalogu(poprzedni), m2 = MasaWKatalogu(nastepny);
  // With equal masses, equal Ix also passes, since the test is >=. A lighter row after a heavier
  // one, or a stiffer row after an equally heavy one, makes this false.
  return m1 < m2 || (m1 == m2 && poprzedni.Ix_mm4 >= nastepny.Ix_mm4);
}

TWierszBazy TytulyKolumn() {
  // Any columns beyond these 24 titles are value-initialized to empty strings, which become
  // all-zero fields.
  return {"Nazwa profilu",
          "Masa [kg/m]",
          "A [cm²]",
          "Jx [cm⁴]",
          "ix [cm]",
          "Wx [cm³]",
          "e max [mm]",
          "Jy [cm⁴]",
          "iy [cm]",
          "Wy [cm³]",
          "b [mm]",
          "H [mm]",
          "t [mm]",
          "c - warga [mm]",
          "d - zagięcie wargi [mm]",
          "Liczba ceowników",
          "σdop [MPa]",
          "Gatunek stali",
          "fy [MPa]",
          "Mdop = σdop·Wx [N·m]",
          "h ceownika [mm]",
          "yc ceownika od grzbietu [mm]",
          "γF (obciążenia)",
          "γM0 (przekrój)"};
}

TWierszBazy WierszProfilu(const TWierszKatalogu& w, const TWlasciwosciPrzekroju& p) {
  const auto& g = w.Geometria;
  TWierszBazy r;
  r[kKolumnaNazwa] = w.Nazwa;
  r[kKolumnaMasa] = Liczba(p.Masa_kg_m, 3);
  // The divisors convert units: mm² / 100 = cm², mm⁴ / 10⁴ = cm⁴, mm / 10 = cm, mm³ / 10³ = cm³.
  r[kKolumnaPrzekroj] = Liczba(p.A_mm2 / 1e2, 4);
  r[kKolumnaJx] = Liczba(p.Ix_mm4 / 1e4, 4);
  r[4] = Liczba(p.ix_mm / 10, 4);
  r[kKolumnaWx] = Liczba(p.Wx_mm3 / 1e3, 4);
  r[6] = Liczba(p.e_mm, 2);
  r[7] = Liczba(p.Iy_mm4 / 1e4, 4);
  r[8] = Liczba(p.iy_mm / 10, 4);
  r[9] = Liczba(p.Wy_mm3 / 1e3, 4);
  r[10] = Liczba(g.b_mm);
  // Holds the overall height, 2h for a double channel; the height of one channel goes to column
  // 20.
  r[kKolumnaWysokosc] = Liczba(p.H_mm);
  r[12] = Liczba(g.t_mm);
  r[13] = Liczba(g.c_mm);
  r[14] = Liczba(g.d_mm);
  r[15] = std::to_string(g.LiczbaCeownikow);
  r[kKolumnaNapr] = Liczba(w.NaprDop_MPa);
  r[17] = w.Gatunek;
  r[kKolumnaFy] = Liczba(w.fy_MPa);
  // Dividing N·mm by 1000 gives N·m. Example: 160 MPa · 5000 mm³ = 800000 N·mm, printed as
  // "800.0".
  r[19] = Liczba(w.NaprDop_MPa * p.Wx_mm3 / 1e3, 1);  // N/mm² · mm³ = N·mm
  r[20] = Liczba(g.h_mm);
  r[21] = Liczba(p.yc_mm, 2);
  r[kKolumnaGammaF] = Liczba(w.GammaF);
  r[kKolumnaGammaM0] = Liczba(w.GammaM0);
  return r;
}

bool ZapiszPole(std::string_view tekst, std::span<char, kRozmiarPolaBazy> pole) {
  const std::u16string u16 = Utf8DoUtf16(tekst);
  if (u16.size() > kZnakowPolaBazy) return false;
  // Zeroing first pads shorter texts. It comes after the length test, so a rejected text leaves
  // the field untouched.
  std::fill(pole.begin(), pole.end(), '\0');
  for (std::size_t i = 0; i < u16.size(); ++i) {
    // Low byte first, then high byte (little-endian), e.g. U+03C3 "σ" is written as 0xC3, 0x03.
    pole[2 * i] = static_cast<char>(u16[i] & 0xFF);
    pole[2 * i + 1] = static_cast<char>(u16[i] >> 8);
  }
  return true;
}

bool ObrazBazy(const std::vector<TWierszBazy>& wiersze, std::string& bajty, std::string& blad) {
  // The count includes the titles row but not the header record added below.
  if (wiersze.size() < static_cast<std::size_t>(kMinWierszyBazy) ||
      wiersze.size() > static_cast<std::size_t>(kMaxWierszyBazy)) {
    blad = "a catalogue holds 2 to 255 rows (titles included), not " + std::to_string(wiersze.size());
    return false;
  }
  // Besides these four, the header's columns stay empty and are written as zero fields.
  TWierszBazy naglowek;
  naglowek[0] = kSygnaturaBazy;
  naglowek[1] = kNazwaPlikuBazy;
  naglowek[2] = std::to_string(kLiczbaKolumnBazy);
  naglowek[3] = std::to_string(wiersze.size());

  // Zero-filled buffer with room for the header record plus one record per row. Record r starts at
  // r · kRozmiarRekorduBazy, and field k sits k · kRozmiarPolaBazy into it.
  std::string wynik((wiersze.size() + 1) * kRozmiarRekorduBazy, '\0');
  for (std::size_t r = 0; r <= wiersze.size(); ++r) {
    const TWierszBazy& wiersz = r == 0 ? naglowek : wiersze[r - 1];
    for (std::size_t k = 0; k < kLiczbaKolumnBazy; ++k) {
      std::span<char, kRozmiarPolaBazy> pole(wynik.data() + r * kRozmiarRekorduBazy + k * kRozmiarPolaBazy,
                                             kRozmiarPolaBazy);
      // Any field that does not fit, column titles included, fails the whole image, and `bajty`
      // keeps its old content.
      if (!ZapiszPole(wiersz[k], pole)) {
        blad = "text longer than 36 UTF-16 units: \"" + wiersz[k] + "\"";
        return false;
      }
    }
  }
  bajty = std::move(wynik);
  return true;
}

bool GenerujBazeProfili(std::string_view csv, std::string& bajty, int& profile, std::string& blad) {
  std::vector<TWierszKatalogu> zrodlo;
  if (!CzytajKatalogCsv(csv, zrodlo, blad)) return false;
  // The titles are row 0, ahead of every profile.
  std::vector<TWierszBazy> wiersze{TytulyKolumn()};
  // Empty for the first profile, which has no predecessor to be ordered against.
  std::optional<TWlasciwosciPrzekroju> poprzedni;
  for (const auto& w : zrodlo) {
    const TWlasciwosciPrzekroju p = ObliczPrzekroj(w.Geometria);
    // The profile search takes the first marked profile that passes, so with
    // the lightest rows first it offers the lightest rail that will do; of two
    // equally heavy rows the stiffer comes first.
    if (poprzedni && !LzejszyNaPrzod(*poprzedni, p)) {
      blad = "line " + std::to_string(w.Linia) + ": " + w.Nazwa +
             " is lighter than the profile before it (or as heavy and stiffer); order rows from the "
             "lightest to the heaviest, the stiffer first among equally heavy ones";
      return false;
    }
    poprzedni = p;
    wiersze.push_back(WierszProfilu(w, p));
  }
  if (!ObrazBazy(wiersze, bajty, blad)) return false;
  // Counts profiles only, not the titles row; ZapiszBazeProfili checks the read-back count against
  // it.
  profile = static_cast<int>(zrodlo.size());
  return true;
}

// Sequence: write a side file, read it back with the program's reader, then rename it over
// `sciezka`. Any failure removes the side file and leaves the existing target untouched.
bool ZapiszBazeProfili(const std::string& sciezka, const std::string& bajty, int profile, std::string& blad) {
  namespace fs = std::filesystem;
  const std::string tymczasowa = sciezka + ".tmp";
  std::error_code ec;
  {
    std::ofstream plik(tymczasowa, std::ios::binary | std::ios::trunc);
    plik.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
    plik.close();
    if (!plik) {
      fs::remove(tymczasowa, ec);
      blad = "cannot write " + tymczasowa;
      return false;
    }
  }
  // The reader is pointed at the side file, so the check covers exactly the bytes about to be
  // installed.
  TIObaza kontrola("");
  kontrola.SciezkaBazyProfili = tymczasowa;
  // Reading and recomputing must both succeed, and the number of profiles the reader ends with
  // must equal `profile`.
  if (!kontrola.CzytajBazeProfili() || !kontrola.PrzeliczBazeProfili() || kontrola.LiczbaProfili != profile) {
    fs::remove(tymczasowa, ec);
    blad = "the program's reader does not accept every row of the written catalogue";
    return false;
  }
  // The rename happens only after verification, so a rejected file never replaces the existing
  // one.
  fs::rename(tymczasowa, sciezka, ec);
  if (ec) {
    fs::remove(tymczasowa, ec);
    blad = "cannot rename " + tymczasowa + " to " + sciezka;
    return false;
  }
  return true;
}

}  // namespace travo
