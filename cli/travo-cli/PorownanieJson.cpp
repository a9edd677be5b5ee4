// Writing the comparison of the ticked profiles as JSON.
#include "cli/travo-cli/PorownanieJson.h"

#include <QJsonObject>
#include <cmath>

namespace travo::cli {

namespace {

QJsonValue Liczba(double v) {
  return std::isfinite(v) ? QJsonValue(v) : QJsonValue(QJsonValue::Null);
}

}  // namespace

QJsonArray PorownanieJakoJson(const TPorownanieProfili& porownanie) {
  QJsonArray tab;
  for (const TPorownanieProfilu& r : porownanie) {
    tab.append(QJsonObject{
        {QStringLiteral("NazwaProfila"), QString::fromStdString(r.NazwaProfila)},
        {QStringLiteral("MaxNaprezenieObl"), Liczba(r.MaxNaprezenieObl)},
        {QStringLiteral("WykorzystanieNaprezen"), Liczba(r.WykorzystanieNaprezen)},
        {QStringLiteral("MinUgiecieWzgledne"), Liczba(r.MinUgiecieWzgledne)},
        {QStringLiteral("WykorzystanieUgiec"), Liczba(r.WykorzystanieUgiec)},
        {QStringLiteral("Wykorzystanie"), Liczba(r.Wykorzystanie)},
        {QStringLiteral("MasaBelki_kg"), Liczba(r.MasaBelki_kg)},
        {QStringLiteral("NaprezeniaOk"), r.NaprezeniaOk},
        {QStringLiteral("UgieciaOk"), r.UgieciaOk},
    });
  }
  return tab;
}

}  // namespace travo::cli
