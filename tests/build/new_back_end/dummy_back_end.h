#pragma once
// A back end made for the test that adds one: the keys of the run's input, and every line of
// output with a mark at its end, so that a run shows which back end served it.
#include <string>

#include "console/text/console_back_end.h"
#include "console/text/descriptor_keys.h"
#include "console/text/run_descriptors.h"

class DummyBackEnd : public ConsoleBackEnd {
public:
    // Asked for by SECTORPLAN_DUMMY_BACK_END=1.
    static bool serves(const RunDescriptors& run);
    void attach(const RunDescriptors& run);

    Key waitForKey(int timeoutMs, KeyUse use) override { return input_.keys().next(timeoutMs, use, *this); }
    bool keyAtHand() const override { return input_.keys().atHand(); }

    void setColours(int, int) override {}
    int window(int, int, int, int) override { return 0; }
    int clear() override { return 0; }
    int write(std::string_view text, bool lineEnd) override;
    int echo(char) override { return 0; }
    int unecho(std::size_t) override { return 0; }
    int endLine(std::string_view kept) override { return write(kept, true); }
    int abandonLine(std::string_view kept) override { return write(kept, false); }
    int sendGathered() override;
    int restore() override { return sendGathered(); }
    void restoreFromSignal(bool) override {}

private:
    DescriptorKeys input_;
    int fd_ = 1;
    std::string gathered_;
};
