#pragma once
// A broken property in a fuzz target: say which and why on standard error, then abort, so that
// libFuzzer keeps the input as the reproducer.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, ...)                                            \
    do {                                                                      \
        if (!(condition)) {                                                   \
            std::fprintf(stderr, "fuzz property broken: %s\n  ", #condition); \
            std::fprintf(stderr, __VA_ARGS__);                                \
            std::fprintf(stderr, "\n");                                       \
            std::abort();                                                     \
        }                                                                     \
    } while (0)
