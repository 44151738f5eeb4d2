#pragma once
// The console on a terminal: the terminal's top-left 80 by 25 cells show the screen model,
// brought up to date after every operation with ANSI/VT sequences in one write. Cells outside
// the terminal stay in the model; a resized terminal is repainted from it.
#include <string>

#include "console/text/console_output.h"
#include "console/text/screen_model.h"

class TerminalOutput : public ConsoleOutput {
public:
    // Takes the terminal's size and arranges for its resizing to be noticed.
    void attach(int fd);

    void setColours(int foreground, int background) override;
    void window(int x1, int y1, int x2, int y2) override;
    void clear() override;
    void write(std::string_view text, bool lineEnd) override;
    void echo(char c) override;
    void unecho(std::size_t count) override;
    void endLine(std::string_view kept) override;
    void abandonLine(std::string_view) override {}
    // Colours reset, the cursor visible at the start of the line below the last row written.
    void restore() override;

    // Repaints when the terminal was resized, or the run stopped and went on, since the last
    // look; called between keys.
    void repaintIfNeeded();
    // True while the terminal is too small for what the screen holds and shows the notice in its
    // place; keys then wait until it is large enough.
    bool showsNotice() const { return noticeShown_; }

    const ScreenModel& model() const { return model_; }

private:
    void flush();
    void send();
    bool cutOff() const;
    void showNotice();
    void readSize();
    void moveTo(int x, int y);
    void colours(int foreground, int background);
    void wipeTerminal();

    ScreenModel model_;
    Cell shown_[SCREEN_ROWS][SCREEN_COLUMNS];
    bool known_[SCREEN_ROWS][SCREEN_COLUMNS] = {};
    bool wipePending_ = false;
    bool touched_ = false;  // the run has shown something
    bool noticeShown_ = false;
    std::string notice_;
    int fd_ = 1;
    int columns_ = SCREEN_COLUMNS, rows_ = SCREEN_ROWS;
    int atX_ = 0, atY_ = 0;  // where the terminal's cursor is; 0 when not known
    int shownForeground_ = -1, shownBackground_ = -1;
    std::string out_;
};

// What the terminal needs on a way out taken inside a signal handler or another thread, and
// before a stop: colours reset, the cursor shown below the text; with `interrupted`, "^C" at the
// cursor first. Safe in a signal handler.
void restoreTerminalOutputFromSignal(bool interrupted);

// The run goes on after a stop: the whole screen is painted anew at the next wait. Safe in a
// signal handler.
void repaintTerminalOutputLater();
