#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "console/graphics/palette.h"
#include "tests/support/run_program.h"
#include "tests/xvfb/live_program.h"
#include "tests/xvfb/screenshot.h"
#include "tests/xvfb/worked_example.h"
#include "tests/xvfb/x_server.h"
#include "tests/xvfb/x_window.h"

#include <X11/keysym.h>

namespace {

const std::string EXAMPLE = WORKED_EXAMPLE;
const std::string SIDE_VIEW_QUESTION = "Wilt u de grafische voorstelling zien ? j/n\r\n";
const std::string RESTART_QUESTION = "wilt u nieuwe waarden invoeren? j/n\r\n";
const char* const WINDOW_NAME = "sectorplan - zijaanzicht";

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        if (!installed("Xvfb") || !installed("xwd")) GTEST_SKIP() << "Xvfb and xwd (x11-apps) are needed";
        server = std::make_unique<XServer>();
        ASSERT_TRUE(server->running());
    }

    // The window once its drawing is shown: the ground line's first dash is blue.
    Screenshot drawnWindow() const {
        const long long deadline = nowMs() + 20000;
        while (nowMs() < deadline) {
            const Screenshot shot = Screenshot::take(server->display(), WINDOW_NAME);
            if (showsTheDrawing(shot)) return shot;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return {};
    }

    std::unique_ptr<XServer> server;
};

}  // namespace

TEST_F(Window, ShowsTheWorkedExampleAndSmallNEndsTheRun) {
    LiveProgram program(server->display());
    program.send(EXAMPLE + "nnj");
    const Screenshot shot = drawnWindow();
    ASSERT_FALSE(shot.empty()) << "no drawing in a window named \"" << WINDOW_NAME << "\"";
    EXPECT_EQ(shot.width, 640);
    EXPECT_EQ(shot.height, 480);
    expectTheWorkedExample(shot);
    EXPECT_NE(program.mappedFiles().find("libSDL2-2.0.so.0"), std::string::npos);

    program.send("n");
    EXPECT_EQ(program.waitForExit(), 0);
    EXPECT_TRUE(endsWith(program.out(), SIDE_VIEW_QUESTION)) << program.out();
    EXPECT_EQ(program.err(), "");
}

