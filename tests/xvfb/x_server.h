#pragma once
// A real X server for the window tests: Xvfb on a display number it picks itself, in 24-bit
// colour, gone when the object goes.
#include <string>
#include <sys/types.h>

class XServer {
public:
    explicit XServer(int width = 640, int height = 480);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool running() const { return !display_.empty(); }
    const std::string& display() const { return display_; }  // ":N"

private:
    pid_t pid_ = -1;
    std::string display_;
};

// Whether a program is found on PATH.
bool installed(const char* program);
