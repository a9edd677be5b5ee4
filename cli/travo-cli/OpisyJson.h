// The labels of the pictures travo-cli draws, written as JSON for --labels:
// every text with its rectangle and what it tells.
#pragma once

#include <QJsonObject>
#include <QString>
#include <vector>

#include "graphics/UkladOpisow.h"

namespace travo::cli {

// The name of a label kind in the listing: "load", "reaction", "diagram
// value", "ratio", "dimension" or "message".
QString NazwaRodzaju(TRodzajOpisu rodzaj);

// One picture: {"width", "height", "labels": [{"text", "kind", "x", "y",
// "width", "height", "leader"}]}, with "name" first when the picture has one.
// Rectangles are pixels (printer dots for the report) from the picture's
// top-left corner and cover everything the label paints, frame included.
QJsonObject OpisyJson(const TOpisyObrazu& opisy);

// {"dpi": dpi, "drawings": [one picture per drawing, in printing order]}.
QJsonObject OpisyRaportuJson(const std::vector<TOpisyObrazu>& rysunki, int dpi);

// Writes the object, indented, as the file `plik` (whole or not at all).
bool ZapiszJson(const QString& plik, const QJsonObject& obiekt);

}  // namespace travo::cli
