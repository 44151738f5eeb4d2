#include "console/text/terminal_back_end.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "console/text/terminal_descriptor.h"

namespace {

TerminalScreen* resizedScreen = nullptr;

void onResize(int) {
    if (resizedScreen != nullptr) resizedScreen->noticeResize();
}

// A terminal that says it cannot do more than plain lines, by a name of a fixed list: no
// terminal database is read.
bool plainTerminal() {
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') return true;
    return std::strcmp(term, "dumb") == 0 || std::strcmp(term, "emacs") == 0;
}

}  // namespace

bool TerminalBackEnd::serves(const RunDescriptors& run) { return isatty(run.output) && !plainTerminal(); }

void TerminalBackEnd::attach(const RunDescriptors& run) {
    const int own = openOwnTerminalDescriptor(run.output);
    input_.attach(run.input, sameTerminal(run.input, run.output) ? own : -1);
    sink_.attach(run.output, own);
    attachSink(sink_);
    resizedScreen = this;
    struct sigaction action {};
    action.sa_handler = onResize;
    sigemptyset(&action.sa_mask);
    sigaction(SIGWINCH, &action, nullptr);
    // Delivered only while the console waits for a key, so a repaint never cuts into output.
    sigset_t winch;
    sigemptyset(&winch);
    sigaddset(&winch, SIGWINCH);
    pthread_sigmask(SIG_BLOCK, &winch, nullptr);
}

int TerminalBackEnd::restore() {
    const int failure = TerminalScreen::restore();
    input_.rawMode().leave();
    return failure;
}

void TerminalBackEnd::restoreFromSignal(bool interrupted) {
    TerminalScreen::restoreFromSignal(interrupted);
    input_.rawMode().leave();
}

void TerminalBackEnd::beforeStop() {
    TerminalScreen::beforeStop();
    input_.rawMode().suspend();
}

void TerminalBackEnd::afterContinue() {
    input_.rawMode().resume();
    TerminalScreen::afterContinue();
}

int TerminalBackEnd::onWake() {
    if (input_.rawMode().wanted()) input_.rawMode().resume();
    return TerminalScreen::onWake();
}

bool TerminalBackEnd::awaitsTerminal() const { return input_.rawMode().wanted() || TerminalScreen::awaitsTerminal(); }
