#pragma once
// The 80 by 25 text screen as cells (character, foreground, background), with the text window,
// the cursor and the current colours. Writing wraps at the window's right edge and scrolls the
// window below its last line; a terminal shows what the model holds.
#include <string_view>

constexpr int SCREEN_COLUMNS = 80;
constexpr int SCREEN_ROWS = 25;

struct Cell {
    char ch = ' ';
    unsigned char foreground = 7;
    unsigned char background = 0;
    bool operator==(const Cell&) const = default;
    // In use: it holds a character or a coloured background, and a terminal must show it.
    bool inUse() const { return ch != ' ' || background != 0; }
};

class ScreenModel {
public:
    ScreenModel();

    void setForeground(int colour) { foreground_ = static_cast<unsigned char>(colour & 15); }
    void setBackground(int colour) { background_ = static_cast<unsigned char>(colour & 7); }
    // Columns and rows from 1, corners included; false (and nothing changed) when the corners
    // are out of order or off the screen.
    bool setWindow(int x1, int y1, int x2, int y2);
    // Blanks in the current colours over the window; the cursor to its top-left corner.
    void clear();
    // Text at the cursor: CR to the window's left edge, LF one line down (scrolling at the
    // bottom), BS one column back; every other byte takes a cell.
    void write(std::string_view text);
    // Takes back the last character written, also across the line it wrapped from.
    void eraseBack();

    // Columns and rows from 1.
    const Cell& cell(int x, int y) const { return cells_[y - 1][x - 1]; }
    int cursorX() const { return x_; }
    int cursorY() const { return y_; }
    int foreground() const { return foreground_; }
    int background() const { return background_; }
    int windowRight() const { return right_; }
    int windowBottom() const { return bottom_; }
    bool windowIsWholeScreen() const {
        return left_ == 1 && top_ == 1 && right_ == SCREEN_COLUMNS && bottom_ == SCREEN_ROWS;
    }
    // The lowest row holding a character or a coloured background; 0 when the screen is blank.
    int lowestUsedRow() const;
    struct Extent {
        int columns, rows;
    };
    // How large a terminal must be to show all that is written and all the window will take:
    // the used cells, the cursor, and a window smaller than the screen.
    Extent usedExtent() const;

private:
    void put(char c);
    void lineFeed();

    Cell cells_[SCREEN_ROWS][SCREEN_COLUMNS];
    int left_ = 1, top_ = 1, right_ = SCREEN_COLUMNS, bottom_ = SCREEN_ROWS;
    int x_ = 1, y_ = 1;
    unsigned char foreground_ = 7, background_ = 0;
};
