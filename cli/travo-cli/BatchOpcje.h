// Options of travo-cli batch: worker threads and the output formats.
#pragma once

#include <string>

#include "cli/travo-cli/OpcjeCli.h"

namespace travo::cli {

// More threads than this gain nothing on any machine the program runs on.
inline constexpr int kMaxWatkow = 256;

struct TOpcjeBatch {
  unsigned Watki = 1;  // worker threads
  std::string Csv;     // --csv: the design table's CSV file (its bill beside it), empty for none
  bool Json = false;   // JSON instead of the text table on standard output
};

void DodajOpcjeBatch(TLiniaPolecen& parser);

// Reads the batch options. The analysis echo files and the model page have
// no meaning for a batch and are refused. False with a message in `blad`.
bool CzytajOpcjeBatch(const TOpcjeCli& opcje, const TLiniaPolecen& parser, TOpcjeBatch& batch,
                      std::string& blad);

}  // namespace travo::cli
