// Reading travo-cli's command line and writing its help text.
#include "cli/travo-cli/LiniaPolecen.h"

#include <algorithm>
#include <charconv>

namespace travo::cli {

namespace {

// The layout of --help: option names indented by two, descriptions after the
// widest name (at most 50 columns) and one blank, lines up to column 79.
constexpr std::size_t kWciecie = 2;
constexpr std::size_t kMaxSzerokoscNazw = 50;
constexpr std::size_t kKolumny = 79;

bool BialyAscii(char z) {
  return z == ' ' || (z >= '\t' && z <= '\r');
}

// UTF-8 forms of the characters beyond ASCII that count as white space: next
// line, no-break space, the Unicode space separators, line and paragraph separator.
constexpr std::string_view kBialeUtf8[] = {
    "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
    "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

std::size_t BialyNaPoczatku(std::string_view t) {
  if (t.empty()) return 0;
  if (BialyAscii(t.front())) return 1;
  for (std::string_view b : kBialeUtf8)
    if (t.starts_with(b)) return b.size();
  return 0;
}

std::size_t BialyNaKoncu(std::string_view t) {
  if (t.empty()) return 0;
  if (BialyAscii(t.back())) return 1;
  for (std::string_view b : kBialeUtf8)
    if (t.ends_with(b)) return b.size();
  return 0;
}

std::string DoSzerokosci(std::string tekst, std::size_t szerokosc) {
  if (tekst.size() < szerokosc) tekst.append(szerokosc - tekst.size(), ' ');
  return tekst;
}

// One option (or argument) of --help: its names in the left column, the
// description wrapped in the right one, breaking at the last blank that fits
// (or in the middle of a word that does not), at every line end, and never
// starting a line with a blank. Names wider than the column go on in the
// lines below.
std::string Zawin(const std::string& nazwy, std::size_t szerokosc, const std::string& opis) {
  std::size_t indeksNazw = 0;
  auto nastepneNazwy = [&] {
    std::string czesc = nazwy.substr(std::min(indeksNazw, nazwy.size()), szerokosc);
    indeksNazw += czesc.size();
    return czesc;
  };
  const std::string wciecie(kWciecie, ' ');
  const std::ptrdiff_t max =
      static_cast<std::ptrdiff_t>(kKolumny) - static_cast<std::ptrdiff_t>(kWciecie + szerokosc + 1);
  const std::ptrdiff_t dlugosc = static_cast<std::ptrdiff_t>(opis.size());
  std::string tekst;
  std::ptrdiff_t poczatekLinii = 0;
  std::ptrdiff_t ostatniBialy = -1;
  std::ptrdiff_t x = 0;
  for (std::ptrdiff_t i = 0; i < dlugosc; ++i) {
    ++x;
    const char z = opis[static_cast<std::size_t>(i)];
    if (BialyAscii(z)) ostatniBialy = i;
    std::ptrdiff_t koniec = -1;
    std::ptrdiff_t nastepnyPoczatek = -1;
    if (x > max && ostatniBialy != -1) {
      koniec = ostatniBialy;
      nastepnyPoczatek = ostatniBialy + 1;
    } else if ((x > max - 1 && ostatniBialy == -1) || i == dlugosc - 1) {
      koniec = i + 1;
      nastepnyPoczatek = koniec;
    } else if (z == '\n') {
      koniec = i;
      nastepnyPoczatek = i + 1;
    }
    if (koniec == -1) continue;
    tekst += wciecie + DoSzerokosci(nastepneNazwy(), szerokosc) + ' ';
    tekst.append(opis, static_cast<std::size_t>(poczatekLinii),
                 static_cast<std::size_t>(koniec - poczatekLinii));
    tekst += '\n';
    x = 0;
    ostatniBialy = -1;
    poczatekLinii = nastepnyPoczatek;
    if (poczatekLinii < dlugosc && BialyAscii(opis[static_cast<std::size_t>(poczatekLinii)])) ++poczatekLinii;
    i = poczatekLinii;
  }
  while (indeksNazw < nazwy.size()) tekst += wciecie + nastepneNazwy() + '\n';
  return tekst;
}

}  // namespace

std::string_view BezBialychZnakow(std::string_view tekst) {
  while (std::size_t n = BialyNaPoczatku(tekst)) tekst.remove_prefix(n);
  while (std::size_t n = BialyNaKoncu(tekst)) tekst.remove_suffix(n);
  return tekst;
}

bool CzytajCalkowita(std::string_view tekst, long long& wartosc) {
  while (!tekst.empty() && BialyAscii(tekst.front())) tekst.remove_prefix(1);
  while (!tekst.empty() && BialyAscii(tekst.back())) tekst.remove_suffix(1);
  // One sign at most: from_chars reads a minus but not a plus.
  const bool plus = tekst.starts_with('+');
  if (plus) tekst.remove_prefix(1);
  if (tekst.empty() || tekst.front() == '+' || (plus && tekst.front() == '-')) return false;
  const char* koniec = tekst.data() + tekst.size();
  const auto [p, blad] = std::from_chars(tekst.data(), koniec, wartosc, 10);
  return blad == std::errc() && p == koniec;
}

void TLiniaPolecen::DodajPomoc() {
  pomoc_ = opcje_.size();
  DodajOpcje({{{"h", "help"}, "Displays help on commandline options.", "", {}},
              {{"help-all"}, "Displays the same help.", "", {}}});
}

void TLiniaPolecen::DodajOpcje(std::initializer_list<TOpcjaLinii> opcje) {
  opcje_.insert(opcje_.end(), opcje.begin(), opcje.end());
}

void TLiniaPolecen::DodajArgument(std::string nazwa, std::string opis, std::string skladnia) {
  argumentyDef_.push_back({std::move(nazwa), std::move(opis), std::move(skladnia)});
}

std::ptrdiff_t TLiniaPolecen::Indeks(std::string_view nazwa) const {
  for (std::size_t i = 0; i < opcje_.size(); ++i)
    for (const std::string& n : opcje_[i].Nazwy)
      if (n == nazwa) return static_cast<std::ptrdiff_t>(i);
  return -1;
}

bool TLiniaPolecen::Zarejestruj(const std::string& nazwa) {
  const std::ptrdiff_t i = Indeks(nazwa);
  if (i < 0) {
    nieznane_.push_back(nazwa);
    return false;
  }
  podane_.push_back(static_cast<std::size_t>(i));
  return true;
}

bool TLiniaPolecen::CzytajWartosc(const std::string& nazwa, const std::string& argument, std::size_t& i,
                                  const std::vector<std::string>& argumenty) {
  const std::ptrdiff_t indeks = Indeks(nazwa);
  if (indeks < 0) return true;  // already said to be unknown
  const std::size_t rownosc = argument.find('=');
  std::vector<std::string>& wartosci = wartosci_[static_cast<std::size_t>(indeks)];
  if (!opcje_[static_cast<std::size_t>(indeks)].NazwaWartosci.empty()) {
    if (rownosc != std::string::npos) {
      wartosci.push_back(argument.substr(rownosc + 1));
    } else if (++i == argumenty.size()) {
      blad_ = "Missing value after '" + argument + "'.";
      return false;
    } else {
      wartosci.push_back(argumenty[i]);
    }
  } else if (rownosc != std::string::npos) {
    blad_ = "Unexpected value after '" + argument.substr(0, rownosc) + "'.";
    return false;
  }
  return true;
}

bool TLiniaPolecen::Czytaj(const std::vector<std::string>& argumenty) {
  argumenty_ = argumenty;
  podane_.clear();
  wartosci_.assign(opcje_.size(), {});
  pozycyjne_.clear();
  nieznane_.clear();
  blad_.clear();
  bool blad = false;
  bool tylkoPozycyjne = false;
  for (std::size_t i = 1; i < argumenty.size(); ++i) {
    const std::string& a = argumenty[i];
    if (tylkoPozycyjne) {
      pozycyjne_.push_back(a);
    } else if (a.starts_with("--")) {
      // "--" alone ends the options; "--name" or "--name=value".
      if (a.size() == 2) {
        tylkoPozycyjne = true;
        continue;
      }
      const std::string nazwa = a.substr(2, a.find('=', 2) - 2);
      if (!Zarejestruj(nazwa) || !CzytajWartosc(nazwa, a, i, argumenty)) blad = true;
    } else if (a.starts_with('-') && a.size() > 1) {
      // Letters run together, each an option; the first one taking a value
      // takes the rest of the argument (after an optional "="), or the next
      // argument when it is the last letter.
      std::string nazwa;
      bool jestWartosc = false;
      for (std::size_t p = 1; p < a.size(); ++p) {
        nazwa = a.substr(p, 1);
        if (!Zarejestruj(nazwa)) {
          blad = true;
          continue;
        }
        const std::size_t indeks = static_cast<std::size_t>(Indeks(nazwa));
        if (!opcje_[indeks].NazwaWartosci.empty()) {
          if (p + 1 < a.size()) {
            if (a[p + 1] == '=') ++p;
            wartosci_[indeks].push_back(a.substr(p + 1));
            jestWartosc = true;
          }
          break;
        }
        if (p + 1 < a.size() && a[p + 1] == '=') break;
      }
      if (!jestWartosc && !CzytajWartosc(nazwa, a, i, argumenty)) blad = true;
    } else {
      pozycyjne_.push_back(a);  // "-" alone is a positional argument too
    }
  }
  return !blad;
}

std::string TLiniaPolecen::Blad() const {
  if (!blad_.empty()) return blad_;
  if (nieznane_.size() == 1) return "Unknown option '" + nieznane_.front() + "'.";
  if (nieznane_.empty()) return {};
  std::string lista;
  for (const std::string& n : nieznane_) lista += (lista.empty() ? "" : ", ") + n;
  return "Unknown options: " + lista + ".";
}

bool TLiniaPolecen::Ustawiona(std::string_view nazwa) const {
  const std::ptrdiff_t i = Indeks(nazwa);
  return i >= 0 && std::find(podane_.begin(), podane_.end(), static_cast<std::size_t>(i)) != podane_.end();
}

std::vector<std::string> TLiniaPolecen::Wartosci(std::string_view nazwa) const {
  const std::ptrdiff_t i = Indeks(nazwa);
  if (i < 0) return {};
  const std::size_t n = static_cast<std::size_t>(i);
  if (n < wartosci_.size() && !wartosci_[n].empty()) return wartosci_[n];
  return opcje_[n].Domyslne;
}

std::string TLiniaPolecen::Wartosc(std::string_view nazwa) const {
  std::vector<std::string> w = Wartosci(nazwa);
  return w.empty() ? std::string() : std::move(w.back());
}

bool TLiniaPolecen::PomocWywolana() const {
  // --help-all, kept for scripts that use it, shows the same help: the program has no other options.
  const auto podana = [this](std::size_t i) {
    return i < opcje_.size() && std::find(podane_.begin(), podane_.end(), i) != podane_.end();
  };
  return podana(pomoc_) || podana(pomoc_ + 1);
}

std::string TLiniaPolecen::Pomoc() const {
  std::string tekst = "Usage: " + (argumenty_.empty() ? std::string() : argumenty_.front());
  if (!opcje_.empty()) tekst += " [options]";
  for (const TArgument& a : argumentyDef_) tekst += ' ' + a.Skladnia;
  tekst += '\n';
  if (!opis_.empty()) tekst += opis_ + '\n';
  tekst += '\n';
  if (!opcje_.empty()) tekst += "Options:\n";

  std::vector<std::string> nazwy;
  std::size_t najdluzsza = 0;
  for (const TOpcjaLinii& o : opcje_) {
    std::string n;
    for (const std::string& nazwa : o.Nazwy)
      n += (n.empty() ? "" : ", ") + std::string(nazwa.size() == 1 ? "-" : "--") + nazwa;
    if (!o.NazwaWartosci.empty()) n += " <" + o.NazwaWartosci + '>';
    najdluzsza = std::max(najdluzsza, n.size());
    nazwy.push_back(std::move(n));
  }
  const std::size_t szerokosc = std::min(kMaxSzerokoscNazw, najdluzsza + 1);
  for (std::size_t i = 0; i < opcje_.size(); ++i) tekst += Zawin(nazwy[i], szerokosc, opcje_[i].Opis);
  if (!argumentyDef_.empty()) {
    if (!opcje_.empty()) tekst += '\n';
    tekst += "Arguments:\n";
    for (const TArgument& a : argumentyDef_) tekst += Zawin(a.Nazwa, szerokosc, a.Opis);
  }
  return tekst;
}

}  // namespace travo::cli
