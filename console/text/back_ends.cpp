#include "console/text/back_ends.h"

// A new back end is its file pair (a class implementing ConsoleBackEnd, with `attach` and, but
// for the last resort, `serves`), its entry in the list below and its source in this room's
// CMakeLists.txt.
#ifdef __EMSCRIPTEN__
#include "console/text/browser_back_end.h"
#else
#include "console/text/stream_back_end.h"
#include "console/text/terminal_back_end.h"
#endif
#include "console/text/run_descriptors.h"

namespace {

// A back end is made only when it is chosen, and kept for the process's life, so that a signal
// handler can reach it: a pipe's run builds nothing of a terminal's.
template <typename BackEnd>
ConsoleBackEnd* chosen(const RunDescriptors& run) {
    static BackEnd instance;
    instance.attach(run);
    return &instance;
}

template <typename BackEnd>
ConsoleBackEnd* ifServing(const RunDescriptors& run) {
    return BackEnd::serves(run) ? chosen<BackEnd>(run) : nullptr;
}

// Asked in this order; the last serves any run.
constexpr ConsoleBackEnd* (*BACK_ENDS[])(const RunDescriptors&) = {
#ifdef __EMSCRIPTEN__
    chosen<BrowserBackEnd>,  // in a web page, the page's terminal, whatever the descriptors say
#else
    ifServing<TerminalBackEnd>,
    chosen<StreamBackEnd>,
#endif
};

}  // namespace

ConsoleBackEnd& chooseBackEndOn(int inputFd, int outputFd) {
    ConsoleBackEnd* serving = nullptr;
    for (auto backEnd : BACK_ENDS)
        if ((serving = backEnd({inputFd, outputFd})) != nullptr) break;
    return *serving;
}

ConsoleBackEnd& chooseBackEnd() {
#ifdef __EMSCRIPTEN__
    return chooseBackEndOn(0, 1);  // a page's descriptors are no terminal's: nothing to prepare
#else
    const RunDescriptors run = standardDescriptors();
    return chooseBackEndOn(run.input, run.output);
#endif
}
