#pragma once
// The console's output on a terminal: the terminal's top-left 80 by 25 cells show the screen
// model, brought up to date after every operation in one send. Three parts: the screen model, the
// renderer that turns its changed cells into ANSI/VT bytes, and the sink that takes them (a file
// descriptor's terminal, a page's). Cells outside the terminal stay in the model; a resized
// terminal is repainted from it. A back end adds its keys (terminal_back_end.h, browser_back_end.h).
#include <csignal>
#include <string>

#include "console/text/ansi_renderer.h"
#include "console/text/console_back_end.h"
#include "console/text/screen_model.h"
#include "console/text/terminal_sink.h"

class TerminalScreen : public ConsoleBackEnd {
public:
    // Serves the terminal behind `sink`: takes its size.
    void attachSink(TerminalSink& sink);
    // The terminal was resized: it is repainted at the next wake. Safe in a signal handler.
    void noticeResize() { resized_ = 1; }

    void setColours(int foreground, int background) override;
    int window(int x1, int y1, int x2, int y2) override;
    int clear() override;
    int write(std::string_view text, bool lineEnd) override;
    int echo(char c) override;
    int unecho(std::size_t count) override;
    int endLine(std::string_view kept) override;
    int abandonLine(std::string_view) override { return 0; }
    // What was gathered, painted in one send.
    int sendGathered() override;
    // Colours reset, the cursor visible at the start of the line below the last row written.
    int restore() override;

    void restoreFromSignal(bool interrupted) override;
    void beforeStop() override { TerminalScreen::restoreFromSignal(false); }
    // The whole screen is painted anew at the next wake.
    void afterContinue() override { repaintWanted_ = 1; }
    // Repaints when the terminal was resized, or the run stopped and went on, since the last
    // look; nothing while the run is in the background.
    int onWake() override;
    // A repaint waits for the terminal: the run went on after a stop, or its output was held
    // while the terminal was another job's.
    bool awaitsTerminal() const override { return repaintWanted_ != 0; }
    // True while the terminal is too small for what the screen holds and shows the notice in its
    // place; keys then wait until it is large enough.
    bool holdsKeys() const override { return noticeShown_; }

protected:
    // The terminal is brought up to date once per wait for a key, not after every operation: for
    // a terminal whose every send is costly to take in (a page's).
    void gatherUntilWait() { gathers_ = true; }

private:
    // After an operation: the terminal is brought up to date now, or at the wait when gathering.
    int flush();
    int paint();
    int send();
    bool cutOff() const;
    void showNotice();
    void readSize();

    TerminalSink* sink_ = nullptr;
    ScreenModel model_;
    AnsiRenderer renderer_;
    bool gathers_ = false;
    bool paintPending_ = false;
    bool wipePending_ = false;
    bool touched_ = false;  // the run has shown something
    bool noticeShown_ = false;
    std::string notice_;
    int columns_ = SCREEN_COLUMNS, rows_ = SCREEN_ROWS;
    std::string out_;

    // What a signal handler needs to leave the terminal tidy, kept up to date at every send.
    volatile sig_atomic_t resized_ = 0;
    volatile sig_atomic_t repaintWanted_ = 0;  // the run was stopped and goes on: the terminal is not ours
    volatile sig_atomic_t exitRow_ = 0;        // 0: nothing written, the cursor stays
    volatile sig_atomic_t cursorRow_ = 1, cursorColumn_ = 1;
    volatile sig_atomic_t midWrite_ = 0;  // the terminal's cursor is where a send left it, not known
    volatile sig_atomic_t terminalRows_ = SCREEN_ROWS, terminalColumns_ = SCREEN_COLUMNS;
};
