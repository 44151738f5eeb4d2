// Overflows a stack once the console has the terminal in raw mode: asks for a key, then recurses
// without end, on the main thread or, given "thread", on a thread started as the program starts
// its own. The deadly signal's handler must still restore the terminal, which it can only do
// from a stack of its own on the thread that overflowed.
#include <string_view>

#include "console/run/program_thread.h"
#include "console/text/console.h"

namespace {

// Each call keeps a frame the compiler cannot drop, so the recursion really eats the stack; the
// depth it is given is more than any stack holds.
int deeper(volatile char* previous, unsigned long depth) {
    if (depth == 0) return previous[0];
    volatile char frame[1024];
    frame[0] = previous[0] + 1;
    return deeper(frame, depth - 1) + frame[1];
}

int overflow() {
    volatile char first[1] = {0};
    return deeper(first, ~0UL);
}

}  // namespace

int main(int argc, char** argv) {
    startConsole();
    WRITE("druk een toets ");
    READKEY();
    if (argc > 1 && std::string_view(argv[1]) == "thread") {
        int result = 0;
        startProgramThread([&result] { result = overflow(); }).join();
        return result;
    }
    return overflow();
}
