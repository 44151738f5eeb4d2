#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

#include "console/codes/keys.h"
#include "console/graphics/graph.h"
#include "console/window/sdl_window.h"
#include "tests/xvfb/live_program.h"
#include "tests/xvfb/x_server.h"

namespace {

long long cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000LL +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

class KeyWait : public ::testing::Test {
protected:
    void SetUp() override {
        if (!installed("Xvfb")) GTEST_SKIP() << "Xvfb is needed";
        server = std::make_unique<XServer>();
        ASSERT_TRUE(server->running());
        setenv("DISPLAY", server->display().c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        openWindow();
    }

    // The window sends standard output and error nowhere for as long as it lives; the test's
    // own report must still be seen.
    void openWindow() {
        const int out = dup(STDOUT_FILENO), err = dup(STDERR_FILENO);
        std::int16_t driver = DETECT, mode = 0;
        useGraphicsDevice(&windowDevice());
        INITGRAPH(driver, mode, "");
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        close(out);
        close(err);
        ASSERT_EQ(GRAPHRESULT(), GROK);
        EXPECT_EQ(driver, VGA);
        EXPECT_EQ(mode, VGAHI);
    }
    void TearDown() override { CLOSEGRAPH(); }

    std::unique_ptr<XServer> server;
};

}  // namespace

// The window's turn of READKEY's wait: it shows the window, and with no key it ends after its
// time, asleep on the window's events meanwhile.
TEST_F(KeyWait, EndsAfterItsTimeWithoutAKeyAndWithoutSpinning) {
    // A first wait shows the window and takes the events of its opening.
    while (windowDevice().waitForKey(10) != BYTE_TIMEOUT) {
    }
    const long long wallStart = nowMs(), cpuStart = cpuMs();
    int key = BYTE_TIMEOUT;
    for (int turn = 0; turn < 100 && key == BYTE_TIMEOUT; ++turn) key = windowDevice().waitForKey(10);
    const long long wall = nowMs() - wallStart, cpu = cpuMs() - cpuStart;
    EXPECT_EQ(key, BYTE_TIMEOUT);
    EXPECT_GE(wall, 900);
    EXPECT_LT(cpu, wall / 4) << "the wait used " << cpu << " ms of processor time in " << wall << " ms";
}

TEST_F(KeyWait, TheWindowOpensAgainAfterItWasClosed) {
    CLOSEGRAPH();
    openWindow();
    while (windowDevice().waitForKey(10) != BYTE_TIMEOUT) {
    }
    SUCCEED();
}
