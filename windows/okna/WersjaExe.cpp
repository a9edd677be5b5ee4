// Version values of the program, from the table the build fixes.
#include "windows/okna/WersjaExe.h"

#include "windows/okna/WersjaProgramu.h"

namespace travo {

namespace {

// Each entry pairs a key with a pointer to the field it fills, so one loop in CzytajWersje can
// fill any field.
struct TPoleWersji {
  const char* Klucz;
  std::string TFileVersionInfo::*Pole;
};

// The keys in the order of the record's fields.
constexpr TPoleWersji kPola[] = {
    {"CompanyName", &TFileVersionInfo::fCompanyName},
    {"FileDescription", &TFileVersionInfo::fFileDescription},
    {"FileVersion", &TFileVersionInfo::fFileVersion},
    {"InternalName", &TFileVersionInfo::fInternalName},
    {"LegalCopyRight", &TFileVersionInfo::fLegalCopyRight},
    {"LegalTradeMarks", &TFileVersionInfo::fLegalTradeMarks},
    {"OriginalFileName", &TFileVersionInfo::fOriginalFileName},
    {"ProductName", &TFileVersionInfo::fProductName},
    {"ProductVersion", &TFileVersionInfo::fProductVersion},
    {"Comments", &TFileVersionInfo::fComments},
    {"www", &TFileVersionInfo::fdodatek},
};

}  // namespace

// The function-local static is built once, on the first call, and every later call returns that
// same table.
const TTabelaWersji& TabelaWersjiProgramu() {
  static const TTabelaWersji tabela = {
      {"CompanyName", wersja::kNazwaFirmy},
      {"FileDescription", wersja::kOpisPliku},
      {"FileVersion", wersja::kWersjaPliku},
      {"InternalName", wersja::kNazwaWewnetrzna},
      {"LegalCopyRight", wersja::kPrawaAutorskie},
      {"LegalTradeMarks", wersja::kZnakiTowarowe},
      {"OriginalFileName", wersja::kNazwaPliku},
      {"ProductName", wersja::kNazwaProduktu},
      {"ProductVersion", wersja::kWersjaProduktu},
      {"Comments", wersja::kKomentarz},
      {"www", wersja::kAdresWww},
  };
  return tabela;
}

// For each of the eleven fields the whole table is scanned. The break keeps the first entry with
// that key, so a later duplicate is ignored, and table keys not in kPola are never read.
TFileVersionInfo CzytajWersje(const TTabelaWersji& tabela) {
  TFileVersionInfo info;
  for (const auto& p : kPola) {
    for (const auto& [klucz, wartosc] : tabela) {
      if (klucz != p.Klucz) continue;
      info.*p.Pole = wartosc;
      break;
    }
  }
  return info;
}

TFileVersionInfo CzytajWersje(std::string_view sciezka) {
  // Any non-empty path gets an all-empty record; only the empty path reads the build's table.
  if (!sciezka.empty()) return TFileVersionInfo{};
  return CzytajWersje(TabelaWersjiProgramu());
}

TWersjaExe WersjaProgramu() {
  TWersjaExe w;
  w.Info = CzytajWersje(std::string_view{});
  // WersjaPliku is filled from the record just read; the About box shows it as the version.
  w.WersjaPliku = w.Info.fFileVersion;
  return w;
}

}  // namespace travo
