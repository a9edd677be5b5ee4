// Spreadsheet text out of and into the input tables.
#include "model/SchowekArkusza.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "model/AnalizaDanychArkuszy.h"
#include "model/TekstKomorki.h"

namespace travo {

namespace {

// The cells take six characters; a longer text would read as ±999999.
constexpr std::size_t kZnakowKomorki = 6;

// A kind word as it may be typed, and whether it stands for the emphasised kind (fixed support or
// permanent load) rather than the plain one.
struct TSlowo {
  std::string_view Tekst;
  bool Wyroznione;  // fixed support / permanent load
};

// The words of the program's own note and of its shipped languages.
constexpr std::array<TSlowo, 9> kSlowaPodpor = {{{"utwierdzenie", true},
                                                 {"przegub", false},
                                                 {"podpora przegubowa", false},
                                                 {"fixed", true},
                                                 {"pinned", false},
                                                 {"pinned support", false},
                                                 {"eingespannt", true},
                                                 {"gelenkig", false},
                                                 {"gelenkiges Auflager", false}}};
// Matched through JestSlowem, which ignores letter case, so "STAŁE" or "Ständig" match as well.
constexpr std::array<TSlowo, 6> kSlowaObciazen = {{{"stałe", true},
                                                   {"zmienne", false},
                                                   {"permanent", true},
                                                   {"variable", false},
                                                   {"ständig", true},
                                                   {"veränderlich", false}}};

using TPola = std::vector<std::string>;

// Spreadsheet text as rows of fields: a field in double quotes may hold the
// separator and line ends, and "" inside it is one quote. At most `limit` rows
// are kept; the non-empty fields of the rest are counted in `pozostale`.
std::vector<TPola> Rozdziel(std::string_view t, char separator, std::size_t limit, int& pozostale) {
  std::vector<TPola> wiersze;
  TPola wiersz;
  std::string pole;
  bool cudzyslow = false;
  auto zamknijPole = [&] {
    wiersz.push_back(std::move(pole));
    pole.clear();
  };
  auto zamknijWiersz = [&] {
    zamknijPole();
    // Wklej asks for one row more than its limit, so a heading line can be dropped without losing
    // a data row; rows past the limit only add to the count.
    if (wiersze.size() < limit) {
      wiersze.push_back(std::move(wiersz));
    } else {
      for (const std::string& p : wiersz) pozostale += Przytnij(p).empty() ? 0 : 1;
    }
    wiersz.clear();
  };
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (cudzyslow) {
      if (c != '"') {
        pole += c;
      } else if (i + 1 < t.size() && t[i + 1] == '"') {
        pole += '"';
        ++i;
      } else {
        cudzyslow = false;
      }
    } else if (c == '"' && Przytnij(pole).empty()) {
      pole.clear();
      cudzyslow = true;
    } else if (c == separator) {
      zamknijPole();
    } else if (c == '\n') {
      zamknijWiersz();
    } else if (c != '\r') {
      pole += c;
    }
  }
  // Closes a last line that has no line end; text ending in a line feed adds no further row, and
  // empty text gives no rows.
  if (!pole.empty() || !wiersz.empty()) zamknijWiersz();
  return wiersze;
}

std::string LiczbaStala(double v, int miejsca) {
  std::array<char, 64> bufor{};
  const auto [koniec, ec] =
      std::to_chars(bufor.data(), bufor.data() + bufor.size(), v, std::chars_format::fixed, miejsca);
  if (ec != std::errc{}) return {};
  std::string s(bufor.data(), koniec);
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s == "-0" ? "0" : s;
}

// The text a pasted number is written as (see Wklej).
std::string TekstLiczby(TRodzajTabeli rodzaj, int kolumna, std::string_view tekst, double v) {
  // Positions, widths and the length: "100,5" reads as 100.5 and is written "100", halves to even;
  // a value of 2^63 or more keeps its text.
  if (kolumna != OpisTabeli(rodzaj).KolumnaSily) {
    double calkowita = 0;
    return ZaokraglijDoCalkowitej(v, calkowita) ? LiczbaStala(calkowita, 0) : std::string(tekst);
  }
  if (LiczbaZnakow(tekst) <= kZnakowKomorki) return std::string(tekst);
  // Fewer decimals until the text fits: 1234.56789 needs 10 characters, and one decimal gives
  // "1234.6", which fits the six.
  for (int miejsca = static_cast<int>(kZnakowKomorki); miejsca >= 0; --miejsca) {
    const std::string krotsza = LiczbaStala(v, miejsca);
    if (!krotsza.empty() && krotsza.size() <= kZnakowKomorki) return krotsza;
  }
  return std::string(tekst);  // too large for the cell in any form: read as typing it would be
}

// A field's text safe inside one spreadsheet field.
std::string PoleTekstu(const std::string& komorka) {
  std::string s = komorka;
  for (char& c : s)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return s;
}

// A heading when at least one non-blank field lands in a value column and none of them reads as a
// number; the kind column and fields past the last column are not looked at.
bool JestNaglowkiem(const TPola& wiersz, int pierwsza, int kolumny) {
  bool slowa = false;
  for (std::size_t j = 0; j < wiersz.size(); ++j) {
    const int k = pierwsza + static_cast<int>(j);
    if (k < 1 || k >= kolumny) continue;
    const std::string_view t = Przytnij(wiersz[j]);
    if (t.empty()) continue;
    if (LiczbaZTekstu(t)) return false;
    slowa = true;
  }
  return slowa;
}

}  // namespace

