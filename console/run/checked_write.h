#pragma once
// Writing the console's output and the report file so that nothing is lost without notice.
#include <string_view>

// The run-time error code of a failed write, flush or close: the system's error number, and 101
// for a full disk (ENOSPC).
int failureCode(int error);

// Writes all of `text` to `fd`: a write taken only in part is continued, and the write that then
// fails decides the code. Waits while the descriptor is full or a signal interrupts. Returns 0,
// or the run-time error code (failureCode; a write that takes nothing is a full disk, 101).
int writeAll(int fd, std::string_view text);

// The line end of all the console and the report file write.
constexpr std::string_view LINE_END = "\r\n";

// Writes `text` and a line end with writeAll, in one write call where it can.
int writeLine(int fd, std::string_view text);
