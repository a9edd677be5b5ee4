// The table of locales and the resolution of locale names against it.
#include "i18n/Lokalizacje.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace travo {

namespace {

// Ascending by identifier, as the system enumerates its locales.
constexpr TLokalizacja kLokalizacje[] = {
    {"ar", "SA", "", 0x0401, "ARA", "Arabic (Saudi Arabia)", "العربية (المملكة العربية السعودية)"},
    {"bg", "BG", "", 0x0402, "BGR", "Bulgarian (Bulgaria)", "български (България)"},
    {"ca", "ES", "", 0x0403, "CAT", "Catalan (Spain)", "català (Espanya)"},
    {"zh", "TW", "", 0x0404, "CHT", "Chinese (Traditional, Taiwan)", "中文(台灣)"},
    {"cs", "CZ", "", 0x0405, "CSY", "Czech (Czech Republic)", "čeština (Česká republika)"},
    {"da", "DK", "", 0x0406, "DAN", "Danish (Denmark)", "dansk (Danmark)"},
    {"de", "DE", "", 0x0407, "DEU", "German (Germany)", "Deutsch (Deutschland)"},
    {"el", "GR", "", 0x0408, "ELL", "Greek (Greece)", "Ελληνικά (Ελλάδα)"},
    {"en", "US", "", 0x0409, "ENU", "English (United States)", "English (United States)"},
    {"fi", "FI", "", 0x040B, "FIN", "Finnish (Finland)", "suomi (Suomi)"},
    {"fr", "FR", "", 0x040C, "FRA", "French (France)", "français (France)"},
    {"he", "IL", "", 0x040D, "HEB", "Hebrew (Israel)", "עברית (ישראל)"},
    {"hu", "HU", "", 0x040E, "HUN", "Hungarian (Hungary)", "magyar (Magyarország)"},
    {"is", "IS", "", 0x040F, "ISL", "Icelandic (Iceland)", "íslenska (Ísland)"},
    {"it", "IT", "", 0x0410, "ITA", "Italian (Italy)", "italiano (Italia)"},
    {"ja", "JP", "", 0x0411, "JPN", "Japanese (Japan)", "日本語 (日本)"},
    {"ko", "KR", "", 0x0412, "KOR", "Korean (Korea)", "한국어 (대한민국)"},
    {"nl", "NL", "", 0x0413, "NLD", "Dutch (Netherlands)", "Nederlands (Nederland)"},
    {"nb", "NO", "", 0x0414, "NOR", "Norwegian, Bokmål (Norway)", "norsk, bokmål (Norge)"},
    {"pl", "PL", "", 0x0415, "PLK", "Polish (Poland)", "polski (Polska)"},
    {"pt", "BR", "", 0x0416, "PTB", "Portuguese (Brazil)", "português (Brasil)"},
    {"ro", "RO", "", 0x0418, "ROM", "Romanian (Romania)", "română (România)"},
    {"ru", "RU", "", 0x0419, "RUS", "Russian (Russia)", "русский (Россия)"},
    {"hr", "HR", "", 0x041A, "HRV", "Croatian (Croatia)", "hrvatski (Hrvatska)"},
    {"sk", "SK", "", 0x041B, "SKY", "Slovak (Slovakia)", "slovenčina (Slovensko)"},
    {"sq", "AL", "", 0x041C, "SQI", "Albanian (Albania)", "shqip (Shqipëria)"},
    {"sv", "SE", "", 0x041D, "SVE", "Swedish (Sweden)", "svenska (Sverige)"},
    {"th", "TH", "", 0x041E, "THA", "Thai (Thailand)", "ไทย (ไทย)"},
    {"tr", "TR", "", 0x041F, "TRK", "Turkish (Turkey)", "Türkçe (Türkiye)"},
    {"ur", "PK", "", 0x0420, "URD", "Urdu (Pakistan)", "اردو (پاکستان)"},
    {"id", "ID", "", 0x0421, "IND", "Indonesian (Indonesia)", "Bahasa Indonesia (Indonesia)"},
    {"uk", "UA", "", 0x0422, "UKR", "Ukrainian (Ukraine)", "українська (Україна)"},
    {"be", "BY", "", 0x0423, "BEL", "Belarusian (Belarus)", "беларуская (Беларусь)"},
    {"sl", "SI", "", 0x0424, "SLV", "Slovenian (Slovenia)", "slovenščina (Slovenija)"},
    {"et", "EE", "", 0x0425, "ETI", "Estonian (Estonia)", "eesti (Eesti)"},
    {"lv", "LV", "", 0x0426, "LVI", "Latvian (Latvia)", "latviešu (Latvija)"},
    {"lt", "LT", "", 0x0427, "LTH", "Lithuanian (Lithuania)", "lietuvių (Lietuva)"},
    {"fa", "IR", "", 0x0429, "FAR", "Persian (Iran)", "فارسی (ایران)"},
    {"vi", "VN", "", 0x042A, "VIT", "Vietnamese (Vietnam)", "Tiếng Việt (Việt Nam)"},
    {"hy", "AM", "", 0x042B, "HYE", "Armenian (Armenia)", "Հայերեն (Հայաստան)"},
    {"eu", "ES", "", 0x042D, "EUQ", "Basque (Spain)", "euskara (Espainia)"},
    {"mk", "MK", "", 0x042F, "MKI", "Macedonian (North Macedonia)", "македонски (Северна Македонија)"},
    {"af", "ZA", "", 0x0436, "AFK", "Afrikaans (South Africa)", "Afrikaans (Suid-Afrika)"},
    {"ka", "GE", "", 0x0437, "KAT", "Georgian (Georgia)", "ქართული (საქართველო)"},
    {"hi", "IN", "", 0x0439, "HIN", "Hindi (India)", "हिन्दी (भारत)"},
    {"ms", "MY", "", 0x043E, "MSL", "Malay (Malaysia)", "Bahasa Melayu (Malaysia)"},
    {"kk", "KZ", "", 0x043F, "KKZ", "Kazakh (Kazakhstan)", "қазақ тілі (Қазақстан)"},
    {"cy", "GB", "", 0x0452, "CYM", "Welsh (United Kingdom)", "Cymraeg (Y Deyrnas Unedig)"},
    {"gl", "ES", "", 0x0456, "GLC", "Galician (Spain)", "galego (España)"},
    {"zh", "CN", "", 0x0804, "CHS", "Chinese (Simplified, China)", "中文(中国)"},
    {"de", "CH", "", 0x0807, "DES", "German (Switzerland)", "Deutsch (Schweiz)"},
    {"en", "GB", "", 0x0809, "ENG", "English (United Kingdom)", "English (United Kingdom)"},
    {"es", "MX", "", 0x080A, "ESM", "Spanish (Mexico)", "español (México)"},
    {"fr", "BE", "", 0x080C, "FRB", "French (Belgium)", "français (Belgique)"},
    {"it", "CH", "", 0x0810, "ITS", "Italian (Switzerland)", "italiano (Svizzera)"},
    {"nl", "BE", "", 0x0813, "NLB", "Dutch (Belgium)", "Nederlands (België)"},
    {"nn", "NO", "", 0x0814, "NON", "Norwegian, Nynorsk (Norway)", "norsk, nynorsk (Noreg)"},
    {"pt", "PT", "", 0x0816, "PTG", "Portuguese (Portugal)", "português (Portugal)"},
    {"sr", "CS", "latin", 0x081A, "SRL", "Serbian (Latin, Serbia and Montenegro)",
     "srpski (Srbija i Crna Gora)"},
    {"sv", "FI", "", 0x081D, "SVF", "Swedish (Finland)", "svenska (Finland)"},
    {"ga", "IE", "", 0x083C, "IRE", "Irish (Ireland)", "Gaeilge (Éire)"},
    {"ar", "EG", "", 0x0C01, "ARE", "Arabic (Egypt)", "العربية (مصر)"},
    {"zh", "HK", "", 0x0C04, "ZHH", "Chinese (Traditional, Hong Kong SAR)", "中文(香港特別行政區)"},
    {"de", "AT", "", 0x0C07, "DEA", "German (Austria)", "Deutsch (Österreich)"},
    {"en", "AU", "", 0x0C09, "ENA", "English (Australia)", "English (Australia)"},
    {"es", "ES", "", 0x0C0A, "ESN", "Spanish (Spain)", "español (España)"},
    {"fr", "CA", "", 0x0C0C, "FRC", "French (Canada)", "français (Canada)"},
    {"sr", "CS", "", 0x0C1A, "SRB", "Serbian (Cyrillic, Serbia and Montenegro)",
     "српски (Србија и Црна Гора)"},
    {"zh", "SG", "", 0x1004, "ZHI", "Chinese (Simplified, Singapore)", "中文(新加坡)"},
    {"de", "LU", "", 0x1007, "DEL", "German (Luxembourg)", "Deutsch (Luxemburg)"},
    {"en", "CA", "", 0x1009, "ENC", "English (Canada)", "English (Canada)"},
    {"fr", "CH", "", 0x100C, "FRS", "French (Switzerland)", "français (Suisse)"},
    {"hr", "BA", "", 0x101A, "HRB", "Croatian (Bosnia and Herzegovina)", "hrvatski (Bosna i Hercegovina)"},
    {"de", "LI", "", 0x1407, "DEC", "German (Liechtenstein)", "Deutsch (Liechtenstein)"},
    {"en", "NZ", "", 0x1409, "ENZ", "English (New Zealand)", "English (New Zealand)"},
    {"fr", "LU", "", 0x140C, "FRL", "French (Luxembourg)", "français (Luxembourg)"},
    {"bs", "BA", "", 0x141A, "BSB", "Bosnian (Latin, Bosnia and Herzegovina)",
     "bosanski (Bosna i Hercegovina)"},
    {"en", "IE", "", 0x1809, "ENI", "English (Ireland)", "English (Ireland)"},
    {"en", "ZA", "", 0x1C09, "ENS", "English (South Africa)", "English (South Africa)"},
    {"sr", "RS", "latin", 0x241A, "SRM", "Serbian (Latin, Serbia)", "srpski (Srbija)"},
    {"sr", "RS", "", 0x281A, "SRO", "Serbian (Cyrillic, Serbia)", "српски (Србија)"},
    {"es", "AR", "", 0x2C0A, "ESS", "Spanish (Argentina)", "español (Argentina)"},
    {"ar", "AE", "", 0x3801, "ARU", "Arabic (United Arab Emirates)", "العربية (الإمارات العربية المتحدة)"},
    {"en", "IN", "", 0x4009, "ENN", "English (India)", "English (India)"},
    {"es", "US", "", 0x540A, "EST", "Spanish (United States)", "español (Estados Unidos)"},
};

// Old language codes still met in locale names.
constexpr std::pair<std::string_view, std::string_view> kAliasy[] = {
    {"no", "nb"}, {"iw", "he"}, {"in", "id"}};

// The main locale of a language whose lowest identifier is not its main one.
constexpr std::pair<std::string_view, std::string_view> kGlowneTerytoria[] = {
    {"es", "ES"}, {"zh", "CN"}, {"sr", "RS"}};

// ASCII-only lower-casing, done by hand so the result does not depend on the C library's current
// locale; bytes outside A to Z, including every byte of a multibyte UTF-8 character, are copied
// unchanged.
std::string Male(std::string_view s) {
  std::string w(s);
  for (char& c : w)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return w;
}

// Upper-case counterpart of Male with the same ASCII-only rule; it is used for territory codes, so
// "br" and "BR" both match the table's "BR".
std::string Wielkie(std::string_view s) {
  std::string w(s);
  for (char& c : w)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return w;
}

// The parts Rozbierz extracts, already in the table's conventions: language lower case, territory
// upper case, and a variant that is either "latin" or empty once Rozbierz returns. An empty string
// stands for a part the name did not give.
struct TCzesciNazwy {
  std::string jezyk, terytorium, odmiana;
};

// "ll_TT.codeset@modifier", "ll-Ssss-TT", "ll_TT" and "ll" into their parts.
TCzesciNazwy Rozbierz(std::string_view nazwa) {
  TCzesciNazwy c;
  // The modifier after '@' is split off before the codeset, because in "sr_RS.UTF-8@latin" the '@'
  // comes after the '.'; cutting at '.' first would lose the modifier.
  const auto malpa = nazwa.find('@');
  if (malpa != std::string_view::npos) {
    c.odmiana = Male(nazwa.substr(malpa + 1));
    nazwa = nazwa.substr(0, malpa);
  }
  // Everything from the first '.' on is a codeset and plays no part in matching; when there is no
  // '.', find gives npos and the name stays whole.
  nazwa = nazwa.substr(0, nazwa.find('.'));
  std::size_t p = 0;
  // Splits on both '_' and '-', so POSIX and BCP 47 spellings take one path. The condition p <=
  // size lets a final empty part be visited, and each step moves p one past the separator, so the
  // loop ends once the part ending at k == size is consumed. Example: "sr-Latn-RS" gives the parts
  // "sr", "Latn" and "RS"; an empty name gives one empty part and so an empty language.
  for (int nr = 0; p <= nazwa.size(); ++nr) {
    // k is the next separator, or the end of the name when none is left.
    const auto k = std::min(nazwa.find_first_of("_-", p), nazwa.size());
    const std::string_view czesc = nazwa.substr(p, k - p);
    // The first part is always the language, whatever its length.
    if (nr == 0) {
      c.jezyk = Male(czesc);
    } else if (czesc.size() == 4) {  // script subtag
      const std::string pismo = Male(czesc);
      if (pismo == "latn") c.odmiana = "latin";
      if (pismo == "hant" && c.terytorium.empty()) c.terytorium = "TW";
    } else if (!czesc.empty() && c.terytorium.empty()) {
      // Only the first non-script part after the language becomes the territory; later parts are
      // skipped, and an empty part from a doubled separator never counts.
      c.terytorium = Wielkie(czesc);
    }
    p = k + 1;
  }
  // Old codes are replaced after parsing, so "no_NO" becomes nb/NO and "iw" becomes he. No
  // replacement is itself an old code, so one pass is enough.
  for (const auto& [stary, nowy] : kAliasy)
    if (c.jezyk == stary) c.jezyk = nowy;
  // Only "latin" is kept because it is the only non-empty Odmiana in the table; any other modifier
  // would make every Pierwsza lookup fail.
  if (c.odmiana != "latin") c.odmiana.clear();  // "@euro" and the like say nothing about the language
  return c;
}

// Linear scan in table order, so among several matches it returns the one with the lowest
// identifier. With zTerytorium false the territory is ignored and the language's first row wins:
// "pt" gives pt/BR (0x0416) ahead of pt/PT (0x0816). The variant must always match exactly, so a
// name without "latin" never lands on a Latin row.
const TLokalizacja* Pierwsza(const TCzesciNazwy& c, bool zTerytorium) {
  for (const auto& l : kLokalizacje)
    if (c.jezyk == l.Jezyk && c.odmiana == l.Odmiana && (!zTerytorium || c.terytorium == l.Terytorium))
      return &l;
  return nullptr;
}

// Null (getenv's result for an unset variable) and an empty string both count as no setting.
bool Pusty(const char* s) {
  return s == nullptr || *s == '\0';
}

}  // namespace

