// Writing a list of text lines as a Rich Text Format document.
#pragma once

#include <string>
#include <vector>

namespace travo {

// An RTF document in code page 1250 and a single font, one paragraph per
// line, whose text reads back as exactly these lines. Characters outside
// ASCII are written as \uN followed by their Windows-1250 byte (or '?') for
// readers without Unicode. A line end or other control character inside a
// line becomes a space, so that the number of lines is kept; a tab stays a tab.
std::string RtfZWierszy(const std::vector<std::string>& wiersze);

}  // namespace travo
