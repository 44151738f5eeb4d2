#pragma once
// The console on a terminal: the screen on the terminal of the run's output (terminal.h), the
// keys from the run's input, a terminal's in raw mode and decoded. The terminal is restored
// through one descriptor of its own, opened non-blocking, which also carries raw mode when the
// keys come from the same terminal.
#include "console/text/descriptor_keys.h"
#include "console/text/fd_terminal_sink.h"
#include "console/text/run_descriptors.h"
#include "console/text/terminal.h"

class TerminalBackEnd : public TerminalScreen {
public:
    // An output that is a terminal able to do more than plain lines.
    static bool serves(const RunDescriptors& run);
    void attach(const RunDescriptors& run);

    Key waitForKey(int timeoutMs, KeyUse use) override { return input_.keys().next(timeoutMs, use, *this); }
    bool keyAtHand() const override { return input_.keys().atHand(); }

    // The screen first, the settings last: until then the terminal takes the sequences as they
    // are, unchanged.
    int restore() override;
    void restoreFromSignal(bool interrupted) override;
    void beforeStop() override;
    void afterContinue() override;
    // Raw mode first, then the screen, once the terminal is the run's again.
    int onWake() override;
    bool awaitsTerminal() const override;

private:
    FdTerminalSink sink_;
    DescriptorKeys input_;
};
