// Installing and removing the toolkit's translations.
#include "i18n/qt/TlumaczeniaQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <string>

#include "i18n/Lokalizacje.h"

namespace travo {

TTlumaczeniaQt::TTlumaczeniaQt(QString katalog)
    : katalog_(katalog.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : std::move(katalog)) {}

TTlumaczeniaQt::~TTlumaczeniaQt() {
  Usun();
}

bool TTlumaczeniaQt::Ustaw(std::string_view rozszerzenieJezyka) {
  const QString jezyk = QString::fromStdString(JezykSkrotu(rozszerzenieJezyka));
  if (jezyk == jezyk_ && !jezyk.isEmpty()) return true;
  Usun();
  if (jezyk.isEmpty()) return false;
  // English is the toolkit's own language; it needs no file.
  if (jezyk == QLatin1String("en")) {
    jezyk_ = jezyk;
    return true;
  }
  // qtbase holds the texts of the widgets the program uses (message boxes,
  // file and print dialogs).
  auto tlumacz = std::make_unique<QTranslator>();
  if (!tlumacz->load(QStringLiteral("qtbase_") + jezyk, katalog_)) return false;
  QCoreApplication::installTranslator(tlumacz.get());
  tlumacze_.push_back(std::move(tlumacz));
  jezyk_ = jezyk;
  return true;
}

void TTlumaczeniaQt::Usun() {
  for (const auto& t : tlumacze_) QCoreApplication::removeTranslator(t.get());
  tlumacze_.clear();
  jezyk_.clear();
}

}  // namespace travo
