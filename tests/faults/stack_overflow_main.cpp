// Overflows its stack once the console has the terminal in raw mode: asks for a key, then
// recurses without end. The deadly signal's handler must still restore the terminal, which it
// can only do from a stack of its own.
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

}  // namespace

int main() {
    startConsole();
    WRITE("druk een toets ");
    READKEY();
    volatile char first[1] = {0};
    return deeper(first, ~0UL);
}
