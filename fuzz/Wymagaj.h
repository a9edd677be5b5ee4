// Invariant checks inside the fuzz harnesses: a broken one aborts with its text,
// which libFuzzer reports as a crash and saves the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>

#define TRAVO_WYMAGAJ(warunek)                                                             \
  do {                                                                                     \
    if (!(warunek)) {                                                                      \
      std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #warunek); \
      std::abort();                                                                        \
    }                                                                                      \
  } while (false)
