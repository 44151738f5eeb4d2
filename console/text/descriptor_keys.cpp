/*
 * Keys count as typed, and are decoded so, only when raw mode was entered.
 */
#include "console/text/descriptor_keys.h"

#include <unistd.h>

#include "console/text/terminal_descriptor.h"

void DescriptorKeys::attach(int fd, int ownFd) {
    bytes_.attach(fd);
    if (isatty(fd)) typed_ = rawMode_.enter(fd, ownFd >= 0 ? ownFd : openOwnTerminalDescriptor(fd));
    keys_.attach(bytes_, typed_);
}
