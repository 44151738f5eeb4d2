#pragma once
// The editing of a typed line, the same for a terminal and a stream: Backspace removes the last
// character, Esc the whole line, cursor and function keys are ignored, other control characters
// are kept as typed, and at most 126 characters are kept. What is shown of it is the back end's
// matter.
#include <cstddef>
#include <string>

#include "console/text/keymap.h"

constexpr std::size_t LINE_LENGTH = 126;

enum class LineEdit { Kept, Removed, Ignored, Interrupt };

class LineEditor {
public:
    // Applies one key (0..255, or KEY_SPECIAL + scan) of the meaning its key source gave it.
    // `removed` tells how many characters went.
    LineEdit apply(int key, KeyMeaning meaning, std::size_t& removed);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};
