// The drawing font "Tahoma": its faces registered from Debian's wine fonts,
// with "DejaVu Sans" standing in when they are missing.
#pragma once

#include <QString>
#include <string>

namespace travo {

inline constexpr const char* kKatalogCzcionekTahoma = "/usr/share/wine/fonts";
inline constexpr const char* kCzcionkaZastepcza = "DejaVu Sans";

// Registers tahoma.ttf from `katalog` with the application's font database
// (a QGuiApplication must exist); bold is emboldened from it. True when the
// family "Tahoma" is available afterwards; registering twice is harmless.
bool ZarejestrujCzcionkiTahoma(const std::string& katalog = kKatalogCzcionekTahoma);

// The family that draws a face named `nazwa`: the face itself when the font
// database knows it, "DejaVu Sans" otherwise.
QString RodzinaCzcionki(const std::string& nazwa);

}  // namespace travo
