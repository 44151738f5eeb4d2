/*
 * Runs weston as a child process inside a private Xvfb and waits until its socket appears in a
 * fresh runtime directory. The constructor reports trouble through failure_ and ended_, so a
 * caller checks these before it starts a client with clientEnvironment(). A positive pid_ means a
 * child still to be ended and reaped.
 */
#include "tests/xvfb/weston.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr const char* SOCKET_NAME = "sectorplan-weston";

}  // namespace

bool westonInstalled(std::string& why) {
    if (!installed("weston")) {
        why = "weston is not installed";
    } else if (!installed("Xvfb") || !installed("xwd") || !installed("xdotool")) {
        why = "weston's X11 back end runs here in Xvfb, screenshots need xwd (x11-apps), keys xdotool";
    } else {
        return true;
    }
    return false;
}

Weston::Weston(int width, int height) : xServer_(width, height) {
    if (!xServer_.running()) {
        failure_ = "Xvfb did not start";
        return;
    }
    // A runtime directory must be private to its user, or clients refuse it.
    std::filesystem::permissions(runtimeDirectory_.path(), std::filesystem::perms::owner_all);
    const std::string log = runtimeDirectory_.file("weston.log");
    pid_ = fork();
    if (pid_ == 0) {
        const int quiet = open("/dev/null", O_RDWR);
        // Weston's own messages go to its log file, which the failure texts quote.
        dup2(quiet, 0);
        dup2(quiet, 1);
        dup2(quiet, 2);
        setenv("DISPLAY", xServer_.display().c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtimeDirectory_.path().c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("WAYLAND_SOCKET");
        const std::string widthOption = "--width=" + std::to_string(width);
        const std::string heightOption = "--height=" + std::to_string(height);
        const std::string socketOption = std::string("--socket=") + SOCKET_NAME;
        const std::string logOption = "--log=" + log;
        // No config file is read, so a user's settings cannot change the result, and an idle time
        // of 0 keeps the output from blanking while a test waits.
        execlp("weston", "weston", "--backend=x11-backend.so", "--use-pixman", "--shell=kiosk-shell.so",
               widthOption.c_str(), heightOption.c_str(), socketOption.c_str(), logOption.c_str(), "--no-config",
               "--idle-time=0", static_cast<char*>(nullptr));
        // Reached only if exec fails; _exit skips the exit handlers and stream buffers copied from
        // the test process.
        _exit(127);
    }
    // Its socket is made once the output is up; a client that comes before the compositor runs
    // its loop waits for the first answer.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            // waitpid has reaped the child, so stop() must not signal a number that may since
            // belong to another process.
            pid_ = -1;
            ended_ = true;
            failure_ = "weston ended at its start: " + readFile(log);
            return;
        }
        if (std::filesystem::exists(runtimeDirectory_.file(SOCKET_NAME))) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Here weston may still be running: ended_ stays false and pid_ is kept, so the destructor
    // ends it.
    failure_ = "weston made no socket within 20 s: " + readFile(log);
}

// Runs before the members are destroyed, so weston ends while its X server and runtime directory
// still exist.
Weston::~Weston() { stop(); }

void Weston::stop() {
    // Makes a second call harmless, as when a test stops weston and the destructor follows.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

Environment Weston::clientEnvironment() const {
    // The socket is given by name only, which clients look up in XDG_RUNTIME_DIR, so they need
    // both variables.
    return {{"WAYLAND_DISPLAY", SOCKET_NAME}, {"XDG_RUNTIME_DIR", runtimeDirectory_.path()}};
}

bool typeOnXDisplay(const std::string& display, const std::string& keys) {
    const std::string command = "DISPLAY=" + display + " xdotool key --delay 30 " + keys + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}
