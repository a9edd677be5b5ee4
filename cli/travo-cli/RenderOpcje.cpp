// Options of travo-cli render and the names of the display items.
#include "cli/travo-cli/RenderOpcje.h"

#include <QRegularExpression>
#include <vector>

namespace travo::cli {

namespace {

enum class TLista { Model, Elementy, Opisy };

struct TElementListy {
  const char* Nazwa;
  TLista Lista;
  int Indeks;
};

// The items of the window's three check lists, by the index that carries their meaning.
constexpr TElementListy kElementy[] = {
    {"rail", TLista::Model, 0},
    {"supports", TLista::Model, 1},
    {"point-loads", TLista::Model, 2},
    {"point-load-labels", TLista::Model, 3},
    {"distributed-loads", TLista::Model, 4},
    {"distributed-load-labels", TLista::Model, 5},
    {"dimensions", TLista::Model, 6},
    {"rail", TLista::Elementy, 0},
    {"loads", TLista::Elementy, 1},
    {"deflection", TLista::Elementy, 2},
    {"shear", TLista::Elementy, 3},
    {"moments", TLista::Elementy, 4},
    {"reactions", TLista::Elementy, 5},
    {"stresses", TLista::Elementy, 6},
    {"supports", TLista::Elementy, 7},
    {"dimensions", TLista::Opisy, 0},
    {"load-labels", TLista::Opisy, 1},
    {"deflection-labels", TLista::Opisy, 2},
    {"shear-labels", TLista::Opisy, 3},
    {"moment-labels", TLista::Opisy, 4},
    {"reaction-labels", TLista::Opisy, 5},
    {"stress-labels", TLista::Opisy, 6},
    {"relative-deflection-labels", TLista::Opisy, 7},
};

std::vector<bool>& Lista(TListyWyswietlania& listy, TLista l) {
  switch (l) {
    case TLista::Model:
      return listy.ElementyModelu;
    case TLista::Elementy:
      return listy.ElementyWynikow;
    case TLista::Opisy:
      break;
  }
  return listy.OpisyWynikow;
}

bool NaStronie(TLista l, int strona) {
  return (l == TLista::Model) == (strona == 0);
}

QString OpisElementow() {
  QString model, elementy, opisy;
  for (const TElementListy& e : kElementy) {
    QString& cel = e.Lista == TLista::Model ? model : e.Lista == TLista::Elementy ? elementy : opisy;
    cel += QStringLiteral("%1%2=%3")
               .arg(cel.isEmpty() ? QString() : QStringLiteral(", "))
               .arg(e.Indeks)
               .arg(QLatin1String(e.Nazwa));
  }
  return QStringLiteral(
             "uncheck a display item of the page drawn (repeatable; 'all' unchecks every item; --show is "
             "applied after --hide). Page 0, list 'model': %1. Page 1, list 'elements': %2; list "
             "'descriptions': %3. An item may also be named by list and index, e.g. model:3, elements:2, "
             "descriptions:7.")
      .arg(model, elementy, opisy);
}

}  // namespace

void DodajOpcjeRender(QCommandLineParser& parser) {
  parser.addOptions({
      {QStringLiteral("size"),
       QStringLiteral("render: picture size in pixels (default %1x%2, the drawing area of the window).")
           .arg(kDomyslnaSzerokosc)
           .arg(kDomyslnaWysokosc),
       QStringLiteral("WxH"), QStringLiteral("%1x%2").arg(kDomyslnaSzerokosc).arg(kDomyslnaWysokosc)},
      {QStringLiteral("hide"), QStringLiteral("render: ") + OpisElementow(), QStringLiteral("item")},
      {QStringLiteral("show"), QStringLiteral("render: check a display item again (names as --hide)."),
       QStringLiteral("item")},
      {QStringLiteral("labels"),
       QStringLiteral("render, report: also write every text label of the picture (of each drawing of the "
                      "report) to this JSON file: text, rectangle in pixels (printer dots for the report), "
                      "kind (load, reaction, diagram value, ratio, dimension, message) and whether it has a "
                      "leader line."),
       QStringLiteral("FILE.json")},
      {QStringLiteral("skin"),
       QStringLiteral("render: skin whose line colour is used: black for Diamond (default), Metropolis UI "
                      "Blue and Windows, white for Glossy and Obsidian."),
       QStringLiteral("name"), QStringLiteral("Diamond")},
  });
}

bool CzytajRozmiar(const QString& tekst, int& szerokosc, int& wysokosc) {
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
  const QString n = nazwa.trimmed().toLower();
  if (n == QLatin1String("all")) {
    for (TLista l : {TLista::Model, TLista::Elementy, TLista::Opisy})
      Lista(listy, l).assign(Lista(listy, l).size(), widoczny);
    return true;
  }
  static const QRegularExpression wzor(QStringLiteral("^(model|elements|descriptions):(\\d{1,2})$"));
  if (const QRegularExpressionMatch m = wzor.match(n); m.hasMatch()) {
    const QString nazwaListy = m.captured(1);
    const TLista l = nazwaListy == QLatin1String("model")      ? TLista::Model
                     : nazwaListy == QLatin1String("elements") ? TLista::Elementy
                                                               : TLista::Opisy;
    std::vector<bool>& lista = Lista(listy, l);
    const int i = m.captured(2).toInt();
    if (i >= static_cast<int>(lista.size())) return false;
    lista[static_cast<std::size_t>(i)] = widoczny;
    return true;
  }
  for (const TElementListy& e : kElementy) {
    if (NaStronie(e.Lista, strona) && n == QLatin1String(e.Nazwa)) {
      Lista(listy, e.Lista)[static_cast<std::size_t>(e.Indeks)] = widoczny;
      return true;
    }
  }
  return false;
}

bool CzytajOpcjeRender(const TOpcjeCli& opcje, const QCommandLineParser& parser, TOpcjeRender& render,
                       QString& blad) {
  if (opcje.Argumenty.size() != 1) {
    blad = QStringLiteral("render needs the output file after the project: render <project.TRV> <out.png>");
    return false;
  }
  render.Wyjscie = opcje.Argumenty.front();
  const QString rozmiar = parser.value(QStringLiteral("size"));
  if (!CzytajRozmiar(rozmiar, render.Szerokosc, render.Wysokosc)) {
    blad =
        QStringLiteral("--size takes WxH with both sides from 1 to %1, not '%2'").arg(kMaxBok).arg(rozmiar);
    return false;
  }
  render.Karnacja = parser.value(QStringLiteral("skin"));
  render.Opisy = parser.value(QStringLiteral("labels"));
  for (const auto& [opcja, widoczny] : {std::pair{"hide", false}, std::pair{"show", true}}) {
    for (const QString& nazwa : parser.values(QLatin1String(opcja))) {
      if (!UstawElement(render.Listy, opcje.Strona, nazwa, widoczny)) {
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
