#pragma once
// A real X server for the window tests: Xvfb on a display number it picks itself, in 24-bit
// colour, gone when the object goes. It takes only the clients that hold its cookie, kept in a
// folder of its own that only this user can read; while it lives, XAUTHORITY names that cookie
// for this process and every program it starts (the newest server's, when there are two).
#include <string>
#include <sys/types.h>

#include "tests/support/run_program.h"

class XServer {
public:
    explicit XServer(int width = 640, int height = 480);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool running() const { return !display_.empty(); }
    const std::string& display() const { return display_; }  // ":N"
    std::string authority() const { return folder_.file("cookie"); }

private:
    TempDir folder_;
    pid_t pid_ = -1;
    std::string display_;
};

// Whether a program is found on PATH.
bool installed(const char* program);