std::optional<std::string_view> SlowoRodzaju(TRodzajTabeli rodzaj, std::string_view tekst) {
  if (!MaKolumneRodzaju(rodzaj)) return std::nullopt;
  const TOpisTabeli& o = OpisTabeli(rodzaj);
  // The result is the table's own word for the matched kind, not the typed one, so "Fixed" becomes
  // the system's emphasised word.
  auto szukaj = [&](const auto& slowa) -> std::optional<std::string_view> {
    for (const TSlowo& s : slowa)
      if (JestSlowem(tekst, s.Tekst)) return s.Wyroznione ? o.SlowoWyroznione : o.SlowoZwykle;
    return std::nullopt;
  };
  return rodzaj == TRodzajTabeli::Podpory ? szukaj(kSlowaPodpor) : szukaj(kSlowaObciazen);
}

std::string TekstZaznaczenia(const TArkusz& arkusz, TRodzajTabeli rodzaj, TZakresKomorek z) {
  const TOpisTabeli& o = OpisTabeli(rodzaj);
  // The corners may come in either order; columns are clamped to the value columns and rows to the
  // data rows, and an empty range gives empty text.
  int k1 = std::max(std::min(z.Kolumna1, z.Kolumna2), 1);
  const int k2 = std::min(std::max(z.Kolumna1, z.Kolumna2), o.LiczbaKolumn - 1);
  const int w1 = std::max(std::min(z.Wiersz1, z.Wiersz2), o.PierwszyWierszDanych);
  const int w2 = std::min(std::max(z.Wiersz1, z.Wiersz2), arkusz.LiczbaWierszy() - 1);
  // A selection over every value column becomes whole rows, so the kind column joins at the front.
  if (MaKolumneRodzaju(rodzaj) && k1 == 1 && k2 == o.LiczbaKolumn - 1) k1 = 0;
  std::string tekst;
  for (int w = w1; w <= w2; ++w) {
    for (int k = k1; k <= k2; ++k) {
      if (k > k1) tekst += '\t';
      if (k == 0) {
        // Any kind cell that is not the emphasised word copies as the plain word.
        tekst += JestSlowem(arkusz.Komorka(0, w), o.SlowoWyroznione) ? o.SlowoWyroznione : o.SlowoZwykle;
      } else {
        tekst += PoleTekstu(arkusz.Komorka(k, w));
      }
    }
    tekst += '\n';
  }
  return tekst;
}

