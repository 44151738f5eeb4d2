#include "console/text/terminal.h"

#include "console/codes/colours.h"
#include "console/run/checked_write.h"
#include "console/run/exit_handling.h"
#include "console/text/terminal_sequences.h"

namespace {

// The notice that asks for the size the screen needs, in the longest of its forms that fits on
// the terminal's first row: a word cut off could read as another; too narrow even for the
// size alone, the terminal shows nothing.
std::string noticeFor(int width, int height, int columns) {
    const std::string w = std::to_string(width), h = std::to_string(height);
    for (const std::string& form :
         {"Maak dit venster minstens " + w + " x " + h + " tekens groot", "Minstens " + w + "x" + h, w + "x" + h})
        if (static_cast<int>(form.size()) <= columns) return form;
    return {};
}

// Colours reset, the cursor at the start of `row` (the terminal scrolls once when that is below
// its last row; row 0 leaves it where it is) and visible. Allocates nothing.
char* appendExitSequence(char* at, int row, int rows) {
    at = Sequence::copy(at, ATTRIBUTES_RESET);
    if (row > 0) {
        at = cursorTo(row > rows ? rows : row, 1).copyTo(at);
        if (row > rows) at = Sequence::copy(at, NEXT_LINE);
    }
    return Sequence::copy(at, CURSOR_VISIBLE);
}

}  // namespace

void TerminalScreen::attachSink(TerminalSink& sink) {
    sink_ = &sink;
    readSize();
}

void TerminalScreen::readSize() {
    if (!sink_->size(columns_, rows_)) {
        columns_ = SCREEN_COLUMNS;
        rows_ = SCREEN_ROWS;
    }
    terminalRows_ = rows_;
    terminalColumns_ = columns_;
}

void TerminalScreen::setColours(int foreground, int background) {
    if (foreground >= 0) model_.setForeground(foreground);
    if (background >= 0) model_.setBackground(background);
}

int TerminalScreen::window(int x1, int y1, int x2, int y2) {
    if (!model_.setWindow(x1, y1, x2, y2)) return 0;
    touched_ = true;
    return flush();
}

int TerminalScreen::clear() {
    model_.clear();
    touched_ = true;
    // Clearing the whole screen clears the whole terminal, also beyond its first 80 by 25 cells.
    if (model_.windowIsWholeScreen()) wipePending_ = true;
    return flush();
}

int TerminalScreen::write(std::string_view text, bool lineEnd) {
    model_.write(text);
    if (lineEnd) model_.write(LINE_END);
    touched_ = true;
    return flush();
}

int TerminalScreen::echo(char c) {
    // A typed control character takes its one cell, as any character the terminal cannot show.
    const char cell = static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    model_.write(std::string_view(&cell, 1));
    touched_ = true;
    return flush();
}

int TerminalScreen::unecho(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) model_.eraseBack();
    return flush();
}

int TerminalScreen::endLine(std::string_view) {
    model_.write(LINE_END);
    return flush();
}

int TerminalScreen::onWake() {
    if (!resized_ && !repaintWanted_) return 0;
    // A run in the background leaves the terminal to the shell: the repaint waits for the
    // foreground, which continues the run again.
    if (!sink_->inForeground()) return 0;
    resized_ = 0;
    repaintWanted_ = 0;
    readSize();
    if (!touched_) return 0;
    // What the terminal made of its old content, and where its cursor went, is unknown: start
    // from an empty terminal.
    out_.clear();
    renderer_.forget();
    noticeShown_ = false;
    renderer_.wipe(LIGHTGRAY, BLACK, out_);
    return paint();
}
// Cut off: a cell that holds something, the cursor, or a text window the program has set (the
// whole screen at start counts only by what it holds) lies beyond the terminal.
bool TerminalScreen::cutOff() const {
    if (model_.cursorX() > columns_ || model_.cursorY() > rows_) return true;
    if (!model_.windowIsWholeScreen() && (model_.windowRight() > columns_ || model_.windowBottom() > rows_))
        return true;
    for (int y = 1; y <= SCREEN_ROWS; ++y)
        for (int x = y > rows_ ? 1 : columns_ + 1; x <= SCREEN_COLUMNS; ++x)
            if (model_.cell(x, y).inUse()) return true;
    return false;
}

// In place of a screen that would be cut: one line that says how large the terminal must be.
void TerminalScreen::showNotice() {
    const auto [width, height] = model_.usedExtent();
    const std::string notice = noticeFor(width, height, columns_);
    if (noticeShown_ && notice == notice_) return;
    renderer_.paintLine(notice, out_);
    notice_ = notice;
    noticeShown_ = true;
}

int TerminalScreen::flush() {
    if (!gathers_) return paint();
    paintPending_ = true;
    return 0;
}

int TerminalScreen::sendGathered() {
    if (!paintPending_) return 0;
    paintPending_ = false;
    return paint();
}

int TerminalScreen::paint() {
    // Until the run shows something, the terminal keeps what it had.
    if (!touched_) return 0;
    if (cutOff()) {
        showNotice();
        return send();
    }
    if (noticeShown_) {
        noticeShown_ = false;
        wipePending_ = true;
    }
    if (wipePending_) {
        renderer_.wipe(model_.foreground(), model_.background(), out_);
        wipePending_ = false;
    }
    renderer_.paint(model_, columns_, rows_, out_);
    return send();
}

int TerminalScreen::send() {
    const int used = model_.lowestUsedRow();
    exitRow_ = used > 0 ? used + 1 : model_.cursorY();
    cursorRow_ = model_.cursorY();
    cursorColumn_ = model_.cursorX();
    if (out_.empty()) return 0;
    // The terminal is another job's (the run was put in the background): what the shell shows
    // is left alone, and the whole screen is painted once the terminal is the run's again.
    if (!sink_->inForeground()) {
        out_.clear();
        repaintWanted_ = 1;
        return 0;
    }
    midWrite_ = 1;
    const int failure = sink_->send(out_);
    midWrite_ = 0;
    out_.clear();
    return failure;
}

int TerminalScreen::restore() {
    paintPending_ = false;
    paint();
    char sequence[64];
    char* end = appendExitSequence(sequence, touched_ ? static_cast<int>(exitRow_) : 0, rows_);
    // Ended in the background, the run leaves the shell's terminal as the shell has it.
    if (!sink_->inForeground()) return 0;
    return sink_->send(std::string_view(sequence, static_cast<std::size_t>(end - sequence)));
}

void TerminalScreen::restoreFromSignal(bool interrupted) {
    // A normal restore that has begun leaves no output to restore.
    if (runPhase() == RUN_RESTORED) return;
    char sequence[96];
    char* at = sequence;
    // CAN ends a sequence that the signal cut in two, so that none swallows what follows. A
    // write that was cut short has left the cursor anywhere: it is placed anew for "^C".
    if (midWrite_ || !interrupted) at = Sequence::copy(at, CANCEL);
    int row = exitRow_;
    if (interrupted) {
        if (midWrite_)
            at = cursorTo(cursorRow_ < terminalRows_ ? cursorRow_ : terminalRows_,
                          cursorColumn_ < terminalColumns_ ? cursorColumn_ : terminalColumns_)
                     .copyTo(at);
        at = Sequence::copy(at, "^C");
        at = Sequence::copy(at, NEXT_LINE);
        if (row == 0 || cursorRow_ + 1 > row) row = cursorRow_ + 1;
    }
    at = appendExitSequence(at, row, terminalRows_);
    sink_->sendFromSignal(sequence, static_cast<std::size_t>(at - sequence));
}
