// Registration of the Tahoma faces and the fallback family.
#include "graphics/qt/CzcionkiQt.h"

#include <QFile>
#include <QFontDatabase>

namespace travo {

bool ZarejestrujCzcionkiTahoma(const std::string& katalog) {
  if (QFontDatabase::hasFamily("Tahoma")) return true;
  const QString k = QString::fromStdString(katalog);
  for (const char* plik : {"/tahoma.ttf", "/tahomabd.ttf"}) {
    const QString sciezka = k + plik;
    if (QFile::exists(sciezka)) QFontDatabase::addApplicationFont(sciezka);
  }
  return QFontDatabase::hasFamily("Tahoma");
}

QString RodzinaCzcionki(const std::string& nazwa) {
  const QString rodzina = QString::fromStdString(nazwa);
  return QFontDatabase::hasFamily(rodzina) ? rodzina : QString(kCzcionkaZastepcza);
}

}  // namespace travo
