#pragma once
// Writing the console's output so that nothing is lost without notice.
#include <string_view>

// Writes all of `text` to `fd`, waiting while the descriptor is full or a signal interrupts.
// Returns 0, or the run-time error code of the failure: the system's error number, and 101 for a
// full disk (ENOSPC, or a write that takes nothing).
int writeAll(int fd, std::string_view text);
