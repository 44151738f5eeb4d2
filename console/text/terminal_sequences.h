#pragma once
// Every byte sequence the terminal back end sends, and their one encoder. Each sequence is made
// into a fixed buffer of its own, allocating nothing, so that the renderer and a signal handler's
// restore use the same forms.
//
//   name      form                    what it does
//   CAN       0x18                    ends a sequence that a signal cut in two
//   SGR       ESC [ 0 m               colours and attributes reset
//   SGR       ESC [ F ; B m           foreground F (30-37, 90-97), background B (40-47)
//   SGR       ESC [ 0 ; F ; B m       the same after a reset of what an earlier program left
//   ED        ESC [ 2 J               every cell of the terminal blank
//   CUP       ESC [ R ; C H           the cursor to row R, column C (from 1)
//   DECTCEM   ESC [ ? 25 h            the cursor visible
//   CR LF     0x0D 0x0A               the start of the next line, scrolling at the bottom
//
// Text between them is plain ASCII from 0x20 to 0x7E only.
#include <cstddef>
#include <string_view>

// One sequence, made in place.
class Sequence {
public:
    std::string_view view() const { return {bytes_, length_}; }
    // Appends to a buffer with room for it; returns the end.
    char* copyTo(char* at) const { return copy(at, view()); }
    // Appends any bytes, a fixed sequence or text, the same way.
    static char* copy(char* at, std::string_view bytes) {
        for (char c : bytes) *at++ = c;
        return at;
    }

private:
    friend class SequenceMaker;
    char bytes_[24];
    std::size_t length_ = 0;
};

constexpr std::string_view CANCEL = "\x18";
constexpr std::string_view ATTRIBUTES_RESET = "\x1b[0m";
constexpr std::string_view ERASE_DISPLAY = "\x1b[2J";
constexpr std::string_view CURSOR_VISIBLE = "\x1b[?25h";
constexpr std::string_view NEXT_LINE = "\r\n";

// CUP: the cursor to `row`, `column`, both from 1.
Sequence cursorTo(int row, int column);
// SGR for a palette foreground 0..15 and background 0..7; `resetFirst` also clears bold,
// underline and the like.
Sequence coloursOf(int foreground, int background, bool resetFirst);
