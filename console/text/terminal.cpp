#include "console/text/terminal.h"

#include <csignal>
#include <sys/ioctl.h>
#include <unistd.h>

#include "console/codes/colours.h"
#include "console/run/checked_write.h"
#include "console/text/terminal_descriptor.h"

namespace {

// The palette's order differs from SGR's: index 1 is blue, SGR's 1 is red.
constexpr int SGR_FOREGROUND[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
constexpr int SGR_BACKGROUND[8] = {40, 44, 42, 46, 41, 45, 43, 47};

volatile sig_atomic_t resized = 0;
volatile sig_atomic_t repaintWanted = 0;  // the run was stopped and goes on: the terminal is not ours

// What a signal handler needs to leave the terminal tidy, kept up to date after every write.
volatile sig_atomic_t signalFd = -1;  // the terminal's own descriptor; -1 once the run has ended
volatile sig_atomic_t exitRow = 0;    // 0: nothing written, the cursor stays
volatile sig_atomic_t cursorRow = 1, cursorColumn = 1;
volatile sig_atomic_t midWrite = 0;  // the terminal's cursor is where a write left it, not known
volatile sig_atomic_t terminalRows = SCREEN_ROWS, terminalColumns = SCREEN_COLUMNS;

void onResize(int) { resized = 1; }

// The smallest text window the notice asks for when the terminal cannot show the screen.
constexpr const char* NOTICE_BEFORE = "Maak dit venster minstens ";
constexpr const char* NOTICE_AFTER = " tekens groot";

// Only plain ASCII reaches the terminal: a control byte or a byte of another code could move
// the cursor or change the terminal's state.
char shownCharacter(char c) { return c >= 0x20 && c < 0x7F ? c : '?'; }

// Formats without allocating, so that a signal handler can use it.
char* appendNumber(char* at, int n) {
    char digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (count > 0) *at++ = digits[--count];
    return at;
}

char* append(char* at, std::string_view text) {
    for (char c : text) *at++ = c;
    return at;
}

// Colours reset, the cursor at the start of `row` (the terminal scrolls once when that is below
// its last row; row 0 leaves it where it is) and visible.
char* appendExitSequence(char* at, int row, int rows) {
    at = append(at, "\x1b[0m");
    if (row > 0) {
        at = append(at, "\x1b[");
        at = appendNumber(at, row > rows ? rows : row);
        at = append(at, ";1H");
        if (row > rows) at = append(at, "\r\n");
    }
    return append(at, "\x1b[?25h");
}

}  // namespace

void TerminalOutput::attach(int fd) {
    fd_ = fd;
    readSize();
    signalFd = openOwnTerminalDescriptor(fd);
    struct sigaction action {};
    action.sa_handler = onResize;
    sigemptyset(&action.sa_mask);
    sigaction(SIGWINCH, &action, nullptr);
    // Delivered only while the console waits for a key, so a repaint never cuts into output.
    sigset_t winch;
    sigemptyset(&winch);
    sigaddset(&winch, SIGWINCH);
    pthread_sigmask(SIG_BLOCK, &winch, nullptr);
}

void TerminalOutput::readSize() {
    winsize size{};
    if (ioctl(fd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
        columns_ = size.ws_col;
        rows_ = size.ws_row;
    } else {
        columns_ = SCREEN_COLUMNS;
        rows_ = SCREEN_ROWS;
    }
    terminalRows = rows_;
    terminalColumns = columns_;
}

void TerminalOutput::setColours(int foreground, int background) {
    if (foreground >= 0) model_.setForeground(foreground);
    if (background >= 0) model_.setBackground(background);
}

void TerminalOutput::window(int x1, int y1, int x2, int y2) {
    if (!model_.setWindow(x1, y1, x2, y2)) return;
    touched_ = true;
    flush();
}

void TerminalOutput::clear() {
    model_.clear();
    touched_ = true;
    // Clearing the whole screen clears the whole terminal, also beyond its first 80 by 25 cells.
    if (model_.windowIsWholeScreen()) wipePending_ = true;
    flush();
}

void TerminalOutput::write(std::string_view text, bool lineEnd) {
    model_.write(text);
    if (lineEnd) model_.write(LINE_END);
    touched_ = true;
    flush();
}

void TerminalOutput::echo(char c) {
    // A typed control character takes its one cell, as any character the terminal cannot show.
    const char cell = static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    model_.write(std::string_view(&cell, 1));
    touched_ = true;
    flush();
}

void TerminalOutput::unecho(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) model_.eraseBack();
    flush();
}

void TerminalOutput::endLine(std::string_view) {
    model_.write(LINE_END);
    flush();
}

void TerminalOutput::repaintIfNeeded() {
    if (!resized && !repaintWanted) return;
    resized = 0;
    repaintWanted = 0;
    readSize();
    if (!touched_) return;
    // What the terminal made of its old content, and where its cursor went, is unknown: start
    // from an empty terminal.
    out_.clear();
    atX_ = atY_ = 0;
    shownForeground_ = shownBackground_ = -1;
    noticeShown_ = false;
    colours(LIGHTGRAY, BLACK);
    wipeTerminal();
    flush();
}

// Cut off: a cell that holds something, the cursor, or a text window the program has set (the
// whole screen at start counts only by what it holds) lies beyond the terminal.
bool TerminalOutput::cutOff() const {
    if (model_.cursorX() > columns_ || model_.cursorY() > rows_) return true;
    if (!model_.windowIsWholeScreen() && (model_.windowRight() > columns_ || model_.windowBottom() > rows_))
        return true;
    for (int y = 1; y <= SCREEN_ROWS; ++y)
        for (int x = y > rows_ ? 1 : columns_ + 1; x <= SCREEN_COLUMNS; ++x) {
            const Cell& cell = model_.cell(x, y);
            if (cell.ch != ' ' || cell.background != BLACK) return true;
        }
    return false;
}

// In place of a screen that would be cut: one line that says how large the terminal must be.
void TerminalOutput::showNotice() {
    const auto [width, height] = model_.usedExtent();
    const std::string notice = NOTICE_BEFORE + std::to_string(width) + " x " + std::to_string(height) + NOTICE_AFTER;
    if (noticeShown_ && notice == notice_) return;
    out_ += "\x1b[0m\x1b[2J\x1b[1;1H";
    out_ += notice;
    notice_ = notice;
    shownForeground_ = shownBackground_ = -1;
    atX_ = atY_ = 0;
    for (auto& row : known_)
        for (bool& known : row) known = false;
    noticeShown_ = true;
}

void TerminalOutput::moveTo(int x, int y) {
    if (x == atX_ && y == atY_) return;
    out_ += "\x1b[";
    out_ += std::to_string(y);
    out_ += ';';
    out_ += std::to_string(x);
    out_ += 'H';
    atX_ = x;
    atY_ = y;
}

void TerminalOutput::colours(int foreground, int background) {
    if (foreground == shownForeground_ && background == shownBackground_) return;
    // The first colours also reset what an earlier program left (bold, underline, ...).
    out_ += shownForeground_ < 0 ? "\x1b[0;" : "\x1b[";
    out_ += std::to_string(SGR_FOREGROUND[foreground]);
    out_ += ';';
    out_ += std::to_string(SGR_BACKGROUND[background]);
    out_ += 'm';
    shownForeground_ = foreground;
    shownBackground_ = background;
}

// ED 2 in the current background: every cell of the terminal blank.
void TerminalOutput::wipeTerminal() {
    out_ += "\x1b[2J";
    for (int y = 0; y < SCREEN_ROWS; ++y)
        for (int x = 0; x < SCREEN_COLUMNS; ++x) {
            shown_[y][x] =
                Cell{' ', static_cast<unsigned char>(shownForeground_), static_cast<unsigned char>(shownBackground_)};
            known_[y][x] = true;
        }
}

void TerminalOutput::flush() {
    // Until the run shows something, the terminal keeps what it had.
    if (!touched_) return;
    if (cutOff()) {
        showNotice();
        send();
        return;
    }
    if (noticeShown_) {
        noticeShown_ = false;
        wipePending_ = true;
    }
    if (wipePending_) {
        colours(model_.foreground(), model_.background());
        wipeTerminal();
        wipePending_ = false;
    }
    const int rows = rows_ < SCREEN_ROWS ? rows_ : SCREEN_ROWS;
    const int columns = columns_ < SCREEN_COLUMNS ? columns_ : SCREEN_COLUMNS;
    for (int y = 1; y <= rows; ++y) {
        for (int x = 1; x <= columns; ++x) {
            const Cell& cell = model_.cell(x, y);
            Cell& shown = shown_[y - 1][x - 1];
            if (known_[y - 1][x - 1] && shown == cell) continue;
            moveTo(x, y);
            colours(cell.foreground, cell.background);
            out_ += shownCharacter(cell.ch);
            shown = cell;
            known_[y - 1][x - 1] = true;
            // At the last column the terminal waits to wrap: its cursor is best placed anew.
            atX_ = x < columns_ ? x + 1 : 0;
        }
    }
    // A cursor beyond a small terminal waits at its edge.
    moveTo(model_.cursorX() <= columns_ ? model_.cursorX() : columns_,
           model_.cursorY() <= rows_ ? model_.cursorY() : rows_);

    send();
}

void TerminalOutput::send() {
    const int used = model_.lowestUsedRow();
    exitRow = used > 0 ? used + 1 : model_.cursorY();
    cursorRow = model_.cursorY();
    cursorColumn = model_.cursorX();
    if (out_.empty()) return;
    midWrite = 1;
    const int failure = writeAll(fd_, out_);
    midWrite = 0;
    out_.clear();
    if (failure != 0) outputFailed(failure);
}

void TerminalOutput::restore() {
    flush();
    char sequence[64];
    char* end = appendExitSequence(sequence, touched_ ? static_cast<int>(exitRow) : 0, rows_);
    signalFd = -1;
    writeAll(fd_, std::string_view(sequence, static_cast<std::size_t>(end - sequence)));
}

void restoreTerminalOutputFromSignal(bool interrupted) {
    const int fd = signalFd;
    if (fd < 0 || !inForeground(fd)) return;
    char sequence[96];
    char* at = sequence;
    // CAN ends a sequence that the signal cut in two, so that none swallows what follows. A
    // write that was cut short has left the cursor anywhere: it is placed anew for "^C".
    if (midWrite || !interrupted) at = append(at, "\x18");
    int row = exitRow;
    if (interrupted) {
        if (midWrite) {
            at = append(at, "\x1b[");
            at = appendNumber(at, cursorRow < terminalRows ? cursorRow : terminalRows);
            at = append(at, ";");
            at = appendNumber(at, cursorColumn < terminalColumns ? cursorColumn : terminalColumns);
            at = append(at, "H");
        }
        at = append(at, "^C\r\n");
        if (row == 0 || cursorRow + 1 > row) row = cursorRow + 1;
    }
    at = appendExitSequence(at, row, terminalRows);
    // One try on a descriptor that never blocks: a terminal that does not read loses the text.
    [[maybe_unused]] const ssize_t ignored = ::write(fd, sequence, static_cast<std::size_t>(at - sequence));
}

void repaintTerminalOutputLater() { repaintWanted = 1; }
