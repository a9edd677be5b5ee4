// Reading the maker's contact address from the settings.
#include "windows/okna/KontaktAutora.h"

#include <QSettings>

namespace travo {

namespace {

// The address goes into a mailto: link: only a plain address may, so that no
// "?attach=" or other link part reaches the mail program.
bool ZwyklyAdres(const QString& adres) {
  if (adres.isEmpty() || adres.size() > 254 || adres.count(QLatin1Char('@')) != 1) return false;
  for (const QChar z : adres) {
    const char16_t c = z.unicode();
    const bool dozwolony = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                           c == u'.' || c == u'-' || c == u'_' || c == u'+' || c == u'@';
    if (!dozwolony) return false;
  }
  return true;
}

}  // namespace

QString AdresKontaktowy(const QSettings& ustawienia) {
  const QString adres = ustawienia.value(QStringLiteral("Konfiguracja/KontaktEmail")).toString().trimmed();
  return ZwyklyAdres(adres) ? adres : QString::fromUtf8(kDomyslnyAdresKontaktowy);
}

QString AdresKontaktowy() {
  const QSettings ustawienia(QStringLiteral("Torven"), QStringLiteral("Travo"));
  return AdresKontaktowy(ustawienia);
}

}  // namespace travo
