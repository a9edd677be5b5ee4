// The --labels listing of travo-cli render and report.
#include "cli/travo-cli/OpisyJson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "files/ZapisPliku.h"

namespace travo::cli {

// Komunikat leaves the switch, so it and any value not listed become "message".
QString NazwaRodzaju(TRodzajOpisu rodzaj) {
  switch (rodzaj) {
    case TRodzajOpisu::Obciazenie:
      return QStringLiteral("load");
    case TRodzajOpisu::Reakcja:
      return QStringLiteral("reaction");
    case TRodzajOpisu::WartoscWykresu:
      return QStringLiteral("diagram value");
    case TRodzajOpisu::Stosunek:
      return QStringLiteral("ratio");
    case TRodzajOpisu::Wymiar:
      return QStringLiteral("dimension");
    case TRodzajOpisu::Komunikat:
      break;
  }
  return QStringLiteral("message");
}

// Each placed label becomes one object. Its rectangle is the corner (x1, y1) with width and height
// taken from Pole, and its text goes through TekstBezOdstepow before being read as UTF-8.
QJsonObject OpisyJson(const TOpisyObrazu& opisy) {
  QJsonArray lista;
  for (const TOpisUmieszczony& u : opisy.Opisy) {
    lista.append(QJsonObject{
        {QStringLiteral("text"), QString::fromStdString(TekstBezOdstepow(u.Tekst))},
        {QStringLiteral("kind"), NazwaRodzaju(u.Rodzaj)},
        {QStringLiteral("x"), u.Pole.x1},
        {QStringLiteral("y"), u.Pole.y1},
        {QStringLiteral("width"), u.Pole.Szerokosc()},
        {QStringLiteral("height"), u.Pole.Wysokosc()},
        {QStringLiteral("leader"), u.Linia},
    });
  }
  QJsonObject o{{QStringLiteral("width"), opisy.Szerokosc},
                {QStringLiteral("height"), opisy.Wysokosc},
                {QStringLiteral("labels"), lista}};
  // The "name" key is added only for a non-empty name, so unnamed pictures carry no such key.
  if (!opisy.Nazwa.empty()) o.insert(QStringLiteral("name"), QString::fromStdString(opisy.Nazwa));
  return o;
}

// One object per drawing, in the order of the vector; dpi is recorded as passed, unchecked.
QJsonObject OpisyRaportuJson(const std::vector<TOpisyObrazu>& rysunki, int dpi) {
  QJsonArray lista;
  for (const TOpisyObrazu& r : rysunki) lista.append(OpisyJson(r));
  return {{QStringLiteral("dpi"), dpi}, {QStringLiteral("drawings"), lista}};
}

// The indented bytes are handed to ZapiszPlikBezpiecznie, and its result is returned. The path is
// converted with toStdString.
bool ZapiszJson(const QString& plik, const QJsonObject& obiekt) {
  const QByteArray bajty = QJsonDocument(obiekt).toJson(QJsonDocument::Indented);
  return ZapiszPlikBezpiecznie(plik.toStdString(), std::string_view(bajty.constData(), bajty.size()), {});
}

}  // namespace travo::cli
