// The locale report lines and the list of language files.
#include "i18n/qt/RaportJezykow.h"

#include <QDir>
#include <cstdio>

#include "i18n/Jezyk.h"
#include "i18n/Lokalizacje.h"

namespace travo {

namespace {

// Zero-padded upper-case hexadecimal in eight digits: 1045 gives "00000415". The buffer has room
// for the digits and the terminator.
std::string Hex8(std::uint32_t lcid) {
  char bufor[16];
  std::snprintf(bufor, sizeof bufor, "%08X", static_cast<unsigned>(lcid));
  return bufor;
}

const char* TakNie(bool b) {
  return b ? "True" : "False";
}

}  // namespace

std::vector<std::string> RaportJezykow(std::string_view nazwaLokalizacji) {
  // A name missing from the locale table gives identifier 0; the summary lines are still written
  // with that value.
  const TLokalizacja* domyslna = ZnajdzLokalizacje(nazwaLokalizacji);
  const std::uint32_t lcid = domyslna ? domyslna->LCID : 0;
  const auto lokalizacje = ZainstalowaneLokalizacje();
  std::vector<std::string> r;
  r.push_back("SysLocale.DefaultLCID: " + std::to_string(lcid));
  r.push_back("  SysLocale.PriLangID: " + std::to_string(PodstawowyJezykLCID(lcid)));
  r.push_back("  SysLocale.SubLangID: " + std::to_string(PodjezykLCID(lcid)));
  r.push_back(std::string("    SysLocale.FarEast: ") + TakNie(JezykDalekiegoWschodu(lcid)));
  r.push_back(std::string(" SysLocale.MiddleEast: ") + TakNie(JezykBliskiegoWschodu(lcid)));
  r.emplace_back();
  r.push_back("      Languages.Count: " + std::to_string(lokalizacje.size()));
  // Only the first installed locale with the default identifier gets the "Languages." lines; with
  // identifier 0 and no such entry, none are written.
  for (const TLokalizacja& l : lokalizacje) {
    if (l.LCID != lcid) continue;
    r.push_back(std::string("        Languages.Ext: ") + l.Skrot);
    r.push_back(std::string("       Languages.Name: ") + l.NazwaAngielska);
    r.push_back("         Languages.ID: " + Hex8(l.LCID));
    break;
  }
  r.emplace_back();
  r.push_back("EXT  ID         LCID       NAME");
  // Every installed locale is listed, whatever the default is.
  for (const TLokalizacja& l : lokalizacje)
    r.push_back(std::string(l.Skrot) + "  " + Hex8(l.LCID) + "  " + std::to_string(l.LCID) + " " +
                l.NazwaAngielska);
  return r;
}

std::vector<std::string> OpisyJezykow(const std::string& katalog) {
  std::vector<std::string> opisy;
  const QDir dir(QString::fromStdString(katalog));
  // Each "?" matches exactly one character, so only names with the prefix and three characters
  // after it match.
  const QString wzor = QString::fromUtf8(kPrzedrostekSlownika.data(), kPrzedrostekSlownika.size()) + "???";
  // Hidden and system files are included; the result is sorted by name, ignoring letter case.
  const QStringList pliki =
      dir.entryList({wzor}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
  for (const QString& plik : pliki) {
    // The part after the last dot, in upper case: "torvenl.eng" gives "ENG".
    const std::string skrot = plik.mid(plik.lastIndexOf(QLatin1Char('.')) + 1).toUpper().toStdString();
    if (skrot == "BAK") continue;
    const std::string opis = OpisSlownika(dir.filePath(plik).toStdString());
    // A file whose description comes back empty is left out of the list.
    if (!opis.empty()) opisy.push_back(skrot + " " + opis);
  }
  return opisy;
}

}  // namespace travo
