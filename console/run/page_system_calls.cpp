// Two calls that the C library of a web page (Emscripten's) declares but does not have. No
// signal ever reaches a page: a signal stack is never used, and a signal mask changes nothing
// in a wait. The console's descriptor input, which waits with ppoll, is not read in a page.
#include <csignal>
#include <poll.h>

extern "C" int sigaltstack(const stack_t*, stack_t* old) {
    if (old != nullptr) *old = stack_t{nullptr, SS_DISABLE, 0};
    return 0;
}

extern "C" int ppoll(pollfd* fds, nfds_t count, const timespec* timeout, const sigset_t*) {
    const int timeoutMs =
        timeout == nullptr ? -1 : static_cast<int>(timeout->tv_sec * 1000 + timeout->tv_nsec / 1000000);
    return poll(fds, count, timeoutMs);
}
