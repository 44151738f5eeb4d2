/*
 * Remembers the innermost operation's name, each Operation restoring its outer one, for errors to
 * carry.
 */
#include "console/run/failure.h"

namespace {
const char* current = "SECTORPLAN";
}

Operation::Operation(const char* name) : outer_(current) { current = name; }

Operation::~Operation() { current = outer_; }

void runtimeError(int code) { throw RunError{code, current}; }
