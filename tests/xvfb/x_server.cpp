#include "tests/xvfb/x_server.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

bool installed(const char* program) {
    const std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

namespace {

// 128 bits from the system's random source, in hex as xauth takes a cookie.
std::string freshCookie() {
    unsigned char bytes[16];
    FILE* random = std::fopen("/dev/urandom", "rb");
    const bool read = random != nullptr && std::fread(bytes, 1, sizeof bytes, random) == sizeof bytes;
    if (random != nullptr) std::fclose(random);
    if (!read) return "";
    std::string hex;
    char digits[3];
    for (unsigned char b : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", b);
        hex += digits;
    }
    return hex;
}

// Adds the cookie for a display to the file, as xauth's "add" does.
bool addCookie(const std::string& file, const std::string& display, const std::string& cookie) {
    const pid_t pid = fork();
    if (pid == 0) {
        execlp("xauth", "xauth", "-q", "-f", file.c_str(), "add", display.c_str(), ".", cookie.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Whether a client with the cookie is served on the display: xdpyinfo's answer.
bool serves(const std::string& display) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execlp("xdpyinfo", "xdpyinfo", "-display", display.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

XServer::XServer(int width, int height) {
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string cookie = freshCookie();
    // The server takes every cookie its file holds, whatever display an entry names; a client
    // looks up its own display's, added once the server has said which it took.
    if (folder_.path().empty() || cookie.empty() || !addCookie(authority(), ":0", cookie)) return;
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        // Xvfb writes the display number it took to this descriptor once it accepts clients.
        dup2(ready[1], 3);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        // -noreset: by default the server starts afresh whenever its last client goes, and hangs
        // up on a client that connects meanwhile.
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
               "-auth", authority().c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    std::string number;
    pollfd fd{ready[0], POLLIN, 0};
    char c;
    while (poll(&fd, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (number.empty() || !addCookie(authority(), ":" + number, cookie)) return;
    setenv("XAUTHORITY", authority().c_str(), 1);
    // Ready means that a client with the cookie is served, not only that the socket is there.
    for (int tries = 0; tries < 100; ++tries) {
        if (serves(":" + number)) {
            display_ = ":" + number;
            return;
        }
        usleep(50 * 1000);
    }
}

XServer::~XServer() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}
