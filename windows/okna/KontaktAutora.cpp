// Reading the maker's contact address from the settings.
#include "windows/okna/KontaktAutora.h"

#include <QSettings>

namespace travo {

QString AdresKontaktowy(const QSettings& ustawienia) {
  const QString adres = ustawienia.value(QStringLiteral("Konfiguracja/KontaktEmail")).toString().trimmed();
  return adres.isEmpty() ? QString::fromUtf8(kDomyslnyAdresKontaktowy) : adres;
}

QString AdresKontaktowy() {
  const QSettings ustawienia(QStringLiteral("Torven"), QStringLiteral("Travo"));
  return AdresKontaktowy(ustawienia);
}

}  // namespace travo
