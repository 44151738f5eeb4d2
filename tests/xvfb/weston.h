#pragma once
// A real Wayland compositor for the window tests: weston on its X11 back end, its one output a
// window at the corner of a private Xvfb of the same size, with a runtime directory of its own.
// The kiosk shell gives every window the whole output, so the program's window lies where a
// screenshot of the X screen finds it, and keys typed on that X screen reach the focused window.
#include <memory>
#include <string>
#include <sys/types.h>

#include "tests/support/run_program.h"
#include "tests/xvfb/live_program.h"
#include "tests/xvfb/x_server.h"

class Weston {
public:
    explicit Weston(int width = 640, int height = 480);
    ~Weston();
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;

    // Empty once the compositor takes clients; else why it could not be started.
    const std::string& failure() const { return failure_; }
    // Whether it ended by itself at its start: this machine cannot run it (no X11 back end, ...).
    bool endedAtStart() const { return ended_; }
    // What a client needs to find the compositor: WAYLAND_DISPLAY and XDG_RUNTIME_DIR.
    Environment clientEnvironment() const;
    // The X display the output is shown on: screenshots and typed keys go there.
    const std::string& xDisplay() const { return xServer_.display(); }
    // Ends the compositor, as when the user's session ends.
    void stop();

private:
    XServer xServer_;
    TempDir runtimeDirectory_;
    pid_t pid_ = -1;
    std::string failure_;
    bool ended_ = false;
};

// Whether weston and the tools its tests use are installed; otherwise why not.
bool westonInstalled(std::string& why);

// Keys typed on an X display through its test extension, as a keyboard types them: xdotool's
// key names ("n", "N", "Escape"), one after the other.
bool typeOnXDisplay(const std::string& display, const std::string& keys);
