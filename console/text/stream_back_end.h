#pragma once
// The console on a pipe or a file: keys are the bytes of the run's input (a terminal's, in raw
// mode and decoded, when it is one), and the output is plain text with CR LF line ends, no escape sequences, no
// wrapping; clearing and colours write nothing, so that a transcript reads like the screen.
// The same plain text serves a terminal that says it cannot do more (TERM=dumb), where what is
// typed is echoed as it is typed.
//
// What it writes is gathered and sent in one write when the console is about to wait for input,
// at the end of the run and before an error report: a script sees every prompt before the
// program waits for its answer, and a long scripted run costs a write now and then.
#include <csignal>

#include "console/text/console_back_end.h"
#include "console/text/descriptor_keys.h"
#include "console/text/line_editor.h"
#include "console/text/run_descriptors.h"

class StreamBackEnd : public ConsoleBackEnd {
public:
    // Serves any output: the back end of last resort. What is typed is echoed as it is typed
    // when the output is a terminal and the keys are typed.
    static bool serves(const RunDescriptors&) { return true; }
    void attach(const RunDescriptors& run);

    Key waitForKey(int timeoutMs, KeyUse use) override { return input_.keys().next(timeoutMs, use, *this); }
    bool keyAtHand() const override { return input_.keys().atHand(); }

    void setColours(int, int) override {}
    int window(int, int, int, int) override { return 0; }
    int clear() override { return 0; }
    int write(std::string_view text, bool lineEnd) override;
    // A typed line shows what it keeps once it ends, or key by key on a terminal; single keys
    // never show. A control character shows as a blank: the byte itself could steer a terminal.
    int echo(char c) override;
    int unecho(std::size_t count) override;
    int endLine(std::string_view kept) override;
    int abandonLine(std::string_view kept) override;
    int sendGathered() override;
    int restore() override;
    // The text gathered so far, and with `interrupted` the part of a line typed so far (shown
    // only at the line's end) and "^C" with a line end. One try each: a reader that has stopped
    // reading must not hold the end back.
    void restoreFromSignal(bool interrupted) override;
    void beforeStop() override { input_.rawMode().suspend(); }
    void afterContinue() override { input_.rawMode().resume(); }
    int onWake() override {
        if (input_.rawMode().wanted()) input_.rawMode().resume();
        return 0;
    }
    bool awaitsTerminal() const override { return input_.rawMode().wanted(); }

private:
    void sendFromSignal(bool interrupted);

    DescriptorKeys input_;
    int fd_ = 1;
    bool echoAsTyped_ = false;
    // Kept where a signal handler can read them, so that a way out by a signal loses nothing.
    char gathered_[16384];
    volatile sig_atomic_t gatheredLength_ = 0;
    char typed_[LINE_LENGTH + 4];  // the line being typed, with room for "^C" and CR LF
    volatile sig_atomic_t typedLength_ = 0;
};