// The span covers the static array itself, so the span and every pointer the lookups return into
// the table stay valid for the whole run and need no freeing.
std::span<const TLokalizacja> ZainstalowaneLokalizacje() {
  return kLokalizacje;
}

const TLokalizacja* ZnajdzLokalizacje(std::string_view nazwa) {
  TCzesciNazwy c = Rozbierz(nazwa);
  // An empty language matches nothing; this happens for an empty name or one that starts with a
  // separator, such as "_PL".
  if (c.jezyk.empty()) return nullptr;
  // A given territory is tried first, matching language, territory and variant exactly: "pl_PL"
  // gives 0x0415 and "sr_RS@latin" gives 0x241A.
  if (!c.terytorium.empty())
    if (const TLokalizacja* l = Pierwsza(c, true)) return l;
  // For es, zh and sr the lowest identifier is not the main locale, so the territory is replaced
  // with the main one. "es" then gives es/ES (0x0C0A) rather than es/MX (0x080A), and "zh" gives
  // zh/CN (0x0804) rather than zh/TW (0x0404). A given territory the table lacks is replaced too,
  // so "es_CL" gives es/ES and "sr@latin" gives 0x241A.
  for (const auto& [jezyk, terytorium] : kGlowneTerytoria)
    if (c.jezyk == jezyk) c.terytorium = terytorium;
  // For any other language the territory is still the given or empty one here; an empty one
  // matches no row, since every row has a territory.
  if (const TLokalizacja* l = Pierwsza(c, true)) return l;
  // Last resort is the language's first row whatever its territory: "de" or "de_XX" gives de/DE
  // (0x0407). The result is null when no row has this language and variant.
  return Pierwsza(c, false);
}

