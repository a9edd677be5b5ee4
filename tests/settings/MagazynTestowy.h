// A fresh, empty settings store for each test, in its own temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>
#include <string>

namespace travo {

// Points $XDG_CONFIG_HOME at a new folder. QSettings remembers the user folder
// from its first use in a process, so the folder is also handed to it directly.
// QSettings also keeps files it has read and trusts their time stamps, so a
// test that stores several files uses a new folder for each (NowyMagazyn).
class MagazynTestowy : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(katalog_.isValid());
    NowyMagazyn();
  }

  void NowyMagazyn() {
    folder_ = katalog_.path() + "/" + QString::number(++numer_);
    ASSERT_TRUE(QDir().mkpath(folder_));
    setenv("XDG_CONFIG_HOME", folder_.toUtf8().constData(), 1);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_);
  }

  QString Plik() const { return folder_ + "/Torven/Travo.conf"; }

  // Writes the store's file by hand, as a user or an older version might have left it.
  void ZapiszPlik(const std::string& tresc) const {
    ASSERT_TRUE(QDir().mkpath(folder_ + "/Torven"));
    QFile f(Plik());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(tresc.data(), static_cast<qint64>(tresc.size()));
  }

  // The file as "Section/Name" → raw value text; quotes around a value removed.
  std::map<std::string, std::string> OdczytajPlik() const {
    std::map<std::string, std::string> wartosci;
    QFile f(Plik());
    if (!f.open(QIODevice::ReadOnly)) return wartosci;
    std::string sekcja;
    for (const QByteArray& surowy : f.readAll().split('\n')) {
      const std::string wiersz = surowy.trimmed().toStdString();
      if (wiersz.empty()) continue;
      if (wiersz.front() == '[' && wiersz.back() == ']') {
        sekcja = wiersz.substr(1, wiersz.size() - 2);
        continue;
      }
      const auto rownosc = wiersz.find('=');
      if (rownosc == std::string::npos) continue;
      std::string v = wiersz.substr(rownosc + 1);
      if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
      wartosci[sekcja + "/" + wiersz.substr(0, rownosc)] = v;
    }
    return wartosci;
  }

  QTemporaryDir katalog_;
  QString folder_;
  int numer_ = 0;
};

}  // namespace travo
