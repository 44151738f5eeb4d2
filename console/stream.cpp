#include "console/stream.h"

#include <string>

#include "console/checked_write.h"

void StreamOutput::write(std::string_view text, bool lineEnd) {
    // One write a call, so that a failure is met in the operation that wrote.
    int failure;
    if (lineEnd) {
        std::string line(text);
        line += "\r\n";
        failure = writeAll(fd_, line);
    } else {
        failure = writeAll(fd_, text);
    }
    if (failure != 0) outputFailed(failure);
}
