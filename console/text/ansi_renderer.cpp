#include "console/text/ansi_renderer.h"

#include "console/text/terminal_sequences.h"

namespace {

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
    out += cursorTo(y, x).view();
    atX_ = x;
    atY_ = y;
}

void AnsiRenderer::colours(int foreground, int background, std::string& out) {
    if (foreground == shownForeground_ && background == shownBackground_) return;
    // The first colours also reset what an earlier program left (bold, underline, ...).
    out += coloursOf(foreground, background, shownForeground_ < 0).view();
    shownForeground_ = foreground;
    shownBackground_ = background;
}

void AnsiRenderer::wipe(int foreground, int background, std::string& out) {
    colours(foreground, background, out);
    out += ERASE_DISPLAY;
    for (int y = 0; y < SCREEN_ROWS; ++y)
        for (int x = 0; x < SCREEN_COLUMNS; ++x) {
            shown_[y][x] =
                Cell{' ', static_cast<unsigned char>(shownForeground_), static_cast<unsigned char>(shownBackground_)};
            known_[y][x] = true;
        }
}

void AnsiRenderer::paintLine(std::string_view text, std::string& out) {
    out += ATTRIBUTES_RESET;
    out += ERASE_DISPLAY;
    out += cursorTo(1, 1).view();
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
