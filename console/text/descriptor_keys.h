#pragma once
// The keys of a back end on descriptors: a terminal's, in raw mode and decoded, or a pipe's or a
// file's bytes as they come. It keeps raw mode and gives the terminal its settings back.
#include "console/text/fd_byte_source.h"
#include "console/text/key_source.h"
#include "console/text/raw_mode.h"

class DescriptorKeys {
public:
    // Reads `fd`. A terminal goes into raw mode through `ownFd`, the back end's own descriptor
    // of that same terminal, or, at -1, through one opened here.
    void attach(int fd, int ownFd);
    // The keys are a terminal's, typed.
    bool typed() const { return typed_; }

    KeySource& keys() { return keys_; }
    const KeySource& keys() const { return keys_; }
    RawMode& rawMode() { return rawMode_; }
    const RawMode& rawMode() const { return rawMode_; }

private:
    FdByteSource bytes_;
    RawMode rawMode_;
    KeySource keys_;
    bool typed_ = false;
};
