#pragma once
// A display that takes the connection and never answers, as a hung X server or a stale
// forwarded display does: a listening socket where the client looks for its server, whose
// connections wait in the backlog, never accepted, never answered. Gone with the object.
#include <string>

#include "tests/support/run_program.h"

class SilentDisplay {
public:
    enum Kind { X11, WAYLAND };
    explicit SilentDisplay(Kind kind);
    ~SilentDisplay();
    SilentDisplay(const SilentDisplay&) = delete;
    SilentDisplay& operator=(const SilentDisplay&) = delete;

    bool listening() const { return socket_ >= 0; }
    // What a client is given to find it: DISPLAY, or WAYLAND_DISPLAY with XDG_RUNTIME_DIR.
    std::vector<std::pair<std::string, std::string>> clientEnvironment() const;

private:
    Kind kind_;
    int socket_ = -1;
    std::string display_;  // ":N", or the Wayland socket's name
    TempDir runtimeDirectory_;
};
