#pragma once
// Turns the screen model's changed cells into ANSI/VT bytes: it remembers what the terminal
// shows, cell by cell, with its cursor and colours, and appends only what differs. It writes
// nothing itself; the bytes go to a sink.
#include <string>
#include <string_view>

#include "console/text/screen_model.h"

class AnsiRenderer {
public:
    // The terminal's cursor and colours are not known (a resize, a stop, a notice in between).
    void forget();
    // Every cell of the terminal blank (ED 2) in these colours.
    void wipe(int foreground, int background, std::string& out);
    // The cells of the model that the terminal shows differently, within its first `columns` by
    // `rows` cells, then the cursor where the model has it (at the terminal's edge when beyond).
    void paint(const ScreenModel& model, int columns, int rows, std::string& out);
    // In place of the screen: the terminal wiped in its plain colours, one line of text at its top.
    void paintLine(std::string_view text, std::string& out);

private:
    void moveTo(int x, int y, std::string& out);
    void colours(int foreground, int background, std::string& out);

    Cell shown_[SCREEN_ROWS][SCREEN_COLUMNS];
    bool known_[SCREEN_ROWS][SCREEN_COLUMNS] = {};
    int atX_ = 0, atY_ = 0;  // where the terminal's cursor is; 0 when not known
    int shownForeground_ = -1, shownBackground_ = -1;
};
