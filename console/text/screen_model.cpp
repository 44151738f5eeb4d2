/*
 * Keeps the screen as a grid of cells that writing fills at a cursor. Plain characters go from
 * write through put, which wraps into lineFeed, and that scrolls the window's cells alone.
 * Positions count from 1 and the array from 0, hence the - 1 in each access. The cursor stays
 * inside the window, which setWindow keeps on the screen, so put needs no bounds check.
 */
#include "console/text/screen_model.h"

ScreenModel::ScreenModel() = default;

bool ScreenModel::setWindow(int x1, int y1, int x2, int y2) {
    if (x1 < 1 || y1 < 1 || x2 > SCREEN_COLUMNS || y2 > SCREEN_ROWS || x1 > x2 || y1 > y2) return false;
    left_ = x1;
    top_ = y1;
    right_ = x2;
    bottom_ = y2;
    x_ = x1;
    y_ = y1;
    return true;
}

void ScreenModel::clear() {
    const Cell blank{' ', foreground_, background_};
    for (int y = top_; y <= bottom_; ++y)
        for (int x = left_; x <= right_; ++x) cells_[y - 1][x - 1] = blank;
    x_ = left_;
    y_ = top_;
}

void ScreenModel::write(std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '\r': x_ = left_; break;
        case '\n': lineFeed(); break;
        case '\b':
            if (x_ > left_) --x_;
            break;
        case '\a': break;
        default: put(c);
        }
    }
}

void ScreenModel::put(char c) {
    cells_[y_ - 1][x_ - 1] = Cell{c, foreground_, background_};
    // The wrap comes at once: in the full window, a character in column 80 of row 25 already
    // scrolls.
    if (++x_ > right_) {
        x_ = left_;
        lineFeed();
    }
}

void ScreenModel::lineFeed() {
    if (y_ < bottom_) {
        ++y_;
        return;
    }
    // The window scrolls up one line; the new bottom line is blank in the current colours.
    for (int y = top_; y < bottom_; ++y)
        for (int x = left_; x <= right_; ++x) cells_[y - 1][x - 1] = cells_[y][x - 1];
    for (int x = left_; x <= right_; ++x) cells_[bottom_ - 1][x - 1] = Cell{' ', foreground_, background_};
}

void ScreenModel::eraseBack() {
    if (x_ > left_) {
        --x_;
    } else if (y_ > top_) {
        // The row above ends at the right edge: from column 1 of row 5 the cursor goes to column
        // 80 of row 4.
        --y_;
        x_ = right_;
    } else {
        return;
    }
    cells_[y_ - 1][x_ - 1] = Cell{' ', foreground_, background_};
}

int ScreenModel::lowestUsedRow() const {
    for (int y = SCREEN_ROWS; y >= 1; --y)
        for (int x = 1; x <= SCREEN_COLUMNS; ++x)
            if (cells_[y - 1][x - 1].inUse()) return y;
    return 0;
}

ScreenModel::Extent ScreenModel::usedExtent() const {
    // The cursor is the least extent, so a blank screen still gives 1 by 1.
    Extent extent{x_, y_};
    if (!windowIsWholeScreen()) extent = {right_ > x_ ? right_ : x_, bottom_ > y_ ? bottom_ : y_};
    for (int y = 1; y <= SCREEN_ROWS; ++y)
        for (int x = 1; x <= SCREEN_COLUMNS; ++x)
            if (cells_[y - 1][x - 1].inUse()) {
                if (x > extent.columns) extent.columns = x;
                if (y > extent.rows) extent.rows = y;
            }
    return extent;
}
