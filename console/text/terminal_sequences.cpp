#include "console/text/terminal_sequences.h"

// Builds a sequence of text and numbers, in decimal without allocating: safe in a signal handler.
class SequenceMaker {
public:
    SequenceMaker& text(std::string_view part) {
        for (char c : part) made_.bytes_[made_.length_++] = c;
        return *this;
    }
    SequenceMaker& number(int n) {
        char digits[12];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n > 0);
        while (count > 0) made_.bytes_[made_.length_++] = digits[--count];
        return *this;
    }
    Sequence made() const { return made_; }

private:
    Sequence made_;
};

namespace {

// The palette's order differs from SGR's: index 1 is blue, SGR's 1 is red.
constexpr int SGR_FOREGROUND[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
constexpr int SGR_BACKGROUND[8] = {40, 44, 42, 46, 41, 45, 43, 47};

}  // namespace

Sequence cursorTo(int row, int column) {
    return SequenceMaker().text("\x1b[").number(row).text(";").number(column).text("H").made();
}

Sequence coloursOf(int foreground, int background, bool resetFirst) {
    return SequenceMaker()
        .text(resetFirst ? "\x1b[0;" : "\x1b[")
        .number(SGR_FOREGROUND[foreground & 15])
        .text(";")
        .number(SGR_BACKGROUND[background & 7])
        .text("m")
        .made();
}
