/*
 * Writes text into a ScreenModel and compares its cells and cursor with what the current window
 * should allow. Many cases start from framedWindow, so that text wrapping or scrolling past the
 * window's edges would damage the ring of # around it. The later tests cover refused windows, the
 * colours a cell keeps and the lowest row in use. Cells, window corners and the cursor are all
 * counted from 1 at the top left of the screen, not of the window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/text/screen_model.h"

namespace {

// The characters of the top-left `columns` by `rows` cells, a row a string.
std::vector<std::string> picture(const ScreenModel& screen, int columns, int rows) {
    std::vector<std::string> lines;
    for (int y = 1; y <= rows; ++y) {
        std::string line;
        for (int x = 1; x <= columns; ++x) line += screen.cell(x, y).ch;
        lines.push_back(line);
    }
    return lines;
}

// Rows 1 to 5 filled with seven "#", then the window (3,2)-(6,4) cleared: a frame around it
// shows whatever leaks out of the window.
void framedWindow(ScreenModel& s) {
    s.setWindow(1, 1, 8, 5);
    // The window is eight columns wide for seven #, because a full row would already move the
    // cursor down and the line end would then skip a row. The fifth row has no line end, as that
    // would scroll the first one away.
    s.write("#######\r\n#######\r\n#######\r\n#######\r\n#######");
    s.setWindow(3, 2, 6, 4);
    s.clear();
}

struct Case {
    const char* name;
    // A plain function pointer, so a lambda in the table can't capture anything; it gets a new
    // screen and sets its own window.
    void (*run)(ScreenModel&);
    std::vector<std::string> rows;  // columns 1 to 8 of rows 1 to 5
    // Where the cursor ends on the whole screen: after "abcdef" in the window (3,2)-(6,4), "abcd"
    // fills row 2 and "ef" takes columns 3 and 4 of row 3, which leaves it at (5,3).
    int cursorX, cursorY;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Screen : public ::testing::TestWithParam<Case> {};

const std::vector<std::string> FRAME = {"####### ", "##    # ", "##    # ", "##    # ", "####### "};

}  // namespace

TEST_P(Screen, HoldsTheCellsAndTheCursor) {
    ScreenModel screen;
    GetParam().run(screen);
    EXPECT_EQ(picture(screen, 8, 5), GetParam().rows);
    EXPECT_EQ(screen.cursorX(), GetParam().cursorX);
    EXPECT_EQ(screen.cursorY(), GetParam().cursorY);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, Screen,
    ::testing::Values(
        Case{"ClearFillsOnlyTheWindow", framedWindow, FRAME, 3, 2},
        Case{"WrapsAtTheWindowsRightEdge", [](ScreenModel& s) { framedWindow(s); s.write("abcdef"); },
             {"####### ", "##abcd# ", "##ef  # ", "##    # ", "####### "}, 5, 3},
        Case{"AFullLineLeavesTheCursorOnTheNext", [](ScreenModel& s) { framedWindow(s); s.write("abcd"); },
             {"####### ", "##abcd# ", "##    # ", "##    # ", "####### "}, 3, 3},
        Case{"LineEndsScrollTheWindowBelowItsLastLine",
             [](ScreenModel& s) { framedWindow(s); s.write("11\r\n22\r\n33\r\n44"); },
             {"####### ", "##22  # ", "##33  # ", "##44  # ", "####### "}, 5, 4},
        Case{"WrappingScrollsToo", [](ScreenModel& s) { framedWindow(s); s.write("abcdefghijklmn"); },
             {"####### ", "##efgh# ", "##ijkl# ", "##mn  # ", "####### "}, 5, 4},
        Case{"CarriageReturnAndBackspaceStayInTheWindow",
             [](ScreenModel& s) { framedWindow(s); s.write("abc\bX\rY\b\b"); },
             {"####### ", "##YbX # ", "##    # ", "##    # ", "####### "}, 3, 2},
        Case{"EraseBackReturnsOverTheWrap",
             [](ScreenModel& s) { framedWindow(s); s.write("abcde"); s.eraseBack(); s.eraseBack(); },
             {"####### ", "##abc # ", "##    # ", "##    # ", "####### "}, 6, 2},
        Case{"EraseBackStopsAtTheWindowsCorner",
             [](ScreenModel& s) { framedWindow(s); s.write("a"); s.eraseBack(); s.eraseBack(); },
             FRAME, 3, 2},
        Case{"WindowPutsTheCursorAtItsCorner", [](ScreenModel& s) { s.write("abc"); s.setWindow(2, 3, 9, 4); s.write("x"); },
             {"abc     ", "        ", " x      ", "        ", "        "}, 3, 3},
        Case{"TheWholeScreenScrollsAtRow25",
             [](ScreenModel& s) { s.write("top\r\n"); for (int i = 0; i < 24; ++i) s.write("\r\n"); },
             {"        ", "        ", "        ", "        ", "        "}, 1, 25}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

namespace {

// Both corners belong to the window, so 80 and 25 are the largest that fit; the cases go one past
// each limit, start at 0 or swap the corners.
struct Corners {
    int x1, y1, x2, y2;
};

class InvalidWindow : public ::testing::TestWithParam<Corners> {};

}  // namespace

TEST_P(InvalidWindow, IsIgnored) {
    ScreenModel screen;
    framedWindow(screen);
    // Moves the cursor to (4,2), off the corner where a valid setWindow would put it. If the
    // refused call reset the cursor, the "b" below would overwrite this "a".
    screen.write("a");
    const Corners c = GetParam();
    EXPECT_FALSE(screen.setWindow(c.x1, c.y1, c.x2, c.y2));
    screen.write("bcdef");  // still wraps in the old window, from where the cursor was
    EXPECT_EQ(picture(screen, 8, 5),
              (std::vector<std::string>{"####### ", "##abcd# ", "##ef  # ", "##    # ", "####### "}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Corners, InvalidWindow,
                         ::testing::Values(Corners{4, 1, 3, 5}, Corners{1, 5, 5, 4}, Corners{0, 1, 5, 5},
                                           Corners{1, 0, 5, 5}, Corners{1, 1, 81, 25}, Corners{1, 1, 80, 26},
                                           Corners{81, 1, 81, 1}));
// clang-format on

TEST(Screen, ColoursAreCarriedByCells) {
    ScreenModel screen;
    screen.setBackground(1);
    screen.setWindow(1, 1, 3, 2);
    screen.clear();
    // Set after the clear, so only the letters get colour 14 and the blanks keep 7.
    screen.setForeground(14);
    screen.write("ab");
    EXPECT_EQ(screen.cell(1, 1), (Cell{'a', 14, 1}));
    EXPECT_EQ(screen.cell(3, 2), (Cell{' ', 7, 1}));  // cleared in light gray on blue
    EXPECT_EQ(screen.cell(4, 1), (Cell{' ', 7, 0}));  // outside the window: untouched

    screen.setForeground(4 + 16);  // no blink bit: the foreground is 0 to 15
    screen.setBackground(2 + 8);   // and the background 0 to 7
    // The cursor is still in row 1 after "ab", so the first line end only moves it to row 2, the
    // window's last.
    screen.write("\r\n\r\n");      // the second line end scrolls a blank line in, in these colours
    // The old row 2 has moved up over "ab" with the colours it was cleared in; only the new row
    // has the masked ones, 20 giving 4 and 10 giving 2.
    EXPECT_EQ(screen.cell(1, 1), (Cell{' ', 7, 1}));
    EXPECT_EQ(screen.cell(1, 2), (Cell{' ', 4, 2}));
}

TEST(Screen, LowestUsedRowCountsTextAndColouredBackgrounds) {
    ScreenModel screen;
    EXPECT_EQ(screen.lowestUsedRow(), 0);
    screen.setWindow(1, 3, 80, 10);
    // The x lands in row 3 and the line ends take the cursor to row 5, but a cursor alone doesn't
    // make a row used.
    screen.write("x\r\n\r\n");
    EXPECT_EQ(screen.lowestUsedRow(), 3);
    screen.setBackground(4);
    // A window of a single cell, so the clear colours one blank in row 12, and that is enough to
    // count.
    screen.setWindow(70, 12, 70, 12);
    screen.clear();
    EXPECT_EQ(screen.lowestUsedRow(), 12);
}
