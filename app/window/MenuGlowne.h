// The text menu strip at the top of the main window: which pop-up menu a
// click opens, from the gaps between the words of the translated menu text.
#pragma once

#include <QString>
#include <array>

class QFont;

namespace travo {

// Middle of the gap after the word that follows position `s` (positions count
// from 1). With p the first space after that word and q the first character
// of the next word: (p + q - 1) div 2 when p < q - 1, else q - 1. Every scan
// stops at the last position of the text.
int SrodekPrzerwy(const QString& tekst, int s);

// The three gap middles c1, c2, c3 of a menu text.
struct TPrzerwyMenu {
  int c1 = 0;
  int c2 = 0;
  int c3 = 0;
};
TPrzerwyMenu PrzerwyMenu(const QString& tekst);

// Pixel widths of the first c1, c2, c3 characters in the strip's font.
struct TGraniceMenu {
  int w1 = 0;
  int w2 = 0;
  int w3 = 0;
};
TGraniceMenu GraniceMenu(const QString& tekst, const QFont& czcionka);

enum class TMenuPaska { Plik, Konfiguracja, Koszulka, Pomoc };

// The menu a click at `x` opens: up to w1 inclusive "Plik", right of w3
// "Pomoc", left of w2 "Konfiguracja", else "Koszulka".
TMenuPaska MenuPodKursorem(int x, const TGraniceMenu& g);

// Left edge of a menu's pop-up, relative to the window's outer left edge + 5.
int PrzesuniecieMenu(TMenuPaska menu, const TGraniceMenu& g);

// The Alt+letter keys of the strip's four menus, in strip order: for each word
// of the menu text the first letter A–Z or digit (any case, taken upper-case)
// that no earlier word uses, so that words with one initial ("Konfiguracja",
// "Koszulka") still get keys of their own; 0 for a word with none left.
std::array<char, 4> MnemonikiMenu(const QString& tekst);

}  // namespace travo
