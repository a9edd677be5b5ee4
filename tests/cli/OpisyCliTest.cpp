// travo-cli render and report --labels: the listing of every text label, its
// rectangle and kind, against the picture it describes.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <set>
#include <string>

#include "KatalogRoboczy.h"
#include "Program.h"

namespace travo::testy {
namespace {

// The example cantilever project all three tests draw.
const std::string kWspornik = std::string(TRAVO_DATA_DIR) + "/examples/Cantilever.TRV";

// EXPECT rather than ASSERT because the function returns a value; an unopened file yields an empty
// object, so later checks fail instead of crashing.
QJsonObject Czytaj(const std::string& plik) {
  QFile f(QString::fromStdString(plik));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << plik;
  return QJsonDocument::fromJson(f.readAll()).object();
}

// A missing key reads as 0.
QRect Prostokat(const QJsonObject& o) {
  return {o["x"].toInt(), o["y"].toInt(), o["width"].toInt(), o["height"].toInt()};
}

// Rectangles inside the picture and clear of each other; the kinds met.
std::set<QString> SprawdzRysunek(const QJsonObject& rysunek, const std::string& gdzie) {
  const QRect obraz(0, 0, rysunek["width"].toInt(), rysunek["height"].toInt());
  const QJsonArray opisy = rysunek["labels"].toArray();
  EXPECT_FALSE(opisy.isEmpty()) << gdzie;
  std::set<QString> rodzaje;
  // Each pair of labels is checked once, j running past i.
  for (qsizetype i = 0; i < opisy.size(); ++i) {
    const QJsonObject a = opisy[i].toObject();
    rodzaje.insert(a["kind"].toString());
    EXPECT_FALSE(a["text"].toString().isEmpty()) << gdzie;
    // The whole rectangle must lie inside the picture, not just overlap it.
    EXPECT_TRUE(obraz.contains(Prostokat(a))) << gdzie << ": " << a["text"].toString().toStdString();
    for (qsizetype j = i + 1; j < opisy.size(); ++j)
      EXPECT_FALSE(Prostokat(a).intersects(Prostokat(opisy[j].toObject())))
          << gdzie << ": " << a["text"].toString().toStdString() << " / "
          << opisy[j]["text"].toString().toStdString();
  }
  return rodzaje;
}

TEST(CliOpisy, RenderListsEveryLabelWhereThePictureShowsIt) {
  TKatalogRoboczy k("opisy_render");
  const TWynikProgramu w = UruchomCli(
      {"render", kWspornik, k.Plik("w.png"), "--size", "400x200", "--labels", k.Plik("w.json")}, k);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  const QJsonObject o = Czytaj(k.Plik("w.json"));
  EXPECT_EQ(o["width"].toInt(), 400);
  EXPECT_EQ(o["height"].toInt(), 200);
  const std::set<QString> rodzaje = SprawdzRysunek(o, "render");
  // The cantilever picture must show all five kinds.
  for (const char* r : {"load", "reaction", "diagram value", "ratio", "dimension"})
    EXPECT_TRUE(rodzaje.count(QString::fromLatin1(r))) << r;
  // Every label's rectangle holds the yellow of its text's background.
  const QImage obraz(QString::fromStdString(k.Plik("w.png")));
  ASSERT_FALSE(obraz.isNull());
  for (const QJsonValue v : o["labels"].toArray()) {
    const QRect r = Prostokat(v.toObject());
    int zolte = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) zolte += obraz.pixel(x, y) == 0xFFFFFF00;
    // More than a quarter of the rectangle must be yellow, e.g. a 40 by 10 label needs over 100
    // yellow pixels.
    EXPECT_GT(zolte, r.width() * r.height() / 4) << v["text"].toString().toStdString();
  }
}

TEST(CliOpisy, ReportListsTheLabelsOfEachDrawingInPrinterDots) {
  TKatalogRoboczy k("opisy_raport");
  const TWynikProgramu w = UruchomCli({"report", kWspornik, k.Plik("r.pdf"), "--dpi", "150", "--page",
                                       "drawings", "--labels", k.Plik("r.json")},
                                      k);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  const QJsonObject o = Czytaj(k.Plik("r.json"));
  EXPECT_EQ(o["dpi"].toInt(), 150);
  const QJsonArray rysunki = o["drawings"].toArray();
  // Exactly three drawings; with the set compared below, this also rules out repeated names.
  ASSERT_EQ(rysunki.size(), 3);
  std::set<QString> nazwy;
  for (const QJsonValue r : rysunki) {
    const QJsonObject rysunek = r.toObject();
    const QString nazwa = rysunek["name"].toString();
    nazwy.insert(nazwa);
    // 190 mm wide at 150 dpi.
    EXPECT_EQ(rysunek["width"].toInt(), 1122) << nazwa.toStdString();
    const std::set<QString> rodzaje = SprawdzRysunek(rysunek, nazwa.toStdString());
    if (nazwa == QLatin1String("model")) {
      EXPECT_TRUE(rodzaje.count(QStringLiteral("reaction")));
    }
    if (nazwa == QLatin1String("deflection")) {
      EXPECT_TRUE(rodzaje.count(QStringLiteral("ratio")));
    }
  }
  EXPECT_EQ(nazwy, (std::set<QString>{QStringLiteral("model"), QStringLiteral("deflection"),
                                      QStringLiteral("stress")}));
}

TEST(CliOpisy, AnUnwritableListingFails) {
  TKatalogRoboczy k("opisy_bledy");
  // The "brak" subfolder is never created, so the listing cannot be written and the run must exit
  // with 1.
  EXPECT_EQ(UruchomCli({"render", kWspornik, k.Plik("w.png"), "--labels", k.Plik("brak/w.json")}, k).Kod, 1);
  EXPECT_EQ(UruchomCli({"report", kWspornik, k.Plik("r.pdf"), "--labels", k.Plik("brak/r.json")}, k).Kod, 1);
}

}  // namespace
}  // namespace travo::testy
