/*
 * Sets up a listening Unix socket at the place where an X11 or Wayland client looks for its
 * server, and tells the client how to get there. The constructor picks the address and keeps the
 * descriptor and display name that the other members use. If nothing could be bound the descriptor
 * stays -1, so callers check listening() before they use the environment.
 */
#include "tests/faults/silent_display.h"

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr const char* WAYLAND_NAME = "sectorplan-silent";
// Three digits throughout, so each name tried overwrites the previous one completely.
constexpr int FIRST_DISPLAY = 100, LAST_DISPLAY = 999;

// Binds and listens on the address; the descriptor, or -1.
int listenOn(const sockaddr_un& address, socklen_t length) {
    // Close-on-exec keeps the listening socket out of programs the test starts.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 && listen(fd, 16) == 0) return fd;
    close(fd);
    return -1;
}

}  // namespace

SilentDisplay::SilentDisplay(Kind kind) : kind_(kind) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (kind == WAYLAND) {
        // The runtime directory must be accessible to its owner alone, as the XDG rules ask.
        std::filesystem::permissions(runtimeDirectory_.path(), std::filesystem::perms::owner_all);
        const std::string path = runtimeDirectory_.file(WAYLAND_NAME);
        // Stops one byte short, so the zeroed address supplies the terminator.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        socket_ = listenOn(address, sizeof address);
        display_ = WAYLAND_NAME;
        return;
    }
    // Xlib looks for display N first at the abstract address "/tmp/.X11-unix/XN"; a number whose
    // address or socket file a real server holds is passed by.
    for (int n = FIRST_DISPLAY; n <= LAST_DISPLAY && socket_ < 0; ++n) {
        const std::string name = "/tmp/.X11-unix/X" + std::to_string(n);
        if (std::filesystem::exists(name)) continue;
        // Byte 0 stays zero, which marks an abstract address on Linux.
        std::memcpy(address.sun_path + 1, name.data(), name.size());
        // The length ends at the name's last byte, because in an abstract address trailing zeros
        // would count as part of the name.
        socket_ = listenOn(address, static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size()));
        if (socket_ >= 0) display_ = ":" + std::to_string(n);
    }
}

SilentDisplay::~SilentDisplay() {
    if (socket_ >= 0) close(socket_);
}

std::vector<std::pair<std::string, std::string>> SilentDisplay::clientEnvironment() const {
    if (kind_ == X11) return {{"DISPLAY", display_}};
    // The Wayland name is relative, so it needs the directory beside it.
    return {{"WAYLAND_DISPLAY", display_}, {"XDG_RUNTIME_DIR", runtimeDirectory_.path()}};
}
