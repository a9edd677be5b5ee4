// The text of a document file as lines: an RTF document, or plain text in
// UTF-8, UTF-16 (with its byte-order mark) or Windows-1250.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace travo {

// Files larger than this are not documents of ours and are refused unread.
inline constexpr size_t kMaxRozmiarDokumentu = 64u << 20;

// The visible text of an RTF document: paragraph and line ends as "\n", tabs
// as "\t", hidden text left out. False when the bytes are not RTF.
bool TekstRtf(std::string_view rtf, std::string& tekst);

// Plain text to UTF-8: a UTF-16 byte-order mark selects UTF-16; otherwise a
// UTF-8 byte-order mark is dropped, and each line that is valid UTF-8 is
// taken as it is while any other line is read as Windows-1250.
std::string TekstZwykly(std::string_view bajty);

// The text of a document: RTF when it begins like RTF, else plain text.
std::string TekstDokumentu(std::string_view bajty);

// Splits at CR LF, LF or CR. A final line end does not start another line,
// so "a\n" is one line and "" none.
std::vector<std::string> PodzielNaWiersze(std::string_view tekst);

// Reads a whole file into `bajty`; false when it cannot be opened or read,
// or is larger than kMaxRozmiarDokumentu.
bool CzytajPlik(const std::string& sciezka, std::string& bajty);

// The lines of a document file; false when the file cannot be read.
bool CzytajWierszeDokumentu(const std::string& sciezka, std::vector<std::string>& wiersze);

}  // namespace travo