TEST_F(Window, AnEnlargedWindowShowsTheDrawingAtTwiceItsSizeInTheMiddle) {
    server = std::make_unique<XServer>(1400, 1000);
    ASSERT_TRUE(server->running());
    LiveProgram program(server->display());
    program.send(EXAMPLE + "nnj");
    ASSERT_FALSE(drawnWindow().empty());
    ASSERT_TRUE(resizeWindow(server->display(), WINDOW_NAME, 1300, 1000));
    // Twice 640 by 480 fits, three times does not: 2x, with 10 pixels left and 20 above.
    Screenshot shot;
    const long long deadline = nowMs() + 20000;
    while (nowMs() < deadline) {
        shot = Screenshot::take(server->display(), WINDOW_NAME);
        if (shot.width == 1300 && shot.at(10 + 2 * 40, 20 + 2 * 400) == BLUE_RGB) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_EQ(shot.width, 1300);
    for (const auto& [x, y] : {std::pair{90, 820}, {91, 820}, {90, 821}, {91, 821}})
        EXPECT_EQ(shot.at(x, y), BLUE_RGB) << "the ground line's first pixel, enlarged, at " << x << "," << y;
    EXPECT_EQ(shot.at(89, 820), BLACK_RGB) << "left of the ground line";
    EXPECT_EQ(shot.at(10 + 2 * 11, 20 + 2 * 20), GREEN_RGB) << "the legend's B";
    EXPECT_EQ(shot.at(5, 500), BLACK_RGB) << "the border";
    program.send("n");
    EXPECT_EQ(program.waitForExit(), 0);
}

TEST_F(Window, CapitalNClosesTheWindowAndTheNextPassOpensItAnew) {
    LiveProgram program(server->display());
    program.send(EXAMPLE + "nnj");
    ASSERT_FALSE(drawnWindow().empty());
    program.send("N");
    ASSERT_TRUE(program.waitForOutput("Dit programma berekend", 2)) << "no second pass: " << program.out();
    // The window is gone: xwd finds no window of that name.
    const long long deadline = nowMs() + 5000;
    while (!Screenshot::take(server->display(), WINDOW_NAME).empty() && nowMs() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(Screenshot::take(server->display(), WINDOW_NAME).empty());

    program.send(EXAMPLE + "nnj");
    ASSERT_FALSE(drawnWindow().empty()) << "the second pass shows no drawing";
    program.send("n");
    EXPECT_EQ(program.waitForExit(), 0);
    EXPECT_EQ(program.err(), "");
}

TEST_F(Window, ACoordinateOutOfRangeIsReportedWithTheLinesBeforeItOnTheScreen) {
    LiveProgram program(server->display());
    program.send("60\n2\n10\n0.5\n20\n60\n5\nnnj");
    EXPECT_EQ(program.waitForExit(), 201);
    EXPECT_TRUE(endsWith(program.out(), SIDE_VIEW_QUESTION + "Runtime error 201 at ZIJAANZICHT.\r\n")) << program.out();
    EXPECT_EQ(program.err(), "");
}

// SDL told to log every event writes to standard error whenever the window gets one, all the
// time the drawing waits; none of it may reach the terminal, and the console's own texts must.
TEST_F(Window, NothingTheLibrariesSayWhileTheWindowLivesReachesTheTerminal) {
    LiveProgram program(Environment{{"DISPLAY", server->display()}, {"SDL_EVENT_LOGGING", "1"}});
    program.send(EXAMPLE + "nnj");
    ASSERT_FALSE(drawnWindow().empty());
    ASSERT_TRUE(typeInWindow(server->display(), WINDOW_NAME, XK_x));
    ASSERT_TRUE(program.waitForOutput("Dit programma berekend", 2)) << "no second pass: " << program.out();
    program.send(EXAMPLE + "nnxn");
    EXPECT_EQ(program.waitForExit(), 0);
    EXPECT_TRUE(endsWith(program.out(), RESTART_QUESTION)) << program.out();
    EXPECT_EQ(program.err(), "");
}

TEST_F(Window, ARunThatDeclinesTheSideViewNeverLoadsSdl) {
    LiveProgram program(server->display());
    program.send(EXAMPLE + "nnx");
    ASSERT_TRUE(program.waitForOutput(RESTART_QUESTION));
    const std::string maps = program.mappedFiles();
    ASSERT_NE(maps.find("sectorplan"), std::string::npos) << "the maps of the running program";
    EXPECT_EQ(maps.find("libSDL2"), std::string::npos);
    EXPECT_EQ(maps.find("libX11"), std::string::npos);
    program.send("n");
    EXPECT_EQ(program.waitForExit(), 0);
}

// The side view needs no message bus, and the libraries under SDL are given none: traced, the
// run starts no dbus-launch (a fake one first on PATH, as a bus library would find it to start a
// session bus) and connects to no bus named to it, and the window shows the worked example.
namespace {

struct BusCase {
    const char* name;
    bool named;    // DBUS_SESSION_BUS_ADDRESS names the socket; else XDG_RUNTIME_DIR/bus is it
    bool inPlace;  // the socket is there (else its folder holds none: a bus would be started)
};

void PrintTo(const BusCase& c, std::ostream* os) { *os << c.name; }

class WindowWithoutBus : public Window, public ::testing::WithParamInterface<BusCase> {};

// A socket bound at the path, as a bus's is; the bus never answers, since the run must not ask.
int boundSocket(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    if (fd >= 0) close(fd);
    return -1;
}

}  // namespace

TEST_P(WindowWithoutBus, StartsNoBusAndConnectsToNone) {
    const BusCase& c = GetParam();
    if (!installed("strace")) GTEST_SKIP() << "strace is needed";
    if (std::system("strace -o /dev/null true") != 0) GTEST_SKIP() << "strace cannot trace here (no ptrace)";
    const TempDir folder;
    const std::string bus = folder.file("bus"), started = folder.file("dbus-launch-ran");
    ASSERT_EQ(mkdir(folder.file("bin").c_str(), 0700), 0);
    std::ofstream(folder.file("bin/dbus-launch")) << "#!/bin/sh\ntouch '" << started << "'\nexit 1\n";
    ASSERT_EQ(chmod(folder.file("bin/dbus-launch").c_str(), 0700), 0);
    const int socket = c.inPlace ? boundSocket(bus) : -1;
    ASSERT_TRUE(!c.inPlace || socket >= 0);

    Environment environment{{"DISPLAY", server->display()},
                            {"PATH", folder.file("bin") + ":" + std::getenv("PATH")},
                            {"XDG_RUNTIME_DIR", folder.path()}};
    if (c.named) environment.push_back({"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + bus});
    unsetenv("DBUS_SESSION_BUS_ADDRESS");  // for the case that names none
    const std::string trace = folder.file("trace");
    {
        LiveProgram program(environment, {"strace", "-f", "-o", trace, "-e", "trace=execve,connect"});
        program.send(EXAMPLE + "nnj");
        const Screenshot shot = drawnWindow();
        ASSERT_FALSE(shot.empty()) << "no drawing in a window named \"" << WINDOW_NAME << "\"";
        expectTheWorkedExample(shot);
        program.send("n");
        EXPECT_EQ(program.waitForExit(), 0);
        EXPECT_EQ(program.err(), "");
    }
    if (socket >= 0) close(socket);
    const std::string calls = readFile(trace);
    ASSERT_NE(calls.find("/tmp/.X11-unix/X"), std::string::npos) << "the trace shows no connection to the X server";
    EXPECT_EQ(calls.find("dbus-launch"), std::string::npos) << "dbus-launch started:\n" << calls;
    EXPECT_EQ(calls.find(bus), std::string::npos) << "the bus reached:\n" << calls;
    EXPECT_NE(access(started.c_str(), F_OK), 0) << "the fake dbus-launch ran";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Buses, WindowWithoutBus,
    ::testing::Values(BusCase{"NoneAnywhere", false, false},
                      BusCase{"NamedInTheEnvironment", true, true},
                      BusCase{"InTheRuntimeFolder", false, true}));
// clang-format on

// Without a display: exit code 1 right after the question, nothing written on either stream.
struct NoDisplayCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> setEnv;
};

void PrintTo(const NoDisplayCase& c, std::ostream* os) { *os << c.name; }

class NoDisplay : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplay, EndsTheRunWithCode1AndNoMessage) {
    RunOptions options;  // DISPLAY and WAYLAND_DISPLAY unset
    options.setEnv = GetParam().setEnv;
    const ProgramRun run = runProgram(EXAMPLE + "nnj", options);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(endsWith(run.out, SIDE_VIEW_QUESTION)) << run.out;
    EXPECT_EQ(run.err, "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Displays, NoDisplay,
    ::testing::Values(NoDisplayCase{"Unset", {}},
                      // A display that names no server: the X library's complaint must not show.
                      NoDisplayCase{"NoServer", {{"DISPLAY", ":8765"}}},
                      NoDisplayCase{"NoCompositor", {{"WAYLAND_DISPLAY", "sectorplan-no-such-wayland"}}},
                      // SDL2's own choice of driver is not followed: no dummy screen that "opens".
                      NoDisplayCase{"DummyDriverAsked", {{"SDL_VIDEODRIVER", "dummy"}}}));
// clang-format on

// The answer given in the window itself, as the user's keyboard or window manager gives it.
namespace {

constexpr int NEW_PASS = -1;

struct WindowAnswer {
    const char* name;
    unsigned long keysym;  // 0: the window manager closes the window
    Held held;
    int outcome;  // the exit code, or NEW_PASS
};

void PrintTo(const WindowAnswer& a, std::ostream* os) { *os << a.name; }

class AnswerInTheWindow : public Window, public ::testing::WithParamInterface<WindowAnswer> {};

}  // namespace

TEST_P(AnswerInTheWindow, EndsTheRunOrStartsANewPass) {
    const WindowAnswer& a = GetParam();
    LiveProgram program(server->display());
    program.send(EXAMPLE + "nnj");
    ASSERT_FALSE(drawnWindow().empty());
    ASSERT_TRUE(a.keysym == 0 ? closeWindow(server->display(), WINDOW_NAME)
                              : typeInWindow(server->display(), WINDOW_NAME, a.keysym, a.held));
    if (a.outcome == NEW_PASS) {
        ASSERT_TRUE(program.waitForOutput("Dit programma berekend", 2)) << program.out();
        program.send(EXAMPLE + "nnxn");
        EXPECT_EQ(program.waitForExit(), 0);
    } else {
        EXPECT_EQ(program.waitForExit(), a.outcome);
        EXPECT_EQ(program.out().find("Dit programma berekend"), program.out().rfind("Dit programma berekend"));
    }
    EXPECT_EQ(program.err(), "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, AnswerInTheWindow,
                         ::testing::Values(WindowAnswer{"SmallN", XK_n, Held::NOTHING, 0},
                                           WindowAnswer{"CapitalN", XK_n, Held::SHIFT, NEW_PASS},
                                           WindowAnswer{"Escape", XK_Escape, Held::NOTHING, NEW_PASS},
                                           WindowAnswer{"F1", XK_F1, Held::NOTHING, NEW_PASS},
                                           WindowAnswer{"CtrlC", XK_c, Held::CTRL, 255},
                                           WindowAnswer{"ClosedByTheWindowManager", 0, Held::NOTHING, NEW_PASS}));
// clang-format on
