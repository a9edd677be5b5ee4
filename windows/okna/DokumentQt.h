// Showing a formatted document (paragraphs of styled runs) in a QTextDocument.
#pragma once

#include "files/RtfDokument.h"

class QTextDocument;

namespace travo {

// Replaces the content of `cel` with the paragraphs of `zrodlo`: fonts, sizes,
// colours, bold, italic, underline, strike-out, super- and subscript,
// alignment, indents and paragraph spacing. Runs in the automatic colour and
// without a font keep the document's defaults, so they follow the widget.
void WypelnijDokument(const TDokumentRtf& zrodlo, QTextDocument& cel);

}  // namespace travo