TWynikWklejenia Wklej(TArkusz& arkusz, TRodzajTabeli rodzaj, TKursor kursor, std::string_view tekst) {
  const TOpisTabeli& o = OpisTabeli(rodzaj);
  TWynikWklejenia wynik;
  // A single tab anywhere makes tab the separator; otherwise semicolons split, so a comma stays
  // inside its field as a decimal separator.
  const char separator = tekst.find('\t') != std::string_view::npos ? '\t' : ';';
  std::vector<TPola> wiersze = Rozdziel(tekst, separator, kMaxWierszyWklejenia + 1, wynik.Pominiete);
  // E.g. "5\n\n" splits into {"5"} and {""}; the second row goes.
  while (!wiersze.empty() && wiersze.back().size() == 1 && Przytnij(wiersze.back().front()).empty())
    wiersze.pop_back();  // the line end after the last row

  std::size_t szerokosc = 0;
  for (const TPola& w : wiersze) szerokosc = std::max(szerokosc, w.size());
  // Whole rows only when the widest line has exactly as many fields as the table has columns, so
  // "fixed;100" fills both support columns from column 0.
  const bool caleWiersze = MaKolumneRodzaju(rodzaj) && szerokosc == static_cast<std::size_t>(o.LiczbaKolumn);
  const int pierwsza = caleWiersze ? 0 : std::max(kursor.Kolumna, 1);
  std::size_t od = 0;
  // Only with more than one line, so a single line of words is never taken as a heading.
  if (wiersze.size() > 1 && JestNaglowkiem(wiersze.front(), pierwsza, o.LiczbaKolumn)) od = 1;

  // The copy made before writing lets Zmiana report no change when the pasted values equal the old
  // ones.
  const TArkusz przed = arkusz;
  int w = std::max(kursor.Wiersz, o.PierwszyWierszDanych);
  for (std::size_t i = od; i < wiersze.size(); ++i, ++w) {
    const TPola& pola = wiersze[i];
    // Lines past the paste limit, or below the last row of a table without a kind column, are
    // skipped and their non-blank fields are counted.
    const bool poza = i - od >= static_cast<std::size_t>(kMaxWierszyWklejenia) ||
                      (w >= arkusz.LiczbaWierszy() && !MaKolumneRodzaju(rodzaj));
    if (poza) {
      for (const std::string& p : pola) wynik.Pominiete += Przytnij(p).empty() ? 0 : 1;
      continue;
    }
    while (w >= arkusz.LiczbaWierszy()) DodajWiersz(arkusz, rodzaj);
    // Counts the row even when none of its fields could be written.
    ++wynik.Wiersze;
    for (std::size_t j = 0; j < pola.size(); ++j) {
      const int k = pierwsza + static_cast<int>(j);
      const std::string_view t = Przytnij(pola[j]);
      if (k >= o.LiczbaKolumn) {
        wynik.Pominiete += t.empty() ? 0 : 1;
      } else if (k == 0) {
        // A blank kind field leaves the cell as it is, unlike a blank number field, which clears
        // its cell.
        if (t.empty()) continue;
        const std::optional<std::string_view> slowo = SlowoRodzaju(rodzaj, t);
        if (slowo)
          arkusz.UstawKomorke(0, w, std::string(*slowo));
        else
          ++wynik.Pominiete;
      } else {
        const std::optional<double> v = LiczbaZTekstu(t);
        if (!v && !t.empty()) ++wynik.Pominiete;
        arkusz.UstawKomorke(k, w, v ? TekstLiczby(rodzaj, k, t, *v) : std::string());
      }
    }
  }
  // Appended rows alone count as a change, since the row counts differ.
  wynik.Zmiana = !(arkusz == przed);
  return wynik;
}

}  // namespace travo
