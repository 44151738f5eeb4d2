/*
 * Draws the side view on a recording device and checks the calls, the lines and the errors that
 * break a drawing off. The order is fixed: the inputs are set, BEREKENSECTORS computes the design,
 * the screen is opened, and only then is anything drawn. Tests of ZIJAANZICHT's answer feed it a
 * key through a pipe and run it in a child process, because some answers end the run; there the
 * exit code carries the result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "calc/geometry.h"
#include "calc/ontwerp.h"
#include "console/run/failure.h"
#include "console/text/console_testing.h"
#include "sideview/drawing.h"
#include "sideview/zijaanzicht.h"
#include "tests/sideview/recording_device.h"
#include "tests/support/design_inputs.h"
#include "tests/support/x87.h"

namespace {

// Both calls are needed before each drawing: the drawing works from the computed design, which
// would otherwise still be that of earlier inputs.
void computeDesign(const DesignInputs& in) {
    setDesignInputs(in);
    BEREKENSECTORS();
}

class SideView : public ::testing::Test {
protected:
    void SetUp() override { useGraphicsDevice(&device); }
    // The device is installed by pointer and dies with the fixture, so it has to be taken out
    // first.
    void TearDown() override { useGraphicsDevice(nullptr); }

    // The drawing on an open screen; a failing coordinate's error code, or 0.
    int draw(const DesignInputs& inputs = {}) {
        // Kept outside the try, so that an error in the computation fails the test instead of
        // passing for a drawing error.
        computeDesign(inputs);
        std::int16_t driver = DETECT, mode = 0;
        INITGRAPH(driver, mode, "");
        EXPECT_EQ(GRAPHRESULT(), GROK);
        try {
            drawDesignLines();
            drawLegend();
        } catch (const RunError& error) {
            // The lines drawn before the error stay in the device, where the caller can count
            // them.
            return error.code;
        }
        return 0;
    }

    // Each test gets a fresh fixture and thus empty records, which is why they can be compared
    // whole or by fixed index.
    RecordingDevice device;
};

// clang-format off
const std::vector<std::string> WORKED_EXAMPLE_CALLS = {
    "SETCOLOR(BLUE)", "SETLINESTYLE(DASHEDLN, 0, NORMWIDTH)", "LINE(40, 400, 600, 400)",
    "SETLINESTYLE(SOLIDLN, 0, NORMWIDTH)", "SETCOLOR(GREEN)", "LINE(300, 400, 300, 112)",
    "SETCOLOR(WHITE)", "LINE(300, 112, 524, 400)",
    "SETCOLOR(RED)", "LINE(348, 400, 460, 316)", "LINE(200, 400, 400, 244)",
    "SETCOLOR(BROWN)", "LINE(180, 360, 420, 360)", "LINE(180, 352, 420, 352)", "LINE(180, 360, 180, 352)",
    "LINE(420, 360, 420, 352)",
    "SETCOLOR(YELLOW)", "LINE(100, 356, 180, 356)",
    "SETCOLOR(RED)", "LINE(100, 356, 344, 168)",
    "SETLINESTYLE(SOLIDLN, 0, THICKWIDTH)", "LINE(200, 400, 252, 360)", "LINE(348, 400, 400, 360)",
    "SETLINESTYLE(DASHEDLN, 0, NORMWIDTH)", "SETCOLOR(BROWN)", "LINE(180, 352, 180, 112)", "LINE(420, 352, 420, 112)",
    "LINE(420, 112, 340, 112)", "LINE(340, 112, 320, 160)", "LINE(320, 160, 280, 160)", "LINE(280, 160, 260, 112)",
    "LINE(260, 112, 180, 112)",
    "SETCOLOR(GREEN)", "OUTTEXTXY(10, 20, \"Betekenis van de kleuren:\") in GREEN",
    "SETCOLOR(RED)", "OUTTEXTXY(10, 40, \"rood: doorsnee van de drie sectoren\") in RED",
    "OUTTEXTXY(30, 60, \"linker: sector aandrijfarm (153.91)\") in RED",
    "OUTTEXTXY(30, 80, \"middelste: sector Noord (128.06)\") in RED",
    "OUTTEXTXY(30, 100, \"rechter: sector Zuid (69.43)\") in RED",
    "SETCOLOR(LIGHTGRAY)", "OUTTEXTXY(10, 120, \"wit: virtuele poolas\") in LIGHTGRAY",
    "OUTTEXTXY(10, 140, \"bruin doorgetrokken lijn: platvorm\") in LIGHTGRAY",
    "OUTTEXTXY(10, 160, \"bruin gebroken lijn: rockerbox\") in LIGHTGRAY",
    "OUTTEXTXY(10, 180, \"geel: aandrijfarm\") in LIGHTGRAY",
    "OUTTEXTXY(10, 200, \"groen: hoogte tot zwaartepunt\") in LIGHTGRAY",
    "OUTTEXTXY(10, 220, \"blauw: grens tussen platvorm \") in LIGHTGRAY",
    "OUTTEXTXY(70, 240, \"en onderstel\") in LIGHTGRAY",
    "SETCOLOR(WHITE)", "OUTTEXTXY(70, 430, \"wilt u nieuwe waarden invoeren? j/n\") in WHITE",
};
// clang-format on

}  // namespace

TEST_F(SideView, WorkedExampleDrawsItsTwentyLinesAndThirteenTextsInOrder) {
    ASSERT_EQ(draw(), 0);
    // Compares the complete sequence, so an extra, missing or moved colour or style setting fails
    // too, even where the picture would look the same.
    EXPECT_EQ(device.calls, WORKED_EXAMPLE_CALLS);
}

TEST_F(SideView, WorkedExampleLinesCarryTheStyleInForce) {
    ASSERT_EQ(draw(), 0);
    ASSERT_EQ(device.lines.size(), 20u);
    for (std::size_t i = 0; i < device.lines.size(); ++i) {
        // Lines are numbered from 1, as in Case::lineNumber below.
        const int number = static_cast<int>(i) + 1;
        const bool dashed = number == 1 || number >= 14;
        // The two red sector parts between the ground and the platform.
        const bool thick = number == 12 || number == 13;
        EXPECT_EQ(device.lines[i].style, dashed ? DASHEDLN : SOLIDLN) << "line " << number;
        EXPECT_EQ(device.lines[i].thickness, thick ? THICKWIDTH : NORMWIDTH) << "line " << number;
    }
}

TEST_F(SideView, LegendCutsADiameterToSixCharactersWithoutRounding) {
    computeDesign({});
    // Overwritten after the computation, which would otherwise put its own result there.
    ONTWERP.SECTOR_NOORD = fromX87(1234.567L);
    std::int16_t driver = DETECT, mode = 0;
    INITGRAPH(driver, mode, "");
    drawLegend();
    // Index 5 because the log holds only the legend: two colour settings and three texts come
    // before this one. Rounding would have given 1234.6.
    EXPECT_EQ(device.calls[5], "OUTTEXTXY(30, 80, \"middelste: sector Noord (1234.5)\") in RED");
}

// Further designs from the worked example with one input changed: a line of the drawing that
// shows the case, or the error that ends the drawing and how many lines came before it.
struct Case {
    const char* name;
    DesignInputs inputs;
    int error;
    // The exact count, for a complete drawing (20) as well as for one that an error breaks off.
    std::size_t linesDrawn;
    int lineNumber;  // 1..20, checked when not 0
    // Left empty in a row whose lineNumber is 0.
    DrawnLine line;
};

// The pointer to member lets a table row name the one input it changes; the others keep their
// defaults.
DesignInputs with(long double DesignInputs::*field, long double value) {
    DesignInputs inputs;
    inputs.*field = value;
    return inputs;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Adds only the parameter interface, since SideView already derives from Test and TestWithParam
// would bring in a second Test base.
class FurtherCase : public SideView, public ::testing::WithParamInterface<Case> {};

TEST_P(FurtherCase, DrawsOrFailsAsDesigned) {
    const Case& c = GetParam();
    EXPECT_EQ(draw(c.inputs), c.error);
    // Fatal, because the line looked up below must exist.
    ASSERT_EQ(device.lines.size(), c.linesDrawn);
    if (c.lineNumber != 0) {
        // In Latitude1, for instance, the centre of gravity at 72 cm puts the axis' foot 72 / tan
        // 1°, about 4125 cm, from the middle, hence x = 300 + 4 * 4125 = 16800.
        EXPECT_EQ(device.lines[c.lineNumber - 1], c.line);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Designs, FurtherCase,
    ::testing::Values(
        // HALFPLV 30.5 rounds to 30, like 60; 31.5 rounds to 32.
        Case{"Size61", with(&DesignInputs::BREEDTE_PLATVORM, 61), 0, 20, 6, {180, 360, 420, 360, BROWN, SOLIDLN, NORMWIDTH}},
        Case{"Size63", with(&DesignInputs::BREEDTE_PLATVORM, 63), 0, 20, 6, {172, 360, 428, 360, BROWN, SOLIDLN, NORMWIDTH}},
        // HALFPLV 22.5 and HALFPLV / 3 = 7.5 both round to even.
        Case{"Size45Platform", with(&DesignInputs::BREEDTE_PLATVORM, 45), 0, 20, 6, {212, 360, 388, 360, BROWN, SOLIDLN, NORMWIDTH}},
        Case{"Size45NotchTop", with(&DesignInputs::BREEDTE_PLATVORM, 45), 0, 20, 16, {388, 112, 332, 112, BROWN, DASHEDLN, NORMWIDTH}},
        Case{"Size45NotchBottom", with(&DesignInputs::BREEDTE_PLATVORM, 45), 0, 20, 18, {316, 160, 284, 160, BROWN, DASHEDLN, NORMWIDTH}},
        Case{"Size45NotchNorth", with(&DesignInputs::BREEDTE_PLATVORM, 45), 0, 20, 19, {284, 160, 268, 112, BROWN, DASHEDLN, NORMWIDTH}},
        // The polar axis meets the ground far to the right: drawn, leaving the screen.
        Case{"Latitude1", with(&DesignInputs::ALTITUDE, 1), 0, 20, 3, {300, 112, 16800, 400, WHITE, SOLIDLN, NORMWIDTH}},
        // 300 + 4 * 8250 = 33300 does not fit: lines 1 and 2 only.
        Case{"Latitude05", with(&DesignInputs::ALTITUDE, 0.5L), ERROR_RANGE, 2, 2, {300, 400, 300, 112, GREEN, SOLIDLN, NORMWIDTH}},
        // BASIS_BODEMR about 4e12 has no 32-bit nearest integer.
        Case{"LatitudeTiny", with(&DesignInputs::ALTITUDE, 1e-9L), ERROR_INVALID_OPERATION, 2, 0, {}},
        // A tall rocker box puts the centre of gravity above the screen; off screen is no error.
        Case{"Tall", with(&DesignInputs::HOOGTE_RBOX, 150), 0, 20, 2, {300, 400, 300, -248, GREEN, SOLIDLN, NORMWIDTH}}));
// clang-format on

// ZIJAANZICHT as a whole: its answer read through the console from a pipe.
class SideViewAnswer : public SideView {
protected:
    // Starts the console on a pipe holding the keys and an output that goes nowhere.
    static void startConsoleWithKeys(const char* keys) {
        int fds[2];
        // An abort cannot be mistaken for one of the expected exit codes, so a failed setup fails
        // the test.
        if (pipe(fds) != 0) std::abort();
        // The keys are written before anyone reads, which works because a few bytes fit in the
        // pipe's buffer. The length leaves out the terminating zero, which would otherwise arrive
        // as a further key.
        if (write(fds[1], keys, std::char_traits<char>::length(keys)) < 0) std::abort();
        // With the writing end closed, a read past the last key meets the end of the input instead
        // of waiting forever.
        close(fds[1]);
        startConsoleOn(fds[0], open("/dev/null", O_WRONLY));
    }
};

TEST_F(SideViewAnswer, AnyKeyButSmallNClosesTheScreenAndReturns) {
    // In this style the child starts the test program afresh and runs this test up to the
    // statement, instead of going on from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The capital N shows that case matters, and Escape that the key need not be a letter.
    for (const char* key : {"N", "j", "\x1b"}) {
        // What the child changes in device and ONTWERP never reaches this process, so the checks
        // are made in the child and folded into its exit code: 42 if the screen was closed once,
        // GD is VGA and CH holds the key, otherwise 43.
        EXPECT_EXIT(
            {
                startConsoleWithKeys(key);
                computeDesign({});
                ZIJAANZICHT();
                std::exit(device.closes == 1 && ONTWERP.GD == VGA && ONTWERP.CH == key[0] ? 42 : 43);
            },
            ::testing::ExitedWithCode(42), "")
            << "key " << int(key[0]);
    }
}

TEST_F(SideViewAnswer, SmallNEndsTheRunWithTheScreenLeftOpen) {
    // Code 0 has to come from ZIJAANZICHT itself; if it returned, the exit after it would give 43.
    EXPECT_EXIT(
        {
            startConsoleWithKeys("n");
            computeDesign({});
            ZIJAANZICHT();
            std::exit(43);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(SideViewAnswer, AScreenThatCannotOpenEndsTheRunWithCode1AndNothingDrawn) {
    // Set ahead of the death test, so that the child's device refuses to open as well.
    device.openResult = GRNOTDETECTED;
    // The key N would let ZIJAANZICHT return if it went on despite the failed opening, so that
    // mistake shows as 43 rather than as a wait for input.
    EXPECT_EXIT(
        {
            startConsoleWithKeys("N");
            computeDesign({});
            ZIJAANZICHT();
            std::exit(43);
        },
        ::testing::ExitedWithCode(1), "");
}

TEST_F(SideView, ACoordinateOutOfRangeIsReportedAtZIJAANZICHT) {
    // At this latitude the third line's end would lie at x = 33300, so the drawing fails before an
    // answer is needed, and the test can run in this process without a console.
    computeDesign(with(&DesignInputs::ALTITUDE, 0.5L));
    try {
        ZIJAANZICHT();
        FAIL() << "no error";
    } catch (const RunError& error) {
        EXPECT_EQ(error.code, ERROR_RANGE);
        // The error names the operation it arose in, so the report points to the side view and not
        // to a helper that maps coordinates.
        EXPECT_STREQ(error.location, "ZIJAANZICHT");
    }
    EXPECT_TRUE(device.isOpen);  // the screen stays open for the report
}
