// Registration of the Tahoma faces and the fallback family.
#include "graphics/qt/CzcionkiQt.h"

#include <QFile>
#include <QFontDatabase>

namespace travo {

bool ZarejestrujCzcionkiTahoma(const std::string& katalog) {
  if (QFontDatabase::hasFamily("Tahoma")) return true;
  // Only the regular face: the bold file of that package carries the regular
  // outlines under a bold name, so bold text drawn with it looks regular.
  // Without it Qt emboldens the regular face, and bold captions and titles
  // stand out as they should.
  const QString sciezka = QString::fromStdString(katalog) + "/tahoma.ttf";
  if (QFile::exists(sciezka)) QFontDatabase::addApplicationFont(sciezka);
  return QFontDatabase::hasFamily("Tahoma");
}

QString RodzinaCzcionki(const std::string& nazwa) {
  const QString rodzina = QString::fromStdString(nazwa);
  return QFontDatabase::hasFamily(rodzina) ? rodzina : QString(kCzcionkaZastepcza);
}

}  // namespace travo
