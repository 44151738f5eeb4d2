// The window on Wayland: weston, the reference compositor, on its X11 back end in a private Xvfb.
// Its kiosk shell gives the window the whole output, so the canvas lies at the X screen's corner.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "tests/support/run_program.h"
#include "tests/xvfb/live_program.h"
#include "tests/xvfb/screenshot.h"
#include "tests/xvfb/weston.h"
#include "tests/xvfb/worked_example.h"

namespace {

const std::string EXAMPLE = WORKED_EXAMPLE;
const std::string SIDE_VIEW_QUESTION = "Wilt u de grafische voorstelling zien ? j/n\r\n";
const std::string TITLE = "Dit programma berekend";

class Wayland : public ::testing::Test {
protected:
    void SetUp() override { startWeston(640, 480); }

    void startWeston(int width, int height) {
        std::string why;
        if (!westonInstalled(why)) GTEST_SKIP() << why;
        weston.reset();
        weston = std::make_unique<Weston>(width, height);
        if (weston->endedAtStart()) GTEST_SKIP() << "this machine cannot run weston: " << weston->failure();
        ASSERT_EQ(weston->failure(), "");
    }

    // The X screen once it shows a frame for which `shown` holds, or an empty shot.
    template <typename Shown>
    Screenshot screenWhen(Shown shown) const {
        const long long deadline = nowMs() + 20000;
        while (nowMs() < deadline) {
            Screenshot shot = Screenshot::take(weston->xDisplay());
            if (shown(shot)) return shot;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return {};
    }

    Screenshot drawnScreen() const { return screenWhen(showsTheDrawing); }

    // Until the drawing is gone from the screen, the window with it; false if it stays.
    bool drawingGone() const {
        return !screenWhen([](const Screenshot& shot) { return !shot.empty() && !showsTheDrawing(shot); }).empty();
    }

    std::unique_ptr<Weston> weston;
};

}  // namespace

TEST_F(Wayland, ShowsTheWorkedExampleAndSmallNEndsTheRun) {
    LiveProgram program(weston->clientEnvironment());
    program.send(EXAMPLE + "nnj");
    const Screenshot shot = drawnScreen();
    ASSERT_FALSE(shot.empty()) << "no drawing on weston's output: " << program.err();
    EXPECT_EQ(shot.width, 640);
    EXPECT_EQ(shot.height, 480);
    expectTheWorkedExample(shot);
    program.send("n");
    EXPECT_EQ(program.waitForExit(), 0);
    EXPECT_TRUE(program.out().ends_with(SIDE_VIEW_QUESTION)) << program.out();
    EXPECT_EQ(program.err(), "");
}

TEST_F(Wayland, AnEnlargedWindowShowsTheDrawingAtTwiceItsSizeInTheMiddle) {
    // The kiosk shell gives the window the output's whole 1300 by 1000 pixels: twice 640 by 480
    // fits, three times does not, so 2x with 10 pixels left and 20 above.
    startWeston(1300, 1000);
    LiveProgram program(weston->clientEnvironment());
    program.send(EXAMPLE + "nnj");
    const Screenshot shot =
        screenWhen([](const Screenshot& s) { return !s.empty() && s.at(10 + 2 * 40, 20 + 2 * 400) == BLUE_RGB; });
    ASSERT_FALSE(shot.empty()) << "no enlarged drawing on weston's output";
    for (const auto& [x, y] : {std::pair{90, 820}, {91, 820}, {90, 821}, {91, 821}})
        EXPECT_EQ(shot.at(x, y), BLUE_RGB) << "the ground line's first pixel, enlarged, at " << x << "," << y;
    EXPECT_EQ(shot.at(89, 820), BLACK_RGB) << "left of the ground line";
    EXPECT_EQ(shot.at(10 + 2 * 11, 20 + 2 * 20), GREEN_RGB) << "the legend's B";
    EXPECT_EQ(shot.at(5, 500), BLACK_RGB) << "the border";
    program.send("n");
    EXPECT_EQ(program.waitForExit(), 0);
}

// The answer to the drawing's question, typed in the window or in the terminal.
namespace {

constexpr int NEW_PASS = -1;

struct Answer {
    const char* name;
    bool inTheWindow;  // else on the program's own input
    const char* key;   // xdotool's name of the key, or the byte sent
    int outcome;       // the exit code, or NEW_PASS
};

void PrintTo(const Answer& a, std::ostream* os) { *os << a.name; }

class AnswerOnWayland : public Wayland, public ::testing::WithParamInterface<Answer> {};

}  // namespace

TEST_P(AnswerOnWayland, EndsTheRunOrStartsANewPassThatOpensTheWindowAgain) {
    const Answer& a = GetParam();
    LiveProgram program(weston->clientEnvironment());
    program.send(EXAMPLE + "nnj");
    ASSERT_FALSE(drawnScreen().empty());
    if (a.inTheWindow) {
        ASSERT_TRUE(typeOnXDisplay(weston->xDisplay(), a.key));
    } else {
        program.send(a.key);
    }
    if (a.outcome == NEW_PASS) {
        ASSERT_TRUE(program.waitForOutput(TITLE, 2)) << "no second pass: " << program.out();
        EXPECT_TRUE(drawingGone()) << "the window stayed";
        program.send(EXAMPLE + "nnj");
        EXPECT_FALSE(drawnScreen().empty()) << "the second pass shows no drawing";
        program.send("n");
        EXPECT_EQ(program.waitForExit(), 0);
    } else {
        EXPECT_EQ(program.waitForExit(), a.outcome);
        EXPECT_EQ(program.out().find(TITLE), program.out().rfind(TITLE));
    }
    EXPECT_EQ(program.err(), "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, AnswerOnWayland,
                         ::testing::Values(Answer{"SmallNInTheWindow", true, "n", 0},
                                           Answer{"CapitalNInTheWindow", true, "N", NEW_PASS},
                                           Answer{"AKeyInTheTerminal", false, "x", NEW_PASS}));
// clang-format on

TEST_F(Wayland, ACompositorThatEndsWhileTheDrawingWaitsEndsTheRunWithCode1) {
    LiveProgram program(weston->clientEnvironment());
    program.send(EXAMPLE + "nnj");
    ASSERT_FALSE(drawnScreen().empty());
    weston->stop();
    EXPECT_EQ(program.waitForExit(), 1);
    EXPECT_TRUE(program.out().ends_with(SIDE_VIEW_QUESTION)) << program.out();
    EXPECT_EQ(program.err(), "");
}
