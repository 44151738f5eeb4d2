/*
 * Gathers output in memory and writes it to the run's output descriptor only when sendGathered is
 * called.
 */
#include "console/text/dummy_back_end.h"

#include <cstdlib>
#include <cstring>

#include "console/run/checked_write.h"

bool DummyBackEnd::serves(const RunDescriptors&) {
    const char* asked = std::getenv("SECTORPLAN_DUMMY_BACK_END");
    return asked != nullptr && std::strcmp(asked, "1") == 0;
}

void DummyBackEnd::attach(const RunDescriptors& run) {
    input_.attach(run.input, -1);
    fd_ = run.output;
}

int DummyBackEnd::write(std::string_view text, bool lineEnd) {
    gathered_ += text;
    if (lineEnd) gathered_ += " <dummy>\n";
    return 0;
}

int DummyBackEnd::sendGathered() {
    const int failure = writeAll(fd_, gathered_);
    // Cleared even after a failed write, so the next call does not send the same text again.
    gathered_.clear();
    return failure;
}
