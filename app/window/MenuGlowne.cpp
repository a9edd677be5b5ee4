// Hit test of the text menu strip.
#include "app/window/MenuGlowne.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

namespace travo {

namespace {

// Positions count from 1, hence the index `pozycja - 1`; callers keep it between 1 and the length.
bool Spacja(const QString& t, int pozycja) {
  return t.at(pozycja - 1) == QLatin1Char(' ');
}

}  // namespace

int SrodekPrzerwy(const QString& tekst, int s) {
  const int n = static_cast<int>(tekst.size());
  // Empty text has no gaps; 0 makes every later width zero.
  if (n == 0) return 0;
  int i = std::max(s, 1);
  // A start past the end gives the last position but one, n − 1.
  if (i > n) return n - 1;
  while (i < n && Spacja(tekst, i)) ++i;
  while (i < n && !Spacja(tekst, i)) ++i;
  const int p = i;
  while (i < n && Spacja(tekst, i)) ++i;
  const int q = i;
  // For "Ab  Cd", p is 3 and q is 5, which gives (3+5−1)/2 = 3. For "Ab Cd", p is 3 and q is 4, so
  // q − 1 = 3: the single space.
  return p < q - 1 ? (p + q - 1) / 2 : q - 1;
}

TPrzerwyMenu PrzerwyMenu(const QString& tekst) {
  TPrzerwyMenu p;
  p.c1 = SrodekPrzerwy(tekst, 1);
  // Each search starts from the previous gap's middle, a space. The next word is reached by
  // skipping spaces, and the following gap is found after it.
  p.c2 = SrodekPrzerwy(tekst, p.c1);
  p.c3 = SrodekPrzerwy(tekst, p.c2);
  return p;
}

TGraniceMenu GraniceMenu(const QString& tekst, const QFont& czcionka) {
  const QFontMetrics miary(czcionka);
  const TPrzerwyMenu p = PrzerwyMenu(tekst);
  // The max guards the width against a negative count; zero characters give width 0.
  auto szerokosc = [&](int znaki) { return miary.horizontalAdvance(tekst.left(std::max(znaki, 0))); };
  return {szerokosc(p.c1), szerokosc(p.c2), szerokosc(p.c3)};
}

// The tests run in this order, so a click exactly at w2 opens "Koszulka", and one exactly at w3
// does too, not "Pomoc".
TMenuPaska MenuPodKursorem(int x, const TGraniceMenu& g) {
  if (x <= g.w1) return TMenuPaska::Plik;
  if (x > g.w3) return TMenuPaska::Pomoc;
  if (x < g.w2) return TMenuPaska::Konfiguracja;
  return TMenuPaska::Koszulka;
}

int PrzesuniecieMenu(TMenuPaska menu, const TGraniceMenu& g) {
  switch (menu) {
    case TMenuPaska::Plik:
      return 0;
    case TMenuPaska::Konfiguracja:
      return g.w1;
    case TMenuPaska::Koszulka:
      return g.w2;
    case TMenuPaska::Pomoc:
      return g.w3;
  }
  // This is reached only by a value outside the four enumerators.
  return 0;
}

// "Plik Konfiguracja Koszulka Pomoc" gives P, K, O and M. "Koszulka" skips the taken K, and
// "Pomoc" skips the taken P and O.
std::array<char, 4> MnemonikiMenu(const QString& tekst) {
  std::array<char, 4> klawisze{};
  std::size_t n = 0;
  for (const QString& slowo : tekst.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (n == klawisze.size()) break;
    for (const QChar z : slowo) {
      // A character outside Latin-1 becomes 0, and accented letters fall outside A–Z, so neither
      // is taken as a key.
      const char c = z.toUpper().toLatin1();
      const bool znak = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
      if (znak && std::find(klawisze.begin(), klawisze.begin() + static_cast<long>(n), c) ==
                      klawisze.begin() + static_cast<long>(n)) {
        klawisze[n] = c;
        break;
      }
    }
    // The count advances even for a word that got no key, so each key stays at its word's place
    // and that place keeps 0.
    ++n;
  }
  return klawisze;
}

}  // namespace travo
