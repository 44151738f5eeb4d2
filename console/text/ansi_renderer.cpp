#include "console/text/ansi_renderer.h"

namespace {

// The palette's order differs from SGR's: index 1 is blue, SGR's 1 is red.
constexpr int SGR_FOREGROUND[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
constexpr int SGR_BACKGROUND[8] = {40, 44, 42, 46, 41, 45, 43, 47};

// Only plain ASCII reaches the terminal: a control byte or a byte of another code could move
// the cursor or change the terminal's state.
char shownCharacter(char c) { return c >= 0x20 && c < 0x7F ? c : '?'; }

}  // namespace

void AnsiRenderer::forget() {
    atX_ = atY_ = 0;
    shownForeground_ = shownBackground_ = -1;
}

void AnsiRenderer::moveTo(int x, int y, std::string& out) {
    if (x == atX_ && y == atY_) return;
    out += "\x1b[";
    out += std::to_string(y);
    out += ';';
    out += std::to_string(x);
    out += 'H';
    atX_ = x;
    atY_ = y;
}

void AnsiRenderer::colours(int foreground, int background, std::string& out) {
    if (foreground == shownForeground_ && background == shownBackground_) return;
    // The first colours also reset what an earlier program left (bold, underline, ...).
    out += shownForeground_ < 0 ? "\x1b[0;" : "\x1b[";
    out += std::to_string(SGR_FOREGROUND[foreground]);
    out += ';';
    out += std::to_string(SGR_BACKGROUND[background]);
    out += 'm';
    shownForeground_ = foreground;
    shownBackground_ = background;
}

void AnsiRenderer::wipe(int foreground, int background, std::string& out) {
    colours(foreground, background, out);
    out += "\x1b[2J";
    for (int y = 0; y < SCREEN_ROWS; ++y)
        for (int x = 0; x < SCREEN_COLUMNS; ++x) {
            shown_[y][x] =
                Cell{' ', static_cast<unsigned char>(shownForeground_), static_cast<unsigned char>(shownBackground_)};
            known_[y][x] = true;
        }
}

void AnsiRenderer::paintLine(std::string_view text, std::string& out) {
    out += "\x1b[0m\x1b[2J\x1b[1;1H";
    out += text;
    forget();
    for (auto& row : known_)
        for (bool& known : row) known = false;
}

void AnsiRenderer::paint(const ScreenModel& model, int terminalColumns, int terminalRows, std::string& out) {
    const int rows = terminalRows < SCREEN_ROWS ? terminalRows : SCREEN_ROWS;
    const int columns = terminalColumns < SCREEN_COLUMNS ? terminalColumns : SCREEN_COLUMNS;
    for (int y = 1; y <= rows; ++y) {
        for (int x = 1; x <= columns; ++x) {
            const Cell& cell = model.cell(x, y);
            Cell& shown = shown_[y - 1][x - 1];
            if (known_[y - 1][x - 1] && shown == cell) continue;
            moveTo(x, y, out);
            colours(cell.foreground, cell.background, out);
            out += shownCharacter(cell.ch);
            shown = cell;
            known_[y - 1][x - 1] = true;
            // At the last column the terminal waits to wrap: its cursor is best placed anew.
            atX_ = x < terminalColumns ? x + 1 : 0;
        }
    }
    // A cursor beyond a small terminal waits at its edge.
    moveTo(model.cursorX() <= terminalColumns ? model.cursorX() : terminalColumns,
           model.cursorY() <= terminalRows ? model.cursorY() : terminalRows, out);
}
