// Writing the results of an update cycle as JSON.
#include "cli/travo-cli/WynikJson.h"

#include <QJsonArray>
#include <cmath>

#include "cli/travo-cli/PorownanieJson.h"

namespace travo::cli {

namespace {

QJsonValue Liczba(double v) {
  return std::isfinite(v) ? QJsonValue(v) : QJsonValue(QJsonValue::Null);
}

QJsonObject Profil(const TRekordBazyDanych& p) {
  return {
      {QStringLiteral("NazwaProfila"), QString::fromStdString(p.NazwaProfila)},
      {QStringLiteral("Masa_N_m"), Liczba(p.Masa_N_m)},
      {QStringLiteral("Przekroj_m2"), Liczba(p.Przekroj_m2)},
      {QStringLiteral("MomentJx_m4"), Liczba(p.MomentJx_m4)},
      {QStringLiteral("WskaznikWx_m3"), Liczba(p.WskaznikWx_m3)},
      {QStringLiteral("H_m"), Liczba(p.H_m)},
      {QStringLiteral("MaxNapr_kPa"), Liczba(p.MaxNapr_kPa)},
  };
}

QJsonObject Wezel(std::size_t x_mm, const TRekordWezlowy& r) {
  return {
      {QStringLiteral("x_mm"), static_cast<qint64>(x_mm)},
      {QStringLiteral("nrWezel"), static_cast<qint64>(r.nrWezel)},
      {QStringLiteral("podpora"), r.podpora},
      {QStringLiteral("obciazenie"), r.obciazenie},
      {QStringLiteral("odczyt"), r.odczyt},
      {QStringLiteral("utwierdzenie"), r.utwierdzenie},
      {QStringLiteral("SkokPoprzecznejStale"), r.SkokPoprzecznejStale},
      {QStringLiteral("SkokPoprzecznejZmienne"), r.SkokPoprzecznejZmienne},
      {QStringLiteral("DodatkowyPunktDlaPoprzecznej"), r.DodatkowyPunktDlaPoprzecznej},
      {QStringLiteral("silaStala"), Liczba(r.silaStala)},
      {QStringLiteral("silaZmienna"), Liczba(r.silaZmienna)},
      {QStringLiteral("maxUgiecie"), Liczba(r.maxUgiecie)},
      {QStringLiteral("minUgiecie"), Liczba(r.minUgiecie)},
      {QStringLiteral("maxMomentL"), Liczba(r.maxMomentL)},
      {QStringLiteral("minMomentL"), Liczba(r.minMomentL)},
      {QStringLiteral("maxMomentP"), Liczba(r.maxMomentP)},
      {QStringLiteral("minMomentP"), Liczba(r.minMomentP)},
      {QStringLiteral("maxPoprzecznaL"), Liczba(r.maxPoprzecznaL)},
      {QStringLiteral("minPoprzecznaL"), Liczba(r.minPoprzecznaL)},
      {QStringLiteral("maxPoprzecznaP"), Liczba(r.maxPoprzecznaP)},
      {QStringLiteral("minPoprzecznaP"), Liczba(r.minPoprzecznaP)},
      {QStringLiteral("maxNaprezenie"), Liczba(r.maxNaprezenie)},
      {QStringLiteral("minNaprezenie"), Liczba(r.minNaprezenie)},
      {QStringLiteral("MaxUgieciePrzeslaWzgledne"), Liczba(r.MaxUgieciePrzeslaWzgledne)},
      {QStringLiteral("MaxReakcja"), Liczba(r.MaxReakcja)},
      {QStringLiteral("MinReakcja"), Liczba(r.MinReakcja)},
      {QStringLiteral("MaxMomentPodporowy"), Liczba(r.MaxMomentPodporowy)},
      {QStringLiteral("MinMomentPodporowy"), Liczba(r.MinMomentPodporowy)},
  };
}

QJsonArray Wezly(const TCyklAktualizacji& c) {
  QJsonArray tab;
  // A node table left from an earlier cycle is not this cycle's result.
  if (!c.GeometriaPoprawna) return tab;
  const TObliczenia_TabObl& t = c.Obliczenia.TabObl;
  for (std::size_t x = 0; x < t.size(); ++x)
    if (t[x] != nullptr) tab.append(Wezel(x, *t[x]));
  return tab;
}

}  // namespace

QJsonObject WynikJakoJson(const TCyklAktualizacji& c) {
  const TWynikiOceny& w = c.Obliczenia.Wyniki;
  return {
      {QStringLiteral("DlugoscBelki"), Liczba(c.AnalizaDanychArkuszy.DlugoscBelki)},
      {QStringLiteral("GeometriaPoprawna"), c.GeometriaPoprawna},
      {QStringLiteral("ObciazeniaZmienneNiezalezne"), c.OpcjeObliczen.ObciazeniaZmienneNiezalezne},
      {QStringLiteral("GranicaUgiecia"), Liczba(c.OpcjeObliczen.GranicaUgiecia)},
      {QStringLiteral("Znaleziono"), c.Wybor.Znaleziony},
      {QStringLiteral("NaprezeniaOk"), c.Wybor.NaprezeniaOk},
      {QStringLiteral("UgieciaOk"), c.Wybor.UgieciaOk},
      {QStringLiteral("ParametrySzyny"), Profil(c.ParametrySzyny)},
      {QStringLiteral("MaxNaprezenieObl"), Liczba(w.MaxNaprezenieObl)},
      {QStringLiteral("MinUgiecieWzgledne"), Liczba(w.MinUgiecieWzgledne)},
      {QStringLiteral("EkstremalneUgiecie"), Liczba(w.EkstremalneUgiecie)},
      {QStringLiteral("CiezarCalkowityBelki"), Liczba(w.CiezarCalkowityBelki)},
      {QStringLiteral("SumaObciazenStalych"), Liczba(w.SumaObciazenStalych)},
      {QStringLiteral("SumaObciazenZmiennych"), Liczba(w.SumaObciazenZmiennych)},
      {QStringLiteral("LiczbaWezlowObl"), static_cast<qint64>(c.Obliczenia.LiczbaWezlowObl)},
      {QStringLiteral("TabObl"), Wezly(c)},
      {QStringLiteral("Porownanie"), PorownanieJakoJson(c.Porownanie)},
  };
}

}  // namespace travo::cli
