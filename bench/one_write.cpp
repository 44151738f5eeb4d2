// The least a program can do: one line written and the end, loaded as sectorplan is (the same
// loader, libc, hardening and linked-in C++ runtime). Beside `true` in bench/whole-process it shows
// what starting such a program costs before it does anything of its own.
#include <unistd.h>

int main() { return write(1, "sectorplan\n", 11) == 11 ? 0 : 1; }
