// Project file: line list of the user's input, read and saved in an RTF container.
#include "files/IODane.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "files/KatalogUzytkownika.h"
#include "files/RtfZapis.h"
#include "files/TekstDokumentu.h"
#include "files/ZapisPliku.h"

namespace travo {

namespace fs = std::filesystem;

namespace {

// Data rows of a grid whose row 0 is the heading.
int LiczbaWierszyDanych(const TArkusz& a) {
  // A grid with not even its heading row counts as zero data rows rather than -1.
  return std::max(a.LiczbaWierszy() - 1, 0);
}

// Writes the row count, then the first `kolumny` cells of each data row, row by row: a two-column
// grid with three data rows gives "3" and six cell lines.
void DopiszTabele(std::vector<std::string>& w, const TArkusz& a, int kolumny) {
  const int n = LiczbaWierszyDanych(a);
  w.push_back(std::to_string(n));
  for (int r = 1; r <= n; ++r)
    for (int k = 0; k < kolumny; ++k) w.push_back(a.Komorka(k, r));
}

// A table read from the file: its count, then `kolumny` cells per row. The
// heading row stays; there is always at least one (empty) data row. Rows past
// kMaxWierszyDanych are passed over so that the tables after them stay in step.
void CzytajTabele(TListaWierszy& l, TArkusz& a, int kolumny, TUwagiOdczytu& uwagi, int tabela) {
  int n = 0;
  // An unreadable count is flagged and read as 0; a negative count also becomes 0.
  uwagi.NieczytelnaLiczba[tabela] = !LiczbaCalkowitaCzytelna(l.KolejnyWiersz(), n);
  n = std::max(n, 0);
  const int wiersze = std::min(n, kMaxWierszyDanych);
  // Rows past the limit are counted for the caller's notes.
  uwagi.PominieteWiersze[tabela] = n - wiersze;
  a.UstawLiczbeKolumn(std::max(a.LiczbaKolumn(), kolumny));
  a.UstawLiczbeWierszy(1);
  // At least one data row exists, left empty, even when the count is 0.
  a.UstawLiczbeWierszy(1 + std::max(wiersze, 1));
  for (int r = 1; r <= wiersze; ++r)
    for (int k = 0; k < kolumny; ++k) a.UstawKomorke(k, r, l.KolejnyWiersz());
  // Skips the cells of the passed-over rows: a count two over the limit in a three-column table
  // skips six lines.
  l.Pomin(static_cast<size_t>(n - wiersze) * static_cast<size_t>(kolumny));
}

bool Odstep(char c) {
  // Every byte up to space, control characters included, counts as blank; bytes from 0x80 up,
  // taken as unsigned, do not.
  return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

std::string_view TListaWierszy::Nastepny() {
  if (Wyczerpana()) return {};
  // A line ends at CR or LF: "a\r\nb" gives "a", with CR and LF skipped together, then "b"; a lone
  // CR also ends a line, and the last line needs no end.
  const size_t koniec = std::min(tekst_.find_first_of("\r\n", poz_), tekst_.size());
  const std::string_view w = tekst_.substr(poz_, koniec - poz_);
  poz_ = koniec + 1;
  if (koniec + 1 < tekst_.size() && tekst_[koniec] == '\r' && tekst_[koniec + 1] == '\n') ++poz_;
  return w;
}

std::string TListaWierszy::KolejnyWiersz() {
  return std::string(Nastepny());
}

void TListaWierszy::Pomin(size_t n) {
  for (; n > 0 && !Wyczerpana(); --n) Nastepny();
}

bool LiczbaCalkowitaCzytelna(std::string_view t, int& wynik) {
  // wynik stays 0 on every false return.
  wynik = 0;
  while (!t.empty() && Odstep(t.front())) t.remove_prefix(1);
  while (!t.empty() && Odstep(t.back())) t.remove_suffix(1);
  if (t.empty()) return true;  // a line past the end of a short file, or left blank
  bool ujemna = false;
  if (t[0] == '+' || t[0] == '-') {
    ujemna = t[0] == '-';
    t.remove_prefix(1);
  }
  // A sign with no digits is not a number.
  if (t.empty()) return false;
  long long w = 0;
  for (const char c : t) {
    if (c < '0' || c > '9') return false;
    w = w * 10 + (c - '0');
    // The digits may reach 2147483648 so that "-2147483648" still gives INT_MIN and w cannot
    // overflow; 2147483648 without a minus is refused below.
    if (w > 2147483648LL) return false;
  }
  if (ujemna) w = -w;
  if (w > 2147483647LL) return false;
  wynik = static_cast<int>(w);
  return true;
}

int LiczbaCalkowita(std::string_view t) {
  int w = 0;
  return LiczbaCalkowitaCzytelna(t, w) ? w : 0;
}

// The order here is the file's layout and must match what ProjektZTekstu reads: heading, date,
// author, support name, beam length, the tables of 2, 3 and 4 columns, then the description lines
// to the end.
std::vector<std::string> WierszeProjektu(const TProjekt& p) {
  std::vector<std::string> w{std::string(kNaglowekProjektu), p.Data, p.Autor, p.NazwaPodpory,
                             p.Arkusze.StringGridDlugoscBelki.Komorka(1, 0)};
  DopiszTabele(w, p.Arkusze.StringGridPodpory, 2);
  DopiszTabele(w, p.Arkusze.StringGridObciazenieSkupione, 3);
  DopiszTabele(w, p.Arkusze.StringGridObciazenieRozlozone, 4);
  w.insert(w.end(), p.Obiekt.begin(), p.Obiekt.end());
  return w;
}

bool ProjektZTekstu(std::string_view tekst, TProjekt& projekt, TUwagiOdczytu* uwagi) {
  try {
    TListaWierszy l(tekst);
    if (l.KolejnyWiersz() != kNaglowekProjektu) return false;
    // Work goes on a copy, so `projekt` and `uwagi` stay unchanged when reading fails or anything
    // throws.
    TProjekt p = projekt;
    TUwagiOdczytu u;
    l.KolejnyWiersz();  // the date of the calculation is not taken back
    p.Autor = l.KolejnyWiersz();
    p.NazwaPodpory = l.KolejnyWiersz();
    p.Arkusze.StringGridDlugoscBelki.UstawKomorke(1, 0, l.KolejnyWiersz());
    CzytajTabele(l, p.Arkusze.StringGridPodpory, 2, u, 0);
    CzytajTabele(l, p.Arkusze.StringGridObciazenieSkupione, 3, u, 1);
    CzytajTabele(l, p.Arkusze.StringGridObciazenieRozlozone, 4, u, 2);
    p.Obiekt.clear();
    // Description lines are taken up to the limit; the rest are only counted.
    while (!l.Wyczerpana() && p.Obiekt.size() < static_cast<size_t>(kMaxWierszyOpisu))
      p.Obiekt.push_back(l.KolejnyWiersz());
    for (; !l.Wyczerpana(); l.Pomin(1)) ++u.PominieteWierszeOpisu;
    projekt = std::move(p);
    if (uwagi) *uwagi = u;
    return true;
  } catch (...) {
    return false;
  }
}

bool ProjektZWierszy(const std::vector<std::string>& wiersze, TProjekt& projekt, TUwagiOdczytu* uwagi) {
  try {
    std::string tekst;
    // Each line is ended with '\n', so ProjektZTekstu splits the same lines back.
    for (const std::string& w : wiersze) (tekst += w) += '\n';
    return ProjektZTekstu(tekst, projekt, uwagi);
  } catch (...) {
    return false;
  }
}

std::string PlikStartowy(const std::string& katalogProgramu) {
  return (fs::path(katalogProgramu) / kNazwaPlikuProjektu).string();
}

// The working file lives in the user's data folder; when that folder cannot be told, the program
// folder's starting file is used.
std::string PlikRoboczy(const std::string& katalogProgramu, const char* xdgDataHome, const char* home) {
  const std::string dane = KatalogDanychUzytkownika(xdgDataHome, home);
  if (dane.empty()) return PlikStartowy(katalogProgramu);
  return (fs::path(dane) / kNazwaPlikuProjektu).string();
}

std::string PlikRoboczy(const std::string& katalogProgramu) {
  return PlikRoboczy(katalogProgramu, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::string SciezkaProjektu(const std::string& sciezka) {
  // The extension is replaced or added: "plan.txt" and "plan" both become "plan.TRV".
  return fs::path(sciezka).replace_extension(".TRV").string();
}

std::string SciezkaKopii(const std::string& sciezka) {
  return fs::path(sciezka).replace_extension(".BAK").string();
}

bool CzytajProjekt(const std::string& sciezka, const TPlikiProjektu& pliki, TProjekt& projekt,
                   TUwagiOdczytu* uwagi) {
  try {
    std::string s = sciezka;
    std::error_code blad;
    // With no path given, the working file is read if it exists, else the starting file; an error
    // from exists counts as missing.
    if (s.empty()) s = fs::exists(pliki.Roboczy, blad) ? pliki.Roboczy : pliki.Startowy;
    std::string tekst;
    {
      std::string bajty;
      if (!CzytajPlik(s, bajty)) return false;
      tekst = TekstDokumentu(bajty);
    }
    return ProjektZTekstu(tekst, projekt, uwagi);
  } catch (...) {
    return false;
  }
}

bool ZapiszProjekt(const std::string& sciezka, const TPlikiProjektu& pliki, const TProjekt& projekt) {
  try {
    std::string s = sciezka;
    // The working file's folder is created when missing; a failure there is ignored and left to
    // the save below.
    if (s.empty()) {
      s = pliki.Roboczy;
      std::error_code blad;
      const fs::path katalog = fs::path(s).parent_path();
      if (!katalog.empty()) fs::create_directories(katalog, blad);
    }
    // A path ending in a folder separator has no file name and is refused.
    if (s.empty() || !fs::path(s).has_filename()) return false;
    // Saved through a symbolic link, the project the link leads to is updated
    // and keeps its backup beside it; the link stays a link.
    const std::string cel = CelZapisu(SciezkaProjektu(s));
    // The project is written as RTF to the .TRV path, with the .BAK beside the link's target as
    // the backup path.
    return ZapiszPlikBezpiecznie(cel, RtfZWierszy(WierszeProjektu(projekt)), SciezkaKopii(cel));
  } catch (...) {
    return false;
  }
}

}  // namespace travo
