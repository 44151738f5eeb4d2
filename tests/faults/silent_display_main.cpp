// Holds a silent display for a shell test: writes what a client is given to find it, as
// NAME=VALUE lines, then waits until it is killed.
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "tests/faults/silent_display.h"

int main(int argc, char** argv) {
    const bool wayland = argc > 1 && std::strcmp(argv[1], "wayland") == 0;
    const SilentDisplay display(wayland ? SilentDisplay::WAYLAND : SilentDisplay::X11);
    if (!display.listening()) return 1;
    for (const auto& [name, value] : display.clientEnvironment()) std::printf("%s=%s\n", name.c_str(), value.c_str());
    std::fflush(stdout);
    for (;;) pause();
}
