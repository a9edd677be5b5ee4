// Reading the options of travo-cli render.
#include "cli/travo-cli/RenderOpcje.h"

#include <QRegularExpression>
#include <vector>

namespace travo::cli {

namespace {

using enum TListaWyswietlania;

// Maps a list to its vector in `listy`; Opisy, and any value outside the three, falls through to
// OpisyWynikow.
std::vector<bool>& Lista(TListyWyswietlania& listy, TListaWyswietlania l) {
  switch (l) {
    case Model:
      return listy.ElementyModelu;
    case Elementy:
      return listy.ElementyWynikow;
    case Opisy:
      break;
  }
  return listy.OpisyWynikow;
}

// The model list goes with page 0 and both results lists with any other page: Model on page 0
// gives true == true, while Elementy on page 0 gives false == true, so false.
bool NaStronie(TListaWyswietlania l, int strona) {
  return (l == Model) == (strona == 0);
}

}  // namespace

bool CzytajRozmiar(const QString& tekst, int& szerokosc, int& wysokosc) {
  // Six digits a side at most keep toInt within int before the range test; spaces and either case
  // of x are allowed, so " 640 X 480 " gives 640 and 480, and an out-of-range side leaves both
  // outputs untouched.
  static const QRegularExpression wzor(QStringLiteral("^\\s*(\\d{1,6})\\s*[xX]\\s*(\\d{1,6})\\s*$"));
  const QRegularExpressionMatch m = wzor.match(tekst);
  if (!m.hasMatch()) return false;
  const int w = m.captured(1).toInt();
  const int h = m.captured(2).toInt();
  if (w < 1 || h < 1 || w > kMaxBok || h > kMaxBok) return false;
  szerokosc = w;
  wysokosc = h;
  return true;
}

bool UstawElement(TListyWyswietlania& listy, int strona, const QString& nazwa, bool widoczny) {
  // Names match trimmed and in any case, so " ALL" acts as "all", which sets every entry of all
  // three lists whatever the page.
  const QString n = nazwa.trimmed().toLower();
  if (n == QLatin1String("all")) {
    for (TListaWyswietlania l : {Model, Elementy, Opisy})
      Lista(listy, l).assign(Lista(listy, l).size(), widoczny);
    return true;
  }
  static const QRegularExpression wzor(QStringLiteral("^(model|elements|descriptions):(\\d{1,2})$"));
  // The list:index form reaches any list regardless of `strona`: "elements:2" sets entry 2 of
  // ElementyWynikow, and an index past the list's end is refused.
  if (const QRegularExpressionMatch m = wzor.match(n); m.hasMatch()) {
    const QString nazwaListy = m.captured(1);
    const TListaWyswietlania l = nazwaListy == QLatin1String("model")      ? Model
                                 : nazwaListy == QLatin1String("elements") ? Elementy
                                                                           : Opisy;
    std::vector<bool>& lista = Lista(listy, l);
    const int i = m.captured(2).toInt();
    if (i >= static_cast<int>(lista.size())) return false;
    lista[static_cast<std::size_t>(i)] = widoczny;
    return true;
  }
  // A plain name only matches items of the lists this page shows; the first match in
  // ElementyList() is set.
  for (const TElementListy& e : ElementyList()) {
    if (NaStronie(e.Lista, strona) && n == QLatin1String(e.Nazwa)) {
      Lista(listy, e.Lista)[static_cast<std::size_t>(e.Indeks)] = widoczny;
      return true;
    }
  }
  return false;
}

bool CzytajOpcjeRender(const TOpcjeCli& opcje, const TLiniaPolecen& parser, TOpcjeRender& render,
                       QString& blad) {
  // Exactly one positional argument, the output file, is accepted.
  if (opcje.Argumenty.size() != 1) {
    blad = QStringLiteral("render needs the output file after the project: render <project.TRV> <out.png>");
    return false;
  }
  render.Wyjscie = QString::fromStdString(opcje.Argumenty.front());
  const QString rozmiar = QString::fromStdString(parser.Wartosc("size"));
  if (!CzytajRozmiar(rozmiar, render.Szerokosc, render.Wysokosc)) {
    blad =
        QStringLiteral("--size takes WxH with both sides from 1 to %1, not '%2'").arg(kMaxBok).arg(rozmiar);
    return false;
  }
  render.Karnacja = QString::fromStdString(parser.Wartosc("skin"));
  render.Opisy = QString::fromStdString(parser.Wartosc("labels"));
  // Every --hide runs before any --show, each in the order given, so "--hide all --show model:3"
  // leaves only that item checked; the first unknown name returns false with earlier items already
  // set in render.Listy.
  for (const auto& [opcja, widoczny] : {std::pair{"hide", false}, std::pair{"show", true}}) {
    for (const std::string& n : parser.Wartosci(opcja)) {
      const QString nazwa = QString::fromStdString(n);
      if (!UstawElement(render.Listy, opcje.Strona, nazwa, widoczny)) {
        // The two-argument arg fills %1 and %2 together; the last arg fills %3.
        blad = QStringLiteral("--%1: no display item '%2' on page %3 (see --help)")
                   .arg(QLatin1String(opcja), nazwa)
                   .arg(opcje.Strona);
        return false;
      }
    }
  }
  return true;
}

}  // namespace travo::cli
