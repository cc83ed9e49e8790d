#pragma once
// An invariant a fuzz target checks: a broken one is reported like a crash, so
// libFuzzer keeps the input that broke it.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond, what)                                                          \
  do {                                                                                  \
    if (!(cond)) {                                                                      \
      std::fprintf(stderr, "[fuzz] invariant broken at %s:%d: %s\n", __FILE__, __LINE__, \
                   (what));                                                             \
      std::abort();                                                                     \
    }                                                                                   \
  } while (0)
