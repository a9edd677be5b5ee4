// Saving a file so that a failure never leaves it truncated.
#pragma once

#include <string>
#include <string_view>

namespace travo {

// The file a save of `sciezka` writes: where its chain of symbolic links ends
// (the path itself when it is no link). The target need not exist yet.
std::string CelZapisu(const std::string& sciezka);

// Writes `bajty` as the file `sciezka`. The bytes go to a temporary file in
// the same folder, are flushed to the disk and only then renamed over the
// target, so at every moment the target is either the old or the complete new
// file. When `kopia` is not empty and the target exists, the old file becomes
// `kopia` (replacing an older copy) just before the new one takes its place;
// failing to make that copy does not stop the saving. Returns false when the
// new file could not be written; the target is then as it was. A symbolic
// link at `sciezka` stays a link: the file it leads to is the one written.
bool ZapiszPlikBezpiecznie(const std::string& sciezka, std::string_view bajty, const std::string& kopia);

// The same for a file written under a fixed name into a folder the user does
// not choose (the analysis echo files): a symbolic link in its place is not
// followed, so it cannot redirect the writing elsewhere; the save fails instead.
bool ZapiszPlikBezDowiazan(const std::string& sciezka, std::string_view bajty);

}  // namespace travo
