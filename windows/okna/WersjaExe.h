// The program's version information: the eleven string values of a version
// resource, read once at start-up.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace travo {

// The string values of a version resource, each from the key named beside it.
struct TFileVersionInfo {
  std::string fCompanyName;       // "CompanyName"
  std::string fFileDescription;   // "FileDescription"
  std::string fFileVersion;       // "FileVersion"
  std::string fInternalName;      // "InternalName"
  std::string fLegalCopyRight;    // "LegalCopyRight"
  std::string fLegalTradeMarks;   // "LegalTradeMarks"
  std::string fOriginalFileName;  // "OriginalFileName"
  std::string fProductName;       // "ProductName"
  std::string fProductVersion;    // "ProductVersion"
  std::string fComments;          // "Comments"
  std::string fdodatek;           // "www"
};

// The string table of a version resource: key and value pairs. Executables
// here carry no resource, so the program's own table is fixed by the build.
using TTabelaWersji = std::vector<std::pair<std::string, std::string>>;

// The program's own table, with every one of the eleven keys.
const TTabelaWersji& TabelaWersjiProgramu();

// Fills each field from its key (exact match, first entry wins); a key the
// table lacks leaves its field empty.
TFileVersionInfo CzytajWersje(const TTabelaWersji& tabela);

// The version values of a file: the empty path means the program's own file.
// Any other file has no version resource on this platform, so all its fields
// are empty.
TFileVersionInfo CzytajWersje(std::string_view sciezka);

// The record kept for the program and its file version, as the About box shows it.
struct TWersjaExe {
  TFileVersionInfo Info;
  std::string WersjaPliku;  // copy of Info.fFileVersion, "major.minor.patch.tweak"
};

// Reads the program's own values (done once at start-up by the application).
TWersjaExe WersjaProgramu();

}  // namespace travo
