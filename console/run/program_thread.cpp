#include "console/run/program_thread.h"

#include <csignal>
#include <memory>
#include <pthread.h>

namespace {

// The signals a thread raises on itself by a fault. Blocked, the kernel would end the process at
// once by the default action instead, without the handler: these stay open on every thread.
constexpr int FAULT_SIGNALS[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP, SIGSYS};

// Each thread needs a stack of its own to handle its stack overflow on (a new thread has none);
// the same size as the main thread's, more than the restore needs and than any MINSIGSTKSZ.
constexpr std::size_t SIGNAL_STACK_SIZE = 65536;

// The thread's signal stack while it runs; given up before its memory goes.
class SignalStack {
public:
    SignalStack() : memory_(new char[SIGNAL_STACK_SIZE]) {
        stack_t stack{};
        stack.ss_sp = memory_.get();
        stack.ss_size = SIGNAL_STACK_SIZE;
        sigaltstack(&stack, nullptr);
    }
    ~SignalStack() {
        stack_t none{};
        none.ss_flags = SS_DISABLE;
        sigaltstack(&none, nullptr);
    }
    SignalStack(const SignalStack&) = delete;
    SignalStack& operator=(const SignalStack&) = delete;

private:
    std::unique_ptr<char[]> memory_;
};

}  // namespace

std::thread startProgramThread(std::function<void()> body) {
    // A new thread starts with the mask of the one that makes it.
    sigset_t taken, before;
    sigfillset(&taken);
    for (int s : FAULT_SIGNALS) sigdelset(&taken, s);
    pthread_sigmask(SIG_SETMASK, &taken, &before);
    std::thread thread([body = std::move(body)] {
        const SignalStack stack;
        body();
    });
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return thread;
}
