// The maker's contact e-mail address, kept in the per-user settings.
#pragma once

#include <QString>

class QSettings;

namespace travo {

// The address used when the settings hold none.
inline constexpr const char* kDomyslnyAdresKontaktowy = "biuro@torven.example";

// Value "KontaktEmail" of section "Konfiguracja"; the default when it is
// missing, blank or not a plain address (letters, digits, ".-_+" and one "@").
QString AdresKontaktowy(const QSettings& ustawienia);
// The same from the program's settings store.
QString AdresKontaktowy();

}  // namespace travo