// Compares the whole value. The table stores 16-bit identifiers, so an argument with any bit set
// above the low 16 matches no row. Of several equal rows, the first in table order is returned.
const TLokalizacja* ZnajdzLokalizacjeLCID(std::uint32_t lcid) {
  for (const auto& l : kLokalizacje)
    if (l.LCID == lcid) return &l;
  return nullptr;
}

std::string JezykSkrotu(std::string_view skrot) {
  // Only one leading dot is removed, so "..deu" still matches nothing.
  if (!skrot.empty() && skrot.front() == '.') skrot.remove_prefix(1);
  std::string duze(skrot);
  // The cast to unsigned char keeps std::toupper defined for bytes above 127. The table's
  // abbreviations are plain upper-case ASCII, so "deu" becomes "DEU".
  for (char& z : duze) z = static_cast<char>(std::toupper(static_cast<unsigned char>(z)));
  // Returns the language of the first row with this abbreviation, e.g. "de" for "DEU". An empty or
  // unknown abbreviation gives an empty string, since no row has an empty one.
  for (const auto& l : kLokalizacje)
    if (duze == l.Skrot) return l.Jezyk;
  return {};
}

std::string NazwaLokalizacjiSystemu(const char* lcAll, const char* lcMessages, const char* lang) {
  // This is the POSIX order of precedence for messages: LC_ALL overrides LC_MESSAGES, which
  // overrides LANG. An empty value falls through to the next one, just as an unset one does.
  const char* wybrana = !Pusty(lcAll) ? lcAll : !Pusty(lcMessages) ? lcMessages : lang;
  if (Pusty(wybrana)) return "en_US";
  const std::string nazwa(wybrana);
  // The core is everything before a codeset or modifier, so "C.UTF-8" is recognised as neutral. A
  // value such as ".UTF-8" has an empty core and is treated as no language at all.
  const std::string rdzen = nazwa.substr(0, nazwa.find_first_of(".@"));
  if (rdzen == "C" || rdzen == "POSIX" || rdzen.empty()) return "en_US";
  // Any other value is returned whole, codeset and modifier included, for ZnajdzLokalizacje to
  // parse; it is not checked against the table here.
  return nazwa;
}

// The variables are read at each call, so a change to the environment is seen by the next call.
std::string NazwaLokalizacjiSystemu() {
  return NazwaLokalizacjiSystemu(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

// Only the primary-language bits (the low 10, via PodstawowyJezykLCID) are compared, so every
// territory of a language counts. 0x0404, 0x0804, 0x0C04 and 0x1004 all give 0x04, the value of
// the table's Chinese rows; 0x11 and 0x12 are those of ja/JP and ko/KR.
bool JezykDalekiegoWschodu(std::uint32_t lcid) {
  const auto j = PodstawowyJezykLCID(lcid);
  return j == 0x04 || j == 0x11 || j == 0x12;
}

// The same rule applies here: 0x01 is the primary language of the table's Arabic rows (0x0401,
// 0x0C01, 0x3801), 0x0D that of Hebrew, 0x29 that of Persian and 0x20 that of Urdu.
bool JezykBliskiegoWschodu(std::uint32_t lcid) {
  const auto j = PodstawowyJezykLCID(lcid);
  return j == 0x01 || j == 0x0D || j == 0x29 || j == 0x20;
}

}  // namespace travo
